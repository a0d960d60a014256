// The reservoir deck of a case: its cards, presets, defaults and checks.
#pragma once

#include "co2flood/blocks.h"
#include "co2flood/flood.h"
#include "runtime/units.h"

namespace co2flood {

// Reads the run title and the six reservoir cards of the case from unit
// ICARD, presets the optional items, clamps the layering controls, checks
// the required data (ICHK, with a check line for each failed check), fills
// the fluid properties and the defaults, and, when the case passes, derives
// the injected and initial compositions and prints the input summary and the
// relative-permeability table. On return ICHK is 0 when the case may run.
// Stops the program with "END OF FILE" (exit code 1) when the title card is
// missing; an unreadable or missing numeric card stops it through the card
// reader.
void RDRES(RESDAT& resdat, CNTRL& cntrl, RESCON& rescon, PHASE& phase, RdresValues& own,
           const PVTTAB& pvttab, rt::Units& units);

// Prints the input summary (case controls, formation properties, initial
// conditions) and the relative permeability curves and table of the case.
void print_input_summary(const RESDAT& resdat, const RESCON& rescon, const RdresValues& own,
                         const CNTRL& cntrl, rt::Units& units);
void print_relperm_table(const RESDAT& resdat, const CNTRL& cntrl, rt::Units& units);

}  // namespace co2flood
