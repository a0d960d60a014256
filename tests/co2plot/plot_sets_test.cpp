// Tests of co2plot's three plot data sets: the unit changes of the rates,
// the restart rules of the cumulative sums, the oil limit of the water-oil
// ratios and what page 3 keeps of page 2.
#include "co2plot/plot_sets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using co2plot::PlotCase;
using co2plot::PlotSet;

// Each test fills a PlotCase by one-based year, calls the page setters on a PlotSet and checks the
// curve values P(curve, year) along with the mask, symbol and labels of the four curves. The rate
// page and the cumulative page each get a fresh PlotSet. The injection page runs last on a PlotSet
// that already went through the other two, because its third curve is what the cumulative page
// left there. A value of -1 in P stands for a year without a point.
TEST(RatePage, PatternAsReadProjectInThousands) {
  PlotCase data;
  for (int i = 1; i <= 50; ++i) {
    data.POIL(i) = 2.5f * i;
    data.PWAT(i) = 1.0f * i;
    data.JOIL(i) = 1500.0f * i;
    data.JWAT(i) = 250.0f * i;
  }
  PlotSet plot;
  co2plot::set_rate_page(data, plot);
  for (int i : {1, 7, 50}) {
    // The pattern rows must come through unchanged, hence the exact comparison. The project rows
    // are divided by 1000 and get the float tolerance: year 7 holds 10500 and must plot as 10.5.
    EXPECT_EQ(plot.P(1, i), 2.5f * i);
    EXPECT_EQ(plot.P(2, i), 1.0f * i);
    EXPECT_FLOAT_EQ(plot.P(3, i), 1.5f * i);
    EXPECT_FLOAT_EQ(plot.P(4, i), 0.25f * i);
    EXPECT_EQ(plot.P(5, i), static_cast<float>(i));
  }
  const char* titles[] = {"PATTERN OIL PROD. IN MBBL PER YR", "PATTERN WATER PROD. IN MBBL PER YR",
                          "PROJECT OIL PROD. IN MBBL PER YR", "PROJECT WATER PROD. IN MBBL PER YR"};
  const char symbols[] = "OWOW";
  for (int k = 1; k <= 4; ++k) {
    // Curve k has bit k alone, so the masks are 2, 4, 8 and 16 and bit 0 stays clear.
    EXPECT_EQ(plot.MASK(k), 1 << k);
    EXPECT_EQ(plot.SYM(k), symbols[k - 1]);
    EXPECT_EQ(plot.YLAB(k), rt::Text<35>(titles[k - 1]));
    EXPECT_EQ(plot.XLAB(k), rt::Text<35>("TIME IN YEARS"));
  }
}

TEST(CumulativePage, SumsRestartAfterAYearWithoutValue) {
  // Project oil in BBL by year, and the cumulative MBBL worked out by hand:
  // a 0 year carries the sum on, a negative year has no point and the next
  // year starts again from its own value.
  const float oil[] = {1000, 2000, 0, 3000, -5, 4000, 1000, -1, -1, 500};
  // Years 1 to 4 sum to 1, 1 + 2 = 3, 3 + 0 = 3 and 3 + 3 = 6. Year 6 starts over at 4 instead of
  // going on from 6, and year 10 starts over at 0.5.
  const float expected[] = {1, 3, 3, 6, -1, 4, 5, -1, -1, 0.5f};
  PlotCase data;
  for (int i = 1; i <= 10; ++i) {
    data.JOIL(i) = oil[i - 1];
    data.JWAT(i) = 2.0f * oil[i - 1];
  }
  PlotSet plot;
  co2plot::set_cumulative_page(data, plot);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_FLOAT_EQ(plot.P(1, i), expected[i - 1]) << i;
    // Water is twice the oil, so its sums double too, but the mark for no point must stay -1 and
    // not become -2.
    EXPECT_FLOAT_EQ(plot.P(2, i), expected[i - 1] < 0 ? -1.0f : 2.0f * expected[i - 1]) << i;
  }
  EXPECT_FLOAT_EQ(plot.P(1, 11), 0.5f) << "zeros after the last year carry the sum";
  EXPECT_FLOAT_EQ(plot.P(1, 50), 0.5f);
}

TEST(CumulativePage, RatiosNeedOilOfAtLeastFiveHundredths) {
  struct RatioCase {
    float oil, water, ratio;  // ratio -1: no point
  };
  // The limit itself still gives a point: 1 / 0.05 = 20. No water over 10 of oil is a true ratio
  // of 0, not a missing point.
  const RatioCase cases[] = {
      {0.05f, 1.0f, 1.0f / 0.05f}, {0.049f, 1.0f, -1}, {0.0f, 3.0f, -1}, {-2.0f, 3.0f, -1},
      {4.0f, 1.0f, 0.25f},         {10.0f, 0.0f, 0.0f},
  };
  PlotCase data;
  for (int i = 1; i <= 6; ++i) {
    data.POIL(i) = cases[i - 1].oil;
    data.PWAT(i) = cases[i - 1].water;
    // Pattern and project get the same numbers, so one expected ratio serves both rows. The
    // project's limit applies to the volume as read: 4 divided by 1000 first would fall below 0.05
    // and lose its point.
    data.JOIL(i) = cases[i - 1].oil;
    data.JWAT(i) = cases[i - 1].water;
  }
  PlotSet plot;
  co2plot::set_cumulative_page(data, plot);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FLOAT_EQ(plot.P(3, i), cases[i - 1].ratio) << "pattern, year " << i;
    EXPECT_FLOAT_EQ(plot.P(4, i), cases[i - 1].ratio) << "project, year " << i;
  }
  EXPECT_EQ(std::string(plot.SYM.data(), 4), "OW**");
  const char* titles[] = {"CUMULATIVE PROJECT OIL IN MBBL", "CUMULATIVE PROJECT WATER IN MBBL",
                          "PATTERN WATER OIL RATIO", "PROJECT WATER OIL RATIO"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(plot.MASK(k), 1 << k) << k;
    EXPECT_EQ(plot.YLAB(k), rt::Text<35>(titles[k - 1])) << k;
    EXPECT_EQ(plot.XLAB(k), rt::Text<35>("TIME IN YEARS")) << k;
  }
}

TEST(InjectionPage, KeepsTheRatioRowAndLeavesItsFrameOut) {
  PlotCase data;
  for (int i = 1; i <= 50; ++i) {
    data.POIL(i) = 4.0f;
    data.PWAT(i) = 2.0f;
    data.PCO2(i) = 3.0f * i;
    data.JCO2(i) = 2000.0f;
  }
  data.JCO2(3) = -1000.0f;  // the cumulative CO2 does not test for negative years
  PlotSet plot;
  co2plot::set_rate_page(data, plot);
  co2plot::set_cumulative_page(data, plot);
  co2plot::set_injection_page(data, plot);
  EXPECT_EQ(plot.P(1, 5), 15.0f);
  EXPECT_EQ(plot.P(2, 5), 2.0f);
  // The yearly row is only divided by 1000, so -1000 becomes -1.
  EXPECT_EQ(plot.P(2, 3), -1.0f);
  // The negative year lowers this sum, 4 - 1 = 3, where the oil and water sums would break off and
  // start over.
  const float cumulative[] = {2, 4, 3, 5, 7};
  for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(plot.P(4, i), cumulative[i - 1]) << i;
  EXPECT_FLOAT_EQ(plot.P(4, 50), 2.0f * 50 - 3.0f);
  EXPECT_EQ(plot.P(3, 9), 0.5f) << "the pattern water-oil ratio of page 2";
  EXPECT_EQ(plot.MASK(1), 2);
  EXPECT_EQ(plot.MASK(2), 4);
  // A mask of 0 takes the ratio curve off this page, though its values, symbol and label are all
  // still in the set.
  EXPECT_EQ(plot.MASK(3), 0);
  EXPECT_EQ(plot.MASK(4), 16);
  EXPECT_EQ(std::string(plot.SYM.data(), 4), "CC*C");
  EXPECT_EQ(plot.YLAB(1), rt::Text<35>("PATTERN CO2 INJECTED IN MMSCF"));
  EXPECT_EQ(plot.YLAB(2), rt::Text<35>("PROJECT CO2 INJECTED IN MMSCF"));
  EXPECT_EQ(plot.YLAB(3), rt::Text<35>("PATTERN WATER OIL RATIO"));
  EXPECT_EQ(plot.YLAB(4), rt::Text<35>("CUMULATIVE PROJECT CO2 INJ IN MMSCF"));
}

}  // namespace
