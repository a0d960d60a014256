// Real to integer conversions: truncation, rounding of halves, clamping.
#include "runtime/convert.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace {

struct ConvertCase {
  double x;
  std::int32_t truncated;
  std::int32_t rounded;
};
std::ostream& operator<<(std::ostream& o, const ConvertCase& c) { return o << c.x; }


class Conversions : public testing::TestWithParam<ConvertCase> {};

TEST_P(Conversions, TruncateTowardZeroAndRoundHalvesAway) {
  const ConvertCase& c = GetParam();
  EXPECT_EQ(rt::INT(c.x), c.truncated) << c.x;
  EXPECT_EQ(rt::NINT(c.x), c.rounded) << c.x;
}

// Adding 0.5 to 0.49999999999999994 gives exactly 1 in double arithmetic, so rounding by adding a
// half and truncating would fail that row. 2147483647.6 truncates to the largest 32-bit integer
// but rounds to one above it, so only its rounding is clamped. Infinity clamps as well, and NaN
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Values, Conversions,
    testing::Values(ConvertCase{2.7, 2, 3}, ConvertCase{-2.7, -2, -3}, ConvertCase{2.5, 2, 3},
                    ConvertCase{-2.5, -2, -3}, ConvertCase{0.49999999999999994, 0, 0},
                    ConvertCase{1e10, INT32_MAX, INT32_MAX}, ConvertCase{-1e10, INT32_MIN, INT32_MIN},
                    ConvertCase{2147483647.6, INT32_MAX, INT32_MAX},
                    ConvertCase{std::numeric_limits<double>::infinity(), INT32_MAX, INT32_MAX},
                    ConvertCase{std::nan(""), 0, 0}));

}  // namespace
