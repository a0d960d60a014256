// insitu's economic input run as an operator runs it: the echo of the
// defaults, the volume and capital reports and their identities (project
// oil from the cohorts of patterns, pattern volumes that add up to the burn
// table), a case without a burn table, cases that leave rewritten items
// empty, and the decks whose counts, years or state leave the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/insitu/deck_support.h"
#include "tests/support/run_program.h"

namespace {

using eortest::read_deck;
using insitu_test::count_of;
using insitu_test::DeckRun;
using insitu_test::find_line;
using insitu_test::numbers_of;
using insitu_test::value_of;

// The Texas deck with edits made.
std::string texas_deck(const insitu_test::Edits& edits = {}) {
  return insitu_test::edited_deck("insitu/econ_texas.dat", edits);
}

// The rows of a report block: the n lines after the line rule (the last
// heading line), split into numbers.
std::vector<std::vector<double>> rows_after(const std::vector<std::string>& report, const std::string& rule,
                                            int n, int from = 0) {
  std::vector<std::vector<double>> rows;
  const int at = find_line(report, rule, from);
  EXPECT_GE(at, 0) << rule;
  if (at < 0) return rows;
  for (int k = 1; k <= n && at + k < static_cast<int>(report.size()); ++k) rows.push_back(numbers_of(report[at + k]));
  return rows;
}

// The last heading lines of the reports.
const std::string PATTERN_RULE = [] {
  std::string r = "  ----";
  for (int k = 0; k < 7; ++k) r += "  --------";
  return r;
}();
const std::string PROJECT_RULE = [] {
  std::string r = "  ----";
  for (int k = 0; k < 10; ++k) r += "  --------";
  return r;
}();
const std::string CAPITAL_RULE = [] {
  std::string r = "  ----";
  for (int k = 0; k < 8; ++k) r += "  --------";
  return r;
}();
// The heading of the project production report ends as the pattern
// report's production table does: look for it after the report's title.
const std::string RATES_TITLE = "0              PROJECT PRODUCTION/INJECTION REPORT(ALL PATTERNS, ALL ZONES)";
const std::string RATES_RULE = "       -----  -------  ---------  ---------  --------  -------  ---------  --------   ";

// The rows of the project production report, the first after line from.
std::vector<std::vector<double>> rates_rows(const std::vector<std::string>& report, int n, int from = 0) {
  return rows_after(report, RATES_RULE, n, find_line(report, RATES_TITLE, from));
}

// The index of the project production report's last heading line.
int rates_rule(const std::vector<std::string>& report) {
  return find_line(report, RATES_RULE, find_line(report, RATES_TITLE));
}

// The lines of the report from the first line equal to first up to the
// line before the first equal to end after it.
std::vector<std::string> block(const std::vector<std::string>& report, const std::string& first,
                               const std::string& end) {
  const int a = find_line(report, first);
  const int b = a < 0 ? -1 : find_line(report, end, a + 1);
  if (a < 0 || b < 0) return {"<no block " + first + ">"};
  return std::vector<std::string>(report.begin() + a, report.begin() + b);
}

TEST(EconomicDeck, EchoShowsTheDefaultsOfTheState) {
  DeckRun run(texas_deck());
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  EXPECT_GT(find_line(r, insitu_test::title_line("TEXAS LIGHT OIL FIREFLOOD, DISTRICT 10 ECONOMICS")), 0);
  EXPECT_GT(find_line(r, "   STATE CODE ..........................      TX"), 0);
  EXPECT_EQ(value_of(r, "NUMBER OF PROJECT YEARS .............", 1, 8), "10");
  EXPECT_EQ(value_of(r, "DEPRECIATION METHOD .................", 1, 8), "1");
  EXPECT_GT(find_line(r, "   ACRS DEPRECIATION SCHEDULE USED .....     5.00  YEARS   "), 0);
  EXPECT_EQ(value_of(r, "AVERAGE DISCOUNT RATE ..............."), "0.100");
  EXPECT_EQ(value_of(r, "BASE PROJECT START DATE ............."), "1985.");
  EXPECT_GT(find_line(r, "   PERCENT OF CAPITAL BORROWED .........         0  PERCENT "), 0);
  EXPECT_EQ(value_of(r, "INJECTORS DRILLED PER PATTERN (WPP1)."), "1.00");
  EXPECT_EQ(value_of(r, "OIL RATE UNCERTAINTY ................"), "0.0010");
  EXPECT_EQ(value_of(r, "WINDFALL PHASE OUT DATE ............."), "1991.");
  EXPECT_EQ(value_of(r, "BASE OIL PRICE FOR WINDFALL TAX ....."), "23.07");
  const std::vector<std::string> prices = {
      "1",
      "",
      "  PRICES AND COSTS                                      LOW    MOST-LIKELY    HIGH  ",
      "  ----------------                                    -------  -----------  --------",
      "   OIL PRICE ...........................  $/BBL         23.26      29.07      34.89",
      "   FIXED OPERATING COST PER PATTERN ....  $/YR         18000.     20000.     22000.",
      "   VARIABLE OPERATING COST .............  $/BBL         2.500      3.000      3.500",
      "   ELECTRIC DRIVER OPERATING COST ......  $/KWHR        0.050      0.070      0.090",
      // 0.25 x the cost to convert a producer, 5.921 x 5000 + 5679.
      "   WELL WORKOVER COST PER PATTERN ......  $/YR                     8821.",
      "   PROD WATER TREATING COST ............  $/BBL                    0.125",
      "   PROD WATER DISPOSAL COST ............  $/BBL                    0.100",
      "   COMPR MAINT AND LABOR COST ..........  $/MCF                    0.030",
      "   TECHNICIAN AND INSTRUMENT COST ......  $/MCF                    0.040",
  };
  const int at = find_line(r, prices[2]) - 2;
  ASSERT_GE(at, 0);
  for (std::size_t k = 0; k < prices.size(); ++k) EXPECT_EQ(r[at + k], prices[k]) << k;
}

TEST(EconomicDeck, ControlsOfTheEconomicDataCard) {
  // Card E2's secondary oil flag, price flag and loan flag: ISO 2 reads no
  // yearly secondary oil card, a negative KPRICE no price cards, a
  // negative LOAN the loan card. Reading a card that is not there, or
  // skipping one that is, puts the cards after it out of place.
  const std::string E2 = "10 42 10 1 0 0 0 0 0 0 0\n";
  DeckRun base(texas_deck());
  ASSERT_EQ(base.result.exit_code, 0) << base.result.err;
  const auto project = rows_after(base.report, PROJECT_RULE, 10);
  const struct {
    const char* note;
    std::string card;
    bool loan;  // the echo shows the loan card
  } cases[] = {
      {"ISO 2", "10 42 10 1 0 0 0 0 0 2 0\n", false},
      {"KPRICE -1", "10 42 10 1 0 -1 0 0 0 0 0\n", false},
      {"LOAN -1", "10 42 10 1 0 0 0 0 0 0 -1\n30 10 2 6\n", true},
  };
  for (const auto& c : cases) {
    DeckRun run(texas_deck({{E2, c.card}}));
    ASSERT_EQ(run.result.exit_code, 0) << c.note << ": " << run.result.err;
    const auto& r = run.report;
    EXPECT_GT(find_line(r, "   OIL PRICE ...........................  $/BBL         23.26      29.07      34.89"), 0)
        << c.note;
    if (c.loan) {
      EXPECT_EQ(value_of(r, "PERCENT OF CAPITAL BORROWED ........."), "30.000");
      EXPECT_EQ(value_of(r, "INTEREST RATE ON DEBT ..............."), "10.000");
      EXPECT_EQ(value_of(r, "FIRST YEAR OF PRINCIPAL REPAYMENT ...", 1, 10), "2");
      EXPECT_EQ(value_of(r, "LAST YEAR OF PRINCIPAL REPAYMENT ....", 1, 10), "6");
    } else {
      EXPECT_EQ(rows_after(r, PROJECT_RULE, 10), project) << c.note;
    }
  }
}

TEST(EconomicDeck, ReportsHaveARowForEachYearAndTheWellCosts) {
  DeckRun run(texas_deck());
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const int rates = find_line(r, RATES_TITLE);
  for (const std::string* rule : {&PATTERN_RULE, &PROJECT_RULE, &RATES_RULE, &CAPITAL_RULE}) {
    const auto rows = rows_after(r, *rule, 11, rule == &RATES_RULE ? rates : 0);
    ASSERT_EQ(rows.size(), 11u);
    for (int I = 1; I <= 10; ++I) EXPECT_EQ(rows[I - 1].at(0), I) << *rule;
    EXPECT_TRUE(rows[10].size() < 2 || rows[10][0] != 11) << *rule;
  }
  EXPECT_EQ(value_of(r, "PRODUCER EQUIPMENT COST ............."), "109114.");
  // The MAJOR CAPITAL ITEMS stand on a page of their own, after the project
  // production report.
  const int items = find_line(r, "0MAJOR CAPITAL ITEMS");
  ASSERT_GT(items, 0);
  EXPECT_EQ(r[items - 1], "1");
  EXPECT_GT(items, rates);
  // The calendar years of the project production report from the default
  // start.
  const auto years = rates_rows(r, 10);
  EXPECT_EQ(years[0].at(1), 1985);
  EXPECT_EQ(years[9].at(1), 1994);
}

TEST(EconomicDeck, ProjectOilIsTheSumOfItsCohorts) {
  // JOIL(I) = sum over start years J of PATINI(J) x POIL(I - J + 1), ages up
  // to the pattern life; the patterns initiated are 2, 2, 1.
  DeckRun run(texas_deck());
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const std::string life = value_of(r, "  PATTERN LIFE IS:", 1, 4);
  const int PLIFE = std::atoi(life.c_str());
  ASSERT_GT(PLIFE, 0) << life;
  const auto pattern = rows_after(r, PATTERN_RULE, 10);
  const auto project = rows_after(r, PROJECT_RULE, 10);
  ASSERT_EQ(pattern.size(), 10u);
  ASSERT_EQ(project.size(), 10u);
  const double PATINI[] = {2, 2, 1};
  for (int I = 1; I <= 10; ++I) {
    double oil = 0, patterns = 0;
    for (int J = 1; J <= 3 && J <= I; ++J) {
      const int A = I - J + 1;
      if (A > PLIFE) continue;
      oil += PATINI[J - 1] * pattern[A - 1].at(1);
      patterns += PATINI[J - 1];
    }
    EXPECT_NEAR(project[I - 1].at(2), oil, 0.05 * (patterns + 1)) << "year " << I;
    EXPECT_EQ(project[I - 1].at(1), patterns) << "active patterns of year " << I;
    EXPECT_EQ(pattern[I - 1].at(6), I <= 3 ? PATINI[I - 1] : 0) << "initiated in year " << I;
  }
}

TEST(EconomicDeck, PatternVolumesAddUpToTheBurnTable) {
  // Fifteen project years outlast the burn table of 10.5 years.
  DeckRun run(texas_deck({{"10 42 10 1", "15 42 10 1"}}));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  // The last row of the recovery table: cumulative oil, waste gas, water,
  // air and water injected (F10.0, F10.0, F10.0, F10.0, F9.0 after the time
  // and rate).
  const int rule = find_line(
      r, "      -----  -------- --------- --------- --------- ---------  ---------  ---------  --------   --------           ");
  ASSERT_GT(rule, 0);
  int last = rule + 1;
  while (last + 1 < static_cast<int>(r.size()) && r[last + 1] != "1") ++last;
  const std::vector<double> end = numbers_of(r[last]);
  ASSERT_EQ(end.size(), 11u);
  EXPECT_EQ(end[1], 10.5);
  const auto pattern = rows_after(r, PATTERN_RULE, 15);
  ASSERT_EQ(pattern.size(), 15u);
  for (int column = 1; column <= 5; ++column) {
    double sum = 0;
    for (const auto& row : pattern) sum += row.at(column);
    // Fifteen values of 0.05 at most each and the table's 0.5.
    EXPECT_NEAR(sum, end[2 + column], 15 * 0.05 + 0.5) << "column " << column;
  }
  // Past 10.5 years the pattern has nothing left.
  for (int I = 12; I <= 15; ++I)
    for (int column = 1; column <= 5; ++column) EXPECT_EQ(pattern[I - 1].at(column), 0) << I;
}

TEST(EconomicDeck, WithoutWellsPerPatternTheMajorCapitalItemsAreLeftOut) {
  DeckRun run(texas_deck({{"1 1 0 0\n", "0 0 0 0\n"}}));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  EXPECT_EQ(count_of(r, "MAJOR CAPITAL ITEMS"), 0);
  EXPECT_EQ(count_of(r, "INJECTORS DRILLED PER PATTERN"), 0);
  // The capital schedule follows the last row of the project production
  // report on the same page.
  const int rates = rates_rule(r);
  ASSERT_GT(rates, 0);
  EXPECT_EQ(r[rates + 11], "0                         PROJECT CAPITAL SCHEDULE - MOST LIKELY");
}

TEST(EconomicDeck, CaseWithoutBurnTableRunsOnZeroProduction) {
  // The porosity left out: IERR 7, no burn table; the same echo as the
  // computed case, and reports of nothing.
  DeckRun computed(texas_deck());
  DeckRun rejected(texas_deck({{"20 300 0.2", "20 300 0"}}));
  ASSERT_EQ(rejected.result.exit_code, 0) << rejected.result.err;
  const auto& r = rejected.report;
  EXPECT_EQ(count_of(r, "PREDICTION RUN TERMINATED, IERR=       7"), 1);
  const std::string first = "  ECONOMIC DATA";
  const std::string end = "   TECHNICIAN AND INSTRUMENT COST ......  $/MCF                    0.040";
  EXPECT_EQ(block(r, first, end), block(computed.report, first, end));
  EXPECT_EQ(value_of(r, "  PATTERN LIFE IS:", 1, 4), "0");
  const auto pattern = rows_after(r, PATTERN_RULE, 10);
  const auto project = rows_after(r, PROJECT_RULE, 10);
  const auto rates = rates_rows(r, 10);
  ASSERT_EQ(rates.size(), 10u);
  for (int I = 0; I < 10; ++I) {
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(pattern[I].at(c), 0) << I + 1;
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(project[I].at(c), 0) << I + 1;
    for (int c = 2; c <= 8; ++c) EXPECT_EQ(rates[I].at(c), 0) << I + 1;
  }
}

TEST(EconomicDeck, RecoveryWithoutOilInPlaceIsZero) {
  // No oil saturation: no oil in place, the burn is rejected, and the
  // recovery of the project production report divides by nothing.
  DeckRun run(texas_deck({{"0.6 0 0.4", "0 0 1"}}));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto rates = rates_rows(run.report, 10);
  ASSERT_EQ(rates.size(), 10u);
  for (const auto& row : rates) {
    ASSERT_EQ(row.size(), 9u);  // not a field of asterisks
    EXPECT_EQ(row[8], 0);
  }
}

TEST(EconomicDeck, CopiedCaseWithItsRewrittenItemsLeftEmpty) {
  // The second case leaves the startup costs, the depreciation time and
  // the existing oil empty (a lone slash, an empty item): it takes them as
  // the first case read them, not as the economics rewrote them.
  DeckRun run(read_deck("insitu/econ_copied_case.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  EXPECT_EQ(value_of(r, "PROJECT STARTUP COSTS................", 1), "500.0");
  EXPECT_EQ(value_of(r, "PROJECT STARTUP COSTS................", 2), "500.0");
  EXPECT_EQ(count_of(r, "   ACRS DEPRECIATION SCHEDULE USED .....     5.00  YEARS   "), 2);
  EXPECT_EQ(value_of(r, "DEPRECIATION METHOD .................", 2, 8), "1");
  const int second = find_line(r, insitu_test::title_line("SECOND CASE: THE SAME, ITS REWRITTEN ITEMS LEFT EMPTY"));
  ASSERT_GT(second, 0);
  const auto one = rows_after(r, PROJECT_RULE, 10);
  const auto two = rows_after(r, PROJECT_RULE, 10, second);
  ASSERT_EQ(one.size(), 10u);
  ASSERT_EQ(two.size(), 10u);
  for (int I = 0; I < 10; ++I) {
    EXPECT_EQ(two[I].at(9), one[I].at(9)) << "SEC.OIL of year " << I + 1;
    EXPECT_EQ(two[I].at(10), one[I].at(10)) << "REL.OIL of year " << I + 1;
  }
  // 10 MB/yr at the start, 20 % a year at mid-year: 8.9 in year 1.
  EXPECT_EQ(one[0].at(9), 8.9);
}

TEST(EconomicDeck, MoreThanFiftyProjectYears) {
  // 60 years: a message, all 60 patterns-initiated values read so that the
  // price cards after them are in place, and 50 years of schedules.
  DeckRun run(texas_deck({{"10 42 10 1 0 0", "60 42 10 1 0 1"},
                          {"2 2 1 47*0\n", "2 2 1 57*0\n20 30 40\n15000 20000 25000\n2 3 4\n0.04 0.06 0.08\n"}}));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  EXPECT_EQ(count_of(r, "     ***** NUMBER OF PROJECT YEARS 60 IS ABOVE 50: ONLY THE FIRST 50 YEARS ARE EVALUATED"),
            1);
  EXPECT_EQ(value_of(r, "NUMBER OF PROJECT YEARS .............", 1, 8), "60");
  // The costs as read (at 30 $/bbl the cost factors are 1).
  EXPECT_GT(find_line(r, "   OIL PRICE ...........................  $/BBL         23.26      29.07      34.89"), 0);
  EXPECT_GT(find_line(r, "   FIXED OPERATING COST PER PATTERN ....  $/YR         15000.     20000.     25000."), 0);
  EXPECT_GT(find_line(r, "   ELECTRIC DRIVER OPERATING COST ......  $/KWHR        0.040      0.060      0.080"), 0);
  const int rule = find_line(r, PATTERN_RULE);
  ASSERT_GT(rule, 0);
  EXPECT_EQ(numbers_of(r[rule + 50]).at(0), 50);
  EXPECT_EQ(r[rule + 51], "1");  // the page eject after row 50
  // The cash flow and its report run over the 50 years.
  EXPECT_EQ(count_of(r, "0UNDISCOUNTED MEAN VALUES"), 5);
  EXPECT_GT(find_line(r, " ------------------------                     41      42      43      44      45      46      47"
                         "      48      49      50"),
            0);
}

TEST(EconomicDeck, CapitalCardsOutsideTheYearsAndMoreThanFiftyOfThem) {
  // 52 tangible cards: years 1..50 and two for years outside them; then one
  // intangible card, which must still be read from its own place.
  std::string cards;
  for (int year = 1; year <= 50; ++year) cards += std::to_string(year) + " 100 200 300\n";
  cards += "60 1 2 3\n0 1 2 3\n1 10 20 30\n";
  DeckRun run(texas_deck({{"10 42 10 1 0 0 0 0", "10 42 10 1 0 0 52 1"}, {"2 2 1 47*0\n", "2 2 1 47*0\n" + cards}}));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  for (const char* year : {"60", "0"}) {
    EXPECT_EQ(count_of(r, std::string("     ***** TANGIBLE CAPITAL CARD OF YEAR ") + year +
                              " IS NOT FOR YEAR 1 TO 50 AND IS LEFT OUT"),
              1)
        << year;
  }
  const int tangible = find_line(r, "                    TANGIBLE CAPITAL INVESTMENT SCHEDULE, $");
  ASSERT_GT(tangible, 0);
  EXPECT_EQ(r[tangible + 4], "             1         100.00         200.00         300.00");
  EXPECT_EQ(r[tangible + 53], "            50         100.00         200.00         300.00");
  EXPECT_EQ(r[tangible + 54], "");  // 50 rows, then the intangible schedule
  const int intangible = find_line(r, "                    INTANGIBLE CAPITAL INVESTMENT SCHEDULE, $");
  ASSERT_EQ(intangible, tangible + 56);
  EXPECT_EQ(r[intangible + 4], "             1          10.00          20.00          30.00");
  // With a tangible card the facilities capital stays out of the project's.
  const auto capital = rows_after(r, CAPITAL_RULE, 1);
  ASSERT_EQ(capital.size(), 1u);
  EXPECT_EQ(capital[0].at(1), 200);
  EXPECT_EQ(capital[0].at(7), 0);  // 2 patterns x 200 $, in M$
}

TEST(EconomicDeck, MissingEconomicTitleEndsTheRunAsTheDecksEndDoes) {
  // A case that asks for economics but carries no economic card: the title
  // read meets the end of its copy, and the run ends there, the case after
  // it unread.
  std::string deck = read_deck("insitu/two_cases.dat");
  deck.replace(deck.find("0 0 1 0\n"), 7, "0 0 1 1");
  DeckRun run(deck);
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, insitu_test::PROMPT_INPUT + "\n" + insitu_test::PROMPT_OUTPUT + "\nNORMAL STOP\n");
  EXPECT_EQ(count_of(run.report, "INPUT DECK ECHO"), 1);
  EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 1);
  EXPECT_EQ(count_of(run.report, "ECONOMIC DATA"), 0);
  EXPECT_EQ(run.report.back(), "1");
}

TEST(EconomicDeck, StateNumberOutsideTheTable) {
  for (const char* state : {"0", "60"}) {
    DeckRun run(texas_deck({{"10 42 10", std::string("10 ") + state + " 10"}}));
    ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
    const auto& r = run.report;
    EXPECT_EQ(count_of(r, std::string("     ***** STATE NUMBER ") + state +
                              " IS NOT 1 TO 53: NO STATE CODE, THE GENERAL OIL PRICE TABLE IS USED"),
              1)
        << state;
    EXPECT_GT(find_line(r, "   STATE CODE .........................." + std::string(8, ' ')), 0) << state;
    EXPECT_GT(find_line(r, "   OIL PRICE ...........................  $/BBL         23.26      29.07      34.89"), 0)
        << state;
  }
}

}  // namespace
