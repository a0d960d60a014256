// The spreads of the uncertain items, as both models' cash flows take them.
#include "econlib/spread.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Spread, HighLessLowOverTheWidthOfTheConfidenceRange) {
  const struct {
    float LOW, HIGH;
    double spread;           // (HIGH - LOW) / 2.65
    double spread_millions;  // the same / 1 000 000
    const char* note;
  } cases[] = {
      {90000, 110000, 20000 / 2.65, 0.02 / 2.65, "project oil 100 MB +- 10 %, bbl/yr"},
      {24, 36, 12 / 2.65, 12e-6 / 2.65, "oil price 30 $/bbl +- 20 %, MM$/bbl"},
      {1.6e6f, 2.4e6f, 0.8e6 / 2.65, 0.8 / 2.65, "tangible capital of 2 MM$"},
      {0.04f, 0.06f, 0.02 / 2.65, 0.02e-6 / 2.65, "driver cost, $/kWh"},
      {5, 5, 0, 0, "a certain item has no spread"},
      {3, 1, -2 / 2.65, -2e-6 / 2.65, "HIGH below LOW"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(econlib::find_spread(c.LOW, c.HIGH), c.spread, 1e-6 * std::abs(c.spread)) << c.note;
    EXPECT_NEAR(econlib::find_spread_in_millions(c.LOW, c.HIGH), c.spread_millions,
                1e-6 * std::abs(c.spread_millions))
        << c.note;
  }
}

TEST(Spread, DividedInSinglePrecisionInTheOrderOfTheFormula) {
  // The bits of (HIGH - LOW) / 2.65f / 1000000 in float, not of one division
  // by 2.65e6 (which differs in the last bit for this price).
  const float LOW = 0.8f * 23.2596f, HIGH = 1.2f * 23.2596f;
  const float spread = (HIGH - LOW) / 2.65f;
  EXPECT_EQ(econlib::find_spread(LOW, HIGH), spread);
  EXPECT_EQ(econlib::find_spread_in_millions(LOW, HIGH), spread / 1000000);
  EXPECT_NE(econlib::find_spread_in_millions(LOW, HIGH), (HIGH - LOW) / 2.65e6f);
}

}  // namespace
