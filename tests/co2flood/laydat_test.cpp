// LAYDAT: a layer's injected and initial state from the two saturation
// searches and the flash, and its data page. Expected values were worked out
// with an independent script (Corey curves, the step search with its
// reversing three-quarter step and the Rachford-Rice flash, single-precision
// constants widened to double).
#include "co2flood/laydat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/co2flood/report_capture.h"

namespace co2flood {
namespace {

// The inputs come first and the expected results last. Inputs with an f suffix are rounded to
// single precision and then widened, so 0.05f reaches LAYDAT as about 0.0500000007, not 0.05.
struct LaydatCase {
  const char* note;
  double MU1, MU2, MU3, WAG, FOINIT, RSW;
  double SWINJ, C3INJ, C2INIT, S1INIT, S2INIT;  // expected
};

// In each row S1INIT and S2INIT add up to 1, as 0.62683 + 0.37317 in the first. A new row must
// keep this, since the test checks the sum of the computed pair as well as each value.
const LaydatCase kCases[] = {
    {"preset curves, WAG 1", 0.5, 1.0, 0.05f, 1.0, 0.3f, 150.0,  //
     0.7256604215132737, 0.31435957569713, 0.3756839354553141, 0.6268265507036206,
     0.3731734492963794},
    {"heavier oil, WAG 0.5", 0.6f, 2.5, 0.07f, 0.5, 0.15f, 120.0,  //
     0.6934109728866351, 0.33662299566382947, 0.3663120395734264, 0.6363877637583192,
     0.3636122362416808},
};

// LAYDAT takes these blocks by reference and writes its results into them, so each case builds its
// own set and cannot see what an earlier case left.
struct Blocks {
  RESDAT r;
  RESCON c;
  PHASE p;
  LAYNUM laynum;
  CNTRL cntrl;
};

// The case's curves as the deck reader leaves them (the presets), and the
// equilibrium ratios of a CO2 solubility RSW.
Blocks make_blocks(const LaydatCase& k) {
  Blocks b;
  b.r.EXPO = 2.0;
  b.r.EXPW = 2.0;
  b.r.KROMAX = 1.0;
  // The f suffix matters here: 0.2f widens to about 0.200000003. A plain 0.2 would shift the
  // saturations by far more than the 1e-12 the tests allow.
  b.r.KRWMAX = 0.2f;
  b.r.SWC = 0.2f;
  b.r.SORW = 0.2f;
  b.r.MU(1) = k.MU1;
  b.r.MU(2) = k.MU2;
  b.r.MU(3) = k.MU3;
  b.r.WAG = k.WAG;
  b.c.FOINIT = k.FOINIT;
  b.c.RSWC = k.RSW;
  // Differs from the 7.25 put in YK below, so a YK of 3 after the call can only have been restored
  // from this value.
  b.c.YKCARD = 3.0;
  b.r.YK = 7.25;  // what the previous layer's displacement left
  b.p.KVAL(1) = 0.01f;
  b.p.KVAL(2) = 100.0;
  // The ratio falls as the solubility rises: RSW 150 gives 1.063 / 0.063, about 16.9, and RSW 120
  // gives 1.0504 / 0.0504, about 20.8. RSW must not be 0, which would divide by zero.
  b.p.KVAL(3) = (1 + 0.00042f * k.RSW) / (0.00042f * k.RSW);
  b.laynum.LAYNUM = 2;
  return b;
}

TEST(LaydatTest, SetsTheLayersInjectedAndInitialState) {
  for (const LaydatCase& k : kCases) {
    SCOPED_TRACE(k.note);
    co2test::ReportCapture report;
    Blocks b = make_blocks(k);
    // The highest level that prints no page; the page test below uses 4, so the two tests pin both
    // sides of the limit.
    b.cntrl.IOUT = 3;
    LAYDAT(b.r, b.c, b.p, b.laynum, b.cntrl, report);
    EXPECT_EQ(b.r.YK, 3.0);
    EXPECT_NEAR(b.r.C3INJ, k.C3INJ, 1e-12);
    // Compared exactly, so the constant must be the single-precision one widened to double; the
    // double 1e-6 is a different number and would fail.
    EXPECT_EQ(b.r.C2INJ, static_cast<double>(1E-6f));
    EXPECT_NEAR(b.r.C2INIT, k.C2INIT, 1e-12);
    EXPECT_EQ(b.r.C3INIT, static_cast<double>(1E-6f));
    EXPECT_NEAR(b.r.S1INIT, k.S1INIT, 1e-12);
    EXPECT_NEAR(b.r.S2INIT, k.S2INIT, 1e-12);
    // The two saturations are rounded separately, so their sum is allowed a few units in the last
    // place.
    EXPECT_DOUBLE_EQ(b.r.S1INIT + b.r.S2INIT, 1.0);
    // The flash of the initial mixture stays in PHASE.
    EXPECT_EQ(b.p.S(2), b.r.S2INIT);
    EXPECT_TRUE(report.lines().empty()) << "nothing is printed below IOUT 4";
  }
}

TEST(LaydatTest, ACo2ConcentrationNotAbove0BecomesOneMillionth) {
  co2test::ReportCapture report;
  Blocks b = make_blocks(kCases[0]);
  // Replaced after make_blocks, so the water and oil ratios and the curves stay those of the first
  // case and only the CO2 ratio drives C3INJ below zero.
  b.p.KVAL(3) = -1.38;  // a ratio below the water's: the mixture formula turns negative
  LAYDAT(b.r, b.c, b.p, b.laynum, b.cntrl, report);
  EXPECT_EQ(b.r.C3INJ, static_cast<double>(1E-6f));
}

// The saturations on the page are not set here. They are LAYDAT's own results for the first case,
// 0.62683 and 0.37317 printed as 0.6268 and 0.3732, so the page has to be written after the
// searches and the flash.
TEST(LaydatTest, PrintsTheLayerPageAtIout4) {
  co2test::ReportCapture report;
  Blocks b = make_blocks(kCases[0]);
  b.cntrl.IOUT = 4;
  b.r.IRES = 3;
  b.r.TITLE = rt::Card("THREE LAYER TEST");
  b.r.PHI = 0.2f;
  b.r.H = 100.0 / 3;
  b.r.AREA = 40.0;
  // The nearest double lies just below 167.35, so one decimal prints 167.3 and not 167.4.
  b.r.PERM = 167.35;
  b.r.DEPTH = 5000.0;
  b.r.KVKH = 0.1f;
  b.r.DELC = 0.001f;
  b.r.QINJ = 837.5;
  b.r.BW = 1.02f;
  b.r.BO = 1.25f;
  b.r.BCO2 = 0.45f;
  b.r.RHOW = 1.01f;
  b.r.RHOCO2 = 0.75f;
  b.r.RS = 400.0;
  b.r.VDP = 0.43217;
  b.c.PRES = 2000.0;
  b.c.TEMP = 120.0;
  b.c.SALIN = 50000.0;
  b.c.ZCO2 = 0.45f;
  LAYDAT(b.r, b.c, b.p, b.laynum, b.cntrl, report);
  const std::vector<std::string> lines = report.lines();
  // Column one holds Fortran carriage control: "1" starts a new page and "0" leaves a blank line
  // first. Trailing blanks, such as those that pad the title, belong to the lines and are compared
  // too.
  const std::vector<std::string> expected = {
      "1",
      "  CALCULATIONS FOR LAYER NO.    2",
      "  ******************************** ",
      "",
      " THREE LAYER TEST                                                                ",
      "",
      "",
      "  CASE CONTROLS",
      "  -------------",
      "   RESERVOIR CALC METHOD ...............       3    IRES  ",
      "   OUTPUT CONTROL ......................       4    IOUT  ",
      "0 FORMATION PROPERTIES ",
      "  ---------------------",
      "   FORMATION PRESSURE ..................    2000.0  PSIA    ",
      "   FORMATION TEMPERATURE ...............     120.0  DEG.F   ",
      "   POROSITY ............................    0.2000  FRACTION",
      "   NET THICKNESS (PAY) .................      33.3  FEET    ",
      "   PATTERN AREA ........................     40.00  ACRE    ",
      "   PERMEABILITY ........................     167.3  MD      ",
      "   DEPTH ...............................    5000.0  FT      ",
      "   VERT/HORIZ PERMEABILITY RATIO .......    0.1000  KV/KH   ",
      "   RESERVOIR WATER SALINITY ............    50000.  PPM     ",
      "0 INITIAL CONDITIONS",
      "  ------------------",
      "",
      "   INITIAL OIL FRACTIONAL FLOW .........    0.3000  FRACTN",
      "   PATH CONCENTRATION INCREMENT ........  0.001000  FRACTN",
      "   RESERVOIR INJECTION RATE ............     837.5  BBL/DAY ",
      "   INJECTED WAG RATIO ..................      1.00  WATR/CO2",
      "   INITIAL AQUEOUS PHASE SATN ..........    0.6268  FRACTN",
      "   INITIAL OLEIC PHASE SATN ............    0.3732  FRACTN",
      "   WATER VISCOSITY .....................    0.5000  CP    ",
      "   OIL VISCOSITY .......................    1.0000  CP    ",
      "   CO2 VISCOSITY .......................    0.0500  CP    ",
      "   WATER FORMATION VOLUME FACTOR .......    1.0200  RB/STB",
      "   OIL FORMATION VOLUME FACTOR .........    1.2500  RB/STB",
      "   CO2 COMPRESSIBILITY FACTOR ..........    0.4500  1/PSI ",
      "   CO2 FORMATION VOLUME FACTOR .........    0.4500  RB/MCF",
      "   WATER DENSITY .......................    1.0100  G/CC  ",
      "   CO2 DENSITY .........................    0.7500  G/CC  ",
      "   CO2 SOLUBILITY IN WATER .............     150.0  SCF/BBL ",
      "   SOLUTION GAS-OIL RATIO ..............     400.0  SCF/BBL ",
      "   CALC D-P COEFF WITHIN THIS LAYER ....    0.4322  VDP   ",
  };
  // Stops the test on a different line count, because the loop indexes both lists by the report's
  // length.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace co2flood
