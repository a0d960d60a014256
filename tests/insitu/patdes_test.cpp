// Pattern design: patterns and their area, the water/air ratio rule, the
// default maximum volume swept, the design air rate and injection pressure.
//
// Expected rates and pressures come from a short python3 script that rounds
// every operation to single precision (struct.pack('f')), with logarithms
// and square roots in double precision rounded once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "insitu/perfrm.h"
#include "tests/insitu/report_lines.h"

namespace {

struct Design {
  float WELLS, AREA, H, PERM, VISO, PI, EVMAX, WAR;
  float QAIR = 0, PINJ = 0, PATAREA = 0, NPAT = 0;
};

Design run_patdes(Design d) {
  insitu::PATDES(d.WELLS, d.AREA, d.H, d.PERM, d.VISO, d.PI, d.EVMAX, d.QAIR, d.PINJ, d.PATAREA, d.NPAT, d.WAR);
  return d;
}

TEST(PATDES, DesignsThePatternAndItsAirInjection) {
  const struct {
    Design in;
    float npat, patarea, war, evmax;
    double qair, pinj;
    const char* note;
  } rows[] = {
      {{10, 100, 20, 500, 10, 500, 0, 0}, 5, 20, 0, 0.4f, 521.2879, 518.4662, "5 patterns of 400 acre-ft"},
      {{10, 40, 10, 300, 50, 400, 0, -1}, 2, 20, 1, 0.4f, 213.8854, 645.926,
       "80 acre-ft raised to 200: 2 patterns of 20 acres; WAR rule gives 1"},
      {{1, 500, 20, 80, 200, 900, 0, -1}, 0.5f, 1000, 0, 0.4f, 35132.05, 3268.659,
       "one well: half a pattern of twice the area; PERM below 100 gives WAR 0"},
      {{20, 80, 60, 1000, 5, 1200, 0, 0.5f}, 10, 8, 0.5f, 0.5f, 575.7791, 1204.291,
       "8 acres: EVMAX 0.5; a given WAR stays"},
      {{10, 50, 30, 99.9f, 10, 700, 0.7f, -1}, 5, 10, 0, 0.7f, 684.1904, 754.1666,
       "a given EVMAX stays; PERM 99.9 gives WAR 0"},
  };
  for (const auto& r : rows) {
    Design d = run_patdes(r.in);
    EXPECT_FLOAT_EQ(d.NPAT, r.npat) << r.note;
    EXPECT_FLOAT_EQ(d.PATAREA, r.patarea) << r.note;
    EXPECT_EQ(d.WAR, r.war) << r.note;
    EXPECT_EQ(d.EVMAX, r.evmax) << r.note;
    EXPECT_NEAR(d.QAIR, r.qair, 2e-6 * r.qair) << r.note;
    EXPECT_NEAR(d.PINJ, r.pinj, 2e-6 * r.pinj) << r.note;
  }
}

TEST(PATDES, PatternsCoverTheDevelopedArea) {
  const struct {
    float wells, area, h;
    float npat;
  } rows[] = {
      {10, 100, 20, 5},      // no minimum
      {10, 40, 10, 2},       // the 200 acre-ft minimum
      {7, 13, 3, 0.195f},    // a fractional number of patterns: 13 / (200 / 3)
      {1, 640, 25, 0.5f},    // one well
      {200, 1000, 4, 20},    // thin pay: 100 patterns of 40 acre-ft become 20 of 50 acres
      {40, 400, 10, 20},     // exactly 200 acre-ft a pattern
  };
  for (const auto& r : rows) {
    Design d = run_patdes({r.wells, r.area, r.h, 500, 10, 500, 0, 0});
    EXPECT_NEAR(d.NPAT, r.npat, 1e-3 * r.npat) << r.wells << " wells on " << r.area << " acres";
    EXPECT_NEAR(d.NPAT * d.PATAREA, r.area, 1e-5 * r.area) << r.wells << " wells on " << r.area << " acres";
    EXPECT_GE(d.PATAREA * r.h, 200.0f * (1 - 1e-6f));
  }
}

TEST(PATDES, DefaultMaximumVolumeSweptByPatternArea) {
  const struct {
    float wells, area, h;
    float patarea, evmax;
  } rows[] = {
      {20, 40, 60, 4, 0.6f},    // below 5 acres
      {10, 50, 30, 10, 0.5f},   // below 20 acres
      {10, 100, 20, 20, 0.4f},  // 20 acres and above
  };
  for (const auto& r : rows) {
    Design d = run_patdes({r.wells, r.area, r.h, 500, 10, 500, 0, 0});
    EXPECT_FLOAT_EQ(d.PATAREA, r.patarea);
    EXPECT_EQ(d.EVMAX, r.evmax) << "pattern of " << r.patarea << " acres";
  }
}

TEST(PATDES, WaterAirRatioRuleAtItsLimits) {
  const struct {
    float perm, viso, war_in, war;
  } rows[] = {
      {100, 10, -1, 1},     // both limits reached
      {99.9f, 10, -1, 0},   // permeability just short
      {100, 9.99f, -1, 0},  // viscosity just short
      {500, 50, 0, 0},      // 0 is a given ratio
      {500, 50, 2.5f, 2.5f},
  };
  for (const auto& r : rows) {
    Design d = run_patdes({10, 100, 20, r.perm, r.viso, 500, 0, r.war_in});
    EXPECT_EQ(d.WAR, r.war) << "PERM " << r.perm << " VISO " << r.viso << " WAR " << r.war_in;
  }
}

TEST(PATDES, InjectionPressureWithoutAFiniteRootTakesPiPlus200) {
  const struct {
    float perm, war;
    const char* note;
  } rows[] = {
      {-100, 0, "negative pressure term, root still real: below PI"},
      {-2, 0, "negative argument of the root"},
      {1e-36f, 0, "term overflows to infinity"},
      {500, 40, "10^-45 underflows: division by zero"},
  };
  for (const auto& r : rows) {
    Design d = run_patdes({10, 100, 20, r.perm, 10, 500, 0, r.war});
    EXPECT_EQ(d.PINJ, 700.0f) << r.note;
  }
}

TEST(PERFRM, InputAirRateReplacesTheDesignRateButNotItsPressure) {
  insitu_test::ReportUnit report;
  insitu::CASCTL ctl;
  insitu::RESPAT res;
  insitu::PERFTB tab;
  res.DEPTH = 1000;
  res.PI = 500;
  res.H = 20;
  res.PERM = 500;
  res.PHI = 0.3f;
  res.VISO = 10;
  res.BO = 1;
  res.BW = 1;
  res.AREA = 100;
  res.WELLS = 10;
  res.SOI = 0.6f;
  res.QAIRIN = 800;
  insitu::PERFRM(res, tab, ctl, report);
  EXPECT_EQ(res.QAIR, 800.0f);
  EXPECT_NEAR(res.PINJ, 518.4662, 1e-3);  // the pressure of the 521.29 MSCF/D design rate
  // The compressor follows the input rate: 1.2 sqrt(800^2 x 2500 x 1.81E-6 + 518.4662^2)
  // and 48.13 x 0.8 x PD^0.25.
  EXPECT_NEAR(res.PD, 1.2 * std::sqrt(800.0 * 800.0 * 2500.0 * 1.81e-6 + 518.4662 * 518.4662), 1e-2);
  EXPECT_NEAR(res.HP, 48.13 * 0.8 * std::pow(res.PD, 0.25), 1e-3);
  EXPECT_NEAR(tab.QAINJ(ctl.NT), 800.0, 1e-3);
}

}  // namespace
