// insitu: in-situ combustion (fire flood) screening model.
//
// Asks for the input deck and report names, works through the deck a case
// at a time and ends with "NORMAL STOP". Its only argument is the request
// for its usage.
#include <string_view>

#include "insitu/combst.h"
#include "runtime/command_line.h"

namespace {

constexpr std::string_view USAGE = R"(usage: insitu [--help | -h]

Screens in-situ combustion (fire flood) projects, case by case.
It takes no arguments. It asks on standard output, and reads the answers on
standard input, for the input deck (an existing file of 80-column cards),
for the report file and, at the first case with IECON 2, for the plot file.
The report and the plot file must not exist yet; names are at most 64
characters. Without prompts:
  printf '%s\n' deck.dat report.out plot.plt | insitu
A case that is not run to its end is named on standard error. Exit code 0
after NORMAL STOP, 1 when a file, card or write fault stops the run, 2 for
an unknown argument.
User's guide: docs/insitu.md in the source tree (docs/README.md for all
three programs).)";

}  // namespace

int main(int argc, char** argv) {
  rt::check_arguments("insitu", argc, argv, USAGE);
  insitu::Insitu run;  // the run's blocks, kept until the stop
  insitu::COMBST(run);
}
