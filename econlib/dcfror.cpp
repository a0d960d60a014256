// The rate of return and the investment efficiency: sign changes, Horner
// sums, Newton steps and the efficiency walk.
#include "econlib/dcfror.h"

#include <cmath>  // std::abs, std::isfinite, std::pow

namespace econlib {

namespace {

// The number of sign changes of ATCF(1..N), zero years skipped (none when
// N is 1 or less); first is the first non-zero flow, 0 when every flow is 0.
std::int32_t count_sign_changes(rt::View<const float> ATCF, std::int32_t N, float& first) {
  first = 0;
  std::int32_t K = 1;
  while (K <= N && ATCF(K) == 0) ++K;
  if (K > N) return 0;
  first = ATCF(K);
  if (N <= 1) return 0;
  std::int32_t changes = 0;
  float reference = first;  // the last flow that counted
  for (std::int32_t J = K + 1; J <= N; ++J) {
    if (ATCF(J) == 0) continue;
    if ((ATCF(J) > 0) != (reference > 0)) {
      ++changes;
      reference = ATCF(J);
    }
  }
  return changes;
}

struct Evaluation {
  float V;  // discounted sum of the flows at X, MM$
  float D;  // slope term at X
};

// V and D at the factor X, in one Horner pass from the last year.
Evaluation evaluate(rt::View<const float> ATCF, std::int32_t N, std::int32_t IDISC, float X) {
  const bool midyear = IDISC > 0;
  // The weight of year k in the slope term.
  auto weight = [midyear](std::int32_t k) {
    return midyear ? static_cast<float>(k) - 0.5f : static_cast<float>(k);
  };
  float V = ATCF(N);
  float D = weight(N) * ATCF(N);
  for (std::int32_t k = N - 1; k >= 1; --k) {
    V = ATCF(k) + V / X;
    D = weight(k) * ATCF(k) + D / X;
  }
  if (midyear) V = V / std::pow(X, 0.5f);
  D = -D / X;
  if (midyear) D = D * std::pow(X, 0.5f);
  return {V, D};
}

// Newton steps from the factor X; true when |V| fell below 0.01. X is the
// last factor; every step taken is a row of r. A slope of 0 or one that is
// not finite ends the steps without convergence.
bool iterate(rt::View<const float> ATCF, std::int32_t N, std::int32_t IDISC, float& X,
             DcfrorResult& r) {
  for (std::int32_t ITR = 1; ITR <= MAXITR; ++ITR) {
    const Evaluation e = evaluate(ATCF, N, IDISC, X);
    if (std::abs(e.V) < 0.01f) return true;
    if (e.D == 0 || !std::isfinite(e.D)) return false;
    const float OLD = X;
    X = X - e.V / e.D;
    if (X < 1.0f) X = 1.0f;
    r.NROWS = ITR;
    r.ROWS(ITR) = DcfrorRow{ITR, OLD, e.V, X, e.D};
  }
  return false;
}

// The efficiency of ATCF(1..N) with the capital moved one year earlier.
template <class Capital>
float find_efficiency(rt::View<const float> ATCF, std::int32_t N, float DISC, float STRTUP,
                      rt::View<const Capital> XTANG, rt::View<const Capital> XINTG) {
  rt::Array<float, NCFMAX> A{"ATCF"};  // the flows with the capital moved
  for (std::int32_t K = 1; K <= N; ++K) A(K) = ATCF(K);
  const Capital C1 = STRTUP + XTANG(1) + XINTG(1);  // the initial investment
  A(1) = static_cast<float>(A(1) + C1);
  for (std::int32_t K = 2; K <= N; ++K) {
    const Capital CK = XTANG(K) + XINTG(K);
    A(K - 1) = static_cast<float>(A(K - 1) - CK);
    A(K) = static_cast<float>(A(K) + CK);
  }
  float S = 0;                          // running discounted sum
  float P = 0;                          // sum of the positive discounted flows
  float M = static_cast<float>(C1);     // investment at risk
  bool paid = false;                    // S has been non-negative
  for (std::int32_t K = 1; K <= N; ++K) {
    const float d = A(K) / std::pow(1 + DISC, static_cast<float>(K) - 0.5f);
    S = S + d;
    if (S >= 0) paid = true;
    if (d >= 0) P = P + d;
    if (!paid && d < 0) M = M - d;
  }
  return M > 0 ? P / M : 1000.0f;
}

}  // namespace

template <class Capital>
DcfrorResult find_rate_of_return(std::int32_t N, std::int32_t IDISC, rt::View<const float> ATCF,
                                 float INFL, float DISC, float STRTUP,
                                 rt::View<const Capital> XTANG, rt::View<const Capital> XINTG,
                                 const DcfrorRules& rules) {
  DcfrorResult r;
  if (N < 1) return r;
  float first = 0;  // the first non-zero flow
  const std::int32_t changes = count_sign_changes(ATCF, N, first);
  r.NCHANGE = changes;
  if (first == 0) return r;
  auto rate = [INFL](float X) { return (X / (1 + INFL) - 1) * 100; };
  const float undiscounted = evaluate(ATCF, N, IDISC, 1.0f).V;
  if (changes == 0) {
    if (!(ATCF(N) > 0)) return r;
    r.ROR = 1000;
  } else if (first < 0 && changes == 1 && undiscounted < -0.01f) {
    // The sum falls from positive near X = 0 through its only root to this
    // negative value at X = 1: no root at X >= 1.
    r.ROR = rules.no_root ? *rules.no_root : rate(1.0f);
  } else {
    float X = (1 + INFL) * (1 + DISC);
    if (iterate(ATCF, N, IDISC, X, r)) {
      r.ROR = rate(X);
    } else if (undiscounted < 0) {
      r.ROR = rules.no_root ? *rules.no_root : rate(1.0f);
    } else {
      r.ROR = rules.unconverged ? *rules.unconverged : rate(X);
    }
  }
  r.EFF = find_efficiency(ATCF, N, DISC, STRTUP, XTANG, XINTG);
  return r;
}

template DcfrorResult find_rate_of_return<float>(std::int32_t, std::int32_t, rt::View<const float>,
                                                 float, float, float, rt::View<const float>,
                                                 rt::View<const float>, const DcfrorRules&);
template DcfrorResult find_rate_of_return<double>(std::int32_t, std::int32_t,
                                                  rt::View<const float>, float, float, float,
                                                  rt::View<const double>, rt::View<const double>,
                                                  const DcfrorRules&);

}  // namespace econlib
