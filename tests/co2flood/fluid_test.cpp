// The fluid-property steps of a case: correlations, their order, the CO2
// table lookups and what is left unfilled. Expected values were worked out
// with a separate script of the correlations (single-precision constants
// widened to double), and agree with the rounded figures quoted with them.
#include "co2flood/rdres.h"

#include <gtest/gtest.h>

#include <cmath>

#include "co2flood/prptab.h"
#include "tests/co2flood/report_capture.h"

namespace {

using namespace co2flood;

struct FluidCase {
  RESDAT r;
  RESCON c;
  PHASE phase;
  RdresValues own;
  PVTTAB t;
  CNTRL cntrl;
  co2test::ReportCapture report;

  FluidCase() {
    r.NCASE = 1;
    r.DEPTH = 5000;
    r.API = 35;
    r.PHI = 0.2;
    r.H = 50;
    r.AREA = 40;
  }
  void run() { fill_fluid_properties(r, c, phase, own, t, cntrl, report); }
};

TEST(Fluid, TemperatureAndPressureFromDepth) {
  FluidCase f;
  f.run();
  EXPECT_NEAR(f.c.TEMP, 145.0, 1e-5);
  EXPECT_NEAR(f.c.PRES, 2180.0, 1e-5);
}

TEST(Fluid, GasGravityCorrectionAndVazquezBeggs) {
  struct Case {
    double gasgrv, api, corrected, rs, bo;
    const char* note;
  } cases[] = {
      {0.8, 35, 0.800000011920929, 465.75570679202997, 1.2632723589237373,
       "corrected 0.738 is raised to 0.8"},
      {1.0, 35, 0.9228211735422784, 537.2615269014724, 1.2909009809912608, "about 0.923, 537, 1.291"},
      {1.0, 30, 0.9338467201790959, 488.3747956981137, 1.2534672608009234,
       "API exactly 30 takes the heavy-oil coefficients"},
      {1.0, 25, 0.9448722668159132, 400.2014741847073, 1.2116117047620403, "heavy oil"},
  };
  for (const Case& k : cases) {
    FluidCase f;
    f.c.TEMP = 150;
    f.c.PRES = 2000;
    f.own.GASGRV = k.gasgrv;
    f.r.API = k.api;
    f.run();
    EXPECT_NEAR(f.own.GASGRV, k.corrected, 1e-12) << k.note;
    EXPECT_NEAR(f.r.RS, k.rs, 1e-9) << k.note;
    EXPECT_NEAR(f.r.BO, k.bo, 1e-12) << k.note;
  }
}

TEST(Fluid, SolutionGorGivenLeavesTheGravityAsRead) {
  FluidCase f;
  f.c.TEMP = 150;
  f.c.PRES = 2000;
  f.own.GASGRV = 1.0;
  f.r.RS = 400;
  f.run();
  EXPECT_EQ(f.own.GASGRV, 1.0);
  EXPECT_EQ(f.r.RS, 400);
  EXPECT_NEAR(f.r.BO, 1.2231346223346087, 1e-12);
}

TEST(Fluid, LowTemperatureIsRaisedOnlyWhenBoIsComputed) {
  FluidCase given;
  given.c.TEMP = 50;
  given.c.PRES = 2000;
  given.r.BO = 1.2;
  given.run();
  EXPECT_EQ(given.c.TEMP, 50);
  EXPECT_NEAR(given.r.BW, 0.9922399999763911, 1e-12);
  EXPECT_NEAR(given.r.VISW, 1.3675899091279282, 1e-12);

  FluidCase computed;
  computed.c.TEMP = 50;
  computed.c.PRES = 2000;
  computed.run();
  EXPECT_EQ(computed.c.TEMP, 60);
  EXPECT_NEAR(computed.r.BW, 0.993339999946329, 1e-12);
  EXPECT_NEAR(computed.r.VISW, 1.2055694112985722, 1e-12);
}

TEST(Fluid, SalinityNotGivenKeepsFreshWaterSolubility) {
  FluidCase fresh;
  fresh.run();
  FluidCase salty;
  salty.c.SALIN = 100000;
  salty.run();
  // Fresh water: the factor 1; 100000 ppm: the factor 0.73.
  EXPECT_NEAR(fresh.own.RSW, 150.6499976828694, 1e-9);
  EXPECT_NEAR(salty.own.RSW, 150.6499976828694 * double(0.73f), 1e-9);
  EXPECT_EQ(fresh.c.SALIN, 50000);
  EXPECT_NEAR(fresh.r.RHOW, 1.0155402754311402, 1e-12);
}

TEST(Fluid, SolubilitySwitchScalesTheWaterViscosity) {
  struct Case {
    std::int32_t isol;
    bool scaled;
  } cases[] = {{1, true}, {0, false}, {-1, false}};
  for (const Case& k : cases) {
    FluidCase f;
    f.r.VISW = 0.5;
    f.own.ISOL = k.isol;
    f.run();
    EXPECT_NEAR(f.own.VISFAC, 1.1602102006262327, 1e-12);
    EXPECT_DOUBLE_EQ(f.r.VISW, k.scaled ? 0.5 * f.own.VISFAC : 0.5) << k.isol;
  }
}

TEST(Fluid, DeckValuesAreNotReplaced) {
  FluidCase f;
  f.c.TEMP = 180;
  f.c.PRES = 3000;
  f.r.BO = 1.5;
  f.r.BW = 1.02;
  f.r.BCO2 = 0.55;
  f.r.VISW = 0.4;
  f.r.QINJ = 500;
  f.own.VISOIN = 2.5;
  f.own.VISCIN = 0.06;
  f.run();
  EXPECT_EQ(f.c.TEMP, 180);
  EXPECT_EQ(f.c.PRES, 3000);
  EXPECT_EQ(f.r.BO, 1.5);
  EXPECT_EQ(f.r.BW, 1.02);
  EXPECT_EQ(f.r.BCO2, 0.55);
  EXPECT_EQ(f.r.VISW, 0.4);
  EXPECT_EQ(f.r.QINJ, 500);
  EXPECT_EQ(f.own.VISOIN, 2.5);
  EXPECT_EQ(f.own.VISCIN, 0.06);
}

TEST(Fluid, InjectionRateUsesTheIrreducibleSaturationAsRead) {
  FluidCase f;
  f.own.RPIN(5) = 0.25;
  f.r.QINJ = 0.004;  // a rate up to 0.005 RB/D counts as not given
  f.run();
  EXPECT_NEAR(f.r.QINJ, 7758 * 40.0 * 50 * 0.2 * f.r.BW * 0.75 * double(0.1f) / 365, 1e-9);
}

TEST(Fluid, EquilibriumRatioFromTheSolubility) {
  FluidCase f;
  f.run();
  double rsw = f.own.RSW;
  EXPECT_DOUBLE_EQ(f.phase.KVAL(3), (1 + 0.00042f * rsw) / (0.00042f * rsw));
  EXPECT_NEAR(f.phase.KVAL(3), 16.804529946727726, 1e-11);
}

TEST(Fluid, ConditionsWithoutAValueLeaveThePropertiesUnfilled) {
  // A depth of -40000 ft gives a negative pressure and temperature: the
  // case fails its depth check, and no correlation may leave a NaN behind
  // for the next case's empty items to take up.
  FluidCase f;
  f.r.DEPTH = -40000;
  f.r.BO = 1.2;  // keeps the temperature below zero for the oil viscosity
  f.run();
  EXPECT_LT(f.c.PRES, 0);
  EXPECT_LT(f.c.TEMP, 0);
  EXPECT_EQ(f.r.RS, 0);
  EXPECT_EQ(f.own.VISOIN, 0);
  EXPECT_EQ(f.r.BCO2, 0);
  EXPECT_EQ(f.phase.KVAL(3), 0);
  EXPECT_EQ(f.own.RSW, 0);
  for (double v : {f.r.BW, f.r.QINJ, f.r.VISW, f.r.VISCO2, f.r.RHOCO2, f.r.RHOW, f.c.ZCO2}) {
    EXPECT_TRUE(std::isfinite(v)) << v;
  }
}

TEST(Fluid, TemperatureNearAbsoluteZeroLeavesTheGasOilRatioUnfilled) {
  // A pressure on the card with a depth of -30575 ft: the temperature from
  // the depth is -459.775 F, so the Vazquez-Beggs exponential overflows. The
  // ratio stays unfilled and the oil formation volume factor stays finite
  // (it would be NaN from an infinite ratio at the raised 60 F).
  FluidCase f;
  f.r.DEPTH = -30575;
  f.c.PRES = 2000;
  f.run();
  EXPECT_NEAR(f.c.TEMP, 60, 1e-12);  // raised for the volume factor
  EXPECT_EQ(f.r.RS, 0);
  EXPECT_DOUBLE_EQ(f.r.BO, 1);
  for (double v : {f.r.BW, f.r.QINJ, f.r.VISW, f.own.VISOIN, f.r.BCO2, f.phase.KVAL(3)}) {
    EXPECT_TRUE(std::isfinite(v)) << v;
  }
}

TEST(Fluid, Co2TablesOnlyForTheFirstCaseWithOutput) {
  struct Case {
    std::int32_t ncase, iout;
    bool printed;
  } cases[] = {{1, 1, true}, {1, 0, false}, {2, 1, false}, {0, 3, true}};
  for (const Case& k : cases) {
    FluidCase f;
    f.r.NCASE = k.ncase;
    f.cntrl.IOUT = k.iout;
    f.run();
    EXPECT_EQ(f.report.lines().empty(), !k.printed) << k.ncase << " " << k.iout;
  }
}

TEST(Prptab, TemperatureBetweenTheLastTwoColumns) {
  PVTTAB t;
  double VISCO2 = 0, RHOCO2 = 0, RSW = 0, ZCO2 = 0, VISFAC = 0;
  PRPTAB(2000, 275, 0, VISCO2, RHOCO2, RSW, ZCO2, VISFAC, t);
  EXPECT_NEAR(VISCO2, 0.024000000208616257, 1e-15);  // halfway between 0.025 and 0.023
  EXPECT_NEAR(RHOCO2, 0.5 * double(0.25f) + 0.5 * double(0.217f), 1e-15);
  EXPECT_EQ(RSW, 130.0f);  // beyond the solubility table's 190 F column
  PRPTAB(2000, 100, 0, VISCO2, RHOCO2, RSW, ZCO2, VISFAC, t);
  EXPECT_EQ(VISCO2, double(0.065f));
  EXPECT_EQ(RHOCO2, double(0.801f));
  EXPECT_EQ(RSW, 175);
  EXPECT_EQ(ZCO2, double(0.2933f));
  // 175 SCF/BBL is 5.803 weight percent: between the factors 1.1289 and 1.1918.
  double W = 175 * 0.11606f / 3.5f;
  EXPECT_NEAR(VISFAC, 1.1918f - (6 - W) * (1.1918f - 1.1289f) / 2, 1e-7);
}

}  // namespace
