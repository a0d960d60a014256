// Phase equilibrium: the split of a water/oil/CO2 mixture into an aqueous
// and an oleic phase with the constant equilibrium ratios of the case.
//
// Every part of the displacement model that needs phase behaviour calls
// FLASH; its results are left in PHASE for the caller (and FFCOMP) to read.
#pragma once

#include "co2flood/blocks.h"
#include "runtime/units.h"

namespace co2flood {

// Splits the mixture of overall oil concentration C2 and CO2 concentration
// C3 (water 1 - C2 - C3) with the ratios KVAL of phase, by Newton steps on
// the Rachford-Rice equation for the oleic fraction V from V = 0.5. Sets
// S(2) = V, S(1) = 1 - V and the phase concentrations C. V is not confined to
// [0, 1]: a mixture outside the two-phase region gives S(2) below 0 or above
// 1. When the iteration fails (101 steps without convergence, or a step that
// lands on a pole of the equation) one line goes to the report and the split
// is formed from the last usable V.
void FLASH(double C2, double C3, PHASE& phase, const CNTRL& cntrl, rt::Units& units);

}  // namespace co2flood
