// The CO2 property lookups at formation conditions and the print of the
// property grids.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "runtime/array.h"
#include "runtime/report.h"

namespace co2flood {

// CO2 viscosity VISCO2 (cp), density RHOCO2 (g/cc), solubility in the
// formation water RSW (SCF/BBL, fresh-water value times the salinity
// factor), compressibility factor ZCO2 and the water viscosity factor VISFAC
// for that much dissolved CO2, at PRES (psia), TEMP (deg F) and SALIN (ppm).
// Outside a table the value at its nearest edge is taken.
void PRPTAB(double PRES, double TEMP, double SALIN, double& VISCO2, double& RHOCO2, double& RSW,
            double& ZCO2, double& VISFAC, const PVTTAB& pvttab);

// Prints the grid Z (NP pressures P by NT temperatures T, temperature
// fastest) with NDEC decimals (0 at or below 0, 5 at most), in blocks of
// at most 15 temperature columns.
void TABPRT(std::int32_t NP, std::int32_t NT, rt::View<const double> P, rt::View<const double> T,
            rt::View<const double> Z, std::int32_t NDEC, rt::Report& report);

// Prints the titles and grids of the CO2 viscosity, density and solubility
// tables.
void print_co2_tables(const PVTTAB& pvttab, rt::Report& report);

}  // namespace co2flood
