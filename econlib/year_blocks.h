// The walk of the economic reports' yearly tables in blocks of ten project
// years, which both models' reports print the same way (each with its own
// rows).
#pragma once

#include <algorithm>  // std::min
#include <cstdint>    // std::int32_t

namespace econlib {

// Years FIRST..LAST of one block of a yearly table.
struct YearBlock {
  std::int32_t FIRST = 1;
  std::int32_t LAST = 0;
};

// Calls print(block) for each block of years 1..NYEARS: the first covers
// years 1 to min(10, NYEARS), each next one the ten years after the last
// (or up to NYEARS), while the last year printed is below NYEARS. NYEARS
// below 1 gives one block with LAST = NYEARS, below FIRST: a block of
// headings and labels without values.
template <class Print>
void walk_year_blocks(std::int32_t NYEARS, Print&& print) {
  YearBlock block{1, std::min<std::int32_t>(10, NYEARS)};
  print(block);
  while (block.LAST < NYEARS) {
    block.FIRST = block.LAST + 1;
    block.LAST = std::min(block.FIRST + 9, NYEARS);
    print(block);
  }
}

}  // namespace econlib
