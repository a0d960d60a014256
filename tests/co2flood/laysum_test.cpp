// Tests of the layer merge: NXTLAY's choice of the next layer and LAYSUM's
// merged axis and held-value sums, on synthetic layer series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "co2flood/laysum.h"
#include "tests/support/invariant.h"

namespace co2flood {
namespace {

struct Layer {
  std::vector<double> t;  // times, years
  std::vector<double> y;  // values
};

// The layers' series in the 200 x 5 arrays (heap-held: they are large).
struct Series {
  std::unique_ptr<LayerSeries> T = std::make_unique<LayerSeries>();
  std::unique_ptr<LayerSeries> Y = std::make_unique<LayerSeries>();
  std::unique_ptr<MergedSeries> TM = std::make_unique<MergedSeries>();
  std::unique_ptr<MergedSeries> YM = std::make_unique<MergedSeries>();
  rt::Array<std::int32_t, 5> NTL;
  std::int32_t NL = 0;

  explicit Series(const std::vector<Layer>& layers) {
    NL = static_cast<std::int32_t>(layers.size());
    for (int L = 1; L <= NL; ++L) {
      const Layer& layer = layers[L - 1];
      NTL(L) = static_cast<std::int32_t>(layer.t.size());
      for (int I = 1; I <= NTL(L); ++I) {
        (*T)(I, L) = layer.t[I - 1];
        (*Y)(I, L) = layer.y[I - 1];
      }
    }
  }
  std::int32_t merge(std::int32_t capacity) {
    std::int32_t N = capacity;
    LAYSUM(NL, NTL, N, *YM, *Y, *TM, *T);
    return N;
  }
};

struct MergeCase {
  const char* note;
  std::vector<Layer> layers;
  std::vector<double> times;   // expected merged axis
  std::vector<double> values;  // expected merged sums
};

// Expected axes and sums from an independent merge (the sorted union of the
// layers' times, each layer holding the value of its latest point at or
// before the time), worked out in a short python script.
const std::vector<MergeCase>& merge_cases() {
  static const std::vector<MergeCase> cases = {
      {"interleaved times of two layers",
       {{{0, 1.2, 1.7, 2.2}, {10, 11, 12, 13}}, {{0, 0.9, 1.4, 1.9}, {100, 101, 102, 103}}},
       {0, 0.9, 1.2, 1.4, 1.7, 1.9, 2.2},
       {110, 111, 112, 113, 114, 115, 116}},
      {"a common time is one merged point and both layers advance",
       {{{0, 1, 2}, {1, 2, 3}}, {{0, 1, 3}, {10, 20, 30}}},
       {0, 1, 2, 3},
       {11, 22, 23, 33}},
      {"a layer that ends early keeps adding its last value",
       {{{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}}, {{0, 1.5}, {50, 60}}},
       {0, 1, 1.5, 2, 3, 4},
       {51, 52, 62, 63, 64, 65}},
      {"three layers with two ties",
       {{{0, 0.5, 2}, {1, 2, 3}}, {{0, 0.5, 1}, {10, 20, 30}}, {{0, 1, 2}, {100, 200, 300}}},
       {0, 0.5, 1, 2},
       {111, 122, 232, 333}},
      {"no layer has a second point",
       {{{0}, {4}}, {{0}, {5}}},
       {0},
       {9}},
  };
  return cases;
}

TEST(LaysumTest, MergesTheLayersOntoOneRisingAxis) {
  for (const MergeCase& c : merge_cases()) {
    SCOPED_TRACE(c.note);
    Series s(c.layers);
    std::int32_t capacity = 0;  // what the driver gives: the largest count x the layers
    for (int L = 1; L <= s.NL; ++L) capacity = std::max(capacity, s.NTL(L));
    capacity = capacity * s.NL;
    (*s.TM).fill(-1);
    (*s.YM).fill(-1);
    const std::int32_t N = s.merge(capacity);
    ASSERT_EQ(N, static_cast<std::int32_t>(c.times.size()));
    for (int K = 1; K <= N; ++K) {
      EXPECT_DOUBLE_EQ((*s.TM)(K), c.times[K - 1]) << "point " << K;
      EXPECT_DOUBLE_EQ((*s.YM)(K), c.values[K - 1]) << "point " << K;
    }
    // The rest of the capacity is cleared, nothing beyond it is touched.
    for (int K = N + 1; K <= capacity; ++K) {
      EXPECT_EQ((*s.TM)(K), 0) << "point " << K;
      EXPECT_EQ((*s.YM)(K), 0) << "point " << K;
    }
    if (capacity < ALLLAY::NALL) {
      EXPECT_EQ((*s.TM)(capacity + 1), -1);
    }
  }
}

TEST(LaysumTest, ASmallCapacityCutsTheMerge) {
  Series s({{{0, 1.2, 1.7, 2.2}, {10, 11, 12, 13}}, {{0, 0.9, 1.4, 1.9}, {100, 101, 102, 103}}});
  EXPECT_EQ(s.merge(3), 3);
  EXPECT_DOUBLE_EQ((*s.TM)(3), 1.2);
  EXPECT_DOUBLE_EQ((*s.YM)(3), 112);
}

// Points past a layer's count may hold values of an earlier case; they are
// never read, even when their times would come first.
TEST(LaysumTest, NeverReadsPastALayersLastPoint) {
  Series s({{{0, 1, 2}, {1, 2, 3}}, {{0, 1.5, 2.5, 3.5}, {10, 20, 30, 40}}});
  (*s.T)(4, 1) = 0.1;  // stale point of layer 1
  (*s.Y)(4, 1) = 1000;
  const std::int32_t N = s.merge(8);
  ASSERT_EQ(N, 6);
  const double times[] = {0, 1, 1.5, 2, 2.5, 3.5};
  const double values[] = {11, 12, 22, 23, 33, 43};
  for (int K = 1; K <= N; ++K) {
    EXPECT_DOUBLE_EQ((*s.TM)(K), times[K - 1]) << "point " << K;
    EXPECT_DOUBLE_EQ((*s.YM)(K), values[K - 1]) << "point " << K;
  }
}

TEST(NxtlayTest, PicksTheEarliestNextPointLowestLayerOnATie) {
  Series s({{{0, 2, 3}, {0, 0, 0}}, {{0, 2, 4}, {0, 0, 0}}, {{0, 1, 5}, {0, 0, 0}}});
  rt::Array<std::int32_t, 5> IPT;
  IPT.fill(1);
  std::int32_t LMIN = -1;
  NXTLAY(s.NL, s.NTL, IPT, *s.T, LMIN);
  EXPECT_EQ(LMIN, 3);  // time 1
  IPT(3) = 2;
  NXTLAY(s.NL, s.NTL, IPT, *s.T, LMIN);
  EXPECT_EQ(LMIN, 1);  // time 2 in layers 1 and 2
  IPT(1) = 3;
  IPT(2) = 3;
  IPT(3) = 3;
  NXTLAY(s.NL, s.NTL, IPT, *s.T, LMIN);
  EXPECT_EQ(LMIN, 0);  // every layer at its last point
}

TEST(NxtlayTest, ATimeOf1E32OrMoreIsNeverChosen) {
  Series s({{{0, 1E32f}, {0, 0}}, {{0, 2E32}, {0, 0}}});
  rt::Array<std::int32_t, 5> IPT;
  IPT.fill(1);
  std::int32_t LMIN = -1;
  NXTLAY(s.NL, s.NTL, IPT, *s.T, LMIN);
  EXPECT_EQ(LMIN, 0);
}

// The held value of a layer at time t, looked up from scratch.
double held(const LayerSeries& T, const LayerSeries& Y, int L, int NT, double t) {
  double v = Y(1, L);
  for (int I = 1; I <= NT && T(I, L) <= t; ++I) v = Y(I, L);
  return v;
}

// Five full layers of 200 points: distinct times merge to 1 + 5 x 199
// points, shared times to 200; neither reads past the arrays.
TEST(LaysumTest, FullLayersFillTheMergedArrays) {
  struct FullCase {
    const char* note;
    double offset;  // time offset between layers, years
    std::int32_t expected;
  };
  const FullCase cases[] = {{"distinct times", 0.1, 1 + 5 * 199}, {"shared times", 0, 200}};
  for (const FullCase& c : cases) {
    SCOPED_TRACE(c.note);
    std::vector<Layer> layers(5);
    for (int L = 1; L <= 5; ++L) {
      for (int I = 1; I <= 200; ++I) {
        layers[L - 1].t.push_back(I == 1 ? 0 : (I - 1) + (L - 1) * c.offset);
        layers[L - 1].y.push_back(L * 1000 + I);
      }
    }
    Series s(layers);
    const std::int32_t N = s.merge(1000);
    ASSERT_EQ(N, c.expected);
    for (int K = 2; K <= N; ++K) ASSERT_GT((*s.TM)(K), (*s.TM)(K - 1)) << "point " << K;
    for (int K = 1; K <= N; ++K) {
      double sum = 0;
      for (int L = 1; L <= 5; ++L) sum += held(*s.T, *s.Y, L, 200, (*s.TM)(K));
      ASSERT_DOUBLE_EQ((*s.YM)(K), sum) << "point " << K;
    }
    EXPECT_DOUBLE_EQ((*s.TM)(N), 199 + 4 * c.offset);
    EXPECT_DOUBLE_EQ((*s.YM)(N), 5 * 200 + 1000 * (1 + 2 + 3 + 4 + 5));
  }
}

TEST(LaysumDeathTest, LayerCountsAndCapacitiesOutsideTheArraysAreBrokenInvariants) {
  Series s({{{0, 1}, {1, 2}}});
  std::int32_t LMIN = 0;
  rt::Array<std::int32_t, 5> IPT{"IPT"};
  const auto line = [](const char* check, std::int32_t NL) {
    return eortest::broken_invariant(check, "NL = " + std::to_string(NL) + ", NLAY = 5");
  };
  EXPECT_DEATH(NXTLAY(-1, s.NTL, IPT, *s.T, LMIN), line("NXTLAY's NL within 0..NLAY", -1));
  EXPECT_DEATH(NXTLAY(6, s.NTL, IPT, *s.T, LMIN), line("NXTLAY's NL within 0..NLAY", 6));
  s.NL = 0;
  EXPECT_DEATH(s.merge(2), line("LAYSUM's NL within 1..NLAY", 0));
  s.NL = 6;
  EXPECT_DEATH(s.merge(2), line("LAYSUM's NL within 1..NLAY", 6));
  s.NL = 1;
  EXPECT_DEATH(s.merge(1001), eortest::broken_invariant("LAYSUM's N within NALL", "N = 1001, NALL = 1000"));
}

}  // namespace
}  // namespace co2flood
