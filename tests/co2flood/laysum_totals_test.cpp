// The all-layer totals on a synthetic two-layer case: merged axis, the
// cumulatives rebuilt from the summed rates, the cut one point past the
// maximum injected HCPV, the refilled profiles and the pages at each print
// level. Expected values come from an independent script (union of the
// layers' times with held values; end-of-step injection rates, trapezoidal
// production; single-precision constants widened).
#include "co2flood/flood.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"
#include "tests/support/run_program.h"

namespace co2flood {
namespace {

constexpr double BCO2 = 0.5;
constexpr double BW = 1.0;

// Layer L injects QL RB/D, half CO2 and half water until slug_end, then
// chase water; its production rates fall and rise point by point.
void fill_layer(ALLLAY& a, int L, const std::vector<double>& t, double QL, double slug_end,
                double qo0, double qw0) {
  for (int I = 1; I <= static_cast<int>(t.size()); ++I) {
    const bool chase = t[I - 1] >= slug_end;
    a.TLAY(I, L) = t[I - 1];
    a.QOLAY(I, L) = qo0 - 10 * (I - 1);
    a.QWLAY(I, L) = qw0 + 20 * (I - 1);
    a.QGLAY(I, L) = a.QOLAY(I, L) * 0.4;
    a.QCLAY(I, L) = 50.0 * (I - 1);
    a.QCILAY(I, L) = chase ? 0.0 : 0.5 * QL / BCO2;
    a.QWILAY(I, L) = chase ? QL / BW : 0.5 * QL / BW;
  }
}

struct TwoLayerCase {
  std::unique_ptr<Flood> f = std::make_unique<Flood>();
  eortest::TempDir dir;
  double PV = 1, HCPV = 1, OOIP = 1, IOIP = 1;  // the last layer's, replaced

  TwoLayerCase(int IRES, int IOUT) {
    f->units.open_new(6, dir.file("report.out"));
    RESDAT& r = f->resdat;
    r.IRES = IRES;
    r.LAYERS = 2;
    r.PHI = 0.2f;
    r.AREA = 40;
    r.H = 15;
    r.SWC = 0.2f;
    r.BO = 1.25f;
    r.BW = BW;
    r.BCO2 = BCO2;
    r.S2INIT = 0.6;
    r.QINJ = 400;      // the last layer's
    r.HCPVMX = 0.24;   // the last layer's
    f->cntrl.IOUT = IOUT;
    DriverState& d = f->driver;
    d.QINJ0 = 1000;
    d.HCPVM0 = 0.6f;
    d.H0 = 30;
    d.NTL(1) = 9;
    d.NTL(2) = 7;
    d.NTMAX = 9;
    fill_layer(f->alllay, 1, {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}, 600, 2.0, 120, 30);
    fill_layer(f->alllay, 2, {0, 0.7, 1.4, 2.1, 2.8, 3.5, 4.2}, 400, 2.8, 80, 10);
  }
  std::vector<std::string> run() {
    total_all_layers(*f, PV, HCPV, OOIP, IOIP);
    f->units.close(6);
    return eortest::split_lines(dir.read("report.out"));
  }
};

struct ExpectedPoint {
  double TALL, QOALL, QCIALL, QWIALL, HCPVT, CUMOIL, CUMCIN;  // cumulatives in MSTB, MMSCF
};

// From the script: 14 merged points, the HCPV injected reaches 0.6 at the
// ninth (2.5 years), so the profile keeps ten.
const ExpectedPoint kPoints[] = {
    {0, 200.0, 1000.0, 500.0, 0.0, 0.0, 0.0},
    {0.5, 190.0, 1000.0, 500.0, 0.12252137441485374, 35.5875, 182.5},
    {0.7, 180.0, 1000.0, 500.0, 0.17152992418079524, 49.0925, 255.5},
    {1.0, 170.0, 1000.0, 500.0, 0.24504274882970747, 68.255, 365.0},
    {1.4, 160.0, 1000.0, 500.0, 0.3430598483615905, 92.345, 511.0},
    {1.5, 150.0, 1000.0, 500.0, 0.3675641232445612, 98.0025, 547.5},
    {2.0, 140.0, 400.0, 800.0, 0.49008549765941495, 124.465, 620.5},
    {2.1, 130.0, 400.0, 800.0, 0.5145897725423857, 129.3925, 635.1},
    {2.5, 120.0, 400.0, 800.0, 0.6126068720742688, 147.6425, 693.5},
    {2.8, 110.0, 0.0, 1000.0, 0.686119696723181, 160.235, 693.5},
};

TEST(LaysumTotalsTest, RebuildsTheReservoirSeriesFromTheMergedRates) {
  TwoLayerCase c(3, 2);
  c.run();
  const Flood& f = *c.f;
  EXPECT_NEAR(c.PV, 1861920.02774477, 1e-6);
  EXPECT_NEAR(c.HCPV, 1489536.016646862, 1e-6);
  EXPECT_NEAR(c.OOIP, 1191628.8133174896, 1e-6);
  EXPECT_NEAR(c.IOIP, 893721.6133174896, 1e-6);
  EXPECT_EQ(f.resdat.QINJ, 1000);
  EXPECT_EQ(f.resdat.HCPVMX, static_cast<double>(0.6f));
  ASSERT_EQ(f.driver.NPROF, 10);
  for (int I = 1; I <= 10; ++I) {
    const ExpectedPoint& e = kPoints[I - 1];
    SCOPED_TRACE(I);
    EXPECT_DOUBLE_EQ(f.profil.TIMEYR(I), e.TALL);
    EXPECT_DOUBLE_EQ(f.ratprf.QOIL(I), e.QOALL);
    EXPECT_DOUBLE_EQ(f.profil.QCO2IN(I), e.QCIALL);
    EXPECT_DOUBLE_EQ(f.profil.QWATIN(I), e.QWIALL);
    EXPECT_NEAR(f.ratprf.HCPVT(I), e.HCPVT, 1e-13);
    EXPECT_NEAR(f.profil.CUMOIL(I), e.CUMOIL, 1e-9);
    EXPECT_NEAR(f.profil.CUMCIN(I), e.CUMCIN, 1e-9);
    // The reservoir's injection rate is the case's at every point, so the
    // injected HCPV and the dimensionless time agree.
    EXPECT_NEAR(f.profil.QWATIN(I) * BW + f.profil.QCO2IN(I) * BCO2, 1000, 1e-9);
    EXPECT_NEAR(f.ratprf.HCPVT(I) * (1 - f.resdat.SWC), f.alllay.TDALL(I), 1e-12);
    EXPECT_EQ(f.profil.TDIM(I), f.alllay.TDALL(I));
    EXPECT_DOUBLE_EQ(f.ratprf.WOR(I), f.ratprf.QWAT(I) / f.ratprf.QOIL(I));
    EXPECT_DOUBLE_EQ(f.ratprf.GOR(I), 0.4);
    EXPECT_NEAR(f.ratprf.RECO(I), f.profil.CUMOIL(I) * 1000 / c.OOIP, 1e-13);
    EXPECT_NEAR(f.ratprf.RECI(I), f.profil.CUMOIL(I) * 1000 / c.IOIP, 1e-13);
    if (I > 1) {
      EXPECT_GE(f.profil.CUMOIL(I), f.profil.CUMOIL(I - 1));
      EXPECT_GE(f.profil.CUMWAT(I), f.profil.CUMWAT(I - 1));
      EXPECT_GE(f.profil.CUMGAS(I), f.profil.CUMGAS(I - 1));
      EXPECT_GE(f.profil.CUMCO2(I), f.profil.CUMCO2(I - 1));
      EXPECT_GE(f.profil.CUMWIN(I), f.profil.CUMWIN(I - 1));
    }
  }
  // The cumulatives of produced gas are 0.4 of the oil's, in the same units.
  EXPECT_NEAR(f.profil.CUMGAS(10), 0.4 * f.profil.CUMOIL(10), 1e-9);
}

// The profile ends one point after the first point whose injected HCPV
// reaches the maximum, when the merge has that point. The merged HCPV rises
// by 0.245 a year (script: 0.1225 at 0.5 years, 0.343 at 1.4, 0.613 at 2.5,
// 0.980 at 4.0 and 1.029 at 4.2, the last of 14 points).
TEST(LaysumTotalsTest, KeepsOnePointBeyondTheMaximumHcpv) {
  struct Cut {
    float HCPVM0;
    std::int32_t NPROF;
  };
  const Cut cuts[] = {{0.12f, 3}, {0.3f, 6}, {0.6f, 10}, {1.0f, 14}, {2.0f, 14}};
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.HCPVM0);
    TwoLayerCase c(3, 0);
    c.f->driver.HCPVM0 = cut.HCPVM0;
    c.run();
    EXPECT_EQ(c.f->driver.NPROF, cut.NPROF);
  }
}

TEST(LaysumTotalsTest, PrintsTheSummaryAlways) {
  TwoLayerCase c(3, 2);
  const std::vector<std::string> lines = c.run();
  ASSERT_EQ(lines.size(), 18u) << "no table below IOUT 3";
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "  3D PATTERN PRODUCTION SUMMARY, ALL LAYERS ");
  EXPECT_EQ(lines[2], "  ----------------------------------------- ");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "   ORIGINAL OIL IN PLACE ...............    1191.6  M.STB   ");
  EXPECT_EQ(lines[5], "   INITIAL OIL IN PLACE AT THE          ");
  EXPECT_EQ(lines[6], "   START OF CO2 FLOOD ..................     893.7  M.STB   ");
  // Script: oil 160.235 MSTB of 1191.629 and 893.722; CO2 693.5 MMSCF in,
  // 220.825 out; ratios 693500 / 160235 and 472675 / 160235.
  EXPECT_EQ(co2test::labelled_value(lines, "TOTAL OIL PRODUCTION"), 160.2);
  EXPECT_EQ(co2test::labelled_value(lines, "OIL RECOVERY - ORIGINAL"), 0.1345);
  EXPECT_EQ(co2test::labelled_value(lines, "OIL RECOVERY - INITIAL"), 0.1793);
  EXPECT_EQ(co2test::labelled_value(lines, "TOTAL CO2 INJECTED"), 693.5);
  EXPECT_EQ(co2test::labelled_value(lines, "TOTAL CO2 PRODUCED"), 220.8);
  EXPECT_EQ(co2test::labelled_value(lines, "GROSS CO2/OIL RATIO"), 4.33);
  EXPECT_EQ(co2test::labelled_value(lines, "NET  CO2/OIL RATIO"), 2.95);
  EXPECT_EQ(lines[13], "   NET  CO2/OIL RATIO ..................      2.95  MCF/STB ");
  for (int i = 14; i < 18; ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

// The rows as the script formats them (fixed fields, rounded half away).
const char* const kProductionRows[] = {
    "  0.00  0.00   200.0    40.0    80.0     0.0      0.00     0.00     0.00     0.00      0.20      0.40       0.0000    0.0000",
    "  0.50  0.10   190.0    60.0    76.0    50.0     35.59     9.13    14.23     4.56      0.32      0.40       0.0299    0.0398",
    "  0.70  0.14   180.0    80.0    72.0   100.0     49.09    14.23    19.64    10.04      0.44      0.40       0.0412    0.0549",
    "  1.00  0.20   170.0   100.0    68.0   150.0     68.25    24.09    27.30    23.73      0.59      0.40       0.0573    0.0764",
    "  1.40  0.27   160.0   120.0    64.0   200.0     92.34    40.15    36.94    49.27      0.75      0.40       0.0775    0.1033",
    "  1.50  0.29   150.0   140.0    60.0   250.0     98.00    44.90    39.20    57.49      0.93      0.40       0.0822    0.1097",
    "  2.00  0.39   140.0   160.0    56.0   300.0    124.47    72.27    49.79   107.67      1.14      0.40       0.1044    0.1393",
    "  2.10  0.41   130.0   180.0    52.0   350.0    129.39    78.47    51.76   119.54      1.38      0.40       0.1086    0.1448",
    "  2.50  0.49   120.0   200.0    48.0   400.0    147.64   106.22    59.06   174.29      1.67      0.40       0.1239    0.1652",
    "  2.80  0.55   110.0   220.0    44.0   450.0    160.24   129.21    64.09   220.82      2.00      0.40       0.1345    0.1793",
};
const char* const kInjectionRows[] = {
    "    0.00  0.00    500.0  1000.0    0.000   0.000   0.000    0.000      0.00     0.00",
    "    0.50  0.10    500.0  1000.0    0.061   0.061   0.123    1.000     91.25   182.50",
    "    0.70  0.14    500.0  1000.0    0.086   0.086   0.172    1.000    127.75   255.50",
    "    1.00  0.20    500.0  1000.0    0.123   0.123   0.245    1.000    182.50   365.00",
    "    1.40  0.27    500.0  1000.0    0.172   0.172   0.343    1.000    255.50   511.00",
    "    1.50  0.29    500.0  1000.0    0.184   0.184   0.368    1.000    273.75   547.50",
    "    2.00  0.39    800.0   400.0    0.282   0.208   0.490    1.353    419.75   620.50",
    "    2.10  0.41    800.0   400.0    0.301   0.213   0.515    1.414    448.95   635.10",
    "    2.50  0.49    800.0   400.0    0.380   0.233   0.613    1.632    565.75   693.50",
    "    2.80  0.55   1000.0     0.0    0.453   0.233   0.686    1.947    675.25   693.50",
};

TEST(LaysumTotalsTest, PrintsTheTablesFromIout3) {
  TwoLayerCase c(2, 3);
  const std::vector<std::string> lines = c.run();
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[1], "  2D PATTERN PRODUCTION SUMMARY, ALL LAYERS");
  EXPECT_EQ(lines[2], "  ---------------------------------------- ");
  // The production table follows on the same page.
  EXPECT_EQ(lines[18], std::string(51, ' ') + "2D PATTERN PRODUCTION SUMMARY, ALL LAYERS");
  EXPECT_EQ(lines[19], std::string(51, ' ') + std::string(41, '-'));
  EXPECT_EQ(lines[23], "        PV    STB/D   STB/D   MCF/D   MCF/D     MSTB     MSTB     MMSCF"
                       "    MMSCF    STB/STB   MCF/STB        OIP    CO2 FLD");
  EXPECT_EQ(lines[24], "");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[25 + i], kProductionRows[i]) << "row " << i + 1;
  // The injection table on a new page; its first row has a WAG ratio of 0.
  EXPECT_EQ(lines[35], "1");
  EXPECT_EQ(lines[36], std::string(30, ' ') + "2D PATTERN INJECTION SUMMARY ALL LAYERS");
  EXPECT_EQ(lines[37], std::string(30, ' ') + std::string(39, '-'));
  EXPECT_EQ(lines[41], "          PV      STB/D   MCF/D                             RATIO     MSTB    MMSCF");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[43 + i], kInjectionRows[i]) << "row " << i + 1;
}

TEST(LaysumTotalsTest, The3DTitles) {
  TwoLayerCase c(3, 3);
  const std::vector<std::string> lines = c.run();
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[18], std::string(51, ' ') + "3D PATTERN PRODUCTION SUMMARY, ALL LAYERS ");
  EXPECT_EQ(lines[19], std::string(51, ' ') + std::string(41, '-') + " ");
  EXPECT_EQ(lines[23], "        PV     STB/D   STB/D   MCF/D   MCF/D     MSTB     MSTB     MMSCF"
                       "    MMSCF    STB/STB   MCF/STB        OIP    CO2 FLD");
  EXPECT_EQ(lines[36], std::string(30, ' ') + "3D PATTERN INJECTION SUMMARY, ALL LAYERS");
  EXPECT_EQ(lines[37], std::string(30, ' ') + std::string(40, '-'));
}

// Any IRES above 3 reaches the totals: no summary and no headings, but the
// rows of both tables with IOUT 3.
TEST(LaysumTotalsTest, PrintsOnlyTheRowsForIres4) {
  TwoLayerCase c(4, 3);
  const std::vector<std::string> lines = c.run();
  ASSERT_EQ(lines.size(), 20u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[i], kProductionRows[i]) << "row " << i + 1;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[10 + i], kInjectionRows[i]) << "row " << i + 1;
}

// No oil produced: the summary's ratios print 0 rather than asterisks.
TEST(LaysumTotalsTest, SummaryRatiosWithoutOilPrintZero) {
  TwoLayerCase c(3, 2);
  for (int L = 1; L <= 2; ++L) {
    for (int I = 1; I <= 9; ++I) c.f->alllay.QOLAY(I, L) = 0;
  }
  const std::vector<std::string> lines = c.run();
  EXPECT_EQ(lines[7], "   TOTAL OIL PRODUCTION ................       0.0  M.STB   ");
  EXPECT_EQ(lines[12], "   GROSS CO2/OIL RATIO .................      0.00  MCF/STB ");
  EXPECT_EQ(lines[13], "   NET  CO2/OIL RATIO ..................      0.00  MCF/STB ");
  EXPECT_EQ(c.f->ratprf.WOR(2), 0);
  EXPECT_EQ(c.f->ratprf.GOR(2), 0);
}

// No oil in place at the start of the flood (S2INIT 0): the recovery of it
// prints 0, the recovery of the original oil in place is still formed.
TEST(LaysumTotalsTest, SummaryRecoveryWithoutInitialOilPrintsZero) {
  TwoLayerCase c(3, 2);
  c.f->resdat.S2INIT = 0;
  const std::vector<std::string> lines = c.run();
  EXPECT_EQ(c.IOIP, 0);
  EXPECT_EQ(lines[6], "   START OF CO2 FLOOD ..................       0.0  M.STB   ");
  EXPECT_EQ(lines[8], "   OIL RECOVERY - ORIGINAL .............    0.1345  FRACTION");
  EXPECT_EQ(lines[9], "   OIL RECOVERY - INITIAL ..............    0.0000  FRACTION");
}

}  // namespace
}  // namespace co2flood
