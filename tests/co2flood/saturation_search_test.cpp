// The saturation searches of the injected and initial compositions.
#include "co2flood/saturation_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "co2flood/relprm.h"

namespace {

using namespace co2flood;

// The preset curves with water 0.5 cp, oil 1.0 cp, CO2 0.05 cp.
RESDAT preset_case() {
  RESDAT r;
  r.EXPO = 2.0f;
  r.EXPW = 2.0f;
  r.KROMAX = 1.0f;
  r.KRWMAX = 0.2f;
  r.SWC = 0.2f;
  r.SORW = 0.2f;
  r.MU(1) = 0.5;
  r.MU(2) = 1.0;
  r.MU(3) = 0.05;
  r.WAG = 1;
  return r;
}

struct Flow {
  double RATIO, KRO, KRW, FW, DFW;
};
Flow flow(const RESDAT& r, double SW, double MUNW) {
  Flow f{};
  RELPRM(SW, r.EXPO, r.EXPW, r.KROMAX, r.KRWMAX, r.SORW, r.SWC, MUNW, r.MU(1), f.RATIO, f.KRO, f.KRW,
         f.FW, f.DFW);
  return f;
}

TEST(SaturationSearch, InjectedRatioOfOne) {
  RESDAT r = preset_case();
  double SW = search_injected_saturation(r, (1 - (r.SWC + r.SORW)) / 20);
  EXPECT_NEAR(SW, 0.726, 5e-4);
  // Water and CO2 mobilities are equal there, within the tolerance.
  EXPECT_LT(std::fabs(r.WAG - 1 / flow(r, SW, r.MU(3)).RATIO), 1E-6f);
}

TEST(SaturationSearch, InitialOilFractionalFlow) {
  RESDAT r = preset_case();
  double SW = search_initial_saturation(r, 0.3, (1 - (r.SWC + r.SORW)) / 20);
  EXPECT_NEAR(SW, 0.624, 5e-4);
  EXPECT_LT(std::fabs(1 - (0.3 + flow(r, SW, r.MU(2)).FW)), 1E-6f);
}

TEST(SaturationSearch, WithoutARootTheLastStepIsKept) {
  // An oil fractional flow above 1 cannot be met: the search runs its 5000
  // rounds, ending below SWC as the step keeps its sign.
  RESDAT r = preset_case();
  double SW = search_initial_saturation(r, 1.5, (1 - (r.SWC + r.SORW)) / 20);
  EXPECT_TRUE(std::isfinite(SW));
  EXPECT_LT(SW, r.SWC);
}

}  // namespace
