// Corey relative permeabilities and the water fractional flow, at the ends
// of the saturation range and inside it.
#include "co2flood/relprm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using co2flood::RELPRM;

struct Curves {
  double EXPO = 2, EXPW = 2, KROMAX = 1, KRWMAX = 0.2, SORW = 0.2, SWC = 0.2;
};

struct Result {
  double RATIO = -1, KRO = -1, KRW = -1, FW = -1, DFW = -1;
};

Result relprm(const Curves& c, double SW, double MUNW, double MUW) {
  Result r;
  RELPRM(SW, c.EXPO, c.EXPW, c.KROMAX, c.KRWMAX, c.SORW, c.SWC, MUNW, MUW, r.RATIO, r.KRO, r.KRW,
         r.FW, r.DFW);
  return r;
}

TEST(Relprm, MidpointOfThePresetCurves) {
  // SON = SWN = 0.5: KRO 0.25, KRW 0.05, RATIO 5, FW 1/6,
  // DFW = (1/36) (0.25/3 + 0.05 x 5/3) / 0.0025 = 1.85185...
  Result r = relprm(Curves{}, 0.5, 1, 1);
  EXPECT_NEAR(r.KRO, 0.25, 1e-15);
  EXPECT_NEAR(r.KRW, 0.05, 1e-15);
  EXPECT_NEAR(r.RATIO, 5, 1e-13);
  EXPECT_NEAR(r.FW, 1.0 / 6, 1e-14);
  EXPECT_NEAR(r.DFW, (1.0 / 36) * (0.25 / 3 + 0.05 * 5 / 3) / 0.0025, 1e-12);
  EXPECT_NEAR(r.DFW, 1.852, 5e-4);
}

TEST(Relprm, ViscositiesEnterTheRatio) {
  // RATIO = (KRO / MUNW) / (KRW / MUW) = (0.25 / 2) / (0.05 / 0.5) = 1.25.
  Result r = relprm(Curves{}, 0.5, 2, 0.5);
  EXPECT_NEAR(r.RATIO, 1.25, 1e-14);
  EXPECT_NEAR(r.FW, 1 / 2.25, 1e-14);
}

TEST(Relprm, AtIrreducibleWaterTheWaterCurveIsFloored) {
  Result r = relprm(Curves{}, 0.2, 1, 1);
  double floor = 1E-6f;
  EXPECT_DOUBLE_EQ(r.KRW, 0.2 * floor * floor);
  EXPECT_DOUBLE_EQ(r.KRO, 1.0);
  EXPECT_DOUBLE_EQ(r.DFW, double(1E-10f));
  EXPECT_GT(r.FW, 0);
  EXPECT_LT(r.FW, 1e-12);
}

TEST(Relprm, AtResidualOilTheOilCurveIsFloored) {
  Result r = relprm(Curves{}, 0.8, 1, 1);
  double floor = 1E-6f;
  EXPECT_NEAR(r.KRO, floor * floor, 1e-24);
  EXPECT_NEAR(r.KRW, 0.2, 1e-15);
  EXPECT_DOUBLE_EQ(r.DFW, double(1E-10f));
  EXPECT_NEAR(r.FW, 1, 1e-10);
}

TEST(Relprm, EndPointsAboveOneAreCapped) {
  Curves c;
  c.KROMAX = 1.5;
  c.KRWMAX = 3;
  EXPECT_EQ(relprm(c, 0.21, 1, 1).KRO, 1.0);
  EXPECT_EQ(relprm(c, 0.79, 1, 1).KRW, 1.0);
}

TEST(Relprm, DerivativeIsFlooredNearTheEndsAndFollowsTheDifference) {
  // Just inside the 0.001 margins the derivative is computed; outside it
  // stays at the floor.
  Curves c;
  Result inside = relprm(c, 0.2 + 0.0011, 1, 1);
  Result outside = relprm(c, 0.2 + 0.0009, 1, 1);
  EXPECT_GT(inside.DFW, 1E-10f);
  EXPECT_DOUBLE_EQ(outside.DFW, double(1E-10f));
  // A central difference of FW agrees with the derivative inside the range.
  for (double sw : {0.3, 0.45, 0.6, 0.7}) {
    double h = 1e-6;
    double slope = (relprm(c, sw + h, 3, 0.7).FW - relprm(c, sw - h, 3, 0.7).FW) / (2 * h);
    EXPECT_NEAR(relprm(c, sw, 3, 0.7).DFW, slope, 1e-6 * std::fabs(slope)) << sw;
  }
}

}  // namespace
