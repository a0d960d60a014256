// co2plot: draws the character plots of a co2flood run into its plot file.
// It asks nothing and prints nothing but a line on standard error when
// there is nothing to plot; faults end it with a message on standard error
// and exit code 1. Its only argument is the request for its usage.
#include <string_view>

#include "co2plot/xfrplt.h"
#include "runtime/command_line.h"

namespace {

constexpr std::string_view USAGE = R"(usage: co2plot [--help | -h]

Draws the character plots of a co2flood run: three pages (rates; cumulatives
and water-oil ratios; CO2 injection) of the first economic case in CO2.XFR.
It takes no arguments and asks nothing: it reads CO2.XFR in the working
directory and writes into the plot file named there, which co2flood made
empty (a file of plot pages is written over; any other file is refused).
Exit code 0 at its end, also when CO2.XFR holds no economic case (said on
standard error), 1 when a file or write fault stops it, 2 for an unknown
argument.
User's guide: docs/co2plot.md in the source tree (docs/README.md for all
three programs).)";

}  // namespace

int main(int argc, char** argv) {
  rt::check_arguments("co2plot", argc, argv, USAGE);
  rt::Units units("co2plot");
  co2plot::Co2plot run;  // the program's data for the whole run
  co2plot::XFRPLT(units, run);
  return 0;
}
