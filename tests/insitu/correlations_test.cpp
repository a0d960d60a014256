// Oil property correlations: dead-oil viscosities, live-oil viscosity and
// formation volume factors.
//
// Expected values were worked out with a short python3 script that rounds
// every operation to single precision (struct.pack('f')) and takes the
// transcendental functions in double precision, rounded once; they agree
// with the program to a few units in the last place, hence the relative
// tolerances.
#include <gtest/gtest.h>

#include "insitu/correlations.h"
#include "insitu/rdcase.h"

namespace {

using insitu::OILPRP;

OILPRP oil_of(float api, float rs = 100.0f) {
  OILPRP oil;
  oil.API = api;
  oil.RS = rs;
  oil.GASGRV = 0.8f;
  insitu::set_dead_oil_viscosities(oil);
  return oil;
}

void expect_near_rel(double actual, double expected, double rel, const char* what) {
  EXPECT_NEAR(actual, expected, rel * std::abs(expected)) << what;
}

TEST(DeadOilViscosity, PresetSetsAboveTenAndPowersOfTenBelow) {
  const struct {
    float api;
    double a, b;  // cp at 100 and 210 deg F
  } rows[] = {
      {5.0f, 3036193.0, 364.0322},   // 10^(8.35928 - 0.37539 API), 10^(3.15424 - 0.11862 API)
      {10.0f, 40321.92, 92.89181},   // the preset sets start at 10
      {20.0f, 110.2414, 9.882847},
      {35.0f, 5.958964, 1.720716},
      {60.0f, 0.814788, 0.3667232},
  };
  for (const auto& r : rows) {
    OILPRP oil = oil_of(r.api);
    expect_near_rel(oil.A, r.a, 1e-5, "A");
    expect_near_rel(oil.B, r.b, 1e-5, "B");
  }
}

TEST(LiveOilFactors, PresetSetsJoinAtTheirLimits) {
  OILPRP oil;
  // The 20..100 sets meet the linear forms at RS = 20 (0.95 and 0.965) and
  // the sets above 100 at RS = 100 (0.8191 and 0.8900).
  EXPECT_NEAR(insitu::sum_inverse_powers(oil.F1LOW, 20.0f), 0.95, 2e-4);
  EXPECT_NEAR(insitu::sum_inverse_powers(oil.F2LOW, 20.0f), 0.965, 2e-4);
  EXPECT_NEAR(insitu::sum_inverse_powers(oil.F1HIGH, 100.0f), 0.8191, 1e-4);
  EXPECT_NEAR(insitu::sum_inverse_powers(oil.F2HIGH, 100.0f), 0.8900, 1e-4);
  EXPECT_NEAR(insitu::sum_inverse_powers(oil.F1LOW, 100.0f), 0.8191, 2e-4);
  EXPECT_NEAR(insitu::sum_inverse_powers(oil.F2LOW, 100.0f), 0.8900, 5e-4);
}

TEST(VISCOR, ViscosityAtReservoirTemperature) {
  const struct {
    float api, t, rs;
    double viso;
    const char* note;
  } rows[] = {
      {20.0f, 100.0f, 100.0f, 53.82125, "at 100 deg F V = A: 0.8191 x 110.24^0.89"},
      {20.0f, 150.0f, 100.0f, 16.69458, "between 100 and 210 deg F"},
      {12.0f, 80.0f, 100.0f, 7838.101, "below 100 deg F the dead oil is thicker than A"},
      {35.0f, 200.0f, 100.0f, 1.430949, "light oil"},
      {60.0f, 300.0f, 100.0f, 0.2389132, "just above the floor"},
      {60.0f, 500.0f, 100.0f, 0.2, "0.147 cp is raised to the floor of 0.2"},
      {20.0f, 150.0f, 10.0f, 27.18759, "RS below 20: the linear factors"},
      {20.0f, 150.0f, 50.0f, 21.467, "RS from 20 to 100: the middle sets"},
  };
  for (const auto& r : rows) {
    OILPRP oil = oil_of(r.api, r.rs);
    float viso = -1.0f;
    insitu::VISCOR(oil, r.t, viso);
    expect_near_rel(viso, r.viso, 2e-5, r.note);
  }
}

TEST(VISCOR, LeavesTheViscosityAloneAtZeroTemperature) {
  OILPRP oil = oil_of(20.0f);
  float viso = 7.5f;
  insitu::VISCOR(oil, 0.0f, viso);
  EXPECT_EQ(viso, 7.5f);
}

TEST(FVFCOR, FormationVolumeFactors) {
  const struct {
    float api, t, p;
    float t_out;
    double bo, bw;
    const char* note;
  } rows[] = {
      {20.0f, 100.0f, 500.0f, 100.0f, 1.062469, 1.004735, "heavy oil"},
      {30.0f, 160.0f, 1000.0f, 160.0f, 1.105641, 1.01867, "30 deg API takes the first set"},
      {30.01f, 160.0f, 1000.0f, 160.0f, 1.088465, 1.01867, "30.01 deg API takes the second set"},
      {20.0f, 40.0f, 2000.0f, 60.0f, 1.04677, 0.99334, "40 deg F is raised to 60: Bo = 1 + 100 K1"},
      {40.0f, 250.0f, 3000.0f, 250.0f, 1.15247, 1.04891, "light oil, hot reservoir"},
  };
  for (const auto& r : rows) {
    OILPRP oil = oil_of(r.api);
    float t = r.t, bo = 0, bw = 0;
    insitu::FVFCOR(oil, t, r.p, bo, bw);
    EXPECT_EQ(t, r.t_out) << r.note;
    expect_near_rel(bo, r.bo, 2e-6, r.note);
    expect_near_rel(bw, r.bw, 2e-6, r.note);
  }
}

}  // namespace
