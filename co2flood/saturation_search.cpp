// The step search for a water saturation on the relative permeability
// curves: a fixed step that reverses and shrinks to three quarters each
// time the error changes sign, until the error is below 1E-6.
#include "co2flood/saturation_search.h"

#include <cmath>

#include "co2flood/flash.h"
#include "co2flood/relprm.h"

namespace co2flood {

namespace {

constexpr int MAX_ROUNDS = 5000;

struct Flows {
  double RATIO, KRO, KRW, FW, DFW;
};

// error(flows) is the mismatch at the current saturation.
template <class Error>
double search_saturation(const RESDAT& r, double MUNW, double DSW, Error error) {
  double SW = r.SWC;
  for (int round = 1; round <= MAX_ROUNDS; ++round) {
    Flows f{};
    RELPRM(SW, r.EXPO, r.EXPW, r.KROMAX, r.KRWMAX, r.SORW, r.SWC, MUNW, r.MU(1), f.RATIO, f.KRO,
           f.KRW, f.FW, f.DFW);
    double ERR = error(f);
    if (std::fabs(ERR) < 1E-6f) break;
    bool same_sign = (ERR > 0 && DSW > 0) || (ERR < 0 && DSW < 0);
    if (!same_sign) DSW = -0.75f * DSW;
    SW = SW + DSW;
  }
  return SW;
}

}  // namespace

double search_injected_saturation(const RESDAT& resdat, double DSW) {
  return search_saturation(resdat, resdat.MU(3), DSW,
                           [&](const Flows& f) { return resdat.WAG - 1 / f.RATIO; });
}

double search_initial_saturation(const RESDAT& resdat, double FOINIT, double DSW) {
  return search_saturation(resdat, resdat.MU(2), DSW,
                           [&](const Flows& f) { return 1 - (FOINIT + f.FW); });
}

void set_start_compositions(RESDAT& r, double FOINIT, double DSW, PHASE& phase,
                            rt::Report& report) {
  const rt::Array<double, 3>& KVAL = phase.KVAL;
  const double SWINJ = search_injected_saturation(r, DSW);
  r.C3INJ = (KVAL(3) * (1 - SWINJ) + SWINJ) * (1 - KVAL(1)) / (KVAL(3) - KVAL(1));
  if (r.C3INJ <= 0) r.C3INJ = 1E-6f;

  const double SWI = search_initial_saturation(r, FOINIT, DSW);
  r.C2INIT = 1 - SWI;
  r.C3INIT = 1E-6f;
  FLASH(r.C2INIT, r.C3INIT, phase, report);
  r.S1INIT = phase.S(1);
  r.S2INIT = phase.S(2);
}

}  // namespace co2flood
