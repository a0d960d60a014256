// The command line: the usage on request, every other argument refused.
#include "runtime/command_line.h"

#include <string>

#include "runtime/units.h"

namespace rt {

void check_arguments(std::string_view program, int argc, const char* const argv[], std::string_view usage) {
  if (argc <= 1) return;
  // The stops go through the run's one stop routine, with no unit open.
  Units units{std::string(program)};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") continue;
    units.stop_on_error(std::string(program) + ": unknown argument '" + std::string(argument) + "'\n" +
                            std::string(usage),
                        2);
  }
  units.stop(usage, 0);
}

}  // namespace rt
