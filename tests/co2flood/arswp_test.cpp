// Tests of the areal sweep correlation ARSWP and of the sweep at
// breakthrough against the mobility ratio.
#include "co2flood/arswp.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using co2flood::ARSWP;
using co2flood::find_breakthrough_sweep;

struct SweepCase {
  std::int32_t KFLAG;
  double VPD;
  double M;
  double EA;
  const char* note;
};

// Expected values from a short python3 script that evaluates the sweep
// correlation step by step in double precision, with each short decimal
// constant first rounded to single precision (struct.pack('f', ...)) and
// the powers taken with Python's ** (C pow).
const SweepCase SWEEP_CASES[] = {
    {0, 0.3, 2.0, 1.0, "KFLAG 0: full sweep"},
    {-1, 0.3, 2.0, 1.0, "KFLAG negative: full sweep"},
    {1, 0.5, 2.0, 0.5, "below the breakthrough volume 0.6: EA = VPD"},
    {1, 41.0, 5.0, 1.0, "beyond 40 pore volumes: full sweep"},
    {1, 40.0, 5.0, 0.9999999999968241, "at 40 pore volumes the correlation still applies"},
    {1, 40.0, 100.0, 0.4044729305735598, "a ratio above Z: the correlation falls"},
    {1, 0.8, 2.0, 0.7202273538977894, "just past breakthrough"},
    {1, 1.0, 0.5, 0.8895954126873197, "one pore volume, favourable ratio"},
    {1, 1.5, 5.0, 0.8267084740398178, "past one pore volume (E = 1, V = 0)"},
    {1, 3.0, 10.0, 0.8766980475995794, "adverse ratio, three pore volumes"},
    {1, 0.7, 100.0, 0.48176546576454393, "very adverse ratio"},
    {1, 0.45, 1000.0, 0.4106534839939438, "extreme ratio near its breakthrough volume"},
    {1, 2.0, 0.2, 0.9882613196921662, "favourable ratio, two pore volumes"},
    {1, 0.9, 1.0, 0.809547073243464, "unit ratio"},
    // At the breakthrough volume of M = 1, (1 + 0.4) / 2, V equals M: Q = 0
    // and the sweep stays 1.
    {1, (1 + 0.4f * 1.0) / (1 + 1.0), 1.0, 1.0, "Q = 0 leaves a full sweep"},
};

TEST(ArswpTest, MatchesTheCorrelation) {
  for (const SweepCase& c : SWEEP_CASES) {
    double EA = -1;
    ARSWP(c.KFLAG, c.VPD, c.M, EA);
    EXPECT_NEAR(EA, c.EA, 1e-13) << c.note;
  }
}

TEST(ArswpTest, StaysWithinZeroAndOne) {
  for (double M : {0.05, 0.5, 1.0, 3.0, 30.0, 300.0, 5000.0}) {
    for (double VPD = 0.0; VPD <= 45.0; VPD += 0.137) {
      double EA = -1;
      ARSWP(1, VPD, M, EA);
      EXPECT_GE(EA, 0.0) << "M " << M << " VPD " << VPD;
      EXPECT_LE(EA, 1.0) << "M " << M << " VPD " << VPD;
    }
  }
}

struct BreakthroughCase {
  double AMRAT;
  double EBT;
  const char* note;
};

// The table's own points (single-precision values widened) and linear
// interpolation between them by hand.
const BreakthroughCase BREAKTHROUGH_CASES[] = {
    {0.01, 0.95f, "below the table: first value"},
    {0.1, 0.95f, "first point"},
    {1.0, 0.70f, "unit ratio"},
    {1.15, 0.675, "halfway between 1.0 and 1.3"},
    {7.5, 0.475, "halfway between 5 and 10"},
    {0.6, 0.775, "halfway between 0.5 and 0.7"},
    {1000.0, 0.40f, "last point"},
    {5000.0, 0.40f, "beyond the table: last value"},
};

TEST(BreakthroughSweepTest, InterpolatesTheTable) {
  for (const BreakthroughCase& c : BREAKTHROUGH_CASES) {
    EXPECT_NEAR(find_breakthrough_sweep(c.AMRAT), c.EBT, 1e-7) << c.note;
  }
}

TEST(BreakthroughSweepTest, FallsAsTheRatioRises) {
  double last = 1.0;
  for (double M = 0.01; M < 2000; M *= 1.1) {
    const double EBT = find_breakthrough_sweep(M);
    EXPECT_LE(EBT, last) << "M " << M;
    last = EBT;
  }
}

}  // namespace
