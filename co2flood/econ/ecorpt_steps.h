// The three pages of ECORPT, for its own files: the yearly blocks of the
// undiscounted mean values, the undiscounted results with the cash-flow
// table and the summary.
#pragma once

#include "co2flood/econ/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// The yearly blocks: the 49 rows of undiscounted mean values of years 1..NYEARS
// in blocks of ten years, each block on a new page; values as the blocks hold
// them (prices in $, volumes in thousands after ECORPT's conversion).
void print_yearly_blocks(const ECODAT& eco, const ANNVOL& annvol, const ANNCF& anncf,
                         rt::Report& report);

// The undiscounted results: on a new page the undiscounted totals and the
// derived operating cost, capital investment and project expense, then the
// present-value factors and cumulative cash flows of years 1..NLIFE.
void print_undiscounted_results(const ECODAT& eco, const ANNCF& anncf, const ECOSUM& ecosum,
                                rt::Report& report);

// The summary: the banner with the economic title, the production summary, the
// present-value results and the project profitability.
void print_summary(const ECODAT& eco, const ECOSUM& ecosum, rt::Report& report);

}  // namespace co2flood
