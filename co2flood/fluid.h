// The fluid properties of a case: every property the deck leaves at zero or
// below is filled from correlations and the built-in CO2 tables.
#pragma once

#include "co2flood/blocks.h"
#include "co2flood/flood.h"
#include "runtime/units.h"

namespace co2flood {

// Fills, in this order: the temperature and pressure from the depth, the gas
// gravity, the solution gas-oil ratio (with the separator correction of the
// gas gravity), the oil and water formation volume factors, the injection
// rate, the oil and water viscosities, the CO2 properties, the salinity, the
// water viscosity with dissolved CO2 (ISOL above 0), the water density, the
// CO2 formation volume factor and the equilibrium ratio KVAL(3); then, for
// the first case with IOUT above 0, prints the three CO2 tables. A property
// whose correlation has no value at the formation conditions (a pressure or
// temperature not above zero, reachable only with a depth not above zero,
// which the checks reject) is left unfilled.
void fill_fluid_properties(RESDAT& resdat, RESCON& rescon, PHASE& phase, RdresValues& own,
                           const PVTTAB& pvttab, const CNTRL& cntrl, rt::Units& units);

}  // namespace co2flood
