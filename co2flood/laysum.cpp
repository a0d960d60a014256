// The k-way merge of the layers' series: NXTLAY picks the layer whose next
// point comes first, LAYSUM advances the layers and sums their held values.
#include "co2flood/laysum.h"

#include "runtime/check.h"

namespace co2flood {

namespace {

// The layer L has a point after its current one, and that point is at or
// before TNEXT. The count is tested before the time is read, so a layer at
// its last point never reads a stale point (or past the end of its column).
bool has_next_at_or_before(const rt::Array<std::int32_t, 5>& NTL,
                           const rt::Array<std::int32_t, 5>& IPT, const LayerSeries& T,
                           std::int32_t L, double TNEXT) {
  const std::int32_t NEXT = IPT(L) + 1;
  return NEXT <= NTL(L) && T(NEXT, L) <= TNEXT;
}

}  // namespace

void NXTLAY(std::int32_t NL, const rt::Array<std::int32_t, 5>& NTL,
            const rt::Array<std::int32_t, 5>& IPT, const LayerSeries& T, std::int32_t& LMIN) {
  rt::check(NL >= 0 && NL <= ALLLAY::NLAY, "NXTLAY's NL within 0..NLAY", {{"NL", NL}, {"NLAY", ALLLAY::NLAY}});
  LMIN = 0;
  double TMIN = 1E32f;
  for (std::int32_t L = 1; L <= NL; ++L) {
    const std::int32_t NEXT = IPT(L) + 1;
    if (NEXT <= NTL(L) && T(NEXT, L) < TMIN) {
      LMIN = L;
      TMIN = T(NEXT, L);
    }
  }
}

void LAYSUM(std::int32_t NL, const rt::Array<std::int32_t, 5>& NTL, std::int32_t& N,
            MergedSeries& YM, const LayerSeries& Y, MergedSeries& TM, const LayerSeries& T) {
  rt::check(NL >= 1 && NL <= ALLLAY::NLAY, "LAYSUM's NL within 1..NLAY", {{"NL", NL}, {"NLAY", ALLLAY::NLAY}});
  rt::check(N <= ALLLAY::NALL, "LAYSUM's N within NALL", {{"N", N}, {"NALL", ALLLAY::NALL}});
  rt::Array<std::int32_t, 5> IPT{"IPT"};  // current point of each layer
  for (std::int32_t K = 1; K <= N; ++K) {
    TM(K) = 0;
    YM(K) = 0;
  }
  for (std::int32_t L = 1; L <= NL; ++L) {
    IPT(L) = 1;
    YM(1) = YM(1) + Y(1, L);
    TM(1) = T(1, L);
  }

  std::int32_t last = 1;  // the last merged point
  for (std::int32_t K = 2; K <= N; ++K) {
    std::int32_t LMIN = 0;
    NXTLAY(NL, NTL, IPT, T, LMIN);
    if (LMIN == 0) break;
    IPT(LMIN) = IPT(LMIN) + 1;
    const double TNEXT = T(IPT(LMIN), LMIN);
    TM(K) = TNEXT;
    for (std::int32_t L = 1; L <= NL; ++L) {
      if (L != LMIN && has_next_at_or_before(NTL, IPT, T, L, TNEXT)) IPT(L) = IPT(L) + 1;
    }
    for (std::int32_t L = 1; L <= NL; ++L) YM(K) = YM(K) + Y(IPT(L), L);
    last = K;
    bool all_ended = true;
    for (std::int32_t L = 1; L <= NL; ++L) {
      if (IPT(L) < NTL(L)) all_ended = false;
    }
    if (all_ended) break;
  }
  N = last;
}

}  // namespace co2flood
