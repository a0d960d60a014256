// The pages of insitu's plot file as the tests look at them.
#pragma once

#include <cstddef>  // std::size_t
#include <string>   // std::string
#include <vector>   // std::vector

namespace insitu_test {

// The records of a plot file cut into pages of 79: the title record, the
// 77 page rows (row r at index r) and the form-feed record; a cut page at
// the end is left out.
inline std::vector<std::vector<std::string>> pages_of(const std::vector<std::string>& records) {
  std::vector<std::vector<std::string>> pages;
  for (std::size_t k = 0; k + 79 <= records.size(); k += 79)
    pages.emplace_back(records.begin() + k, records.begin() + k + 79);
  return pages;
}

// The corners of the four frames of a page: top left, top right, lower
// left, lower right (column and row of the frame's top left "+").
inline constexpr int FRAME_X[4] = {10, 76, 10, 76};
inline constexpr int FRAME_Y[4] = {3, 3, 41, 41};

// The number of ch inside frame k (0..3) of page, border included.
inline int count_in_frame(const std::vector<std::string>& page, int k, char ch) {
  int n = 0;
  for (int row = FRAME_Y[k]; row <= FRAME_Y[k] + 34; ++row)
    for (int column = FRAME_X[k]; column <= FRAME_X[k] + 55; ++column) n += page[row].at(column - 1) == ch;
  return n;
}

}  // namespace insitu_test
