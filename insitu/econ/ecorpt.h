// ECORPT: the economic report of an insitu case.
//
// The run driver calls it right after CASHFL for every economic case. With
// IOUT2 above 0 it prints the undiscounted mean values year by year in
// blocks of ten years, the undiscounted mean results and the present-value
// table of the cumulative cash flows; always, under the page banner with
// the economic title, the production summary, the mean (present-value)
// results and the project profitability.
#pragma once

#include "insitu/econ/blocks.h"
#include "runtime/report.h"

namespace insitu {

// Prints the economic report of the case on the report from what CASHFL
// and DCFROR left. With IOUT2 above 0 it first turns, for years
// 1..cap_years(NYRS), XPRICE and XGASP of mean back to $ per unit and XOIL,
// XGAS, XWAT, XAIR of mean and JGAS of eco into thousands (MBBL, MMSCF). A
// ratio whose divisor is not above 0 prints 0.
void ECORPT(ECOPAR& eco, MEANYR& mean, const ANNCSH& csh, const ECOTOT& tot, rt::Report& report);

}  // namespace insitu
