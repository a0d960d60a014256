// Reading the printed one-dimensional production table of a co2flood
// report back into numbers, column by column as its layout places them.
#pragma once

#include <string>  // std::string
#include <vector>  // std::vector

#include "tests/co2flood/deck_support.h"

namespace co2test {

struct Row1D {
  double T, DIM, HCO2, HWAT, QO, QC, QW, CUMO, CUMC, CUMW, CWIN, CCIN, RECV;
};

// The rows of the n-th (0-based) one-dimensional table of the report: the
// lines after its heading up to the first line that is not a row.
inline std::vector<Row1D> table_1d(const std::vector<std::string>& report, int n = 0) {
  int at = -1;
  for (int k = 0; k <= n; ++k) {
    at = find_starting(report, "                                       1D SUMMARY", at + 1);
    if (at < 0) return {};
  }
  at = find_starting(report, "             PV ", at);
  std::vector<Row1D> rows;
  for (int i = at + 2; i < static_cast<int>(report.size()); ++i) {
    const std::string& l = report[i];
    // (1X,F9.3,F7.2,3X,2F8.3,3F8.1,5F10.2,F9.4)
    if (l.size() != 119 || l[0] != ' ') break;
    Row1D r{field(l, 1, 9),  field(l, 10, 7),  field(l, 20, 8),  field(l, 28, 8),
            field(l, 36, 8), field(l, 44, 8),  field(l, 52, 8),  field(l, 60, 10),
            field(l, 70, 10), field(l, 80, 10), field(l, 90, 10), field(l, 100, 10),
            field(l, 110, 9)};
    rows.push_back(r);
  }
  return rows;
}

}  // namespace co2test
