// ECORPT and ECXFR: the economic report of a case and its records of the
// plot transfer file.
//
// The run driver calls ECORPT right after CASHFL for every economic case,
// and then ECXFR for a case whose IECON is 2 or more.
#pragma once

#include "co2flood/econ/blocks.h"
#include "runtime/report.h"
#include "runtime/units.h"

namespace co2flood {

// The unit of the plot transfer file CO2.XFR (the run driver first creates
// the plot file on it, empty, and then CO2.XFR).
inline constexpr int XFR = 15;

// Prints the economic analysis of the case on the report, by IOUT2: 1 or more
// the undiscounted yearly values in blocks of ten years (all NYEARS
// years), 2 or more also the undiscounted results and the table of
// cumulative cash flows over the economic life NLIFE, and always the
// summary under the page banner with the economic title. Before the yearly
// blocks it turns XPRICE and XGASP of annvol back into $ and XOIL, XGAS,
// XWAT, XCO2 and JCO2P of eco into thousands, years 1..NYEARS. A ratio
// whose divisor is not above 0 prints 0.
void ECORPT(ECODAT& eco, ANNVOL& annvol, const ANNCF& anncf, const ECOSUM& ecosum,
            rt::Report& report);

// Appends the case's record pair to the transfer file on unit XFR: record A
// (NLIFE, the economic title, POIL, PWAT, JOIL) and record B (JWAT, PCO2,
// JCO2), all 50 years of each array. Writes nothing when unit XFR is not
// open (no case with IECON 2 has created the file).
void ECXFR(const ECODAT& eco, rt::Units& units);

}  // namespace co2flood
