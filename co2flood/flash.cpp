// FLASH: the two-phase split of a three-component mixture.
//
// The residual is the Rachford-Rice function of the oleic fraction V; its
// root is found by plain Newton steps from V = 0.5 on every call, with no
// bracketing, so a mixture outside the two-phase region ends at the root of
// the extended function (V below 0 or above 1) as the callers expect.
#include "co2flood/flash.h"

#include <cmath>

namespace co2flood {

namespace {

constexpr int MAX_STEPS = 100;  // steps after which one more step ends the iteration

// The Rachford-Rice residual at V.
double residual(const rt::Array<double, 3>& Z, const rt::Array<double, 3>& KVAL, double V) {
  double RESID = 0;
  for (int i = 1; i <= 3; ++i) RESID = RESID + Z(i) * (KVAL(i) - 1) / (1 + V * (KVAL(i) - 1));
  return RESID;
}

// True when 1 + V (KVAL(i) - 1) is 0 for some component: the residual has a
// pole at V.
bool is_pole(const rt::Array<double, 3>& KVAL, double V) {
  for (int i = 1; i <= 3; ++i) {
    if (1 + V * (KVAL(i) - 1) == 0) return true;
  }
  return false;
}

}  // namespace

FlashEnd split_mixture(double C2, double C3, PHASE& phase) {
  const rt::Array<double, 3>& KVAL = phase.KVAL;
  rt::Array<double, 3> Z("Z");  // overall composition: water, oil, CO2
  Z(1) = 1 - C2 - C3;
  Z(2) = C2;
  Z(3) = C3;

  FlashEnd end;
  double V = 0.5;  // oleic phase fraction
  int steps = 0;
  for (;;) {
    double RESID = residual(Z, KVAL, V);
    if (std::fabs(RESID) < 1E-6f) break;
    double DRESID = 0;
    for (int i = 1; i <= 3; ++i) {
      double d = 1 + V * (KVAL(i) - 1);
      DRESID = DRESID - Z(i) * ((KVAL(i) - 1) * (KVAL(i) - 1)) / (d * d);
    }
    double next = V - RESID / DRESID;
    ++steps;
    bool pole = is_pole(KVAL, next);
    if (pole || steps > MAX_STEPS) {
      end.failed = true;
      end.next = next;
      end.RESID = RESID;
      end.DRESID = DRESID;
      // On a pole the split cannot be formed at the new V: keep the one before.
      if (!pole) V = next;
      break;
    }
    V = next;
  }
  end.V = V;
  set_split(C2, C3, V, phase);
  return end;
}

void set_split(double C2, double C3, double V, PHASE& phase) {
  const rt::Array<double, 3>& KVAL = phase.KVAL;
  rt::Array<double, 3> Z("Z");  // overall composition: water, oil, CO2
  Z(1) = 1 - C2 - C3;
  Z(2) = C2;
  Z(3) = C3;
  phase.S(2) = V;
  phase.S(1) = 1 - V;
  for (int i = 1; i <= 3; ++i) {
    phase.C(i, 1) = Z(i) / (1 + (KVAL(i) - 1) * V);
    phase.C(i, 2) = KVAL(i) * phase.C(i, 1);
  }
}

void write_flash_failure(const FlashEnd& end, rt::Report& report) {
  report.put("('0','***** CONVERGENCE FAILURE IN FLASH',1P,3E12.3)", end.next, end.RESID,
             end.DRESID);
}

void FLASH(double C2, double C3, PHASE& phase, rt::Report& report) {
  const FlashEnd end = split_mixture(C2, C3, phase);
  if (end.failed) write_flash_failure(end, report);
}

}  // namespace co2flood
