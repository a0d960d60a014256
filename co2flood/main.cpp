// co2flood: screening of a CO2 miscible flood with water-alternating-gas
// injection. The program asks on the console for its deck and report files;
// its only argument is the request for its usage.
#include <memory>
#include <string_view>

#include "co2flood/flood.h"
#include "runtime/command_line.h"

namespace {

constexpr std::string_view USAGE = R"(usage: co2flood [--help | -h]

Screens CO2 miscible floods (water-alternating-gas injection), case by case.
It takes no arguments. It asks on standard output, and reads the answers on
standard input, for the input deck (an existing file of 80-column cards),
for the report file and, at the first case with IECON 2 that passes its
checks, for the plot file; that case also starts CO2.XFR in the working
directory, for co2plot. The report, the plot file and CO2.XFR must not
exist yet; names are at most 64 characters. Without prompts:
  printf '%s\n' deck.dat report.out plot.plt | co2flood
A case that is not run to its end is named on standard error. Exit code 0
after NORMAL STOP, 1 when a file, card or write fault stops the run, 2 for
an unknown argument.
User's guide: docs/co2flood.md in the source tree (docs/README.md for all
three programs).)";

}  // namespace

int main(int argc, char** argv) {
  rt::check_arguments("co2flood", argc, argv, USAGE);
  // The blocks are large; they live on the heap for the whole run.
  auto flood = std::make_unique<co2flood::Flood>();
  co2flood::FLOOD(*flood);
}
