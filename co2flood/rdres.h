// The reservoir deck of a case: its cards, presets, defaults and checks.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "runtime/array.h"
#include "runtime/report.h"

namespace co2flood {

// Values of RDRES that keep their value from call to call (the program
// object holds them for the whole run).
struct RdresValues {
  std::int32_t ISOL = 0;  // CO2/water solubility switch (card 2)
  double GASGRV = 0;      // gas specific gravity (card 4), corrected by the correlation
  double VISOIN = 0;      // oil viscosity, cp (card 6 or correlation)
  double VISCIN = 0;      // CO2 viscosity, cp (card 6 or table)
  rt::Array<double, 6> RPIN{"RPIN"};  // card 7 as read: EXPO, EXPW, KROMAX, KRWMAX, SWC, SORW
  double RSW = 0;         // CO2 solubility in the formation water, SCF/BBL
  double VISFAC = 0;      // water viscosity factor for dissolved CO2
};

// Reads the run title and the six reservoir cards of the case from unit
// ICARD, presets the optional items, clamps the layering controls, checks
// the required data (ICHK, with a check line for each failed check), fills
// the fluid properties and the defaults, and, when the case passes, derives
// the injected and initial compositions and prints the input summary and the
// relative-permeability table. On return ICHK is 0 when the case may run.
// Stops the program with "END OF FILE" (exit code 1) when the title card is
// missing; an unreadable or missing numeric card stops it through the card
// reader.
void RDRES(RESDAT& resdat, RESCON& rescon, PHASE& phase, RdresValues& own, const PVTTAB& pvttab,
           CNTRL& cntrl, rt::Report& report);

// The fluid properties of the case (fluid.cpp): every property the deck
// leaves at zero or below is filled from correlations and the built-in CO2
// tables. Fills, in this order: the temperature and pressure from the
// depth, the gas gravity, the solution gas-oil ratio (with the separator
// correction of the gas gravity), the oil and water formation volume
// factors, the injection rate, the oil and water viscosities, the CO2
// properties, the salinity, the water viscosity with dissolved CO2 (ISOL
// above 0), the water density, the CO2 formation volume factor and the
// equilibrium ratio KVAL(3); then, for the first case with IOUT above 0,
// prints the three CO2 tables. A property whose correlation has no value at
// the formation conditions (a pressure or temperature not above zero,
// reachable only with a depth not above zero, which the checks reject) is
// left unfilled.
void fill_fluid_properties(RESDAT& resdat, RESCON& rescon, PHASE& phase, RdresValues& own,
                           const PVTTAB& pvttab, const CNTRL& cntrl, rt::Report& report);

// Prints the input summary (case controls, formation properties, initial
// conditions) and the relative permeability curves and table of the case.
void print_input_summary(const RESDAT& resdat, const RESCON& rescon, const RdresValues& own,
                         const CNTRL& cntrl, rt::Report& report);
void print_relperm_table(const RESDAT& resdat, rt::Report& report);

}  // namespace co2flood
