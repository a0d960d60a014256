// The gravity price factor of both models, in each one's precision, and the
// defaults of the year-1 oil and gas prices.
#include "econlib/year1_prices.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Years = rt::Array<float, 50>;

TEST(GravityFactor, TablesOfTheStatesInBothPrecisions) {
  const struct {
    std::int32_t state;
    float API;
    double factor;
    const char* note;
  } cases[] = {
      {42, 35, 0.96915, "TX between API 30 and 40 of the general table"},
      {42, 40, 1, "on the first point of the general table"},
      {42, 30, 0.9383, "on an inner point"},
      {42, 5, 0.605 - 5 * 0.605 / 26, "between API 10 and -16"},
      {42, -16, 0, "the general table at its last point"},
      {50, 45, 1, "AK: the general table beyond its end"},
      {4, 45, 0.875, "CA: its own table beyond its end"},
      {4, 27, 0.7617 + 7 * (0.855 - 0.7617) / 14, "CA between API 20 and 34"},
      {4, -40, 0, "CA below its end"},
      {53, 20, 1, "NONE: no factor"},
      {53, -40, 1, "NONE at any gravity"},
      {0, 35, 0.96915, "state 0 takes the general table"},
      {60, 35, 0.96915, "a state past the table too"},
  };
  for (const auto& c : cases) {
    // co2flood's lookup in double, the in-situ model's in single precision.
    EXPECT_NEAR(econlib::find_gravity_factor<double>(c.state, c.API), c.factor, 1e-12) << c.note;
    EXPECT_NEAR(econlib::find_gravity_factor<float>(c.state, c.API), c.factor, 1e-6) << c.note;
  }
}

TEST(GravityFactor, EachPrecisionReadsTheTableOfItsOwnLiterals) {
  // On a table point each lookup gives the point's value in its own type:
  // 0.9383 as a double and 0.9383f as a float, not a double rounded.
  EXPECT_EQ(econlib::find_gravity_factor<double>(42, 30), 0.9383);
  EXPECT_EQ(econlib::find_gravity_factor<float>(42, 30.0f), 0.9383f);
  EXPECT_EQ(econlib::find_gravity_factor<double>(4, 8), 0.6017);
  EXPECT_EQ(econlib::find_gravity_factor<float>(4, 8.0f), 0.6017f);
  // Between points the two differ in the last bits of a float.
  const float API = 33.3f;
  const double wide = econlib::find_gravity_factor<double>(42, API);
  const float narrow = econlib::find_gravity_factor<float>(42, API);
  EXPECT_NEAR(wide, narrow, 1e-6);
  EXPECT_NE(wide, static_cast<double>(narrow));
}

struct Prices {
  Years OILPRL{"OILPRL"}, OILPRM{"OILPRM"}, OILPRH{"OILPRH"};
  Years GASPRL{"GASPRL"}, GASPRM{"GASPRM"}, GASPRH{"GASPRH"};
  void fill(std::int32_t ISTATE, float GRVFAC) {
    econlib::fill_year1_prices(ISTATE, GRVFAC, OILPRL, OILPRM, OILPRH, GASPRL, GASPRM, GASPRH);
  }
};

TEST(Year1Prices, TheOilPriceTakesItsFactorAndTheGasPriceTheDecksOilPrice) {
  const struct {
    std::int32_t state;
    float GRVFAC, oil, gas;  // the factor and the deck's most-likely prices
    double low, most, high, gas_low, gas_most, gas_high;
    const char* note;
  } cases[] = {
      {42, 0.96915f, 0, 0, 23.2596, 29.0745, 34.8894, 4, 5, 6, "no prices: 30 $/bbl"},
      {42, 0.96915f, 45, 0, 34.8894, 43.61175, 52.3341, 6, 7.5, 9, "the deck's oil price"},
      {50, 1, 30, 0, 16.8, 21, 25.2, 4, 5, 6, "AK: 9 $/bbl less after the factor"},
      {53, 1, 45, 0, 36, 45, 54, 6, 7.5, 9, "NONE keeps the deck's price"},
      {42, 1, -5, 0, 24, 30, 36, 4, 5, 6, "a price below 0 is none"},
      {42, 0.5f, 30, 3, 12, 15, 18, 2, 3, 4, "a given gas price keeps its triple"},
  };
  for (const auto& c : cases) {
    Prices p;
    p.OILPRL(1) = 99;  // always replaced
    p.OILPRM(1) = c.oil;
    p.OILPRH(1) = 99;
    p.GASPRL(1) = 2;
    p.GASPRM(1) = c.gas;
    p.GASPRH(1) = 4;
    p.fill(c.state, c.GRVFAC);
    EXPECT_NEAR(p.OILPRL(1), c.low, 1e-4) << c.note;
    EXPECT_NEAR(p.OILPRM(1), c.most, 1e-4) << c.note;
    EXPECT_NEAR(p.OILPRH(1), c.high, 1e-4) << c.note;
    EXPECT_NEAR(p.GASPRL(1), c.gas_low, 1e-5) << c.note;
    EXPECT_NEAR(p.GASPRM(1), c.gas_most, 1e-5) << c.note;
    EXPECT_NEAR(p.GASPRH(1), c.gas_high, 1e-5) << c.note;
    EXPECT_EQ(p.OILPRM(2), 0) << c.note;  // year 1 only
  }
}

}  // namespace
