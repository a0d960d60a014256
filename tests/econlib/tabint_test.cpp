// The single-precision table lookup: the same steps as co2flood's double
// one, carried out in float.
#include "econlib/tabint.h"

#include <gtest/gtest.h>

#include <utility>  // std::as_const

namespace {

using econlib::TABINT;

template <int N>
rt::Array<float, N> table(const float (&v)[N]) {
  rt::Array<float, N> a;
  for (int i = 1; i <= N; ++i) a(i) = v[i - 1];
  return a;
}

TEST(TabintSingle, RisingTableInterpolatesInFloatAndClamps) {
  const auto X = table<4>({0, 35000, 100000, 200000});
  const auto Y = table<4>({1, 0.82f, 0.73f, 0.45f});
  // The value is formed in float, in the order of the double routine.
  const float inside = 0.73f - (100000.0f - 50000.0f) * (0.73f - 0.82f) / (100000.0f - 35000.0f);
  const struct {
    float xv, value;
    const char* note;
  } cases[] = {
      {50000, inside, "between points 2 and 3"},
      {0, 1, "on the first point"},
      {35000, 0.82f, "on an inner point"},
      {200000, 0.45f, "on the last point"},
      {-10, 1, "before the table"},
      {300000, 0.45f, "beyond the table"},
  };
  for (const auto& c : cases) EXPECT_EQ(TABINT(X, Y, 4, c.xv), c.value) << c.note;
  EXPECT_NEAR(TABINT(X, Y, 4, 50000.0f), 0.7992f, 5e-5f);
}

TEST(TabintSingle, FallingTableInterpolatesAndClamps) {
  const auto X = table<3>({10, 5, 0});
  const auto Y = table<3>({1, 2, 3});
  EXPECT_EQ(TABINT(X, Y, 3, 2.5f), 2.5f);
  EXPECT_EQ(TABINT(X, Y, 3, 5.0f), 2.0f);
  EXPECT_EQ(TABINT(X, Y, 3, 12.0f), 1.0f);
  EXPECT_EQ(TABINT(X, Y, 3, -1.0f), 3.0f);
}

TEST(TabintSingle, OnePointTableGivesItsValueEverywhere) {
  const auto X = table<1>({4});
  const auto Y = table<1>({9});
  for (float xv : {-100.0f, 3.0f, 4.0f, 5.0f, 1e6f}) EXPECT_EQ(TABINT(X, Y, 1, xv), 9.0f) << xv;
}

TEST(TabintSingle, NoPointsReadsNothingAndGivesZero) {
  // A window of no elements: any read would abort on its bounds check.
  rt::Array<float, 1> a;
  const rt::View<const float> empty = std::as_const(a).view().from(2);
  EXPECT_EQ(TABINT(empty, empty, 0, 1.0f), 0.0f);
  EXPECT_EQ(TABINT(empty, empty, -2, 1.0f), 0.0f);
}

TEST(TabintSingle, LooksOnlyAtTheFirstNPoints) {
  const auto X = table<5>({0, 1, 2, 100, -100});
  const auto Y = table<5>({0, 10, 20, 1000, -1000});
  EXPECT_EQ(TABINT(X, Y, 3, 5.0f), 20.0f);
  EXPECT_EQ(TABINT(X, Y, 3, 1.5f), 15.0f);
}

}  // namespace
