// The values of one flood case that co2plot draws, and the plot data set
// its pages are made from.
//
// `read_plot_case` (transfer.cpp) fills `PlotCase` from the transfer file;
// the page builders (plot_sets.cpp) turn it into a `PlotSet` for `PRPLOT`,
// one page at a time. `Co2plot` holds both for the whole run.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"
#include "runtime/text.h"

namespace co2plot {

constexpr int YEARS = 50;  // yearly values of each series in the file

// The plot file name and the yearly volumes of the first case of the file.
struct PlotCase {
  rt::Text<64> PLTNAM;                    // the plot file to fill
  std::int32_t NPT = 0;                   // years to plot (the case's economic life)
  rt::Card TITLE;                         // economic title of the case
  rt::Array<float, YEARS> POIL{"POIL"};   // pattern oil, MBBL per year of pattern life
  rt::Array<float, YEARS> PWAT{"PWAT"};   // pattern water, MBBL per year of pattern life
  rt::Array<float, YEARS> JOIL{"JOIL"};   // project oil, BBL per project year
  rt::Array<float, YEARS> JWAT{"JWAT"};   // project water, BBL per project year
  rt::Array<float, YEARS> PCO2{"PCO2"};   // pattern CO2 injected, MMSCF per year of pattern life
  rt::Array<float, YEARS> JCO2{"JCO2"};   // project CO2 injected, MSCF per project year
};

// One page's plot data set: four curves by year with the year number in
// row 5, and per frame its titles and mask, per curve its character.
struct PlotSet {
  rt::Array2<float, 5, YEARS> P{"P"};
  rt::Array<rt::Text<35>, 4> XLAB{"XLAB"};
  rt::Array<rt::Text<35>, 4> YLAB{"YLAB"};
  rt::Array<std::int32_t, 4> MASK{"MASK"};
  rt::Array<char, 4> SYM{"SYM"};
};

// Everything co2plot holds during its run.
struct Co2plot {
  PlotCase data;
  PlotSet plot;
};

}  // namespace co2plot
