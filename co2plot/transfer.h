// Reading the plot transfer file: the plot file name and the first case.
//
// The transfer file is read through the framed record reader of its unit.
// Every format fault (a bad mark or block, a missing name record, a record
// shorter than its fields, a year count outside 1..50, a value that is not
// a finite number) stops the run through `Units::fail`, before anything is
// written to the plot file.
#pragma once

#include "co2plot/plot_case.h"
#include "runtime/units.h"

namespace co2plot {

// The name of the transfer file, as co2flood creates it.
constexpr const char* TRANSFER_FILE = "CO2.XFR";

// Checks the file mark of the transfer file on unit and reads its first
// record into data.PLTNAM.
void read_plot_name(rt::Units& units, int unit, PlotCase& data);

// Reads the next record pair of the transfer file on unit into data.
// False when the file ends before either record of the pair (nothing to
// plot); the year count and values are checked.
bool read_plot_case(rt::Units& units, int unit, PlotCase& data);

}  // namespace co2plot
