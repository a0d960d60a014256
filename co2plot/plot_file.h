// The plot file that the transfer file names: co2plot writes only into a
// file that co2flood left empty or that holds plot pages already.
//
// The name comes from record 1 of CO2.XFR, not from the operator, so
// `XFRPLT` checks the file before it opens it: a transfer file received
// from elsewhere must not make co2plot overwrite another file.
#pragma once

#include <string_view>  // std::string_view

#include "runtime/units.h"

namespace co2plot {

// Stops the run (exit 1, nothing written) when name is a file that co2plot
// must not write: one that is not a regular file (a directory, a device, a
// pipe), or a regular file that is neither empty nor whole plot pages. A
// name with no file behind it is left to the opening of the file (a missing
// old file, or one of the device names of the units).
void check_plot_file(rt::Units& units, std::string_view name);

}  // namespace co2plot
