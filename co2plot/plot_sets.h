// The three pages of co2plot: the plot data set of each, made from the
// yearly volumes of the case.
//
// `XFRPLT` (xfrplt.cpp) fills the one `PlotSet` page by page and draws each
// with `PRPLOT`. A value of -1 marks a year without a value, which the page
// does not plot.
#pragma once

#include "co2plot/plot_case.h"

namespace co2plot {

// Page 1, rates: pattern oil and water, project oil and water in MBBL per
// year; frame k shows curve k.
void set_rate_page(const PlotCase& data, PlotSet& plot);

// Page 2, cumulative project oil and water in MBBL (each sum starts again
// after a year below 0) and the pattern and project water-oil ratios (no
// value in a year whose oil is below 0.05). Overwrites rows 1 to 4.
void set_cumulative_page(const PlotCase& data, PlotSet& plot);

// Page 3, CO2 injection: pattern and project CO2 per year and the
// cumulative project CO2 in MMSCF. Row 3 keeps the pattern water-oil ratio
// of page 2 and its frame is left out.
void set_injection_page(const PlotCase& data, PlotSet& plot);

}  // namespace co2plot
