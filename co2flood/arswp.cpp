// ARSWP and the breakthrough table of the areal sweep.
#include "co2flood/arswp.h"

#include <cmath>  // std::pow

#include "co2flood/tabint.h"
#include "runtime/array.h"

namespace co2flood {

namespace {

// Areal sweep at breakthrough against the mobility ratio: a measured
// correlation with no closed form, so it is a table. Its values are
// single-precision numbers held as doubles.
constexpr double MBTTAB[12] = {  // mobility ratio
    0.1f, 0.28f, 0.36f, 0.5f, 0.7f, 1.0f, 1.3f, 2.0f, 2.9f, 5.0f, 10.0f, 1000.0f};
constexpr double EBTTAB[12] = {  // areal sweep at breakthrough, fraction
    0.95f, 0.90f, 0.85f, 0.80f, 0.75f, 0.70f, 0.65f, 0.60f, 0.55f, 0.50f, 0.45f, 0.40f};

}  // namespace

void ARSWP(std::int32_t KFLAG, double VPD, double M, double& EA) {
  EA = 1;
  if (KFLAG <= 0) return;
  const double EB = (1 + 0.4f * M) / (1 + M);  // displaceable pore volumes at breakthrough
  if (VPD < EB) {
    EA = VPD;
  } else if (VPD <= 40) {
    const double E = VPD < 1 ? VPD : 1.0;
    const double V = (1 - E) / (E - 0.4f);
    const double W = V > 0 ? std::pow(V, double(0.8333f)) : 0.0;
    const double Z = 25 * (2.3f * (VPD - 1) / (VPD + 1) + W + 0.3f);
    const double Q = (M - V) / (Z - V);
    if (Q > 0) {
      const double P = std::pow(Q, 0.25f * VPD - 0.55f * E + 0.85f);
      EA = (0.4f * P + E) / (P + 1);
    }
  }
  if (EA < 0) EA = 0;
  if (EA > 1) EA = 1;
}

double find_breakthrough_sweep(double AMRAT) {
  std::int32_t I = 0;      // bracket index of the lookup (not used)
  std::int32_t IFLAG = 0;  // out-of-range flag: outside the table the end values hold
  return TABINT(rt::View<const double>(MBTTAB, 12, "MBTTAB"),
                rt::View<const double>(EBTTAB, 12, "EBTTAB"), 12, AMRAT, I, IFLAG);
}

}  // namespace co2flood
