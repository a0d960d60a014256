// Table interpolation: the one-dimensional lookup with its bracket index
// and clamp flag, and the bilinear grid lookup.
#include "co2flood/tabint.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using co2flood::TABIN2;
using co2flood::TABINT;

template <int N>
rt::Array<double, N> table(const double (&v)[N]) {
  // A list longer than N does not compile, but a shorter one is filled up with zeros, so N must
  // match the number of points written.
  rt::Array<double, N> a;
  for (int i = 1; i <= N; ++i) a(i) = v[i - 1];
  return a;
}

struct LookupCase {
  double xv;
  double value;
  // 1-based point at the upper end of the bracket: 50000 lies between points 2 and 3 and gives 3.
  // A value exactly on a point gives that point, and a clamped one gives the end it was clamped
  // to.
  std::int32_t index;
  // 1 when xv lies outside the table, 0 inside; both end points count as inside.
  std::int32_t flag;
  const char* note;
};

// The salinity factor table: rising abscissa.
TEST(Tabint, RisingTableInterpolatesAndClampsAtBothEnds) {
  const auto X = table<4>({0, 35000, 100000, 200000});
  const auto Y = table<4>({1, 0.82, 0.73, 0.45});
  const LookupCase cases[] = {
      {50000, 0.73 + 50000 * 0.09 / 65000, 3, 0, "inside, between points 2 and 3"},
      {0, 1, 1, 0, "on the first point"},
      {200000, 0.45, 4, 0, "on the last point"},
      {35000, 0.82, 2, 0, "on an inner point"},
      {-10, 1, 1, 1, "before the table"},
      {300000, 0.45, 4, 1, "beyond the table"},
  };
  for (const LookupCase& c : cases) {
    // Neither -7 is an expected result, so an output that TABINT leaves unset fails the checks
    // below.
    std::int32_t I = -7, IFLAG = -7;
    double v = TABINT(X, Y, 4, c.xv, I, IFLAG);
    EXPECT_NEAR(v, c.value, 1e-15) << c.note;
    EXPECT_EQ(I, c.index) << c.note;
    EXPECT_EQ(IFLAG, c.flag) << c.note;
  }
  std::int32_t I = 0, IFLAG = 0;
  // The first case again as a plain number to four decimals: 0.73 + 0.0692 = 0.7992.
  EXPECT_NEAR(TABINT(X, Y, 4, 50000.0, I, IFLAG), 0.7992, 5e-5);
}

TEST(Tabint, FallingTableInterpolatesAndClamps) {
  const auto X = table<3>({10, 5, 0});
  const auto Y = table<3>({1, 2, 3});
  // On a falling axis "before" means larger: 12 is above X(1) = 10 and clamps to Y(1) = 1, while
  // -1 is below X(3) = 0 and clamps to Y(3) = 3.
  const LookupCase cases[] = {
      {2.5, 2.5, 3, 0, "inside"},
      {12, 1, 1, 1, "before the first point"},
      {-1, 3, 3, 1, "beyond the last point"},
      {5, 2, 2, 0, "on the middle point"},
  };
  for (const LookupCase& c : cases) {
    std::int32_t I = 0, IFLAG = 0;
    EXPECT_DOUBLE_EQ(TABINT(X, Y, 3, c.xv, I, IFLAG), c.value) << c.note;
    EXPECT_EQ(I, c.index) << c.note;
    EXPECT_EQ(IFLAG, c.flag) << c.note;
  }
}

TEST(Tabint, EqualEndsCountAsFalling) {
  // X(N) = X(1): the scan looks for the first point at or below XV (taken
  // as rising it would stop at once, before the table).
  const auto X = table<3>({2, 1, 2});
  const auto Y = table<3>({10, 20, 30});
  std::int32_t I = 0, IFLAG = 0;
  EXPECT_DOUBLE_EQ(TABINT(X, Y, 3, 1.5, I, IFLAG), 15);
  EXPECT_EQ(I, 2);
  EXPECT_EQ(IFLAG, 0);
}

TEST(Tabint, OnePointTable) {
  const auto X = table<1>({4});
  const auto Y = table<1>({9});
  std::int32_t I = 0, IFLAG = 0;
  EXPECT_EQ(TABINT(X, Y, 1, 4.0, I, IFLAG), 9);
  EXPECT_EQ(IFLAG, 0);
  EXPECT_EQ(TABINT(X, Y, 1, 3.0, I, IFLAG), 9);
  EXPECT_EQ(IFLAG, 1);
  EXPECT_EQ(TABINT(X, Y, 1, 5.0, I, IFLAG), 9);
  EXPECT_EQ(IFLAG, 1);
  EXPECT_EQ(I, 1);
}

TEST(Tabint, NoPointsReadsNothingAndIsFlagged) {
  // A window of no elements: any read would abort on its bounds check.
  rt::Array<double, 1> a;
  rt::View<const double> empty = std::as_const(a).view().from(2);
  std::int32_t I = 5, IFLAG = 0;
  EXPECT_EQ(TABINT(empty, empty, 0, 1.0, I, IFLAG), 0);
  EXPECT_EQ(IFLAG, 1);
  EXPECT_EQ(I, 0);
  EXPECT_EQ(TABINT(empty, empty, -3, 1.0, I, IFLAG), 0);
  EXPECT_EQ(IFLAG, 1);
}

TEST(Tabint, LooksOnlyAtTheFirstNPoints) {
  // A table of 3 points held in a longer array: the rest is never used.
  const auto X = table<5>({0, 1, 2, 100, -100});
  const auto Y = table<5>({0, 10, 20, 1000, -1000});
  std::int32_t I = 0, IFLAG = 0;
  EXPECT_DOUBLE_EQ(TABINT(X, Y, 3, 5.0, I, IFLAG), 20);
  EXPECT_EQ(I, 3);
  EXPECT_EQ(IFLAG, 1);
}

// A 3 x 2 grid: X = 100, 200, 300 (fastest), Y = 10, 20.
struct Grid {
  rt::Array<double, 3> X = table<3>({100, 200, 300});
  rt::Array<double, 2> Y = table<2>({10, 20});
  // X runs fastest, so Z(i, j) is element i + 3 * (j - 1); the corner Z(3, 2) is element 6, which
  // is 14.
  rt::Array<double, 6> Z = table<6>({1, 2, 4,      // Y = 10
                                     11, 12, 14}); // Y = 20
};

TEST(Tabin2, NodesCellsEdgesAndCorners) {
  Grid g;
  struct Case {
    double xv, yv, value;
    const char* note;
  } cases[] = {
      {200, 20, 12, "a node gives its value exactly"},
      {150, 15, 0.25 * 1 + 0.25 * 11 + 0.25 * 2 + 0.25 * 12, "centre of the first cell"},
      {250, 10, 3, "last interval of X on the first row"},
      {275, 20, 13.5, "last interval of X on the last row"},
      {50, 15, 6, "X before the axis: first column, Y interpolated"},
      {400, 12.5, 4 + 10 * 0.25, "X beyond the axis: last column"},
      {250, 5, 3, "Y before the axis: first row, X interpolated"},
      {50, 30, 11, "X before, Y beyond: corner Z(1, NY)"},
      {300, 30, 14, "both at or beyond the last point: corner Z(NX, NY)"},
      {0, 0, 1, "both before: corner Z(1, 1)"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TABIN2(c.xv, c.yv, 3, 2, g.X, g.Y, g.Z), c.value, 1e-12) << c.note;
  }
}

TEST(Tabin2, FallingAxes) {
  const auto X = table<2>({300, 100});
  const auto Y = table<2>({20, 10});
  const auto Z = table<4>({14, 11,   // Y = 20
                           4, 1});   // Y = 10
  // Halfway along both axes the result is the mean of the four nodes: (14 + 11 + 4 + 1) / 4 = 7.5.
  EXPECT_NEAR(TABIN2(200, 15, 2, 2, X, Y, Z), 7.5, 1e-12);
  EXPECT_NEAR(TABIN2(400, 25, 2, 2, X, Y, Z), 14, 1e-12);
  EXPECT_NEAR(TABIN2(50, 5, 2, 2, X, Y, Z), 1, 1e-12);
}

}  // namespace
