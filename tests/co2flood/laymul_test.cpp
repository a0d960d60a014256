// Layer multipliers: the printed table, the sums that must hold for any
// number of layers, and the single layer. Expected rows beyond the two-layer
// case were worked out with a separate script of the same integration
// (single-precision constants widened to double).
#include "co2flood/laymul.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/co2flood/report_capture.h"

namespace {

using namespace co2flood;

// The arrays are indexed from 1 and hold at most five layers, so no test may ask for more.
struct Multipliers {
  rt::Array<double, 5> RATEM, PVM, PERML, VDPLY;
  std::vector<std::string> lines;
};

// The capture ends with this call, so its lines are copied into the result for the tests to read
// afterwards.
Multipliers laymul(double PERM0, double VDPL, std::int32_t LAYERS) {
  Multipliers m;
  co2test::ReportCapture report;
  LAYMUL(PERM0, VDPL, LAYERS, m.RATEM, m.PVM, m.PERML, m.VDPLY, report);
  m.lines = report.lines();
  return m;
}

// The first line carries the VDPL of 0.7 and so fits only such a case. The test of other layer
// counts skips these five lines and compares from index 5.
const char* const HEADING[] = {
    "0LAYER MULTIPLIERS BASED ON VDPL =    0.7000",
    "",
    "          PERMEABILITY     RATE     PORE  VOLUME           ",
    "  LAYER    MILLIDARCY   MULTIPLIER   MULTIPLIER      VDP   ",
    "  -----    ----------   ----------   ----------   ---------",
};

TEST(Laymul, TwoLayersPrintTheTable) {
  Multipliers m = laymul(100, 0.7, 2);
  ASSERT_EQ(m.lines.size(), 7u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.lines[i], HEADING[i]);
  // The columns are tied together: 0.83722 x 2 layers gives the pore volume multiplier 1.67444,
  // and that times the 100 md given is 167.444. The two rates add up to 1.
  EXPECT_EQ(m.lines[5], "     1       167.444      0.83722     1.67444     0.43219");
  EXPECT_EQ(m.lines[6], "     2        32.556      0.16278     0.32556     0.58980");
}

TEST(Laymul, RowsForOtherLayerCounts) {
  struct Case {
    double perm0, vdpl;
    int layers;
    std::vector<std::string> rows;
  } cases[] = {
      {100, 0.7, 3,
       {"     1       213.467      0.71156     2.13467     0.37477",
        "     2        66.382      0.22127     0.66382     0.30320",
        "     3        20.151      0.06717     0.20151     0.54831"}},
      {250, 0.5, 5,
       {"     1       509.681      0.40774     2.03872     0.19896",
        "     2       300.936      0.24075     1.20375     0.12342",
        "     3       209.851      0.16788     0.83940     0.12342",
        "     4       144.320      0.11546     0.57728     0.13549",
        "     5        85.212      0.06817     0.34085     0.33571"}},
      {50, 0.85, 4,
       {"     1       156.777      0.78388     3.13553     0.48527",
        "     2        31.847      0.15924     0.63695     0.34127",
        "     3         9.455      0.04728     0.18911     0.36580",
        "     4         1.921      0.00960     0.03841     0.69162"}},
  };
  for (const Case& c : cases) {
    Multipliers m = laymul(c.perm0, c.vdpl, c.layers);
    // Five heading lines and one row per layer; a wrong count stops here, before the rows are
    // indexed.
    ASSERT_EQ(m.lines.size(), 5 + c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(m.lines[5 + i], c.rows[i]);
  }
}

TEST(Laymul, SharesSumToOneAndPermeabilitiesAverageToTheMedian) {
  for (int n = 2; n <= 5; ++n) {
    for (double vdpl : {0.0, 0.3, 0.7, 0.95}) {
      Multipliers m = laymul(120, vdpl, n);
      double rates = 0, perms = 0;
      for (int i = 1; i <= n; ++i) {
        rates += m.RATEM(i);
        perms += m.PERML(i);
        EXPECT_NEAR(m.PVM(i), m.RATEM(i) * n, 1e-15);
        if (i > 1) {
          // Layers run from the most to the least permeable. Equality is allowed because a VDPL of
          // 0 makes them all alike.
          EXPECT_LE(m.PERML(i), m.PERML(i - 1));
        }
      }
      EXPECT_NEAR(rates, 1, 1e-14) << n << " " << vdpl;
      // The tolerance is wider than for the rates because the sum reaches 600 with five layers,
      // where doubles lie about 1e-13 apart.
      EXPECT_NEAR(perms / n, 120, 1e-11) << n << " " << vdpl;
    }
  }
}

TEST(Laymul, NoSpreadGivesEqualLayers) {
  Multipliers m = laymul(100, 0, 4);
  for (int i = 1; i <= 4; ++i) {
    // One quarter of the rate for each of four layers, which times 4 gives the multiplier of 1
    // below.
    EXPECT_NEAR(m.RATEM(i), 0.25, 1e-15);
    EXPECT_NEAR(m.PVM(i), 1, 1e-15);
    EXPECT_NEAR(m.PERML(i), 100, 1e-12);
    EXPECT_EQ(m.VDPLY(i), 0);
  }
}

TEST(Laymul, OneLayerPrintsNothingAndHasNoSpreadOfItsOwn) {
  // LAYMUL is called directly because the helper starts from new arrays and could not carry the
  // stale spread set below.
  Multipliers m;
  m.VDPLY(1) = 0.6;  // as an earlier case with several layers left it
  co2test::ReportCapture report;
  LAYMUL(80, 0.7, 1, m.RATEM, m.PVM, m.PERML, m.VDPLY, report);
  EXPECT_TRUE(report.lines().empty());
  // With one layer the permeability passes through unchanged although VDPL is 0.7, and the stale
  // 0.6 must be overwritten with 0.
  EXPECT_EQ(m.PERML(1), 80);
  EXPECT_EQ(m.RATEM(1), 1);
  EXPECT_EQ(m.PVM(1), 1);
  EXPECT_EQ(m.VDPLY(1), 0);
}

}  // namespace
