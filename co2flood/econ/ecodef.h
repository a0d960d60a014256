// ECODEF: the defaults of the economic data, the oil price of the state and
// gravity, the well investment per pattern and the secondary oil.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/econ/blocks.h"

namespace co2flood {

// Replaces every economic input of eco left at 0 or below by its default
// (a positive value stays), in place: the year-1 prices and costs, the
// rates, dates and loan terms, the depreciation method (IACRS; DEPTIM 0 gives
// the five-year schedule and becomes 5), the windfall base price and the
// escalation of the windfall base. Sets the most-likely year-1 oil price to
// GRVFAC times the deck's price (30 when not given; 9 $/bbl less for AK),
// GRVFAC being the gravity price factor at API (degrees) of the general
// table, of California's for state 4, or 1 for state 53 (NONE); any other
// state number takes the general table. Puts the well costs of WELCST at
// DEPTH (feet, with OFFPAR for the PO formulas) into ecosum, the default
// well investment, fixed operating and workover cost per pattern into eco,
// the overhead charge per pattern initiated into anncf.CAPCHG and STDATE
// into anncf.YEAR(1); builds SECOIL over NLIFE years unless ISO is 1.
// NPROF is not read.
void ECODEF(std::int32_t NPROF, float DEPTH, float OFFPAR, float API, float& GRVFAC, ECODAT& eco,
            ECOSUM& ecosum, ANNCF& anncf);

}  // namespace co2flood
