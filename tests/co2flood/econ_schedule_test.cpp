// The calculation steps of ECOINP: the yearly volumes of one pattern from
// the profile, the pattern life, the project build-up, the CO2 plant and
// pipeline, the CO2 purchase and the escalation. Expected values are worked
// out from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "co2flood/econ/ecoinp_steps.h"
#include "tests/co2flood/deck_support.h"
#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::ANNCF;
using co2flood::ANNVOL;
using co2flood::ECOAUX;
using co2flood::ECODAT;
using co2flood::EcoinpWork;
using co2flood::PROFIL;

struct Blocks {
  PROFIL profil;
  ECODAT e;
  ECOAUX aux;
  ANNVOL annvol;
  ANNCF anncf;
  EcoinpWork w;
};

std::unique_ptr<Blocks> blocks() { return std::make_unique<Blocks>(); }

TEST(EconPatternVolumes, ProfileEndingAtSevenAndAHalfYears) {
  auto b = blocks();
  const double t[] = {0, 2.5, 5, 7.5};
  for (int i = 1; i <= 4; ++i) {
    b->profil.TIMEYR(i) = t[i - 1];
    b->profil.CUMOIL(i) = 10 * t[i - 1];   // 10 MSTB a year
    b->profil.CUMGAS(i) = 4 * t[i - 1];
    b->profil.CUMWAT(i) = 20 * t[i - 1];
    b->profil.CUMCIN(i) = 40 * t[i - 1];
    b->profil.CUMCO2(i) = 8 * t[i - 1];
  }
  co2flood::fill_pattern_volumes(4, b->profil, b->e, b->annvol, b->anncf);
  for (int I = 1; I <= 50; ++I) {
    const double part = I <= 7 ? 1 : I == 8 ? 0.5 : 0;  // of a full year's volume
    EXPECT_NEAR(b->e.POIL(I), 0.8 * 10 * part, 1e-5) << I;
    EXPECT_NEAR(b->e.PGAS(I), 4 * part, 1e-5) << I;
    EXPECT_NEAR(b->e.PWAT(I), 20 * part, 1e-5) << I;
    EXPECT_NEAR(b->e.PCO2(I), 1.25 * 40 * part, 1e-5) << I;
    EXPECT_NEAR(b->e.PCO2P(I), 8 * part, 1e-5) << I;
  }
}

TEST(EconPatternVolumes, NoProfilePointsGiveZeroVolumesAndTheScheduleIsCleared) {
  for (std::int32_t NPROF : {0, -1, 30}) {
    auto b = blocks();
    // What an earlier case left; for NPROF 30 the profile is the zeros of a
    // case without a pattern prediction, beyond them data never read.
    b->profil.TIMEYR(31) = 1;
    b->profil.CUMOIL(31) = 500;
    for (co2flood::Years* a : {&b->e.POIL, &b->e.PATINI, &b->e.OILPRM, &b->e.JTANM, &b->e.SECOIL,
                               &b->e.RELOIL, &b->anncf.OVHD}) {
      a->fill(3);
    }
    b->annvol.XOIL.fill(3);
    b->annvol.SVAROP.fill(3);
    co2flood::fill_pattern_volumes(NPROF, b->profil, b->e, b->annvol, b->anncf);
    for (int I = 1; I <= 50; ++I) {
      for (const co2flood::Years* a : {&b->e.POIL, &b->e.PGAS, &b->e.PWAT, &b->e.PCO2, &b->e.PCO2P,
                                       &b->e.PATINI, &b->e.OILPRM, &b->e.JTANM, &b->e.SECOIL,
                                       &b->e.RELOIL, &b->anncf.OVHD, &b->annvol.SVAROP}) {
        EXPECT_EQ((*a)(I), 0) << a->name() << " " << I << " NPROF " << NPROF;
      }
      EXPECT_EQ(b->annvol.XOIL(I), 0);
    }
  }
}

// A pattern whose year K sells POIL(K) MB at 10 $/bbl against a fixed cost
// of 1000 $/yr (1.2 M$ with the 20 % margin): it pays when POIL >= 0.12.
std::unique_ptr<Blocks> paying_pattern(const float (&oil)[8]) {
  auto b = blocks();
  b->e.NLIFE = 8;
  b->e.OILPRM(1) = 10;
  b->e.FIXOP1 = 1000;
  for (int K = 1; K <= 8; ++K) b->e.POIL(K) = oil[K - 1];
  return b;
}

TEST(EconPatternLife, LastYearThatPays) {
  const struct {
    float oil[8];
    std::int32_t life;
    const char* note;
  } cases[] = {
      {{0.1f, 0.2f, 0.1f, 0.05f, 0.5f, 0.01f, 0, 0}, 5, "loses in year 1, pays in year 5, loses after"},
      {{0.1f, 0.1f, 0, 0, 0, 0, 0, 0}, 1, "never pays"},
      {{1, 1, 1, 1, 1, 1, 1, 1}, 8, "pays every year"},
      {{0.12f, 0, 0, 0, 0, 0, 0, 0}, 1, "revenue equal to the cost pays"},
  };
  for (const auto& c : cases) {
    auto b = paying_pattern(c.oil);
    co2flood::find_pattern_life(b->e, b->w);
    EXPECT_EQ(b->w.PLIFE, c.life) << c.note;
  }
}

TEST(EconPatternLife, CostsOfTheYearCountWithTheirFactors) {
  // Revenue 1 MB x 20 $/bbl x (1 - 0.5) royalty = 10 M$; costs: CO2 8 MMCF x
  // 1.0 $/MSCF x F5 1.25 = 10 M$ pays, with F5 1.3 it does not.
  for (float F5 : {1.25f, 1.3f}) {
    auto b = blocks();
    b->e.NLIFE = 2;
    b->e.OILPRM(1) = 20;
    b->e.ROY = 0.5f;
    b->e.CO2PRM(1) = 1;
    b->e.POIL(2) = 1;
    b->e.PCO2(2) = 8;
    b->w.F5 = F5;
    co2flood::find_pattern_life(b->e, b->w);
    EXPECT_EQ(b->w.PLIFE, F5 == 1.25f ? 2 : 1) << F5;
  }
}

// Per-pattern volumes of 1, 2, 3, ... by year of life.
std::unique_ptr<Blocks> project(std::int32_t NLIFE, std::int32_t PLIFE) {
  auto b = blocks();
  b->e.NLIFE = NLIFE;
  b->w.PLIFE = PLIFE;
  for (int A = 1; A <= 50; ++A) {
    b->e.POIL(A) = A;
    b->e.PGAS(A) = 10 * A;
    b->e.PCO2P(A) = 100 * A;
    b->e.PTANM(A) = 1000 * A;
  }
  return b;
}

TEST(EconBuildUp, OnePatternForItsLife) {
  auto b = project(10, 3);
  b->e.PATINI(1) = 1;
  b->w.FIXOL1 = 80;
  b->e.FIXOP1 = 100;
  co2flood::build_project(b->e, b->w);
  for (int I = 1; I <= 10; ++I) {
    const float expect = I <= 3 ? I : 0;
    EXPECT_EQ(b->e.JOIL(I), expect) << I;
    EXPECT_EQ(b->e.FIXOPM(I), I <= 3 ? 100 : 0) << I;
    EXPECT_EQ(b->e.FIXOPL(I), I <= 3 ? 80 : 0) << I;
    EXPECT_EQ(b->e.JTANM(I), 1000 * expect) << I;
  }
  // Peaks of year 3: 300 + 30 of gas plus CO2, 30 of gas, 300 of CO2.
  EXPECT_EQ(b->w.PKTOT, 330);
  EXPECT_EQ(b->w.PKGAS, 30);
  EXPECT_EQ(b->w.PKCO2, 300);
}

TEST(EconBuildUp, LaterPatternsStopAtTheProjectLife) {
  auto b = project(10, 20);
  b->e.PATINI(2) = 2;
  co2flood::build_project(b->e, b->w);
  EXPECT_EQ(b->e.JOIL(1), 0);
  for (int I = 2; I <= 10; ++I) EXPECT_EQ(b->e.JOIL(I), 2 * (I - 1)) << I;  // ages 1..9
  EXPECT_EQ(b->e.JOIL(11), 0);
}

TEST(EconBuildUp, OilSpreadAndCapitalFactor) {
  auto b = project(5, 5);
  b->e.PATINI(1) = 3;
  b->e.OILUNC = 0.2f;
  b->w.F1 = 1.2f;
  b->w.F2 = 1.15f;
  co2flood::build_project(b->e, b->w);
  for (int I = 1; I <= 5; ++I) {
    EXPECT_NEAR(b->e.JOILL(I), 0.8 * b->e.JOIL(I), 1e-5) << I;
    EXPECT_NEAR(b->e.JOILH(I), 1.2 * b->e.JOIL(I), 1e-5) << I;
    EXPECT_NEAR(b->e.JTANM(I), 1000.0 * I * 3 * 1.2 / 1.15, 1e-2) << I;  // x 1.0434783
  }
}

TEST(EconBuildUp, PeaksAreAtLeastOne) {
  auto b = blocks();
  b->e.NLIFE = 5;
  co2flood::build_project(b->e, b->w);
  EXPECT_EQ(b->w.PKTOT, 1);
  EXPECT_EQ(b->w.PKGAS, 1);
  EXPECT_EQ(b->w.PKCO2, 1);
}

// Peak yearly rates in MMCF/yr for a plant sizing of daily rates.
std::unique_ptr<Blocks> plant_case(std::int32_t ICO2, float total_per_day, float gas_per_day,
                                   float co2_per_day) {
  auto b = blocks();
  b->e.NLIFE = 20;
  b->e.ICO2 = ICO2;
  b->w.PKTOT = total_per_day * 365;
  b->w.PKGAS = gas_per_day * 365;
  b->w.PKCO2 = co2_per_day * 365;
  b->aux.IFXFLG = 1;
  return b;
}

// exp of the table of ln capital against ln capacity at 0.75 x rate, M$.
double plant_table(const double (&capital)[7], double rate) {
  const double L[7] = {-3.507, 1.099, 1.609, 2.303, 3.401, 3.97, 5.704};
  const double x = std::log(0.75 * rate);
  int j = 1;
  while (j < 6 && L[j] < x) ++j;
  return std::exp(capital[j] - (L[j] - x) * (capital[j] - capital[j - 1]) / (L[j] - L[j - 1])) * 1000;
}
const double TYPE1[7] = {-3.768, 0.854, 1.361, 2.041, 3.258, 4.043, 5.438};
const double TYPE2[7] = {-4.234, 0.372, 0.876, 1.569, 2.674, 3.02, 4.604};

// The plant and pipeline of b with the pipeline year IPIPYR; the report
// lines they print.
std::vector<std::string> run_plant(Blocks& b, std::int32_t& IPIPYR) {
  co2test::ReportCapture report;
  co2flood::add_plant_and_pipeline(IPIPYR, b.e, b.aux, b.w, report);
  return report.lines();
}

TEST(EconPlant, TwoPlantsAboveSixtyMillionCubicFeetADay) {
  // 30000 MMCF/yr of gas and CO2: 82.2 MMSCF/D, two plants of 41.1.
  auto b = plant_case(0, 30000.0f / 365, 10000.0f / 365, 20000.0f / 365);
  b->e.IPLTYR = 2;
  std::int32_t IPIPYR = 0;
  const auto lines = run_plant(*b, IPIPYR);
  EXPECT_TRUE(b->e.TWOPLT);
  EXPECT_NEAR(b->w.PKTOT, 30000.0 / 365 / 2, 1e-4);
  EXPECT_NEAR(b->e.PLTSIZ, 0.75 * 30000 / 365 / 2, 1e-4);
  EXPECT_EQ(b->e.ICO2, 0);
  const double capital = plant_table(TYPE1, 30000.0 / 365 / 2);  // about 26993 M$
  EXPECT_NEAR(b->e.PLTCAP, capital, 0.05);
  EXPECT_NEAR(b->e.JTANM(2), capital * 1000, 100);
  EXPECT_NEAR(b->e.JTANM(7), capital * 1000, 100);  // the second plant, 5 years on
  EXPECT_NEAR(b->e.JTANL(7), 0.9 * capital * 1000, 100);
  EXPECT_NEAR(b->e.JTANH(7), 1.1 * capital * 1000, 100);
  EXPECT_EQ(IPIPYR, 1);
  EXPECT_EQ(lines.size(), 0u);
}

TEST(EconPlant, LittleGasTakesTheType2Plant) {
  // 3 MMSCF/D in all, 2 of gas: option 2, type-2 table, its operating
  // costs and the treating cost of the total rate.
  auto b = plant_case(0, 3, 2, 1);
  std::int32_t IPIPYR = 1;
  run_plant(*b, IPIPYR);
  EXPECT_EQ(b->e.ICO2, 2);
  EXPECT_FALSE(b->e.TWOPLT);
  EXPECT_NEAR(b->e.PLTCAP, plant_table(TYPE2, 3), 0.01);  // about 1087.6
  EXPECT_NEAR(b->e.PLTSIZ, 2.25, 1e-5);
  const double opcost = 0.8 * 3 * 9.63 / 84.3;  // MM$/yr
  EXPECT_NEAR(b->e.PLTFOP, 0.2 * 3 * 9.63 / 84.3, 1e-5);
  EXPECT_NEAR(b->w.PLTOPC, opcost, 1e-5);
  EXPECT_NEAR(b->e.TRTM(1), opcost / 3 * 1000 / 365, 1e-5);  // 0.2504, under the cap
  EXPECT_NEAR(b->e.TRTL(1), 0.8 * opcost / 3 * 1000 / 365, 1e-5);
}

TEST(EconPlant, GivenCapitalKeepsItsValuesAndTakesType1OperatingCosts) {
  auto b = plant_case(2, 30, 20, 30);
  b->e.PLTCAP = 5000;
  b->e.PLTSIZ = 25;
  std::int32_t IPIPYR = 1;
  run_plant(*b, IPIPYR);
  EXPECT_EQ(b->e.PLTCAP, 5000);
  EXPECT_EQ(b->e.PLTSIZ, 25);
  const double opcost = 5.2 * std::pow(30 / 15.9, 0.11);
  EXPECT_NEAR(b->w.PLTOPC, opcost, 1e-4);
  EXPECT_NEAR(b->e.PLTFOP, 0.25 * opcost, 1e-4);
  // 5.576 / 30 MMSCF/D (the option-2 rule divides by the total) is above the cap.
  EXPECT_FLOAT_EQ(b->e.TRTM(1), 0.3f);
  EXPECT_NEAR(b->e.JTANM(1), 5000.0 * 1000, 1);
}

TEST(EconPlant, ResaleBelowTwentyFiveMillionCubicFeetADay) {
  auto b = plant_case(1, 30, 10, 20);
  std::int32_t IPIPYR = 1;
  run_plant(*b, IPIPYR);
  EXPECT_NEAR(b->e.PLTFOP, 5.2 * (20.0 / 25) * std::pow(1.5723271, 0.11), 1e-4);
  EXPECT_EQ(b->w.PLTOPC, 0);
  EXPECT_EQ(b->e.TRTM(1), 0);  // no treating cost from the plant
}

TEST(EconPlant, NoPlantOption) {
  auto b = plant_case(3, 30, 10, 20);
  std::int32_t IPIPYR = 1;
  run_plant(*b, IPIPYR);
  EXPECT_EQ(b->e.ICO2, 3);
  EXPECT_EQ(b->e.PLTFOP, 0);
  EXPECT_EQ(b->e.PLTCAP, 0);
  EXPECT_EQ(b->e.TRTM(1), 0);
}

TEST(EconPlant, VeryLargePlantScalesFromFourHundred) {
  // 1000 MMSCF/D: two plants of 500, each 1.25 ** 0.6 x 260000 M$.
  auto b = plant_case(0, 1000, 500, 500);
  std::int32_t IPIPYR = 1;
  run_plant(*b, IPIPYR);
  EXPECT_TRUE(b->e.TWOPLT);
  EXPECT_NEAR(b->e.PLTCAP, std::pow(1.25, 0.6) * 260000, 0.5);
}

TEST(EconPlant, SizeTypeAndOperatingCostsAtTheirThresholds) {
  // Daily peak rates (total, gas, CO2 produced) on each side of the limits:
  // two plants above 60 MMSCF/D in all, the type-2 plant below 5 of gas,
  // the capital scaled from 400 above it, the type-1 operating cost by the
  // CO2 rate from 40 and the fixed part's rule from 65, the linear piece
  // below 25, the type-2 operating cost from a total of 75.
  const double TYPE1_OP = 12.45 / 84.3, TYPE2_OP = 7.7 / 84.3, TYPE2_LOW = 9.63 / 84.3;
  auto power_law = [](double co2) { return 5.2 * std::pow(co2 / 15.9, 0.11); };
  auto linear = [](double co2) { return 5.2 * (co2 / 25) * std::pow(1.5723271, 0.11); };
  const struct {
    std::int32_t ICO2;
    float total, gas, co2;  // MMSCF/D before any halving
    bool two;
    std::int32_t type;      // plant option after the sizing
    double capital;         // M$
    double PLTOPC, PLTFOP;  // MM$/yr
    const char* note;
  } cases[] = {
      {0, 59.9f, 30, 29.9f, false, 0, plant_table(TYPE1, 59.9), power_law(29.9),
       0.25 * power_law(29.9), "one plant up to 60"},
      {0, 60.1f, 30.1f, 30, true, 0, plant_table(TYPE1, 30.05), linear(15), 0.25 * linear(15),
       "two plants above 60, each of half the rates"},
      {0, 20, 4.9f, 15.1f, false, 2, plant_table(TYPE2, 20), 0.8 * 20 * TYPE2_LOW,
       0.2 * 20 * TYPE2_LOW, "gas below 5: type 2"},
      {0, 20, 5, 15, false, 0, plant_table(TYPE1, 20), linear(15), 0.25 * linear(15),
       "gas of 5: type 1"},
      {0, 790, 400, 390, true, 0, plant_table(TYPE1, 395), 195 * TYPE1_OP,
       std::pow(195 / 84.3, 0.6) * 3, "395 after halving: the table"},
      {0, 810, 410, 400, true, 0, std::pow(405.0 / 400, 0.6) * 260000, 200 * TYPE1_OP,
       std::pow(200 / 84.3, 0.6) * 3, "405 after halving: scaled from 400"},
      {0, 50, 10, 40, false, 0, plant_table(TYPE1, 50), 40 * TYPE1_OP, 0.25 * 40 * TYPE1_OP,
       "CO2 of 40: the rate rule"},
      {0, 50, 10.1f, 39.9f, false, 0, plant_table(TYPE1, 50), power_law(39.9),
       0.25 * power_law(39.9), "CO2 below 40: the power law"},
      {0, 140, 10, 130, true, 0, plant_table(TYPE1, 70), 65 * TYPE1_OP,
       std::pow(65 / 84.3, 0.6) * 3, "CO2 of 65: the fixed part's own law"},
      {0, 139.8f, 10, 129.8f, true, 0, plant_table(TYPE1, 69.9), 64.9 * TYPE1_OP,
       0.25 * 64.9 * TYPE1_OP, "CO2 below 65: a quarter of the operating cost"},
      {0, 30, 5, 25, false, 0, plant_table(TYPE1, 30), power_law(25), 0.25 * power_law(25),
       "CO2 of 25: the power law"},
      {0, 30, 5.1f, 24.9f, false, 0, plant_table(TYPE1, 30), linear(24.9), 0.25 * linear(24.9),
       "CO2 below 25: linear"},
      {2, 150, 2, 148, true, 2, plant_table(TYPE2, 75), 75 * TYPE2_OP,
       std::pow(75 / 84.3, 0.6) * 1.93, "type 2 at a total of 75"},
      {2, 149.8f, 2, 147.8f, true, 2, plant_table(TYPE2, 74.9), 0.8 * 74.9 * TYPE2_LOW,
       0.2 * 74.9 * TYPE2_LOW, "type 2 below 75"},
  };
  for (const auto& c : cases) {
    auto b = plant_case(c.ICO2, c.total, c.gas, c.co2);
    std::int32_t IPIPYR = 1;
    run_plant(*b, IPIPYR);
    EXPECT_EQ(b->e.TWOPLT, c.two) << c.note;
    EXPECT_EQ(b->e.ICO2, c.type) << c.note;
    EXPECT_NEAR(b->e.PLTCAP, c.capital, 2e-5 * c.capital) << c.note;
    EXPECT_NEAR(b->w.PLTOPC, c.PLTOPC, 2e-5 * c.PLTOPC) << c.note;
    EXPECT_NEAR(b->e.PLTFOP, c.PLTFOP, 2e-5 * c.PLTFOP) << c.note;
    // With a fixed operating cost of the deck the plant adds none of its own.
    auto given = plant_case(c.ICO2, c.total, c.gas, c.co2);
    given->aux.IFXFLG = 0;
    run_plant(*given, IPIPYR);
    EXPECT_NEAR(given->e.PLTCAP, c.capital, 2e-5 * c.capital) << c.note;
    EXPECT_EQ(given->w.PLTOPC, 0) << c.note;
    EXPECT_EQ(given->e.PLTFOP, 0) << c.note;
    EXPECT_EQ(given->e.TRTM(1), 0) << c.note;
  }
}

TEST(EconPlant, PipelineOperatingCostAndCapital) {
  auto b = plant_case(3, 30, 10, 20);
  b->e.NLIFE = 4;
  b->e.PIPFOP = 75;  // M$/yr
  b->e.PIPCST = 2500;
  std::int32_t IPIPYR = 3;
  run_plant(*b, IPIPYR);
  for (int I = 1; I <= 4; ++I) {
    EXPECT_NEAR(b->e.FIXOPL(I), 60000, 0.01) << I;
    EXPECT_NEAR(b->e.FIXOPM(I), 75000, 0.01) << I;
    EXPECT_NEAR(b->e.FIXOPH(I), 90000, 0.01) << I;
  }
  EXPECT_EQ(b->e.FIXOPM(5), 0);
  EXPECT_NEAR(b->e.JTANL(3), 2250000, 1);
  EXPECT_NEAR(b->e.JTANM(3), 2500000, 1);
  EXPECT_NEAR(b->e.JTANH(3), 2750000, 1);
}

TEST(EconPlant, CapitalYearsPastTheScheduleAreLeftOutWithAMessage) {
  const struct {
    std::int32_t IPIPYR, IPLTYR;
    bool two;
    const char* message;
  } cases[] = {
      {60, 1, false, "0     ***** PIPELINE CAPITAL IN PROJECT YEAR    60 IS BEYOND THE 50-YEAR SCHEDULE AND IS LEFT OUT"},
      {1, 51, false, "0     ***** CO2 PLANT CAPITAL IN PROJECT YEAR    51 IS BEYOND THE 50-YEAR SCHEDULE AND IS LEFT OUT"},
      {1, 46, true, "0     ***** SECOND CO2 PLANT CAPITAL IN PROJECT YEAR    51 IS BEYOND THE 50-YEAR SCHEDULE AND IS LEFT OUT"},
  };
  for (const auto& c : cases) {
    auto b = c.two ? plant_case(0, 100, 50, 50) : plant_case(3, 30, 10, 20);
    b->e.PIPCST = 100;
    b->e.PLTCAP = 200;
    b->e.IPLTYR = c.IPLTYR;
    std::int32_t IPIPYR = c.IPIPYR;
    const auto lines = run_plant(*b, IPIPYR);
    ASSERT_EQ(lines.size(), 1u) << c.message;
    EXPECT_EQ(lines[0], c.message);
    // What fits is still booked.
    double total = 0;
    for (int I = 1; I <= 50; ++I) total += b->e.JTANM(I);
    const double expect = (c.IPIPYR <= 50 ? 100 : 0) + (c.IPLTYR <= 50 ? 200 : 0);
    EXPECT_NEAR(total, expect * 1000, 1) << c.message;
  }
}

TEST(EconPages, PricesAndCostsShowTheYear1ValuesTimesTheirFactors) {
  // An oil price of 45 $/bbl: F3 = 1.1 on the operating costs, F5 = 1.3 on
  // the CO2 price; the prices of oil and gas are shown as they are.
  auto b = blocks();
  b->w.F3 = 1.1f;
  b->w.F5 = 1.3f;
  b->e.OILPRL(1) = 36;
  b->e.OILPRM(1) = 45;
  b->e.OILPRH(1) = 54;
  b->e.GASPRL(1) = 6;
  b->e.GASPRM(1) = 7.5f;
  b->e.GASPRH(1) = 9;
  b->e.CO2PRL(1) = 1.5f;
  b->e.CO2PRM(1) = 2;
  b->e.CO2PRH(1) = 2.5f;
  b->w.FIXOL1 = 40000;
  b->e.FIXOP1 = 50000;
  b->w.FIXOH1 = 60000;
  b->e.VAROPL(1) = 0.4f;
  b->e.VAROPM(1) = 0.5f;
  b->e.VAROPH(1) = 0.6f;
  b->e.TRTL(1) = 0.1f;
  b->e.TRTM(1) = 0.2f;
  b->e.TRTH(1) = 0.3f;
  b->e.WOVER(1) = 8000;
  b->e.WTRTY(1) = 0.03f;
  b->e.ICO2 = 1;
  co2test::ReportCapture report;
  co2flood::print_prices_and_costs(b->e, b->w, report);
  const auto lines = report.lines();
  const std::vector<std::string> values = {
      "   OIL PRICE ...........................  $/BBL         36.00      45.00      54.00",
      "   GAS PRICE ...........................  $/MSCF         6.00       7.50       9.00",
      "   CO2 PRICE ...........................  $/MSCF         1.95       2.60       3.25",
      "   FIXED OPERATING COST PER PATTERN ....  $/YR         44000.     55000.     66000.",
      "   VARIABLE OPERATING COST .............  $/BBL OIL     0.440      0.550      0.660",
      "   CO2 TREATING AND RECYCLE COST .......  $/MSCF        0.110      0.220      0.330",
      "   WELL WORKOVER COST PER PATTERN ......  $/YR                     8800.",
      "   PROD WATER TREATING/DISPOSAL COST ...  $/BBL                    0.033",
      "0 TYPE 1 PLANT WITH CO2 RESALE",
      "  ----------------------------",
  };
  ASSERT_GE(lines.size(), 4 + values.size());
  for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(lines[4 + k], values[k]) << k;
}

TEST(EconPages, TheVolumeTableShowsPatternAndProjectYears) {
  // Two patterns in year 1 and one in year 2, each for one year of life.
  auto b = blocks();
  b->e.NLIFE = 2;
  b->w.PLIFE = 1;
  const float pattern[2][4] = {{8, 3.5f, 20.2f, 50}, {6.4f, 2, 30, 37.5f}};
  const float project[2][6] = {{2, 16, 7, 40.5f, 100, 12.5f}, {1, 6.4f, 2, 30, 37.5f, 10}};
  for (int I = 1; I <= 2; ++I) {
    b->e.POIL(I) = pattern[I - 1][0];
    b->e.PGAS(I) = pattern[I - 1][1];
    b->e.PWAT(I) = pattern[I - 1][2];
    b->e.PCO2(I) = pattern[I - 1][3];
    b->e.PATINI(I) = project[I - 1][0];
    b->e.JOIL(I) = project[I - 1][1];
    b->e.JGAS(I) = project[I - 1][2];
    b->e.JWAT(I) = project[I - 1][3];
    b->e.JCO2(I) = project[I - 1][4];
    b->e.SECOIL(I) = project[I - 1][5];
  }
  b->e.RELOIL(1) = 28.5f;
  b->e.RELOIL(2) = 3;
  co2test::ReportCapture report;
  co2flood::print_volume_table(b->e, b->w, report);
  const auto lines = report.lines();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[4], "  PATTERN LIFE IS  1 YEARS");
  // The active patterns: 2, then 2 + 1 less the 2 of year 1.
  EXPECT_EQ(lines[9],
            "    1       8.0       3.5      20.2      50.0       2.0       2.0      16.0       7.0"
            "      40.5     100.0      12.5      28.5");
  EXPECT_EQ(lines[10],
            "    2       6.4       2.0      30.0      37.5       1.0       1.0       6.4       2.0"
            "      30.0      37.5      10.0       3.0");
}

TEST(EconCo2Purchase, InjectedLessRecycledByPlantOption) {
  const struct {
    std::int32_t ICO2;
    float purchase[2];  // year 1: 100 injected, 30 produced; year 2: 20 injected, 50 produced
    const char* note;
  } cases[] = {
      {0, {70, 0}, "no resale: never below 0"},
      {1, {70, -30}, "resale: the excess is sold"},
      {2, {70, 0}, "type 2 plant"},
      {3, {100, 20}, "no plant: all injected CO2 is bought"},
      {-1, {70, -30}, "an option below 0 keeps a negative purchase"},
  };
  for (const auto& c : cases) {
    auto b = blocks();
    b->e.NLIFE = 2;
    b->e.ICO2 = c.ICO2;
    b->e.CO2PRM(1) = 2;
    b->e.JCO2(1) = 100;
    b->e.JCO2P(1) = 30;
    b->e.JCO2(2) = 20;
    b->e.JCO2P(2) = 50;
    co2flood::buy_co2(b->e, b->w, b->anncf);
    for (int I = 1; I <= 2; ++I) {
      EXPECT_EQ(b->w.PURCO2(I), c.purchase[I - 1]) << c.note;
      EXPECT_EQ(b->anncf.CO2CST(I), 2 * c.purchase[I - 1]) << c.note;
    }
  }
}

TEST(EconEscalation, PricesCostsVolumesAndWorkover) {
  auto b = blocks();
  b->e.NLIFE = 4;
  b->w.PLIFE = 2;
  b->e.ESCOIL = 0.1f;
  b->e.ESCOP = 0.05f;
  b->e.ESCWO = 0.2f;
  b->e.ESCTAN = 0.1f;
  b->e.OILPRM(1) = 20;
  b->e.VAROPM(1) = 0.5f;
  b->e.WOVER(1) = 1000;
  b->e.WPTBY(1) = 25;
  b->e.ESCWPT = 0.02f;
  // Each rate its own, so that no array takes another's.
  b->e.ESCGAS = 0.03f;
  b->e.ESCCO2 = 0.04f;
  b->e.ESCTRT = 0.08f;
  b->e.ESCINT = 0.06f;
  b->e.GASPRM(1) = 2;
  b->e.CO2PRM(1) = 1.5f;
  b->e.TRTM(1) = 0.2f;
  b->e.WTRTY(1) = 0.03f;
  b->anncf.YEAR(1) = 1986;
  for (int I = 1; I <= 4; ++I) {
    b->e.PATINI(I) = I == 1 ? 2 : I == 2 ? 1 : 0;
    b->e.JOIL(I) = 1.5f;
    b->e.FIXOPM(I) = 100;
    b->e.JTANM(I) = 1000;
    b->e.JINTM(I) = 500;
    b->anncf.OVHD(I) = 0.5f;
  }
  co2flood::escalate_schedules(b->e, b->w, b->anncf);
  const float active[4] = {2, 3, 1, 0};  // patterns of their first two years
  for (int I = 1; I <= 4; ++I) {
    EXPECT_EQ(b->e.JOIL(I), 1500) << I;
    EXPECT_NEAR(b->e.OILPRM(I), 20 * std::pow(1.1, I - 1), 1e-4) << I;
    EXPECT_NEAR(b->e.VAROPM(I), 0.5 * std::pow(1.05, I - 1), 1e-6) << I;
    EXPECT_NEAR(b->e.FIXOPM(I), 100 * std::pow(1.05, I - 1), 1e-4) << I;
    EXPECT_NEAR(b->anncf.OVHD(I), 0.5 * std::pow(1.05, I - 1), 1e-6) << I;
    EXPECT_NEAR(b->e.JTANM(I), 1000 * std::pow(1.1, I - 1), 1e-3) << I;
    EXPECT_NEAR(b->e.WPTBY(I), 25 * std::pow(1.02, I - 1), 1e-4) << I;
    EXPECT_NEAR(b->e.WOVER(I), 1000 * std::pow(1.2, I - 1) * active[I - 1], 1e-2) << I;
    EXPECT_EQ(b->anncf.YEAR(I), 1985 + I) << I;
    EXPECT_NEAR(b->e.GASPRM(I), 2 * std::pow(1.03, I - 1), 1e-5) << I;
    EXPECT_NEAR(b->e.CO2PRM(I), 1.5 * std::pow(1.04, I - 1), 1e-5) << I;
    EXPECT_NEAR(b->e.JINTM(I), 500 * std::pow(1.06, I - 1), 1e-3) << I;
    // CO2 treating and water treating escalate alike.
    EXPECT_NEAR(b->e.TRTM(I), 0.2 * std::pow(1.08, I - 1), 1e-6) << I;
    EXPECT_NEAR(b->e.WTRTY(I), 0.03 * std::pow(1.08, I - 1), 1e-7) << I;
  }
  EXPECT_NEAR(b->e.OILPRM(3), 1.21 * 20, 1e-4);
}

}  // namespace
