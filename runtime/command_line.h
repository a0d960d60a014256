// The command line of the three programs, which take their file names at
// the prompts only: the one request they know is the one for their usage.
//
// Each main() hands its arguments to check_arguments before it makes or
// opens anything, so a request for the usage asks nothing and makes no file.
#pragma once

#include <string_view>  // std::string_view

namespace rt {

// Returns when there is no argument. When every argument is "--help" or
// "-h", writes usage on standard output and stops the program with exit
// code 0; any other argument (an empty one too) stops it with
// "program: unknown argument 'text'" and the usage on standard error and
// exit code 2. usage is written as it stands, with one line end after it.
void check_arguments(std::string_view program, int argc, const char* const argv[], std::string_view usage);

}  // namespace rt
