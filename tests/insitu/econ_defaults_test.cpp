// The economic defaults of insitu (ECODEF) and its state code lookup: the
// oil price by state and gravity from the shared tables in single
// precision, the defaults of its costs and rates, its well and surface
// investment per pattern with its escalation, and what it leaves to the
// later steps. The expected values are the formulas worked out by hand or
// in double precision.
#include <gtest/gtest.h>

#include <cstdint>

#include "insitu/econ/blocks.h"
#include "insitu/econ/ecodef.h"
#include "insitu/econ/stcode.h"

namespace {

using insitu::ANNCSH;
using insitu::ECOPAR;
using insitu::ECOTOT;

// One ECODEF call on a case whose deck left everything 0 but what set()
// gives.
struct Defaults {
  ECOPAR e;
  ECOTOT tot;
  ANNCSH csh;
  float DEPTH = 5000;   // ft
  float PATAREA = 20;   // acres
  float API = 35;       // deg API

  Defaults() {
    e.NYRS = 10;
    e.ISTATE = 42;
    e.IDIST = 10;
  }
  void run() { insitu::ECODEF(DEPTH, PATAREA, API, e, tot, csh); }
};

TEST(EcodefPrices, OilAndGasPriceByStateAndGravity) {
  const struct {
    std::int32_t state;
    float api;
    float price;                      // year-1 most-likely price of the deck, $/bbl
    double most;                      // the price after the defaults
    double gas;                       // the most-likely gas price, $/MCF
    const char* note;
  } cases[] = {
      {42, 35, 0, 29.0745, 5, "TX: 30 times the general factor 0.96915 between API 30 and 40"},
      {42, 35, 45, 43.61175, 7.5, "a given price times the factor; the gas from the given price"},
      {42, 40, 0, 30, 5, "on the first point of the general table"},
      {42, 5, 0, 30 * (0.605 - 5 * 0.605 / 26), 5, "between API 10 and -16"},
      {50, 45, 30, 21, 5, "AK: beyond the table's end, factor 1, less 9"},
      {4, 45, 0, 26.25, 5, "CA: its own table, 0.875 beyond its end"},
      {4, 27, 0, 30 * (0.7617 + 7 * (0.855 - 0.7617) / 14), 5, "CA between API 20 and 34"},
      {4, -40, 0, 0, 5, "CA beyond its low end: factor 0"},
      {53, 10, 0, 30, 5, "NONE: factor 1"},
      {0, 35, 0, 29.0745, 5, "state 0: the general table"},
      {60, 35, 0, 29.0745, 5, "a state above 53: the general table, nothing of an earlier case"},
  };
  for (const auto& c : cases) {
    Defaults d;
    d.e.ISTATE = c.state;
    d.API = c.api;
    d.e.OILPRM(1) = c.price;
    d.run();
    EXPECT_NEAR(d.e.OILPRM(1), c.most, 2e-5 * c.most + 1e-6) << c.note;
    EXPECT_NEAR(d.e.OILPRL(1), 0.8 * c.most, 2e-5 * c.most + 1e-6) << c.note;
    EXPECT_NEAR(d.e.OILPRH(1), 1.2 * c.most, 2e-5 * c.most + 1e-6) << c.note;
    EXPECT_NEAR(d.e.GASPRM(1), c.gas, 1e-5) << c.note;
    EXPECT_NEAR(d.e.GASPRL(1), 0.8 * c.gas, 1e-5) << c.note;
    EXPECT_NEAR(d.e.GASPRH(1), 1.2 * c.gas, 1e-5) << c.note;
  }
}

TEST(EcodefPrices, LowAndHighPricesAlwaysFollowTheMostLikely) {
  Defaults d;
  d.e.OILPRL(1) = 5;
  d.e.OILPRM(1) = 30;
  d.e.OILPRH(1) = 99;
  d.e.ISTATE = 53;
  d.run();
  EXPECT_FLOAT_EQ(d.e.OILPRL(1), 24);
  EXPECT_FLOAT_EQ(d.e.OILPRH(1), 36);
}

TEST(EcodefDefaults, EveryInputLeftAtZeroGetsItsDefault) {
  Defaults d;
  d.run();
  const ECOPAR& e = d.e;
  const struct {
    float value, expected;
    const char* name;
  } rows[] = {
      {e.VAROPL(1), 2.5f, "VAROPL"},     {e.VAROPM(1), 3.0f, "VAROPM"},     {e.VAROPH(1), 3.5f, "VAROPH"},
      {e.DRVL(1), 0.05f, "DRVL"},        {e.DRVM(1), 0.07f, "DRVM"},        {e.DRVH(1), 0.09f, "DRVH"},
      {e.FIXOPL(1), 18000, "FIXOPL"},    {e.FIXOPM(1), 20000, "FIXOPM"},    {e.FIXOPH(1), 22000, "FIXOPH"},
      {e.UCOMP, 1000, "UCOMP"},          {e.UWGAS, 50, "UWGAS"},            {e.UWTRT, 75, "UWTRT"},
      {e.UPLANT, 500, "UPLANT"},         {e.USURF, 26500, "USURF"},         {e.UWELL, 100, "UWELL"},
      {e.PWTRT, 0.125f, "PWTRT"},        {e.PWDSP, 0.1f, "PWDSP"},          {e.CMAINT, 0.03f, "CMAINT"},
      {e.TECHC, 0.04f, "TECHC"},         {e.WTRTY(1), 0.125f, "WTRTY(1)"},  {e.WDSPY(1), 0.1f, "WDSPY(1)"},
      {e.CMNTY(1), 0.03f, "CMNTY(1)"},   {e.TECHY(1), 0.04f, "TECHY(1)"},   {e.DISC, 0.1f, "DISC"},
      {e.OILUNC, 0.001f, "OILUNC"},      {e.WPTSTA, 1991, "WPTSTA"},        {e.WPTEND, 1993, "WPTEND"},
      {e.STDATE, 1985, "STDATE"},        {d.csh.YEAR(1), 1985, "YEAR(1)"},  {e.WPTBAS, 23.07f, "WPTBAS"},
      {e.WPTBY(1), 23.07f, "WPTBY(1)"},  {e.ESCWPT, 0.02f, "ESCWPT"},       {e.ESCGAS, 0, "ESCGAS"},
      {e.DEPTIM, 5, "DEPTIM"},           {e.PCTBOR, 20, "PCTBOR"},          {e.DEBTIR, 15, "DEBTIR"},
      {e.WOCST, 8821, "WOCST: 0.25 CCONV of TX at 5000 ft"},                {e.WOVER(1), 8821, "WOVER(1)"},
  };
  for (const auto& r : rows) EXPECT_FLOAT_EQ(r.value, r.expected) << r.name;
  EXPECT_EQ(e.IACRS, 1);
  EXPECT_EQ(e.IREP1, 1);
  EXPECT_EQ(e.IREP2, 5);
  EXPECT_EQ(e.NLIFE, 10);
}

TEST(EcodefDefaults, GivenValuesAreKept) {
  Defaults d;
  d.e.VAROPM(1) = 4;
  d.e.FIXOPM(1) = 30000;
  d.e.UWELL = 150;
  d.e.DISC = 0.15f;
  d.e.STDATE = 1990;
  d.e.DEPTIM = 7.5f;
  d.e.PCTBOR = 40;
  d.e.IREP2 = 8;
  d.e.WOCST = 5000;
  d.run();
  EXPECT_EQ(d.e.VAROPM(1), 4);
  EXPECT_EQ(d.e.VAROPL(1), 0);  // a given most-likely value keeps the deck's LOW and HIGH
  EXPECT_EQ(d.e.FIXOPM(1), 30000);
  EXPECT_EQ(d.e.UWELL, 150);
  EXPECT_FLOAT_EQ(d.e.DISC, 0.15f);
  EXPECT_EQ(d.e.STDATE, 1990);
  EXPECT_EQ(d.csh.YEAR(1), 1990);
  EXPECT_EQ(d.e.IACRS, 0);
  EXPECT_FLOAT_EQ(d.e.DEPTIM, 7.5f);
  EXPECT_EQ(d.e.PCTBOR, 40);
  EXPECT_EQ(d.e.IREP2, 8);
  EXPECT_EQ(d.e.WOVER(1), 5000);
}

TEST(EcodefDefaults, WindfallEscalationTakesTheInflationAsRead) {
  Defaults d;
  d.e.INFL = -0.05f;
  d.run();
  EXPECT_FLOAT_EQ(d.e.ESCWPT, -0.03f);
  EXPECT_EQ(d.e.INFL, 0);
  EXPECT_FLOAT_EQ(d.e.WPTBAS, 23.07f);  // from the inflation after its default

  Defaults g;
  g.e.INFL = 0.05f;
  g.run();
  EXPECT_FLOAT_EQ(g.e.ESCWPT, 0.07f);
  EXPECT_NEAR(g.e.WPTBAS, 25.434675, 2e-5);  // 23.07 x 1.05 ** 2
}

TEST(EcodefDefaults, ProjectYearsAboveFiftyRunOverFifty) {
  Defaults d;
  d.e.NYRS = 60;
  d.run();
  EXPECT_EQ(d.e.NYRS, 60);
  EXPECT_EQ(d.e.NLIFE, 50);
}

// TX district 10 at 5000 ft: CDRINJ 300058.577, CEQPRD 109114, CCONV 35284.
TEST(EcodefWells, InvestmentPerPatternFromTheWellCosts) {
  Defaults d;
  d.e.WPP1 = 1;
  d.e.WPP2 = 1;
  d.run();
  // TOTWEL = (CDRINJ + CEQPRD) + CDRINJ = 709231.15; 60 % intangible; the
  // tangible part is the drilled-well cost 2 x 5000 ft x 100 $/ft less it;
  // no escalation from 1983 to 1985 without inflation.
  const double INTWEL = 425538.692, TANWEL = 574461.308;
  EXPECT_NEAR(d.e.PINTM(1), INTWEL, 0.1);
  EXPECT_NEAR(d.e.PINTL(1), 0.8 * INTWEL, 0.1);
  EXPECT_NEAR(d.e.PINTH(1), 1.2 * INTWEL, 0.1);
  EXPECT_NEAR(d.e.PTANM(1), 20 * 26500 + TANWEL, 0.1);
  EXPECT_NEAR(d.e.PTANL(1), 0.8 * (20 * 26500 + TANWEL), 0.1);
  EXPECT_NEAR(d.e.PTANH(1), 1.2 * (20 * 26500 + TANWEL), 0.1);
  // 3 % of the capital per pattern, in MM$.
  EXPECT_NEAR(d.csh.CAPCHG, 0.0459, 1e-7);
  EXPECT_NEAR(d.tot.CEQPRD, 109114, 0.01);
  EXPECT_EQ(d.tot.CUPOPS, 0);  // no producer converted to an injector
}

TEST(EcodefWells, InvestmentEscalatesFrom1983ToTheStart) {
  const struct {
    float INFL, ESCINT, ESCTAN, STDATE;
    double intangible, tangible;  // factors on the 1983 parts
    const char* note;
  } cases[] = {
      {0.05f, 0, 0, 1985, 1.1025, 1.1025, "both parts at the inflation"},
      {0.05f, 0.1f, 0, 1985, 1.21, 1.21, "the intangible rate serves both"},
      {0, 0.1f, 0.2f, 1987, 1.4641, 2.0736, "each part at its own rate"},
      {0, 0, 0.2f, 1983, 1, 1, "a 1983 start"},
  };
  for (const auto& c : cases) {
    Defaults d;
    d.e.WPP1 = 1;
    d.e.WPP2 = 1;
    d.e.INFL = c.INFL;
    d.e.ESCINT = c.ESCINT;
    d.e.ESCTAN = c.ESCTAN;
    d.e.STDATE = c.STDATE;
    d.run();
    EXPECT_NEAR(d.e.PINTM(1), 425538.692 * c.intangible, 0.2) << c.note;
    EXPECT_NEAR(d.e.PTANM(1), 20 * 26500 + 574461.308 * c.tangible, 0.2) << c.note;
  }
}

TEST(EcodefWells, NeitherPartOfTheInvestmentGoesBelowZero) {
  // Upgrading a pattern to secondary operations costs more than the drilled
  // wells: the intangible part exceeds the drilled-well cost.
  Defaults d;
  d.e.WPP1 = 0.01f;
  d.e.WPP4 = 10;
  d.e.UWELL = 1;
  d.run();
  EXPECT_GT(d.e.PINTM(1), 0);
  EXPECT_FLOAT_EQ(d.e.PTANM(1), 20 * 26500.0f);  // the surface capital alone
}

TEST(EcodefSecondaryOil, CardGivenScheduleIsLeftAlone) {
  Defaults d;
  d.e.ISO = 1;
  d.e.SECBAS = 100;
  d.e.SECDCL = 20;
  d.e.SECOIL(1) = 7;
  d.e.SECOIL(2) = 6;
  d.run();
  EXPECT_EQ(d.e.SECOIL(1), 7);
  EXPECT_EQ(d.e.SECOIL(2), 6);
  EXPECT_EQ(d.e.SECOIL(3), 0);
  EXPECT_EQ(d.e.SECDCL, 20);  // still in percent: nothing uses it

  for (std::int32_t ISO : {0, 2}) {  // no card: the decline from the base year
    Defaults s;
    s.e.ISO = ISO;
    s.e.SECBAS = 100;
    s.e.SECRAT = 10;
    s.e.SECDCL = 20;
    s.run();
    EXPECT_FLOAT_EQ(s.e.SECDCL, 0.2f) << ISO;
    EXPECT_NEAR(s.e.SECOIL(1), 10 * 0.894427, 1e-5) << ISO;   // 0.8 ** 0.5
    EXPECT_NEAR(s.e.SECOIL(10), 10 * 0.120048, 1e-5) << ISO;  // 0.8 ** 9.5
    EXPECT_EQ(s.e.SECOIL(11), 0) << ISO;
  }
}

TEST(Stcode, InsituLooksCodesUpBeforeNone) {
  const struct {
    const char* code;
    std::int32_t number;
  } cases[] = {{"  TX", 42}, {"  AL", 1}, {"  PO", 52}, {"NONE", 0}, {"XX  ", 0}};
  for (const auto& c : cases) {
    rt::Text<4> code(c.code);
    std::int32_t number = 0;
    insitu::STCODE(code, number);
    EXPECT_EQ(number, c.number) << c.code;
  }
  for (std::int32_t n : {42, 53}) {
    rt::Text<4> code;
    std::int32_t number = n;
    insitu::STCODE(code, number);
    EXPECT_EQ(code.view(), n == 42 ? "  TX" : "NONE");
  }
}

}  // namespace
