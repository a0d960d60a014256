// The rate of return and the investment efficiency of a project's after-tax
// cash flow: the core of DCFROR that both models' economics share.
//
// The rate of return is the real rate r at which the yearly after-tax cash
// flows, discounted with the factor X = (1 + INFL)(1 + r), sum to zero. The
// core counts the sign changes of the flows, iterates X with Newton steps on
// the Horner sums from the last year, and computes the efficiency. It
// prints nothing: it returns the rows of the steps that did not converge,
// and each model prints them under its own heading and row layout. What
// the two models report where the iteration finds no rate is a parameter
// (DcfrorRules); everything else is the same for both.
//
// Money is in MM$. The capital arrays are double in co2flood and single in
// the in-situ model; the core takes either and keeps its sums of capital in
// that precision. All other arithmetic is single precision.
#pragma once

#include <cstdint>   // std::int32_t
#include <optional>  // std::optional

#include "runtime/array.h"

namespace econlib {

inline constexpr std::int32_t MAXITR = 20;  // Newton steps at most
inline constexpr int NCFMAX = 50;           // years of a cash flow at most

// One Newton step that did not converge, as the iteration table shows it.
struct DcfrorRow {
  std::int32_t ITR = 0;  // iteration number, 1..20
  float OLD = 0;         // rate factor X before the step
  float DCFAT = 0;       // discounted sum V at OLD, MM$
  float NEW = 0;         // rate factor after the step, never below 1.0
  float DCFATP = 0;      // slope term D at OLD
};

// The rate (percent) that a model reports where the iteration gives none.
// An empty value means co2flood's rule; the in-situ model passes -1 for both.
struct DcfrorRules {
  // An iteration that has not converged after 20 steps (or met a slope of 0
  // or one that is not finite) while the flows' undiscounted sum is not
  // negative: empty, the rate of the last factor X.
  std::optional<float> unconverged;
  // Flows with no root at X >= 1: empty, the rate of the floor X = 1.0,
  // (1 / (1 + INFL) - 1) x 100.
  std::optional<float> no_root;
};

struct DcfrorResult {
  float ROR = 0;  // rate of return, percent (1000: no sign change, last year positive)
  float EFF = 0;  // investment efficiency (1000: no investment at risk)
  std::int32_t NROWS = 0;  // steps in ROWS; 0 when the first evaluation converged or no step ran
  // Sign changes of the flows (zeros skipped); above 0 the rate comes from
  // the iteration or from the rule for no root, not from the sign rule.
  std::int32_t NCHANGE = 0;
  rt::Array<DcfrorRow, MAXITR> ROWS{"ROWS"};
};

// The rate of return and the efficiency of the flows ATCF(1..N), MM$,
// discounted at end of year, or at mid-year when IDISC is above 0; INFL and
// DISC are fractions, STRTUP the startup costs (MM$), XTANG and XINTG the
// tangible and intangible capital by year (MM$). ATCF is only read.
//
// The rate: N below 1, or all flows 0, gives ROR 0 and EFF 0. Flows without
// a sign change (zeros skipped; N = 1 counts none) give 1000 when ATCF(N) is
// above 0 and otherwise ROR 0 and EFF 0. Flows whose first non-zero value is
// negative, with one sign change and an undiscounted sum below -0.01, have
// no root at X >= 1: the rate is rules.no_root, no step runs. Otherwise X
// starts at (1 + INFL)(1 + DISC) and takes up to 20 steps X - V / D (at
// least 1.0) until |V| < 0.01; the slope D is the Horner sum of the flows
// weighted by their year k (k - 0.5 at mid-year) over -X, which is not V's
// exact derivative. An iteration that ends without converging reports
// rules.no_root when the undiscounted sum is below 0, else
// rules.unconverged.
//
// The efficiency, wherever a rate is found (1000 included): with each
// year's capital charged at the end of the year before and the first year's
// capital with STRTUP as the initial investment C1, the flows discounted at
// DISC alone with mid-year exponents: the sum of the positive ones over C1
// plus the negative ones met before their running sum turns non-negative;
// 1000 when that divisor is not above 0.
template <class Capital>
DcfrorResult find_rate_of_return(std::int32_t N, std::int32_t IDISC, rt::View<const float> ATCF,
                                 float INFL, float DISC, float STRTUP,
                                 rt::View<const Capital> XTANG, rt::View<const Capital> XINTG,
                                 const DcfrorRules& rules);

extern template DcfrorResult find_rate_of_return<float>(std::int32_t, std::int32_t,
                                                        rt::View<const float>, float, float,
                                                        float, rt::View<const float>,
                                                        rt::View<const float>,
                                                        const DcfrorRules&);
extern template DcfrorResult find_rate_of_return<double>(std::int32_t, std::int32_t,
                                                         rt::View<const float>, float, float,
                                                         float, rt::View<const double>,
                                                         rt::View<const double>,
                                                         const DcfrorRules&);

}  // namespace econlib
