// A report unit for the routine tests: unit 6 is a scratch file whose
// records the test reads back.
#pragma once

#include <string>
#include <vector>

#include "runtime/units.h"

namespace insitu_test {

class ReportUnit {
 public:
  static constexpr int IPRNT = 6;
  ReportUnit() { units.open_scratch(IPRNT); }
  // Every record written so far (the unit is rewound; write no more after).
  std::vector<std::string> lines() {
    units.rewind(IPRNT);
    std::vector<std::string> out;
    while (std::optional<std::string> r = units.read_record(IPRNT)) out.push_back(*r);
    return out;
  }
  rt::Units units{"insitu"};
};

}  // namespace insitu_test
