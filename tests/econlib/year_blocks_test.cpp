// The walk of the yearly tables in blocks of ten years.
#include "econlib/year_blocks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, int>> blocks_of(std::int32_t NYEARS) {
  std::vector<std::pair<int, int>> blocks;
  econlib::walk_year_blocks(NYEARS, [&](const econlib::YearBlock& b) {
    blocks.emplace_back(b.FIRST, b.LAST);
  });
  return blocks;
}

TEST(YearBlocks, TenYearsABlockAndTheRestInTheLast) {
  struct Row {
    std::int32_t NYEARS;
    std::vector<std::pair<int, int>> blocks;
  };
  const Row rows[] = {
      {25, {{1, 10}, {11, 20}, {21, 25}}},
      {20, {{1, 10}, {11, 20}}},
      {10, {{1, 10}}},
      {11, {{1, 10}, {11, 11}}},
      {1, {{1, 1}}},
      {50, {{1, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 50}}},
      // No years: one block of headings without a year.
      {0, {{1, 0}}},
      {-4, {{1, -4}}},
  };
  for (const Row& row : rows) EXPECT_EQ(blocks_of(row.NYEARS), row.blocks) << row.NYEARS;
}

}  // namespace
