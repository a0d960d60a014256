// CASHFL and DCFROR: the cash flow of co2flood's project economics, its
// economic life, present values and rate of return.
//
// The run driver calls CASHFL once for every economic case, after ECOINP
// has built the escalated schedules in ECODAT and before the report ECORPT.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/econ/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// The yearly cash flow of the case from the schedules of eco: the mean
// values and spreads into annvol (with the table PROJECT MEAN VALUES -
// ESCALATED on the report when IOUT2 is above 1), sales, royalty, taxes,
// costs, working capital, depreciation and the loan into annvol and anncf, the
// economic life (NLIFE of eco shortened to it), the totals and present
// values, the spread of the mean discounted cash flow, the payout and, by
// DCFROR, the rate of return and the efficiency into ecosum. API is the oil
// gravity in degrees (the windfall tax applies above 16). Leaves STRTUP of
// eco in MM$, the money of annvol in MM$ and NETOIL in thousand barrels.
// With NYEARS below 1 no year is computed and the life is 1 year of zeros.
void CASHFL(float API, ECODAT& eco, ANNVOL& annvol, ANNCF& anncf, ECOSUM& ecosum,
            rt::Report& report);

// The rate of return ROR (percent) and the investment efficiency EFF of the
// after-tax cash flow ATCF(1..N), MM$, with the capital XTANG and XINTG of
// annvol and the startup costs STRTUP (MM$), by the shared core
// (econlib/dcfror.h) with co2flood's rules: an iteration that does not
// converge keeps its last factor, flows with no root at X >= 1 get the
// floor X = 1.0. With IOUT2 above 1 the steps that did not converge print
// as the table DCFROR ITERATION on the report (nothing when the first
// evaluation converges or no step runs). ATCF is only read.
void DCFROR(std::int32_t N, std::int32_t IOUT2, std::int32_t IDISC, float& EFF, const Years& ATCF,
            float INFL, float DISC, float& ROR, float STRTUP, const ANNVOL& annvol,
            rt::Report& report);

}  // namespace co2flood
