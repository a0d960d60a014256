// A report unit in a temporary directory, for the tests of routines that
// print: the routine writes to unit 6 and the test reads the lines back.
#pragma once

#include <string>  // std::string
#include <vector>  // std::vector

#include "runtime/report.h"
#include "runtime/units.h"
#include "tests/support/run_program.h"

namespace co2test {

// The directory and the units of a capture, made before the report on them.
struct CaptureFiles {
  eortest::TempDir capture_dir;
  rt::Units capture_units{"co2flood"};
};

// The report of a test: the capture is the rt::Report that a routine takes,
// and its units() are those of the run.
class ReportCapture : private CaptureFiles, public rt::Report {
 public:
  ReportCapture() : rt::Report(capture_units, 6) {
    capture_units.open_new(6, capture_dir.file("report.out"));
  }
  // Closes the report and returns its lines (carriage control in column 1).
  std::vector<std::string> lines() {
    capture_units.close(6);
    return eortest::split_lines(capture_dir.read("report.out"));
  }
};

}  // namespace co2test
