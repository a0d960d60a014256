// The economic defaults of co2flood: the cost factors with the CO2 price
// factor, the oil and gas prices by state and gravity, the rates, dates and
// depreciation method, the well investment per pattern and the secondary
// oil. Expected values are worked out from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "co2flood/econ/cstfac.h"
#include "co2flood/econ/ecodef.h"

namespace {

using co2flood::ANNCF;
using co2flood::ECODAT;
using co2flood::ECOSUM;

TEST(EconCstfac, FactorsOfThePriceLevelWithTheCo2PriceFactor) {
  const struct {
    float price;
    std::int32_t state;
    float F1, F2, F3, F4, F5, R1;
    const char* note;
  } cases[] = {
      {45, 42, 1.2f, 1.15f, 1.1f, 1.5f, 1.3f, 1.5f, "R = 0.5: F5 = (0.9 x 1.5 + 0.6) / 1.5"},
      {30, 42, 1, 1, 1, 1, 1, 1, "the base price"},
      {45, 53, 1, 1, 1, 1, 1, 1, "state NONE"},
      {27, 42, 0.96f, 0.97f, 0.98f, 0.9f, 0.94f, 0.9f, "R = -0.1"},
  };
  for (const auto& c : cases) {
    float F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, R1 = 0;
    co2flood::CSTFAC(c.price, F1, F2, F3, F4, F5, R1, c.state);
    EXPECT_FLOAT_EQ(F1, c.F1) << c.note;
    EXPECT_FLOAT_EQ(F2, c.F2) << c.note;
    EXPECT_FLOAT_EQ(F3, c.F3) << c.note;
    EXPECT_FLOAT_EQ(F4, c.F4) << c.note;
    EXPECT_FLOAT_EQ(F5, c.F5) << c.note;
    EXPECT_FLOAT_EQ(R1, c.R1) << c.note;
  }
}

// The blocks ECODEF works on, as a case with every item 0 leaves them.
struct Defaults {
  ECODAT e;
  ECOSUM s;
  ANNCF a;
  float GRVFAC = 0;
  Defaults() {
    e.ISTATE = 42;
    e.IDIST = 10;
    e.NYEARS = 10;
  }
  void run(float API = 35, float DEPTH = 5000) { co2flood::ECODEF(0, DEPTH, 0, API, GRVFAC, e, s, a); }
};

TEST(EconDefaults, OilAndGasPricesByStateAndGravity) {
  const struct {
    std::int32_t state;
    float API, price;
    double low, most, high, factor;
    const char* note;
  } cases[] = {
      {42, 35, 0, 23.2596, 29.0745, 34.8894, 0.96915, "TX, no price: between API 30 and 40"},
      {50, 45, 30, 16.8, 21.0, 25.2, 1.0, "AK: 9 $/bbl less, API beyond the table"},
      {4, 45, 30, 21.0, 26.25, 31.5, 0.875, "CA table beyond its end"},
      {4, -40, 30, 0, 0, 0, 0, "CA table below its end"},
      {42, -16, 30, 0, 0, 0, 0, "general table at its last point"},
      {53, 20, 45, 36, 45, 54, 1.0, "NONE keeps the deck price"},
      {0, 35, 30, 23.2596, 29.0745, 34.8894, 0.96915, "state 0 takes the general table"},
      {60, 35, 30, 23.2596, 29.0745, 34.8894, 0.96915, "a state past the table too"},
  };
  for (const auto& c : cases) {
    auto d = std::make_unique<Defaults>();
    d->e.ISTATE = c.state;
    d->e.OILPRM(1) = c.price;
    d->e.OILPRL(1) = 99;  // always replaced
    d->GRVFAC = 0.5f;     // what an earlier case left: never used
    d->run(c.API);
    EXPECT_NEAR(d->GRVFAC, c.factor, 1e-6) << c.note;
    EXPECT_NEAR(d->e.OILPRL(1), c.low, 1e-4) << c.note;
    EXPECT_NEAR(d->e.OILPRM(1), c.most, 1e-4) << c.note;
    EXPECT_NEAR(d->e.OILPRH(1), c.high, 1e-4) << c.note;
    // The gas price comes from the unadjusted oil price.
    const double oil = c.price > 0 ? c.price : 30;
    EXPECT_NEAR(d->e.GASPRL(1), 0.8 * oil / 6, 1e-5) << c.note;
    EXPECT_NEAR(d->e.GASPRM(1), oil / 6, 1e-5) << c.note;
    EXPECT_NEAR(d->e.GASPRH(1), 1.2 * oil / 6, 1e-5) << c.note;
  }
}

TEST(EconDefaults, GivenPricesAndCostsStay) {
  Defaults d;
  d.e.GASPRM(1) = 3;
  d.e.GASPRL(1) = 2;
  d.e.GASPRH(1) = 4;
  d.e.VAROPM(1) = 1;
  d.e.CO2PRM(1) = 0;
  d.run();
  EXPECT_EQ(d.e.GASPRL(1), 2);
  EXPECT_EQ(d.e.GASPRM(1), 3);
  EXPECT_EQ(d.e.GASPRH(1), 4);
  EXPECT_EQ(d.e.VAROPM(1), 1);
  EXPECT_EQ(d.e.VAROPL(1), 0);  // a given most-likely value keeps the whole triple
  EXPECT_FLOAT_EQ(d.e.CO2PRL(1), 1.5f);
  EXPECT_FLOAT_EQ(d.e.CO2PRM(1), 2.0f);
  EXPECT_FLOAT_EQ(d.e.CO2PRH(1), 2.5f);
}

TEST(EconDefaults, RatesDatesAndDepreciation) {
  Defaults d;
  d.e.INFL = 0.05f;
  d.run();
  EXPECT_EQ(d.e.NLIFE, 10);
  EXPECT_FLOAT_EQ(d.e.WTRTC, 0.03f);
  EXPECT_FLOAT_EQ(d.e.DISC, 0.1f);
  EXPECT_FLOAT_EQ(d.e.OILUNC, 0.001f);
  EXPECT_EQ(d.e.IACRS, 1);
  EXPECT_EQ(d.e.DEPTIM, 5);
  EXPECT_EQ(d.e.WPTSTA, 1991);
  EXPECT_EQ(d.e.WPTEND, 1993);
  EXPECT_EQ(d.e.STDATE, 1985);
  EXPECT_NEAR(d.e.WPTBAS, 25.434675, 1e-4);  // 23.07 x 1.05 ** 2
  EXPECT_EQ(d.e.WPTBY(1), d.e.WPTBAS);
  EXPECT_EQ(d.e.WTRTY(1), d.e.WTRTC);
  EXPECT_EQ(d.a.YEAR(1), 1985);
  EXPECT_FLOAT_EQ(d.e.ESCWPT, 0.07f);
  // No loan: its terms are left as they are.
  EXPECT_EQ(d.e.PCTBOR, 0);
  EXPECT_EQ(d.e.IREP2, 0);

  Defaults g;
  g.e.DEPTIM = 7.5f;
  g.e.LOAN = -1;
  g.e.INFL = -0.2f;
  g.e.ESCOIL = -0.1f;
  g.run();
  EXPECT_EQ(g.e.IACRS, 0);
  EXPECT_EQ(g.e.DEPTIM, 7.5f);
  EXPECT_EQ(g.e.PCTBOR, 20);
  EXPECT_EQ(g.e.DEBTIR, 15);
  EXPECT_EQ(g.e.IREP1, 1);
  EXPECT_EQ(g.e.IREP2, 5);
  EXPECT_EQ(g.e.INFL, 0);
  EXPECT_EQ(g.e.ESCOIL, 0);
  EXPECT_FLOAT_EQ(g.e.ESCWPT, 0.02f);
}

TEST(EconDefaults, WellInvestmentPerPatternFromTheWellCosts) {
  // Texas district 10 at 5000 ft (drilling 5, costs 6), one injector, two
  // producers, one converted producer and one conversion per pattern, costs of
  // 1983.
  Defaults d;
  d.e.WPP1 = 1;
  d.e.WPP2 = 2;
  d.e.WPP3 = 1;
  d.e.WPP4 = 1;
  d.e.STDATE = 1983;
  d.run();
  EXPECT_NEAR(d.s.CEQPRD, 109114, 0.01);
  const double TOTWEL = (300058.577 + 109114) * 2 + 300058.577 + 124910 + 35284 + 33921.0125;
  const double TANWEL = 0.28 * (109114 * 2 + 124910 + 35284 + 33921.0125);
  EXPECT_NEAR(d.e.PTANM(1), TANWEL, 0.5);
  EXPECT_NEAR(d.e.PTANL(1), 0.8 * TANWEL, 0.5);
  EXPECT_NEAR(d.e.PTANH(1), 1.2 * TANWEL, 0.5);
  EXPECT_NEAR(d.e.PINTM(1), TOTWEL - TANWEL, 1);
  EXPECT_NEAR(d.a.CAPCHG, 0.03 * TOTWEL / 1e6, 1e-7);
  EXPECT_NEAR(d.e.WOCST, 0.25 * 35284, 0.01);
  EXPECT_EQ(d.e.WOVER(1), d.e.WOCST);
  EXPECT_NEAR(d.e.FIXOPM(1), 46751, 0.01);  // CFIXOP, no CFIXAD outside PO
  EXPECT_NEAR(d.e.FIXOPL(1), 0.8 * 46751, 0.01);
  EXPECT_NEAR(d.e.FIXOPH(1), 1.2 * 46751, 0.01);
}

TEST(EconDefaults, NoConversionMeansNoUpgradeOfThePattern) {
  Defaults d;
  d.e.WPP1 = 1;
  d.run();
  EXPECT_EQ(d.s.CUPOPS, 0);
  // Nothing tangible is left: no producer is equipped, upgraded or converted.
  EXPECT_EQ(d.e.PTANM(1), 0);
  EXPECT_NEAR(d.e.PINTM(1), d.s.CDRINJ, 0.1);
}

TEST(EconDefaults, TheUpgradeToSecondaryOperationsGoesWithAConversion) {
  // Texas district 10 at 5000 ft: CUPOPS is 33921.0125 $ a pattern, kept
  // with a producer converted to an injector whatever else the pattern has.
  const struct {
    float WPP3, WPP4;
    double CUPOPS;
  } cases[] = {{1, 0, 0}, {0, 1, 33921.0125}, {1, 0.5f, 33921.0125}};
  for (const auto& c : cases) {
    Defaults d;
    d.e.WPP3 = c.WPP3;
    d.e.WPP4 = c.WPP4;
    d.e.STDATE = 1983;
    d.run();
    EXPECT_NEAR(d.s.CUPOPS, c.CUPOPS, 0.01) << c.WPP3 << " " << c.WPP4;
    // The tangible investment: 28 % of the upgrades and conversions.
    EXPECT_NEAR(d.e.PTANM(1), 0.28 * (124910 * c.WPP3 + 35284 * c.WPP4 + c.CUPOPS), 0.05)
        << c.WPP3 << " " << c.WPP4;
  }
}

TEST(EconDefaults, WellInvestmentEscalatesToTheProjectStart) {
  const struct {
    float ESCINT, ESCTAN;
    double intangible, tangible;
    const char* note;
  } cases[] = {
      {0.1f, 0, 1.21, 1.21, "the tangible part takes the intangible rate"},
      {0.1f, 0.05f, 1.21, 1.1025, "each part its own rate"},
      {0, 0, 1.0, 1.0, "no inflation: 1983 costs"},
  };
  Defaults base;
  base.e.WPP1 = base.e.WPP2 = base.e.WPP3 = base.e.WPP4 = 1;
  base.e.STDATE = 1983;
  base.run();
  for (const auto& c : cases) {
    Defaults d;
    d.e.WPP1 = d.e.WPP2 = d.e.WPP3 = d.e.WPP4 = 1;
    d.e.STDATE = 1985;
    d.e.ESCINT = c.ESCINT;
    d.e.ESCTAN = c.ESCTAN;
    d.run();
    EXPECT_NEAR(d.e.PINTM(1) / base.e.PINTM(1), c.intangible, 1e-5) << c.note;
    EXPECT_NEAR(d.e.PTANM(1) / base.e.PTANM(1), c.tangible, 1e-5) << c.note;
  }
}

TEST(EconDefaults, SecondaryOilOfTheDefaultDecline) {
  Defaults d;
  d.e.SECBAS = 100;
  d.run();
  EXPECT_FLOAT_EQ(d.e.SECDCL, 0.15f);
  EXPECT_NEAR(d.e.SECRAT, 37.714952, 1e-4);  // 100 x 0.85 ** 6
  EXPECT_NEAR(d.e.SECOIL(1), 34.771467, 1e-4);
  EXPECT_EQ(d.e.SECOIL(11), 0);  // past the life
}

TEST(EconDefaults, SecondaryOilOfAHundredPercentDeclineOrMoreIsZero) {
  for (float decline : {100.0f, 150.0f}) {
    for (float start : {1975.0f, 1985.0f}) {
      Defaults d;
      d.e.ISO = 0;
      d.e.SECBAS = 100;
      d.e.SECRAT = 0;
      d.e.SECDCL = decline;
      d.e.STDATE = start;
      d.e.NYEARS = 20;
      d.run();
      EXPECT_EQ(d.e.SECRAT, 0) << decline << " " << start;
      for (int I = 1; I <= 50; ++I) EXPECT_EQ(d.e.SECOIL(I), 0) << decline << " " << start;
    }
  }
}

TEST(EconDefaults, GivenSecondaryOilIsLeftAlone) {
  Defaults d;
  d.e.ISO = 1;
  d.e.SECBAS = 100;
  d.e.SECDCL = 20;
  d.e.SECOIL(1) = 7;
  d.run();
  EXPECT_EQ(d.e.SECDCL, 20);
  EXPECT_EQ(d.e.SECRAT, 0);
  EXPECT_EQ(d.e.SECOIL(1), 7);
  EXPECT_EQ(d.e.SECOIL(2), 0);
}

}  // namespace
