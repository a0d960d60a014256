// ECODEF: the defaults of insitu's economic data, the oil price by state
// and gravity, the well investment per pattern and the secondary oil.
//
// ECOINP calls it once per case after CSTFAC and before the echo; it changes
// ECOPAR in place, so the echo and every later step see the defaults.
#pragma once

#include "insitu/econ/blocks.h"

namespace insitu {

// Replaces every economic input of eco that is not above 0 by its default;
// sets the year-1 oil price from the deck's (30 $/bbl when not given) times
// the gravity factor (less 9 $/bbl in Alaska), the LOW and HIGH prices at
// 0.8 and 1.2 of it and the gas prices from the unadjusted one; the well
// costs of tot (WELCST at DEPTH feet); the well and surface investment per
// pattern (PATAREA acres) escalated from 1983 to the project start; the
// overhead charge CAPCHG and YEAR(1) of csh; NLIFE = cap_years(NYRS); the
// depreciation method, the debt defaults and, unless ISO is 1, the
// secondary oil schedule.
void ECODEF(float DEPTH, float PATAREA, float API, ECOPAR& eco, ECOTOT& tot, ANNCSH& csh);

}  // namespace insitu
