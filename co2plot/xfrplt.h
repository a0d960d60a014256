// The plot program: the three pages of character plots of a flood case.
//
// main.cpp runs `XFRPLT` once. It reads the transfer file "CO2.XFR", opens
// the plot file named there and draws the rate, cumulative and CO2 pages
// of the file's first case into it.
#pragma once

#include "co2plot/plot_case.h"
#include "runtime/units.h"

namespace co2plot {

constexpr int TRANSFER_UNIT = 7;
constexpr int PLOT_UNIT = 15;

// Reads "CO2.XFR" and fills the plot file named in it with three pages
// from its beginning; the file is cut after the last page. The plot file
// must be empty or hold plot pages already (check_plot_file). When the
// transfer file holds no record pair nothing is written, the plot file
// keeps its contents and standard error says "CO2.XFR holds no economic
// case; nothing plotted into 'name'". A missing file, a refused plot file
// and every format fault stop the run (exit 1) before anything is written.
// Closes both units.
void XFRPLT(rt::Units& units, Co2plot& run);

}  // namespace co2plot
