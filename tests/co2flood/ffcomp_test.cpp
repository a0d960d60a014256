// FFCOMP: oil and CO2 fractional flows after a flash. Expected values come
// from an independent script of the flash and of the flow formulas (quarter-
// power phase viscosities, Koval split of the oleic phase, Corey curves on
// the normalised saturations) in double precision.
#include "co2flood/ffcomp.h"

#include <gtest/gtest.h>

#include "co2flood/flash.h"
#include "tests/co2flood/path_case.h"
#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::FFCOMP;
using co2flood::PHASE;

struct FlowCase {
  double C2, C3, D;  // mixture flashed, Koval factor
  double SN1, SN2, FC2, FC3;
};

// Mixtures inside the two-phase region, with the preset curves
// (EXPW = EXPO = 2, KRWMAX 0.2, KROMAX 1, SWC = SORW = 0.2).
const FlowCase kFlowCases[] = {
    {0.4, 0.3, 3.0, 0.17080376294752919, 0.82919623705247081, 0.31012766273122933,
     0.68331444256550755},
    {0.6, 1E-6f, 1.5, 0.3299646775827989, 0.6700353224172011, 0.84161016719444814,
     2.0493141643514955e-06},  // the initial reservoir state: almost no CO2 flows
    {0.1, 0.6, 8.0, 0.18236173943474623, 0.81763826056525379, 0.020787904588102198,
     0.9763337692696511},  // a large K holds the oil back
    {0.25, 0.25, 2.0, 0.52092867487146333, 0.47907132512853667, 0.3095631263899099,
     0.59086266721899938},
};

TEST(Ffcomp, FlowsOfFlashedMixtures) {
  co2test::ReportCapture report;
  const co2flood::RESDAT r = co2test::path_resdat();
  for (const FlowCase& c : kFlowCases) {
    PHASE p = co2test::path_phase();
    co2flood::FLASH(c.C2, c.C3, p, report);
    std::int32_t IFLAG = 7;
    double SN1 = 0, SN2 = 0, FC2 = -1, FC3 = -1;
    FFCOMP(IFLAG, SN1, SN2, r.KRWMAX, r.KROMAX, r.EXPW, r.EXPO, r.SWC, r.SORW, r.MU, c.D, FC2,
           FC3, p);
    SCOPED_TRACE(testing::Message() << "C2 " << c.C2 << " C3 " << c.C3);
    EXPECT_EQ(IFLAG, 0);
    EXPECT_NEAR(SN1, c.SN1, 1e-13);
    EXPECT_NEAR(SN2, c.SN2, 1e-13);
    EXPECT_NEAR(FC2, c.FC2, 1e-13);
    EXPECT_NEAR(FC3, c.FC3, 1e-13);
    EXPECT_NEAR(SN1 + SN2, 1.0, 1e-14);
    EXPECT_GE(1 - FC2 - FC3, 0);  // the water flow
  }
}

// Curves whose phases differ in exponent, end-point and residual, so that
// each argument is seen in its own place: EXP1 3 and EXP2 1.5, KR1MAX 0.3
// and KR2MAX 0.8, SR1 0.25 and SR2 0.15.
TEST(Ffcomp, EachPhaseUsesItsOwnCurve) {
  co2test::ReportCapture report;
  PHASE p = co2test::path_phase();
  co2flood::FLASH(0.4, 0.3, p, report);
  const co2flood::RESDAT r = co2test::path_resdat();
  std::int32_t IFLAG = 7;
  double SN1 = 0, SN2 = 0, FC2 = 0, FC3 = 0;
  FFCOMP(IFLAG, SN1, SN2, 0.3, 0.8, 3.0, 1.5, 0.25, 0.15, r.MU, 3.0, FC2, FC3, p);
  EXPECT_EQ(IFLAG, 0);
  EXPECT_NEAR(SN1, 0.08747043288446665, 1e-13);
  EXPECT_NEAR(SN2, 0.9125295671155333, 1e-13);
  EXPECT_NEAR(FC2, 0.3116103313659144, 1e-13);
  EXPECT_NEAR(FC3, 0.6865214901056191, 1e-13);
}

// With D = 1 and no water in the oleic phase the oleic phase flows as it is
// made up: oil and CO2 in the ratio 0.6 : 0.4.
TEST(Ffcomp, WaterFreeOleicPhaseWithoutKovalFactorFlowsAsItsVolumeSplit) {
  PHASE p = co2test::path_phase();
  p.S(1) = 0.5;
  p.S(2) = 0.5;
  p.C(1, 1) = 0.95, p.C(2, 1) = 0.01, p.C(3, 1) = 0.04;
  p.C(1, 2) = 0.0, p.C(2, 2) = 0.6, p.C(3, 2) = 0.4;
  const co2flood::RESDAT r = co2test::path_resdat();
  std::int32_t IFLAG = 7;
  double SN1 = 0, SN2 = 0, FC2 = 0, FC3 = 0;
  FFCOMP(IFLAG, SN1, SN2, r.KRWMAX, r.KROMAX, r.EXPW, r.EXPO, r.SWC, r.SORW, r.MU, 1.0, FC2, FC3,
         p);
  EXPECT_EQ(IFLAG, 0);
  EXPECT_NEAR(SN1, 0.5, 1e-15);
  EXPECT_NEAR(FC2, 0.53008732826616767, 1e-13);
  EXPECT_NEAR(FC3, 0.35734142063698371, 1e-13);
  // Only the aqueous phase carries water: its fractional flow F is the water
  // flow over 0.95, and the oleic share of the oil flow is 0.6 of the rest.
  const double F = (1 - FC2 - FC3) / 0.95;
  EXPECT_NEAR((FC2 - 0.01 * F) / (1 - F), 0.6, 1e-13);
  EXPECT_NEAR((FC3 - 0.04 * F) / (1 - F), 0.4, 1e-13);
}

struct ImmobileCase {
  double S2;
  const char* note;
};

// Neither normalised saturation strictly inside (0, 1): flows untouched.
const ImmobileCase kImmobileCases[] = {
    {1.2, "beyond the oleic range (a flash outside the two-phase region)"},
    {-0.3, "below it"},
    {0.2f, "oleic phase exactly at its residual: SN2 = 0, SN1 = 1"},
    {1.0 - double(0.2f), "aqueous phase exactly at its residual: SN1 = 0"},
};

TEST(Ffcomp, ImmobileMixtureSetsTheFlagAndLeavesTheFlows) {
  const co2flood::RESDAT r = co2test::path_resdat();
  for (const ImmobileCase& c : kImmobileCases) {
    PHASE p = co2test::path_phase();
    p.S(2) = c.S2;
    p.S(1) = 1 - c.S2;
    p.C(1, 1) = 0.99, p.C(2, 1) = 0.01, p.C(2, 2) = 0.99, p.C(1, 2) = 0.01;
    std::int32_t IFLAG = 0;
    double SN1 = 0, SN2 = 0, FC2 = 0.123, FC3 = 0.456;
    FFCOMP(IFLAG, SN1, SN2, r.KRWMAX, r.KROMAX, r.EXPW, r.EXPO, r.SWC, r.SORW, r.MU, 2.0, FC2,
           FC3, p);
    SCOPED_TRACE(c.note);
    EXPECT_EQ(IFLAG, 1);
    EXPECT_EQ(FC2, 0.123);
    EXPECT_EQ(FC3, 0.456);
    // The normalised saturations are still handed back.
    EXPECT_DOUBLE_EQ(SN2, (c.S2 - r.SORW) / (1 - r.SWC - r.SORW));
  }
}

}  // namespace
