// CASHFL: the mean-value cash flow of insitu's project economics, and the
// loan of a year's capital, which has rules of its own.
//
// The run driver calls CASHFL once for every economic case, right after
// ECOINP: it turns the LOW / MOST LIKELY / HIGH schedules of ECOPAR into
// the yearly means and spreads of MEANYR, the yearly cash flow of ANNCSH
// and the totals, present values and results of ECOTOT, shortens NLIFE to
// the economic life and ends with DCFROR. ECORPT prints what it leaves.
// Inside the cash flow all money is in MM$.
#pragma once

#include <cstdint>  // std::int32_t

#include "insitu/econ/blocks.h"
#include "runtime/report.h"

namespace insitu {

// The cash flow of the case over years 1..cap_years(NYRS) (none when NYRS
// is below 1): the oil gravity API (degrees) decides the windfall tax,
// PMULT multiplies the oil and gas prices, F1 the overhead base, F2 the
// capital and F3 every operating cost. Prints the project mean values on
// the report when IOUT2 is above 1 (and DCFROR's table). Leaves STRTUP in
// MM$, NLIFE and ELIFE at the economic life (the year of the highest
// cumulative after-tax cash flow, 1 when it never rises above 0), NETOIL in
// MBBL, and ROR above 1000 shown as 999.
void CASHFL(float API, float PMULT, float F1, float F2, float F3, ECOPAR& eco, MEANYR& mean, ANNCSH& csh, ECOTOT& tot,
            rt::Report& report);

// The loan on the capital C (MM$) of project year I, in single precision:
// PCTBOR percent of it is borrowed in year I (nothing when that is not above
// 0.001 MM$); before year IREP1 each year's interest at DEBTIR percent is
// borrowed in the next year and adds to the balance, through year 50 (whose
// interest has no year to be borrowed in); from max(IREP1, I) the balance
// is repaid in level payments r / (1 - (1 + r) ** -N) x Q that end in year
// IREP2, booked up to year NYEARS, the balance over the payments where that
// formula's divisor is not above 0. Adds to BORROW, REPAY, DEBTIN and UNAMRT
// of mean; nothing is stored past year 50. (co2flood's loan,
// add_double_precision_loan, differs in precision, in its grace years and
// in the order of its payment formula.)
void add_single_precision_loan(float C, std::int32_t I, std::int32_t NYEARS, const ECOPAR& eco, MEANYR& mean);

}  // namespace insitu
