// A report unit in a temporary directory, for the tests of routines that
// print: the routine writes to unit 6 and the test reads the lines back.
#pragma once

#include <string>  // std::string
#include <vector>  // std::vector

#include "runtime/units.h"
#include "tests/support/run_program.h"

namespace co2test {

class ReportCapture {
 public:
  ReportCapture() : units_("co2flood") { units_.open_new(6, dir_.file("report.out")); }
  rt::Units& units() { return units_; }
  // Closes the report and returns its lines (carriage control in column 1).
  std::vector<std::string> lines() {
    units_.close(6);
    return eortest::split_lines(dir_.read("report.out"));
  }

 private:
  eortest::TempDir dir_;
  rt::Units units_;
};

}  // namespace co2test
