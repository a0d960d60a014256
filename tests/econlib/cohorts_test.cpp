// A cohort of patterns in a project year: its oil with the oil rate
// uncertainty, its fixed operating cost and its capital at the cost
// factors, added to what the project year holds.
#include "econlib/cohorts.h"

#include <gtest/gtest.h>

namespace {

using Years = rt::Array<float, 50>;

struct Arrays {
  Years L{"L"}, M{"M"}, H{"H"};  // the project's
  Years PL{"PL"}, PM{"PM"}, PH{"PH"};  // one pattern's by year of its life
};

TEST(Cohorts, OilOfNPatternsWithItsUncertainty) {
  const struct {
    std::int32_t I, A;
    float N, OILUNC, POIL;
    double low, most, high;  // added to 7 MB
    const char* note;
  } cases[] = {
      {3, 2, 2.5f, 0.1f, 40, 7 + 40 * 0.9 * 2.5, 7 + 100, 7 + 40 * 1.1 * 2.5, "2.5 patterns in their second year"},
      {1, 1, 1, 0.001f, 12, 7 + 12 * 0.999, 7 + 12, 7 + 12 * 1.001, "the default uncertainty"},
      {50, 1, 0, 0.1f, 40, 7, 7, 7, "no pattern started adds nothing"},
  };
  for (const auto& c : cases) {
    Arrays a;
    a.L.fill(7);
    a.M.fill(7);
    a.H.fill(7);
    a.PM(c.A) = c.POIL;
    econlib::add_cohort_oil(c.I, c.A, c.N, c.OILUNC, a.PM, {a.L, a.M, a.H});
    EXPECT_NEAR(a.L(c.I), c.low, 1e-4) << c.note;
    EXPECT_NEAR(a.M(c.I), c.most, 1e-4) << c.note;
    EXPECT_NEAR(a.H(c.I), c.high, 1e-4) << c.note;
    for (int J = 1; J <= 50; ++J) {
      if (J == c.I) continue;
      EXPECT_EQ(a.L(J) + a.M(J) + a.H(J), 21) << c.note << ", year " << J;
    }
  }
}

TEST(Cohorts, FixedCostOfNPatterns) {
  Arrays a;
  a.M(2) = 1000;
  econlib::add_cohort_fixed_cost(2, 2.5f, 16000, 20000, 24000, {a.L, a.M, a.H});
  EXPECT_EQ(a.L(2), 40000);
  EXPECT_EQ(a.M(2), 51000);
  EXPECT_EQ(a.H(2), 60000);
  EXPECT_EQ(a.L(1) + a.M(3) + a.H(1) + a.H(3), 0);
}

TEST(Cohorts, CapitalOfNPatternsAtTheCostFactors) {
  // 3 patterns of 100 000 / 200 000 / 300 000 $ at F1 1.2 and F2 1.15.
  Arrays a;
  a.PL(2) = 100000;
  a.PM(2) = 200000;
  a.PH(2) = 300000;
  a.M(4) = 5000;
  econlib::add_cohort_capital(4, 2, 3, 1.2f, 1.15f, {a.PL, a.PM, a.PH}, {a.L, a.M, a.H});
  EXPECT_NEAR(a.L(4), 100000 * 1.2 * 3 / 1.15, 0.05);
  EXPECT_NEAR(a.M(4), 5000 + 200000 * 1.2 * 3 / 1.15, 0.05);
  EXPECT_NEAR(a.H(4), 300000 * 1.2 * 3 / 1.15, 0.05);
  // In single precision, in the order of the formula.
  EXPECT_EQ(a.L(4), 100000.0f * 1.2f * 3.0f / 1.15f);
  EXPECT_EQ(a.L(3) + a.L(5) + a.M(3) + a.H(5), 0);
}

}  // namespace
