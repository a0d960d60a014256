// Phase equilibrium: the split of a water/oil/CO2 mixture into an aqueous
// and an oleic phase with the constant equilibrium ratios of the case.
//
// Every part of the displacement model that needs phase behaviour calls
// FLASH; its results are left in PHASE for the caller (and FFCOMP) to read.
#pragma once

#include "co2flood/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// Splits the mixture of overall oil concentration C2 and CO2 concentration
// C3 (water 1 - C2 - C3) with the ratios KVAL of phase, by Newton steps on
// the Rachford-Rice equation for the oleic fraction V from V = 0.5. Sets
// S(2) = V, S(1) = 1 - V and the phase concentrations C. V is not confined to
// [0, 1]: a mixture outside the two-phase region gives S(2) below 0 or above
// 1. When the iteration fails (101 steps without convergence, or a step that
// lands on a pole of the equation) one line goes to the report and the split
// is formed from the last usable V.
void FLASH(double C2, double C3, PHASE& phase, rt::Report& report);

// How FLASH's iteration ended: the oleic fraction V of the split, whether
// the iteration failed, and the values that its report line shows then.
struct FlashEnd {
  double V = 0;
  bool failed = false;
  double next = 0;    // the oleic fraction that the failing step gave
  double RESID = 0;   // the residual before that step
  double DRESID = 0;  // its slope
};

// FLASH without its report line, for a caller that writes the line itself
// (CPATH, which may take a split it kept instead of flashing again): sets
// S and C of phase as FLASH does and returns how the iteration ended.
FlashEnd split_mixture(double C2, double C3, PHASE& phase);

// Sets S and C of phase to the split of the mixture (C2, C3) at the oleic
// fraction V, as FLASH does once its iteration has ended.
void set_split(double C2, double C3, double V, PHASE& phase);

// Writes FLASH's report line of an iteration that failed.
void write_flash_failure(const FlashEnd& end, rt::Report& report);

}  // namespace co2flood
