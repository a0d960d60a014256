// The grid print of the CO2 tables: column blocks, decimals and their limits.
#include <gtest/gtest.h>

#include "co2flood/prptab.h"
#include "tests/co2flood/report_capture.h"

namespace {

using namespace co2flood;

// Compares the lines TABPRT writes into a ReportCapture with the expected text, character by
// character, because column positions matter as much as digits. A block is a TEMP line, a PRESS
// line and one row per pressure, so six pressures give the eight lines here. The tests cover a
// full table, the limits on the decimals and the split into blocks.
TEST(Tabprt, ViscosityGridWithFourDecimals) {
  co2test::ReportCapture report;
  PVTTAB t;
  TABPRT(6, 5, t.VISPRS, t.VISTMP, t.VISGRD, 4, report);
  auto lines = report.lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "     TEMP =   100.0   150.0   200.0   250.0   300.0");
  EXPECT_EQ(lines[1], "    PRESS");
  EXPECT_EQ(lines[2], "     0.0     0.0100  0.0100  0.0100  0.0100  0.0100");
  EXPECT_EQ(lines[4], "  2000.0     0.0650  0.0350  0.0270  0.0250  0.0230");
  EXPECT_EQ(lines[7], "  7000.0     0.1150  0.0940  0.0780  0.0660  0.0590");
}

TEST(Tabprt, DecimalsAreKeptWithinZeroToFive) {
  rt::Array<double, 1> P, T, Z;
  P(1) = 1000;
  T(1) = 70;
  Z(1) = 1.234567;
  struct Case {
    int ndec;
    const char* row;
  } cases[] = {
      {1, "  1000.0        1.2"},
      {0, "  1000.0         1."},
      {-2, "  1000.0         1."},
      {4, "  1000.0     1.2346"},
      {5, "  1000.0    1.23457"},
      {9, "  1000.0    1.23457"},
  };
  // Counts below 0 print as 0 and counts above 5 as 5. The column stays 8 wide, and with no
  // decimals the point is still printed.
  for (const Case& c : cases) {
    co2test::ReportCapture report;
    TABPRT(1, 1, P, T, Z, c.ndec, report);
    auto lines = report.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], c.row) << c.ndec;
  }
}

TEST(Tabprt, MoreThanFifteenTemperaturesGoInBlocks) {
  rt::Array<double, 2> P;
  rt::Array<double, 17> T;
  rt::Array<double, 34> Z;
  P(1) = 1;
  P(2) = 2;
  for (int j = 1; j <= 17; ++j) {
    T(j) = j;
    // The temperature index runs fastest: the first 17 values belong to P(1), the next 17 to P(2).
    Z(j) = j;
    Z(17 + j) = 100 + j;
  }
  co2test::ReportCapture report;
  TABPRT(2, 17, P, T, Z, 0, report);
  auto lines = report.lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].size(), 11u + 15 * 8);
  EXPECT_EQ(lines[4], "     TEMP =    16.0    17.0");
  EXPECT_EQ(lines[6], "     1.0        16.     17.");
  EXPECT_EQ(lines[7], "     2.0       116.    117.");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 8), "    115.");
}

}  // namespace
