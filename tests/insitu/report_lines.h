// A report unit for the routine tests: unit 6 is a scratch file whose
// records the test reads back.
#pragma once

#include <optional>  // std::optional
#include <string>    // std::string
#include <vector>    // std::vector

#include "runtime/report.h"
#include "runtime/units.h"

namespace insitu_test {

// The units of a report unit, made before the report on them.
struct ReportUnits {
  rt::Units units{"insitu"};
};

// The report of a test: the report unit is the rt::Report that a routine
// takes; units are the run's units, for the routines that take them.
class ReportUnit : private ReportUnits, public rt::Report {
 public:
  static constexpr int IPRNT = 6;
  ReportUnit() : rt::Report(ReportUnits::units, IPRNT) { units.open_scratch(IPRNT); }
  using ReportUnits::units;
  // Every record written so far (the unit is rewound; write no more after).
  std::vector<std::string> lines() {
    units.rewind(IPRNT);
    std::vector<std::string> out;
    while (std::optional<std::string> r = units.read_record(IPRNT)) out.push_back(*r);
    return out;
  }
};

}  // namespace insitu_test
