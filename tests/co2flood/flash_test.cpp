// FLASH: the Newton split of water/oil/CO2 mixtures, its failure line and
// the pole of the residual. Expected values were worked out with an
// independent script of the same Newton iteration in double precision.
#include "co2flood/flash.h"

#include <gtest/gtest.h>

#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::FLASH;
using co2flood::PHASE;

// The equilibrium ratios of a case with a CO2 solubility of 150 SCF/BBL.
PHASE case_phase() {
  PHASE p;
  p.KVAL(1) = 0.01f;
  p.KVAL(2) = 100.0;
  p.KVAL(3) = (1 + 0.00042f * 150.0) / (0.00042f * 150.0);
  return p;
}

TEST(Flash, InitialReservoirMixture) {
  co2test::ReportCapture report;
  PHASE p = case_phase();
  FLASH(0.7, 1E-6f, p, report);
  EXPECT_NEAR(p.S(2), 0.7040414127323895, 1e-13);
  EXPECT_NEAR(p.S(1), 1 - 0.7040414127323895, 1e-13);
  // Each phase holds about 1% of the other phase's main component.
  EXPECT_NEAR(p.C(2, 1), 0.009900976114335356, 1e-14);
  EXPECT_NEAR(p.C(1, 2), 0.009900989510499598, 1e-14);
  EXPECT_NEAR(p.C(1, 1), 0.9900989731803964, 1e-13);
  EXPECT_NEAR(p.C(2, 2), 0.9900976114335356, 1e-13);
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(p.C(i, 2), p.KVAL(i) * p.C(i, 1));
  // Component balance: S1 C(i,1) + S2 C(i,2) is the overall concentration.
  EXPECT_NEAR(p.S(1) * p.C(2, 1) + p.S(2) * p.C(2, 2), 0.7, 1e-6);
  EXPECT_TRUE(report.lines().empty());
}

TEST(Flash, WaterAndCo2WithoutOilIsTwoPhase) {
  co2test::ReportCapture report;
  PHASE p = case_phase();
  FLASH(0.0, 0.5, p, report);
  EXPECT_NEAR(p.S(2), 0.47355050520118697, 1e-12);
  EXPECT_GT(p.S(2), 0);
  EXPECT_LT(p.S(2), 1);
  EXPECT_NEAR(p.C(3, 2), 0.990587083775197, 1e-12);
  EXPECT_EQ(p.C(2, 1), 0);
}

TEST(Flash, PureOilRunsOutsideTheTwoPhaseRegionWithoutAMessage) {
  co2test::ReportCapture report;
  PHASE p = case_phase();
  FLASH(1.0, 0.0, p, report);
  EXPECT_NEAR(p.S(2), 1069759.343434343, 1e-3);
  EXPECT_NEAR(p.S(1), 1 - p.S(2), 1e-9);
  EXPECT_TRUE(report.lines().empty());
}

TEST(Flash, ResidualAlreadySmallAtTheStartGivesAnEvenSplit) {
  // Ratios of 1 make every term of the residual 0: no Newton step.
  co2test::ReportCapture report;
  PHASE p;
  p.KVAL.fill(1.0);
  FLASH(0.3, 0.2, p, report);
  EXPECT_EQ(p.S(1), 0.5);
  EXPECT_EQ(p.S(2), 0.5);
  EXPECT_DOUBLE_EQ(p.C(1, 1), 0.5);
  EXPECT_DOUBLE_EQ(p.C(2, 2), 0.3);
}

TEST(Flash, ResultDoesNotDependOnThePreviousCall) {
  co2test::ReportCapture report;
  PHASE a = case_phase();
  FLASH(0.7, 1E-6f, a, report);
  PHASE b = case_phase();
  FLASH(0.0, 0.5, b, report);
  FLASH(0.7, 1E-6f, b, report);
  EXPECT_EQ(a.S(2), b.S(2));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(a.C(i, 1), b.C(i, 1));
    EXPECT_EQ(a.C(i, 2), b.C(i, 2));
  }
}

TEST(Flash, NoConvergenceAfter101StepsPrintsTheLastStep) {
  // A mixture with negative oil keeps the Newton steps oscillating.
  co2test::ReportCapture report;
  PHASE p = case_phase();
  FLASH(-0.3, 0.1, p, report);
  // The split is formed with the V of the 101st step.
  EXPECT_NEAR(p.S(2), -0.13673792452243494, 1e-9);
  auto lines = report.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "0***** CONVERGENCE FAILURE IN FLASH  -1.367E-01  -1.041E-01   2.248E+00");
}

TEST(Flash, AStepOntoAPoleEndsTheIterationWithTheVBeforeIt) {
  // KVAL = (0, 3, 1) and Z = (1/16, 1/2, 7/16): at V = 0.5 the residual is
  // 0.375 and its derivative -0.75, so the first step lands on V = 1, where
  // 1 + V (KVAL(1) - 1) = 0.
  co2test::ReportCapture report;
  PHASE p;
  p.KVAL(1) = 0;
  p.KVAL(2) = 3;
  p.KVAL(3) = 1;
  FLASH(0.5, 0.4375, p, report);
  auto lines = report.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "0***** CONVERGENCE FAILURE IN FLASH   1.000E+00   3.750E-01  -7.500E-01");
  EXPECT_EQ(p.S(2), 0.5);
  EXPECT_EQ(p.S(1), 0.5);
  EXPECT_EQ(p.C(1, 1), 0.125);
  EXPECT_EQ(p.C(1, 2), 0);
  EXPECT_EQ(p.C(2, 1), 0.25);
  EXPECT_EQ(p.C(2, 2), 0.75);
  EXPECT_EQ(p.C(3, 1), 0.4375);
  EXPECT_EQ(p.C(3, 2), 0.4375);
}

}  // namespace
