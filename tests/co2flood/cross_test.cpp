// CROSS: the intersection of two tabulated curves. Expected values were
// worked out by hand (straight pieces) and checked with an independent
// script of the two lookup passes.
#include "co2flood/cross.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::CROSS;

struct Curve {
  // Points pair up by position, so both vectors need the same length; n() counts X alone.
  std::vector<double> X, Y;
  // Built on the vector's own pointer, which stays valid because the curves sit in constant tables
  // at namespace scope.
  rt::View<const double> x() const { return rt::View<const double>(X.data(), int(X.size()), "X"); }
  rt::View<const double> y() const { return rt::View<const double>(Y.data(), int(Y.size()), "Y"); }
  std::int32_t n() const { return std::int32_t(X.size()); }
};

struct CrossCase {
  Curve one, two;
  double XX, Y1X, Y2X;
  // One-based number of the point that ends the bracketing piece on each curve: in the first case
  // 0.28 lies between 0.2 and 0.3, the third and fourth points, so both are 4.
  std::int32_t JF, JS;
  const char* note;
};

// In the second case curve 1 is 0.23 above curve 2 at 0.4 and 0.13 below it at 0.6, so the gap
// closes at 0.4 + 0.2 * 0.23 / 0.36, about 0.5278.
const CrossCase kCrossCases[] = {
    {{{0.0, 0.1, 0.2, 0.3, 0.4, 0.5}, {0.8, 0.7, 0.6, 0.5, 0.4, 0.3}},
     {{0.0, 0.1, 0.2, 0.3, 0.4, 0.5}, {0.1, 0.25, 0.4, 0.55, 0.7, 0.85}},
     0.28, 0.52, 0.52, 4, 4,
     "straight curves crossing between their third and fourth common points, first pass"},
    {{{0.0, 0.5, 1.0}, {0.9, 0.5, 0.1}},
     {{0.3, 0.4, 0.6, 0.7}, {0.2, 0.35, 0.55, 0.7}},
     0.4 + 0.2 * 0.23 / 0.36, 0.9 - 0.8 * (0.4 + 0.2 * 0.23 / 0.36),
     0.35 + 0.2 * (0.2 * 0.23 / 0.36) / 0.2, 3, 3,
     "curve 1 has a single point inside curve 2: found by the second pass"},
    {{{0.0, 0.1, 0.2, 0.3}, {0.6, 0.55, 0.5, 0.45}},
     {{0.35, 0.25, 0.15, 0.05}, {0.0, 0.3, 0.6, 0.9}},
     0.18, 0.51, 0.51, 3, 3, "the second curve's abscissa falls, as a slow path's CO2 does"},
};

TEST(Cross, FindsTheIntersection) {
  co2test::ReportCapture report;
  for (const CrossCase& c : kCrossCases) {
    // IERR must start at 0 because a successful call does not clear it; -1 matches no expected
    // result, so an unwritten output fails.
    std::int32_t IERR = 0, JF = -1, JS = -1;
    double XX = -1, Y1X = -1, Y2X = -1;
    CROSS(IERR, c.one.n(), c.two.n(), JF, JS, c.one.x(), c.one.y(), c.two.x(), c.two.y(), XX, Y1X,
          Y2X, report);
    SCOPED_TRACE(c.note);
    EXPECT_EQ(IERR, 0);
    EXPECT_NEAR(XX, c.XX, 1e-14);
    EXPECT_NEAR(Y1X, c.Y1X, 1e-14);
    EXPECT_NEAR(Y2X, c.Y2X, 1e-14);
    EXPECT_EQ(JF, c.JF);
    EXPECT_EQ(JS, c.JS);
  }
  EXPECT_TRUE(report.lines().empty());
}

struct MissCase {
  Curve one, two;
  const char* note;
};

// In the first pair the gap narrows to 0.30 - 0.29 = 0.01 at the last point without changing sign.
const MissCase kMissCases[] = {
    {{{0.0, 0.1, 0.2, 0.3, 0.4, 0.5}, {0.8, 0.7, 0.6, 0.5, 0.4, 0.3}},
     {{0.0, 0.1, 0.2, 0.3, 0.4, 0.5}, {0.1, 0.2, 0.3, 0.35, 0.36, 0.29}},
     "curves that come close but never cross"},
    {{{0.0, 0.1, 0.2}, {0.5, 0.5, 0.5}}, {{0.5, 0.6, 0.7}, {0.1, 0.6, 0.9}},
     "no common abscissa: neither pass keeps a pair"},
    {{{}, {}}, {{0.0, 0.5}, {0.1, 0.9}}, "a curve without points"},
};

TEST(Cross, NoIntersectionPrintsItsMessageAndSetsTheFlag) {
  for (const MissCase& c : kMissCases) {
    // A fresh capture per case, since the whole report is compared with a single message and its
    // blank line.
    co2test::ReportCapture report;
    std::int32_t IERR = 0, JF = -1, JS = -1;
    double XX = -1, Y1X = -1, Y2X = -1;
    CROSS(IERR, c.one.n(), c.two.n(), JF, JS, c.one.x(), c.one.y(), c.two.x(), c.two.y(), XX, Y1X,
          Y2X, report);
    SCOPED_TRACE(c.note);
    EXPECT_EQ(IERR, 1);
    // A miss must leave the indices and both ordinates at their starting values.
    EXPECT_EQ(JF, -1);
    EXPECT_EQ(JS, -1);
    EXPECT_EQ(Y1X, -1);
    EXPECT_EQ(Y2X, -1);
    const std::vector<std::string> expected = {
        "0***** ERROR IN CROSS ---- NO INTERSECTION FOUND", ""};
    EXPECT_EQ(report.lines(), expected);
  }
}

TEST(Cross, AFoundIntersectionLeavesAnEarlierFlagSet) {
  co2test::ReportCapture report;
  const CrossCase& c = kCrossCases[0];
  // Starts as if an earlier call had failed; JF going from 0 to 4 proves that this search still
  // ran and succeeded.
  std::int32_t IERR = 1, JF = 0, JS = 0;
  double XX = 0, Y1X = 0, Y2X = 0;
  CROSS(IERR, c.one.n(), c.two.n(), JF, JS, c.one.x(), c.one.y(), c.two.x(), c.two.y(), XX, Y1X,
        Y2X, report);
  EXPECT_EQ(IERR, 1);
  EXPECT_EQ(JF, 4);
}

}  // namespace
