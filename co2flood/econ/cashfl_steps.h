// The steps of CASHFL, one function each, for its own files and its tests.
//
// CASHFL (cashfl.cpp) runs them in order on the economic blocks: the means
// and spreads, the mean-value table, the money in MM$, the yearly cash flow
// year by year, the economic life, the present values and the results.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/econ/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// What the yearly cash flow carries from one year to the next.
struct CashflowWork {
  std::int32_t LIFE = 1;       // economic life candidate, years
  float best_after_tax = 0;    // the best cumulative after-tax cash flow so far, MM$
  float best_income = 0;       // the best cumulative net operating income so far, MM$
  float previous_cost = 0;     // last year's operating cost, at least 0, MM$
};

// The means (oil (LOW + 2 x MOST LIKELY + HIGH) / 4, prices and
// costs their most-likely values), the gas sold (none with ICO2 above 1),
// the CO2 purchased (all injected CO2 with ICO2 above 2; a negative value
// only with ICO2 1, when CO2 is resold) and the spreads of econlib/spread.h,
// those of money in MM$, for years 1..NLIFE; the depreciation and loan
// schedules of those years to 0.
void fill_mean_values(const ECODAT& eco, ANNVOL& annvol, ANNCF& anncf);

// The table PROJECT MEAN VALUES - ESCALATED of years 1..NLIFE, in $.
void print_mean_values(const ECODAT& eco, const ANNVOL& annvol, rt::Report& report);

// The cash flow of year I (1..NYEARS): sales, royalty, taxes, costs, working
// capital, depreciation, loan, the after-tax cash flow and the cumulatives
// (year 1 adds to the presets that anncf holds in element 1), and the
// economic life candidate. API is the oil gravity in degrees. Raises
// XFIXOP(I) of a year without oil by the oil price of the missing barrels.
void run_cash_flow_year(std::int32_t I, float API, const ECODAT& eco, ANNVOL& annvol,
                        ANNCF& anncf, CashflowWork& work);

// The loan on PCTBOR percent of year I's capital, in double precision (when
// LOAN is not 0 and it exceeds 0.001 MM$), borrowed in year I with the
// interest of the grace years before IREP1 borrowed in the year after each,
// the last grace year being at most 49, then repaid by level payments
// L x r / (1 - (1 + r) ** -N) at r = DEBTIR percent from max(IREP1, I) to
// IREP2, booked up to NYEARS, into BORROW, DEBTIN, REPAY and UNAMRT. A rate
// so small that 1 + r is 1 in single precision pays the balance off in equal
// parts. (The in-situ model's loan, add_single_precision_loan, differs in
// precision, in its grace years and in the order of its payment formula.)
void add_double_precision_loan(std::int32_t I, const ECODAT& eco, ANNVOL& annvol);

// The present values over the economic life NLIFE: the factors PVFAC, the
// totals and present values, the cumulative before-tax and discounted series,
// the spread SDDCF (0 when its square would be negative), PVBTC, DCFMN and the
// payout (999 when the discounted cumulative cash flow is not positive at the
// end of the life or turns positive only at NYEARS or later; the year before
// year 1 counts with -STRTUP).
void sum_present_values(const ECODAT& eco, const ANNVOL& annvol, ANNCF& anncf, ECOSUM& ecosum);

}  // namespace co2flood
