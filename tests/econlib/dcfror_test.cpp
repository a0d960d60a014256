// The rate of return and the investment efficiency of a cash flow. The
// expected rates are the roots of the discounted sums worked out by hand
// (-10 + 6/X + 6/X^2 = 0 gives X = (6 + sqrt 276) / 20 = 1.13066), the
// efficiencies the discounted flows at 10 % with mid-year exponents.
#include "econlib/dcfror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Years = rt::Array<float, 50>;
using YearsD = rt::Array<double, 50>;

struct Flows {
  std::vector<float> ATCF;
  double XTANG1 = 0;  // year-1 tangible capital, MM$
  float INFL = 0;
  std::int32_t IDISC = 0;
  float DISC = 0.1f;
  float STRTUP = 0;
};

template <class Capital = double>
econlib::DcfrorResult run(const Flows& f, const econlib::DcfrorRules& rules = {}) {
  Years A{"ATCF"};
  rt::Array<Capital, 50> XTANG{"XTANG"}, XINTG{"XINTG"};
  const auto N = static_cast<std::int32_t>(f.ATCF.size());
  for (std::int32_t k = 1; k <= N; ++k) A(k) = f.ATCF[k - 1];
  XTANG(1) = static_cast<Capital>(f.XTANG1);
  return econlib::find_rate_of_return<Capital>(N, f.IDISC, A, f.INFL, f.DISC, f.STRTUP, XTANG,
                                               XINTG, rules);
}

struct Case {
  const char* note;
  Flows flows;
  double ROR;     // percent, within 0.005 (the printed F11.2)
  double EFF;     // within 0.0005 (the printed F12.3)
  int NROWS;      // steps that did not converge
};

const Case CASES[] = {
    {"the usual project, year-1 capital", {{-10, 6, 6}, 10}, 13.07, 0.993, 2},
    {"no capital: the loss of year 1 is at risk", {{-10, 6, 6}}, 13.07, 1.041, 2},
    {"inflation: X = 1.05 (1 + r)", {{-10, 6, 6}, 10, 0.05f}, 7.68, 0.993, 2},
    // 5 = 10 / X at X = 2, stopped within 0.01 MM$ of it.
    {"a gain then a loss", {{5, -10}}, 99.73, 1000, 4},
    {"two sign changes, the lower root", {{-1, 5, -5}}, 37.88, 4.545, 3},
    {"zero years do not hide the sign change", {{-10, 0, 0, 12}}, 6.26, 0.9016, 2},
    {"all flows 0", {{0, 0, 0}}, 0, 0, 0},
    {"only losses", {{-1, -2}}, 0, 0, 0},
    {"gains ending on a 0 year", {{1, 2, 0}}, 0, 0, 0},
    {"no sign change, last year positive", {{1, 2, 3}, 1}, 1000, 6.004, 0},
    {"one year of gain", {{5}}, 1000, 1000, 0},
    {"one year of loss", {{-5}}, 0, 0, 0},
    // Losing projects: no root at X >= 1, the floor without a step.
    {"a loss never made up", {{-10, 5}}, 0, 0.455, 0},
    {"a loss never made up, after inflation", {{-10, 5}, 0, 0.05f}, -4.76, 0.455, 0},
    {"a late loss never made up", {{0, -5, .5f, .5f, .5f, .5f}}, 0, 1000, 0},
    {"a late loss never made up, after inflation", {{0, -5, .5f, .5f, .5f, .5f}, 0, 0.05f}, -4.76, 1000, 0},
};

TEST(RateOfReturn, CasesWorkedOutByHand) {
  for (const Case& c : CASES) {
    const econlib::DcfrorResult r = run(c.flows);
    EXPECT_NEAR(r.ROR, c.ROR, 0.005) << c.note;
    EXPECT_NEAR(r.EFF, c.EFF, 0.0005) << c.note;
    EXPECT_EQ(r.NROWS, c.NROWS) << c.note;
  }
}

TEST(RateOfReturn, SignChangesAreCounted) {
  // What tells a rate of the iteration (or of no root) from one of the
  // sign rule: zero years are skipped, and one year has no change.
  const struct {
    std::vector<float> ATCF;
    int NCHANGE;
  } cases[] = {{{-10, 6, 6}, 1}, {{-1, 5, -5}, 2}, {{-10, 0, 0, 12}, 1}, {{0, -5, .5f, .5f}, 1},
               {{-10, 5}, 1},    {{1, 2, 3}, 0},   {{0, 0, 0}, 0},       {{-5}, 0}};
  for (const auto& c : cases) {
    Flows f;
    f.ATCF = c.ATCF;
    EXPECT_EQ(run(f).NCHANGE, c.NCHANGE) << c.ATCF.size() << " flows from " << c.ATCF[0];
  }
}

TEST(RateOfReturn, TheIterationRowsOfTheUsualProject) {
  const econlib::DcfrorResult r = run({{-10, 6, 6}, 10});
  ASSERT_EQ(r.NROWS, 2);
  // V = -10 + 6/1.1 + 6/1.21 = 0.413; D = -(-10 + (12 + 18/1.1)/1.1)/1.1.
  const double rows[2][5] = {{1, 1.1000, 0.41, 1.1288, -14.3501},
                             {2, 1.1288, 0.02, 1.1307, -13.0737}};
  const double within[5] = {0, 0.00005, 0.005, 0.00005, 0.00005};  // the printed decimals
  for (int k = 0; k < 2; ++k) {
    const econlib::DcfrorRow& row = r.ROWS(k + 1);
    const double got[5] = {double(row.ITR), row.OLD, row.DCFAT, row.NEW, row.DCFATP};
    for (int m = 0; m < 5; ++m) EXPECT_NEAR(got[m], rows[k][m], within[m]) << k << " " << m;
  }
  EXPECT_NEAR(r.ROWS(1).DCFAT, -10 + 6 / 1.1 + 6 / 1.21, 1e-5);
}

TEST(RateOfReturn, StartupCostsAndLaterCapitalAreChargedAYearEarly) {
  // Capital 4 in year 1 and 3 in year 2, startup 1: C1 = 5, the flows
  // become -8, 9, 6; -8/1.1^.5 is at risk before the sum turns positive.
  const econlib::DcfrorResult r = [] {
    Years A{"ATCF"};
    YearsD XTANG{"XTANG"}, XINTG{"XINTG"};
    A(1) = -10, A(2) = 6, A(3) = 6;
    XTANG(1) = 4, XINTG(2) = 3;
    return econlib::find_rate_of_return<double>(3, 0, A, 0, 0.1f, 1, XTANG, XINTG, {});
  }();
  const double at_risk = 5 + 8 / std::sqrt(1.1);
  const double positive = 9 / std::pow(1.1, 1.5) + 6 / std::pow(1.1, 2.5);
  EXPECT_NEAR(r.EFF, positive / at_risk, 1e-5);
  EXPECT_NEAR(r.ROR, 13.07, 0.005);
}

TEST(RateOfReturn, MidYearDiscountingKeepsTheRoot) {
  const econlib::DcfrorResult end = run({{-10, 6, 6}});
  Flows mid{{-10, 6, 6}};
  mid.IDISC = 1;
  const econlib::DcfrorResult r = run(mid);
  // V is scaled by X^-0.5: the same root, stopped within 0.01 MM$ of it.
  EXPECT_NEAR(r.ROR, 13.066, 0.06);
  EXPECT_EQ(r.EFF, end.EFF);
  // The first step is taken from V / X^0.5 with the weights k - 0.5.
  ASSERT_GE(r.NROWS, 1);
  EXPECT_NEAR(r.ROWS(1).DCFAT, (-10 + 6 / 1.1 + 6 / 1.21) / std::sqrt(1.1), 1e-5);
  EXPECT_NEAR(r.ROWS(1).DCFATP, -(-0.5 * 10 + (1.5 * 6 + 2.5 * 6 / 1.1) / 1.1) / 1.1 * std::sqrt(1.1), 1e-4);
}

TEST(RateOfReturn, WhatEachModelReportsWhereTheIterationGivesNoRate) {
  const econlib::DcfrorRules insitu{-1.0f, -1.0f};
  struct Row {
    const char* note;
    Flows flows;
    double co2flood;  // the rate with the empty rules
    int NROWS;
  };
  const Row rows[] = {
      // No root at X >= 1: the floor, or the failure value.
      {"a loss never made up", {{-10, 5}, 0, 0.05f}, -4.76, 0},
      // V = 1 - 3/X + 3/X^2 has no root and stays positive: X runs away,
      // so co2flood reports a rate above 1000 (its caller shows 999).
      {"no root, the sum positive", {{1, -3, 3}}, std::numeric_limits<double>::infinity(), 20},
      // At X = 1 (DISC 0) the slope 1 x 2 + 2 x (-1) is 0: no step, the
      // last factor is 1.0.
      {"a slope of 0", {{2, -1}, 0, 0, 0, 0.0f}, 0, 0},
  };
  for (const Row& row : rows) {
    const econlib::DcfrorResult c = run(row.flows);
    const econlib::DcfrorResult i = run<float>(row.flows, insitu);
    if (std::isinf(row.co2flood)) {
      EXPECT_GT(c.ROR, 1000) << row.note;
    } else {
      EXPECT_NEAR(c.ROR, row.co2flood, 0.005) << row.note;
    }
    EXPECT_EQ(i.ROR, -1) << row.note;
    EXPECT_EQ(c.NROWS, row.NROWS) << row.note;
    EXPECT_EQ(i.NROWS, row.NROWS) << row.note;
    EXPECT_EQ(c.EFF, i.EFF) << row.note;
  }
}

TEST(RateOfReturn, SingleAndDoubleCapitalGiveTheSameResult) {
  for (const Case& c : CASES) {
    const econlib::DcfrorResult d = run<double>(c.flows);
    const econlib::DcfrorResult f = run<float>(c.flows);
    EXPECT_EQ(d.ROR, f.ROR) << c.note;
    EXPECT_EQ(d.EFF, f.EFF) << c.note;
    EXPECT_EQ(d.NROWS, f.NROWS) << c.note;
  }
}

TEST(RateOfReturn, TheFlowsAreOnlyRead) {
  Years A{"ATCF"};
  YearsD XTANG{"XTANG"}, XINTG{"XINTG"};
  const float flows[] = {-10.3f, 6.1f, 0.7f, 6.9f};
  for (int k = 1; k <= 4; ++k) A(k) = flows[k - 1];
  XTANG(1) = 0.1, XTANG(2) = 0.3, XINTG(3) = 1.0 / 3;
  econlib::find_rate_of_return<double>(4, 0, A, 0, 0.1f, 0.2f, XTANG, XINTG, {});
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(A(k), flows[k - 1]) << k;
}

TEST(RateOfReturn, NoYearsGiveNoRate) {
  Years A{"ATCF"};
  YearsD XTANG{"XTANG"}, XINTG{"XINTG"};
  A(1) = 5;
  for (std::int32_t N : {0, -3}) {
    const econlib::DcfrorResult r =
        econlib::find_rate_of_return<double>(N, 0, A, 0, 0.1f, 0, XTANG, XINTG, {});
    EXPECT_EQ(r.ROR, 0) << N;
    EXPECT_EQ(r.EFF, 0) << N;
  }
}

}  // namespace
