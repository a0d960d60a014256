// The schedule steps of insitu's economic input: the yearly volumes of one
// pattern from the burn tables (the single-precision lookup), the pattern
// life, the build-up of the project over its patterns and burn zones, the
// facilities and compressors, the escalation and the rows of the volume
// and capital reports, on small made-up schedules whose results are worked
// out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "insitu/econ/blocks.h"
#include "insitu/econ/ecoinp_steps.h"
#include "insitu/perftb.h"
#include "tests/insitu/report_lines.h"

namespace {

using insitu::ECOPAR;
using insitu::EcoinpWork;
using insitu::PERFTB;

// The compressor energy of one pattern of HP horsepower for a year, kWh.
float pattern_energy(float HP) { return HP * 8760.0f / 0.94f * 0.746f; }

// A burn table of the burn performance's time steps (quarter years to 1,
// then half years) up to `last` years, with cumulatives that are simple
// functions of the time t.
PERFTB burn_table(float last, std::int32_t& NT) {
  PERFTB tab;
  NT = 1;
  for (float t = 0.25f; t <= last; t += t < 1 ? 0.25f : 0.5f) {
    ++NT;
    tab.TIMEYR(NT) = t;
    tab.CUMOIL(NT) = 10 * t;
    tab.CUMGAS(NT) = t * t;
    tab.CUMWAT(NT) = 2 * t;
    tab.CUMAIR(NT) = 100 * t;
    tab.CUMWIN(NT) = 3 * t;
  }
  return tab;
}

TEST(PatternVolumes, YearlyIncrementsOfTheBurnTable) {
  // A table that ends at 7.5 years: years 1..7 get their increments, year 8
  // the increment to the end of the table, later years nothing.
  std::int32_t NT = 0;
  const PERFTB tab = burn_table(7.5f, NT);
  ASSERT_EQ(NT, 18);
  ECOPAR e;
  e.NYRS = 12;
  insitu::fill_pattern_volumes(NT, 500, tab, e);
  for (int I = 1; I <= 12; ++I) {
    const double t1 = std::fmin(I, 7.5), t0 = std::fmin(I - 1, 7.5);
    EXPECT_FLOAT_EQ(e.POIL(I), 10 * (t1 - t0)) << I;
    EXPECT_FLOAT_EQ(e.PGAS(I), t1 * t1 - t0 * t0) << I;
    EXPECT_FLOAT_EQ(e.PWAT(I), 2 * (t1 - t0)) << I;
    EXPECT_FLOAT_EQ(e.PAIR(I), 100 * (t1 - t0)) << I;
    EXPECT_FLOAT_EQ(e.PWINJ(I), 3 * (t1 - t0)) << I;
    EXPECT_EQ(e.PKWH(I), pattern_energy(500)) << I;
  }
  EXPECT_EQ(e.POIL(13), 0);  // past NYRS
  EXPECT_EQ(e.PKWH(13), 0);
}

TEST(PatternVolumes, InterpolatedInSinglePrecision) {
  // A year end between two rows: the increment is the float lookup's.
  PERFTB tab;
  tab.TIMEYR(2) = 0.7f;
  tab.CUMOIL(2) = 3.3f;
  tab.TIMEYR(3) = 1.3f;
  tab.CUMOIL(3) = 7.9f;
  ECOPAR e;
  e.NYRS = 1;
  insitu::fill_pattern_volumes(3, 0, tab, e);
  const float expected = 7.9f - (1.3f - 1.0f) * (7.9f - 3.3f) / (1.3f - 0.7f);
  EXPECT_EQ(e.POIL(1), expected);
}

TEST(PatternVolumes, NoBurnTableGivesNoVolume) {
  // A rejected case keeps the horsepower of an earlier one: no energy either.
  std::int32_t NT = 0;
  const PERFTB tab = burn_table(7.5f, NT);
  ECOPAR e;
  e.NYRS = 10;
  e.POIL(3) = 99;
  insitu::fill_pattern_volumes(0, 500, tab, e);
  for (int I = 1; I <= 10; ++I) {
    EXPECT_EQ(e.POIL(I), 0) << I;
    EXPECT_EQ(e.PGAS(I), 0) << I;
    EXPECT_EQ(e.PAIR(I), 0) << I;
    EXPECT_EQ(e.PKWH(I), 0) << I;
  }
}

TEST(PatternVolumes, ProjectYearsAboveFiftyFillFifty) {
  std::int32_t NT = 0;
  const PERFTB tab = burn_table(98.5f, NT);
  ASSERT_EQ(NT, 200);
  ECOPAR e;
  e.NYRS = 80;
  insitu::fill_pattern_volumes(NT, 1, tab, e);
  EXPECT_FLOAT_EQ(e.POIL(50), 10);
}

// A pattern whose only cost is the fixed operating cost of 20000 $/yr
// (24 M$ with the 20 % on operating costs) and which sells its oil at
// 30 $/bbl.
ECOPAR priced_pattern() {
  ECOPAR e;
  e.NLIFE = 10;
  e.OILPRM(1) = 30;
  e.FIXOPM(1) = 20000;
  return e;
}

TEST(PatternLife, LastYearThatPays) {
  const struct {
    float oil[10];  // MB by year of pattern life
    float CAPCHG;   // MM$ per pattern, entering as it is
    std::int32_t PLIFE;
    const char* note;
  } cases[] = {
      {{0.5f, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 0, 5, "pays in year 5 only"},
      {{1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 0, 3, "pays up to year 3"},
      {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 0, 0, "never pays"},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, 1, "revenue 30 equals cost 24 + 6"},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6.01f, 0, "the overhead charge tips it"},
  };
  for (const auto& c : cases) {
    ECOPAR e = priced_pattern();
    for (int K = 1; K <= 10; ++K) e.POIL(K) = c.oil[K - 1];
    EcoinpWork w;
    insitu::find_pattern_life(e, c.CAPCHG, w);
    EXPECT_EQ(w.PLIFE, c.PLIFE) << c.note;
  }
}

TEST(PatternLife, RoyaltySeveranceAndCostFactorsCount) {
  ECOPAR e = priced_pattern();
  e.POIL(1) = 1;
  EcoinpWork w;
  insitu::find_pattern_life(e, 0, w);
  EXPECT_EQ(w.PLIFE, 1);
  e.ROY = 0.125f;
  e.SEV = 0.1f;  // 30 x 0.875 x 0.9 = 23.6 below 24
  insitu::find_pattern_life(e, 0, w);
  EXPECT_EQ(w.PLIFE, 0);
  e.ROY = e.SEV = 0;
  w.F3 = 1.3f;  // 31.2 above 30
  insitu::find_pattern_life(e, 0, w);
  EXPECT_EQ(w.PLIFE, 0);
}

// A project of NLIFE years whose pattern produces 10 + A MB of oil in its
// year of life A, with its other volumes, costs and capital per pattern.
ECOPAR pattern_schedule(std::int32_t NLIFE) {
  ECOPAR e;
  e.NLIFE = NLIFE;
  for (int A = 1; A <= 50; ++A) {
    e.POIL(A) = 10.0f + A;
    e.PGAS(A) = 100;
    e.PWAT(A) = 5;
    e.PAIR(A) = 200;
    e.PWINJ(A) = 2;
    e.PKWH(A) = 1000;
  }
  e.PTANL(1) = 800;
  e.PTANM(1) = 1000;
  e.PTANH(1) = 1200;
  e.PINTM(1) = 400;
  e.PINTM(2) = 100;
  e.FIXOL1 = 18000;
  e.FIXOP1 = 20000;
  e.FIXOH1 = 22000;
  e.WOCST = 1000;
  return e;
}

TEST(ProjectBuildUp, OneCohortForItsPatternLife) {
  ECOPAR e = pattern_schedule(10);
  e.PATINI(1) = 1;
  EcoinpWork w;
  w.PLIFE = 3;
  insitu::build_project(e, w);
  for (int I = 1; I <= 10; ++I) {
    const float oil = I <= 3 ? 10.0f + I : 0.0f;
    EXPECT_EQ(e.JOIL(I), oil) << I;
    EXPECT_EQ(e.JGAS(I), I <= 3 ? 100 : 0) << I;
    EXPECT_EQ(e.JKWH(I), I <= 3 ? 1000 : 0) << I;
    EXPECT_EQ(e.FIXOPM(I), (I <= 3 ? 20000 : 0) + 1) << I;  // one dollar a year on the most likely
    EXPECT_EQ(e.FIXOPL(I), I <= 3 ? 18000 : 0) << I;
    EXPECT_EQ(e.WOVER(I), I <= 3 ? 1000 : 0) << I;
  }
  // The capital of pattern years 1 and 2 in project years 1 and 2.
  EXPECT_EQ(e.JTANM(1), 1000);
  EXPECT_EQ(e.JTANL(1), 800);
  EXPECT_EQ(e.JINTM(1), 400);
  EXPECT_EQ(e.JINTM(2), 100);
  EXPECT_EQ(w.PKOIL, 13);
  EXPECT_EQ(w.PKAIR, 200);
  EXPECT_EQ(w.PKWINJ, 2);
}

TEST(ProjectBuildUp, CohortsAddUpByAgeWithinTheProject) {
  // JOIL(I) is the sum over start years J of PATINI(J) x POIL(I - J + 1)
  // for ages up to PLIFE; a long pattern life is cut at NLIFE.
  ECOPAR e = pattern_schedule(10);
  e.PATINI(2) = 2;
  e.PATINI(3) = 0.5f;
  e.OILUNC = 0.2f;
  EcoinpWork w;
  w.PLIFE = 20;
  w.F1 = 1.2f;
  w.F2 = 1.15f;
  insitu::build_project(e, w);
  EXPECT_EQ(e.JOIL(1), 0);
  for (int I = 2; I <= 10; ++I) {
    double oil = 2.0 * (10 + (I - 1));
    if (I >= 3) oil += 0.5 * (10 + (I - 2));
    EXPECT_NEAR(e.JOIL(I), oil, 1e-4) << I;
    EXPECT_NEAR(e.JOILL(I), 0.8 * oil, 1e-4) << I;
    EXPECT_NEAR(e.JOILH(I), 1.2 * oil, 1e-4) << I;
  }
  // Capital per pattern times F1 / F2, for the cash flow's F2 to give F1.
  EXPECT_NEAR(e.JTANM(2), 2 * 1000 * 1.2 / 1.15, 1e-2);
  EXPECT_NEAR(e.JTANM(3), 0.5 * 1000 * 1.2 / 1.15, 1e-2);
  EXPECT_NEAR(e.JINTM(3), (2 * 100 + 0.5 * 400) * 1.2 / 1.15, 1e-2);
  EXPECT_NEAR(w.PKOIL, e.JOIL(10), 1e-4);
}

TEST(ProjectBuildUp, NoPatternLifeMeansNoProject) {
  ECOPAR e = pattern_schedule(10);
  e.PATINI(1) = 3;
  EcoinpWork w;
  w.PLIFE = 0;
  insitu::build_project(e, w);
  for (int I = 1; I <= 10; ++I) {
    EXPECT_EQ(e.JOIL(I), 0) << I;
    EXPECT_EQ(e.JTANM(I), 0) << I;
    EXPECT_EQ(e.FIXOPM(I), 1) << I;
  }
}

TEST(BurnZones, SecondZoneFollowsTheFirstZonesSchedule) {
  // Five patterns in years 1 and 2, a pattern life of 4: the cohorts enter
  // zone 2 in years 5 and 6; recompletion 5 x 1.5 x UWELL x DEPTH in each.
  ECOPAR e = pattern_schedule(10);
  e.PATINI(1) = 5;
  e.PATINI(2) = 5;
  e.UWELL = 100;
  EcoinpWork w;
  w.PLIFE = 4;
  insitu::build_project(e, w);
  insitu::add_burn_zones(2, 1000, e, w);
  const float recompletion = 5 * 1.5f * 100 * 1000;
  const struct {
    int I;
    float zone1, zone2;  // patterns active in each zone
    float PATZON;
    float recompleted;
  } years[] = {
      {1, 5, 0, 0, 0},  {2, 10, 0, 0, 0}, {3, 10, 0, 0, 0}, {4, 10, 0, 0, 0}, {5, 5, 5, 5, recompletion},
      {6, 0, 10, 5, recompletion}, {7, 0, 10, 0, 0}, {8, 0, 10, 0, 0}, {9, 0, 5, 0, 0}, {10, 0, 0, 0, 0},
  };
  for (const auto& y : years) {
    EXPECT_EQ(e.PATZON(y.I), y.PATZON) << y.I;
    EXPECT_EQ(e.WOVER(y.I), 1000 * (y.zone1 + y.zone2) + y.recompleted) << y.I;
    EXPECT_EQ(e.JGAS(y.I), 100 * (y.zone1 + y.zone2)) << y.I;
  }
  // Oil of year 5: the second cohort at age 4 in zone 1, the first at age 1 in zone 2.
  EXPECT_EQ(e.JOIL(5), 5 * 14 + 5 * 11);
  // No capital for the further zone, and its years raise no peak.
  EXPECT_EQ(e.JTANM(5), 0);
  EXPECT_EQ(e.JTANM(6), 0);
  EXPECT_EQ(w.PKAIR, 2000);
}

TEST(BurnZones, ZonesThatWouldStartAfterTheProjectAreLeftOut) {
  ECOPAR e = pattern_schedule(10);
  e.PATINI(1) = 1;
  EcoinpWork w;
  w.PLIFE = 6;
  insitu::build_project(e, w);
  insitu::add_burn_zones(3, 1000, e, w);  // zone 2 from year 7, zone 3 from year 13
  EXPECT_EQ(e.PATZON(6), 0);
  for (int I = 7; I <= 10; ++I) EXPECT_EQ(e.PATZON(I), I == 7 ? 1 : 0) << I;
  EXPECT_EQ(e.JGAS(7), 100);
  EXPECT_EQ(e.JGAS(10), 100);
}

TEST(BurnZones, AYearWithAHundredthOfAPatternOrLessStartsNone) {
  // Patterns in years 1 and 2 and 0.01 in year 3: two years of
  // initiation, so with a pattern life of 1 the second zone starts in
  // year 3 with the first year's cohort.
  ECOPAR e = pattern_schedule(10);
  e.PATINI(1) = 5;
  e.PATINI(2) = 4;
  e.PATINI(3) = 0.01f;
  EcoinpWork w;
  w.PLIFE = 1;
  insitu::build_project(e, w);
  insitu::add_burn_zones(2, 1000, e, w);
  EXPECT_EQ(e.PATZON(2), 0);
  EXPECT_EQ(e.PATZON(3), 5);
  EXPECT_EQ(e.PATZON(4), 4);
}

TEST(Facilities, CapitalFromThePeaksEntersYearOneWithoutTangibleCards) {
  for (std::int32_t NTANG : {0, 1}) {
    ECOPAR e;
    e.UWTRT = 75;
    e.UWGAS = 50;
    e.UPLANT = 500;
    EcoinpWork w;
    w.NTANG = NTANG;
    w.PKWINJ = 365;   // 1 MB/D
    w.PKAIR = 730;    // 2 MMSCF/D
    w.PKOIL = 36.5f;  // 0.1 MB/D
    insitu::add_facilities(e, w);
    EXPECT_FLOAT_EQ(w.WTCAP, 75);
    EXPECT_FLOAT_EQ(w.WGCAP, 100);
    EXPECT_FLOAT_EQ(w.CPCAP, 50);
    EXPECT_FLOAT_EQ(w.TFCAP, 225);
    EXPECT_FLOAT_EQ(e.JTANM(1), NTANG == 0 ? 225000 : 0) << NTANG;
    EXPECT_FLOAT_EQ(e.JTANL(1), NTANG == 0 ? 180000 : 0) << NTANG;
    EXPECT_FLOAT_EQ(e.JTANH(1), NTANG == 0 ? 270000 : 0) << NTANG;
  }
}

TEST(Compressors, BoughtForEachRiseAboveTheEarlierMaximum) {
  // 500 HP patterns: one active in years 1..3, three in year 4, two after.
  ECOPAR e;
  e.NLIFE = 6;
  e.UCOMP = 1000;
  const float kwh = pattern_energy(500);
  const float patterns[] = {1, 1, 1, 3, 2, 2};
  for (int I = 1; I <= 6; ++I) {
    e.JKWH(I) = patterns[I - 1] * kwh;
    e.JWAT(I) = 10;
    e.JWINJ(I) = 4;
    e.JAIR(I) = 365;
  }
  insitu::ANNCSH csh;
  insitu::add_compressors(e, csh);
  const double bought[] = {500, 0, 0, 1000, 0, 0};  // HP
  for (int I = 1; I <= 6; ++I) {
    EXPECT_NEAR(e.CMPCST(I), bought[I - 1] * 1000, 1.0) << I;
    EXPECT_EQ(e.JWDSP(I), 6) << I;
    EXPECT_EQ(csh.QAIRD(I), 1000) << I;
  }
  EXPECT_NEAR(insitu::project_horsepower(kwh), 500, 1e-3);
}

TEST(ActivePatterns, InitiatedAndRecompletedLessThoseOfAPatternLifeBefore) {
  ECOPAR e;
  e.NLIFE = 8;
  e.PATINI(1) = 2;
  e.PATINI(2) = 3;
  e.PATZON(4) = 2;
  const insitu::Years life3 = insitu::count_active_patterns(e, 3);
  const float expected[] = {2, 5, 5, 5, 2, 2, 0, 0};
  for (int I = 1; I <= 8; ++I) EXPECT_EQ(life3(I), expected[I - 1]) << I;
  const insitu::Years life0 = insitu::count_active_patterns(e, 0);
  for (int I = 1; I <= 8; ++I) EXPECT_EQ(life0(I), 0) << I;
}

TEST(Escalation, PricesCostsAndCapitalByYear) {
  ECOPAR e;
  insitu::ANNCSH csh;
  e.NLIFE = 3;
  e.ESCOIL = 0.1f;
  e.ESCOP = 0.05f;
  e.ESCTAN = 0.2f;
  e.ESCWPT = 0.02f;
  e.ESCWO = 0.1f;
  e.ESCDRV = 0.2f;
  e.OILPRM(1) = 30;
  e.DRVM(1) = 0.07f;
  e.WTRTY(1) = 0.125f;
  e.WPTBY(1) = 23;
  csh.YEAR(1) = 1985;
  for (int I = 1; I <= 3; ++I) {
    e.JOIL(I) = 2;
    e.JTANM(I) = 100;
    e.JINTM(I) = 10;
    e.CMPCST(I) = 40;
    e.FIXOPM(I) = 1000;
    csh.OVHD(I) = 0.5f;
    e.WOVER(I) = 2000;
  }
  insitu::escalate_schedules(e, csh);
  EXPECT_FLOAT_EQ(e.OILPRM(3), 1.21f * 30);
  EXPECT_FLOAT_EQ(e.OILPRM(1), 30);
  EXPECT_FLOAT_EQ(e.WTRTY(3), 0.125f * 1.1025f);
  EXPECT_FLOAT_EQ(e.WPTBY(2), 23 * 1.02f);
  EXPECT_FLOAT_EQ(e.JOIL(2), 2000);  // MB to bbl
  // Three quarters of the compressor capital tangible, one quarter intangible.
  EXPECT_FLOAT_EQ(e.JTANM(1), 130);
  EXPECT_FLOAT_EQ(e.JTANM(3), 130 * 1.44f);
  EXPECT_FLOAT_EQ(e.JINTM(3), 20);  // no intangible escalation
  EXPECT_FLOAT_EQ(e.FIXOPM(2), 1050);
  EXPECT_FLOAT_EQ(csh.OVHD(3), 0.5f * 1.1025f);
  // The workover and the driver cost each at their own rate.
  EXPECT_FLOAT_EQ(e.WOVER(3), 2000 * 1.21f);
  EXPECT_FLOAT_EQ(e.DRVM(3), 0.07f * 1.44f);
  EXPECT_EQ(csh.YEAR(3), 1987);
  EXPECT_EQ(csh.YEAR(4), 0);  // past NLIFE
}

// The report lines that follow the first line starting with text.
std::vector<std::string> lines_after(const std::vector<std::string>& lines, const std::string& text, int n) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].rfind(text, 0) == 0) return {lines.begin() + k + 1, lines.begin() + std::min(lines.size(), k + 1 + n)};
  return {"<no line " + text + ">"};
}

TEST(VolumeReports, RecoveryOfTheOilInPlaceOfAllBurnZones) {
  // 100 and 300 MB of project oil from 2 MM STB in place in each zone.
  const struct {
    std::int32_t NBZ;
    float OOIP;
    const char* recovery[2];
  } cases[] = {
      {1, 2, {"   0.0500", "   0.2000"}},
      {2, 2, {"   0.0250", "   0.1000"}},
      {3, 2, {"   0.0167", "   0.0667"}},
      {1, 0, {"   0.0000", "   0.0000"}},  // no oil in place
  };
  for (const auto& c : cases) {
    ECOPAR e;
    e.NLIFE = 2;
    e.STDATE = 1985;
    e.JOIL(1) = 100;
    e.JOIL(2) = 300;
    insitu_test::ReportUnit report;
    insitu::print_volume_reports(c.OOIP, c.NBZ, e, EcoinpWork(), report);
    const auto rows = lines_after(report.lines(), "       -----  -------", 2);
    ASSERT_EQ(rows.size(), 2u) << c.NBZ;
    for (int I = 0; I < 2; ++I) {
      EXPECT_EQ(rows[I].substr(0, 12), I == 0 ? "   1   1985." : "   2   1986.") << c.NBZ;
      EXPECT_EQ(rows[I].substr(rows[I].size() - 9), c.recovery[I]) << c.NBZ << ", year " << I + 1;
    }
  }
}

TEST(CapitalReports, EachWellCostShowsOnlyWithItsWells) {
  insitu::ECOTOT tot;
  tot.CDRINJ = 1000;
  tot.CEQPRD = 2000;
  tot.CUPSEC = 3000;
  tot.CCONV = 4000;
  tot.CUPOPS = 5000;
  const char* labels[4] = {"   INJECTOR DRILLING  COST .............", "   PRODUCER EQUIPMENT COST .............",
                           "   COST TO UPGRADE SECONDARY PROD ......", "   COST TO CONVERT PROD TO INJ ........."};
  for (int k = 0; k < 4; ++k) {
    ECOPAR e;
    float* wells[4] = {&e.WPP1, &e.WPP2, &e.WPP3, &e.WPP4};
    *wells[k] = 2;
    insitu_test::ReportUnit report;
    insitu::print_capital_reports(e, insitu::ANNCSH(), tot, EcoinpWork(), report);
    const std::vector<std::string> lines = report.lines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "1");
    for (int j = 0; j < 4; ++j) {
      const std::string cost = j == k ? std::to_string(1000 * (j + 1)) + "." : "0.";
      EXPECT_EQ(lines[3 + j], labels[j] + std::string(10 - cost.size(), ' ') + cost + "  $/WELL  ") << k;
    }
    EXPECT_EQ(lines[7], "   COST TO UPGRADE TO SEC. OPERATIONS ..     5000.  $/WELL  ");
  }
}

TEST(CapitalReports, ScheduleCountsThePatternsOfEveryZone) {
  // Year 1: 2 patterns initiated and 3 recompleted into a further zone.
  ECOPAR e;
  e.NLIFE = 1;
  e.PATINI(1) = 2;
  e.PATZON(1) = 3;
  e.PTANM(1) = 1000;
  e.PINTM(1) = 500;
  e.JTANM(1) = 20000;
  insitu::ANNCSH csh;
  csh.QAIRD(1) = 150;
  insitu_test::ReportUnit report;
  insitu::print_capital_reports(e, csh, insitu::ECOTOT(), EcoinpWork(), report);
  const std::vector<std::string> lines = report.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "    1      1000.      500.       5.0     150.0        0.        0.       20.        0.");
}

}  // namespace
