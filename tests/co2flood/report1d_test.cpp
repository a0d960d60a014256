// The one-dimensional summary and production table on a four-point path:
// the layer's volumes, the work columns of the rate profile, the freezing of
// the CO2 share after the slug, the end of the printed table and the print
// levels. Expected values were worked out from the table's formulas in an
// independent script (pore volume 7758 x 0.2 x 10 x 10 = 155160 bbl,
// QINJ 1000 RB/D, so a pore volume takes 155.16 days).
#include "co2flood/report1d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::CNTRL;
using co2flood::LayerDisplacement;
using co2flood::PATHS;
using co2flood::RATPRF;
using co2flood::RESDAT;

RESDAT layer(std::int32_t IRES) {
  RESDAT r;
  r.IRES = IRES;
  r.PHI = 0.2;
  r.H = 10;
  r.AREA = 10;
  r.QINJ = 1000;
  r.SWC = 0.2f;
  r.S2INIT = 0.5;
  r.BO = 1.25;
  r.BW = 1.0;
  r.BCO2 = 0.5;
  r.WAG = 1.0;
  r.SLUG = 0.3;
  r.HCPVMX = 0.4;
  r.YK = 2.5;
  return r;
}

// Times 0.1 (taken as 0: the table starts at time 0), 0.2, 0.4, 0.8 pore
// volumes; oil, CO2 and water flows of each point.
PATHS four_points() {
  PATHS p;
  const double DTC[] = {0.1, 0.2, 0.4, 0.8}, F2[] = {0.3, 0.2, 0.1, 0.0},
               F3[] = {0.0, 0.3, 0.5, 0.6};
  for (int i = 1; i <= 4; ++i) {
    p.DTC(i) = DTC[i - 1], p.F2F(i) = F2[i - 1], p.F3F(i) = F3[i - 1];
    p.F1F(i) = 1 - p.F2F(i) - p.F3F(i);
  }
  return p;
}

struct Written {
  LayerDisplacement out;
  RATPRF ratprf;
  std::vector<std::string> lines;
};

Written write(std::int32_t IRES, std::int32_t IOUT) {
  co2test::ReportCapture report;
  Written w;
  w.out.HFAC = 1.25;
  w.out.EFAC = 2.0;
  CNTRL cntrl;
  cntrl.IOUT = IOUT;
  const PATHS p = four_points();
  co2flood::write_1d_summary(layer(IRES), 4, w.out, p, w.ratprf, cntrl, report);
  w.lines = report.lines();
  return w;
}

TEST(Summary1D, VolumesAndWorkColumnsWithoutPrinting) {
  // A pattern case below the page's print level computes all the same.
  const Written w = write(2, 3);
  EXPECT_TRUE(w.lines.empty());
  EXPECT_NEAR(w.out.PVOL, 155.16, 1e-12);
  EXPECT_NEAR(w.out.OHCPV, 124.1279995375872, 1e-10);  // (1 - 0.2f) x PV / 1000
  EXPECT_NEAR(w.out.IHCPV, 77.58, 1e-12);
  struct Column {
    double T, PVI, HCPV, HCO2, RECI;
  };
  // The total HCPV at point 3 (0.5) passes the slug of 0.3: the CO2 share
  // still grows there and keeps its value at point 4.
  const Column expected[] = {
      {0, 0, 0, 0, 0},
      {0.0850191780821918, 0.2, 0.2500000009313226, 0.1250000004656613, 0.08},
      {0.1700383561643836, 0.4, 0.5000000018626451, 0.2500000009313226, 0.12},
      {0.3400767123287672, 0.8, 1.0000000037252903, 0.2500000009313226, 0.12},
  };
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const Column& e = expected[i - 1];
    EXPECT_NEAR(w.ratprf.TYR1D(i), e.T, 1e-15);
    EXPECT_NEAR(w.ratprf.HCPVT(i), e.PVI, 1e-14);
    EXPECT_NEAR(w.ratprf.HCPVC(i), e.HCPV, 1e-14);
    EXPECT_NEAR(w.ratprf.HCPVW(i), e.HCO2, 1e-14);
    EXPECT_NEAR(w.ratprf.RECI(i), e.RECI, 1e-14);
  }
  EXPECT_EQ(w.ratprf.TYR1D(5), 0);  // nothing beyond the path
}

TEST(Summary1D, PageAndTableUpToTheRowPastTheMaximumHcpv) {
  for (std::int32_t IRES : {1, 2}) {
    const Written w = write(IRES, IRES == 1 ? 0 : 4);
    SCOPED_TRACE(IRES);
    const std::vector<std::string>& L = w.lines;
    ASSERT_EQ(L.size(), 10u + 10 + 3);  // the page, the heading, three rows
    EXPECT_EQ(L[0], "1");
    EXPECT_EQ(L[1], "  1D SUMMARY");
    EXPECT_EQ(L[3], "   KOVAL \"H\" FACTOR (FUNCTION OF VDP) ..      1.25          ");
    EXPECT_EQ(L[4], "   KOVAL \"E\" FACTOR (1/4 POWER RULE) ...      2.00          ");
    EXPECT_EQ(L[5], "   KOVAL K-FACTOR ......................      2.50  YK      ");
    EXPECT_EQ(L[6], "   PORE VOLUME .........................     155.2  M.BBL   ");
    EXPECT_EQ(L[7], "   ORIGINAL HYDROCARBON PORE VOLUME ....     124.1  M.RB    ");
    EXPECT_EQ(L[8], "   INITIAL  HYDROCARBON PORE VOLUME ....      77.6  M.RB    ");
    EXPECT_EQ(L[9], "   INITIAL OIL IN PLACE ................      62.1  M.STB   ");
    EXPECT_EQ(L[12], "                                       1D SUMMARY");
    // Row 3, whose total HCPV of 0.5 is the first above 0.4, ends the table.
    const std::vector<std::string> rows = {
        "     0.000   0.00      0.000   0.000   240.0     0.0   700.0      0.00      0.00      "
        "0.00      0.00      0.00   0.0000",
        "     0.085   0.20      0.125   0.125   160.0   600.0   500.0      4.97     18.62     "
        "15.52     15.52     31.03   0.0800",
        "     0.170   0.40      0.250   0.250    80.0  1000.0   400.0      7.45     49.65     "
        "27.93     31.03     62.06   0.1200",
    };
    EXPECT_EQ(std::vector<std::string>(L.end() - 3, L.end()), rows);
  }
}

}  // namespace
