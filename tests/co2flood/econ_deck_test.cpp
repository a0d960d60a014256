// The economic pages of co2flood as an operator reads them: the echo, the
// prices and costs, the volume table and the project costs, on decks of a
// one-dimensional case, a three-layer pattern and two cases in a row, and
// the economic cards that the program refuses or mends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"

namespace {

using co2test::count_starting;
using co2test::DeckRun;
using co2test::find_starting;
using co2test::run_deck;
using co2test::volume_column;
using co2test::volume_rows;

const std::string ECONOMIC_DATA = "  ECONOMIC DATA";

// The deck of name with the cards from index k (0-based) on replaced by
// cards; k past the end appends them.
std::string deck_from(const std::string& name, int k, const std::vector<std::string>& cards) {
  std::vector<std::string> lines = eortest::split_lines(eortest::read_deck(name));
  lines.resize(k);
  lines.insert(lines.end(), cards.begin(), cards.end());
  std::string deck;
  for (const std::string& l : lines) deck += l + "\n";
  return deck;
}

TEST(EconomicDeck, OneDimensionalCasePrintsItsPagesOnZeroVolumes) {
  const DeckRun run = run_deck(eortest::read_deck("co2flood/econ_1d.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  // The economic title under its banner, then the echo blocks.
  const int title = find_starting(r, " TEXAS DISTRICT 10 ECONOMICS");
  ASSERT_GT(title, 0);
  EXPECT_EQ(r[title - 9], "1");
  EXPECT_EQ(r[title + 2], ECONOMIC_DATA);
  const std::vector<std::string> echo = {
      "   NUMBER OF PROJECT YEARS .............      10",
      "   STATE CODE ..........................      TX",
      "   PRINT CONTROL OPTION ................       1   IOUT2",
      "   RESERVOIR DEPTH .....................    5000.0 FEET ",
      "   INJECTORS DRILLED PER PATTERN .......      1.00",
      // Texas district 10 at 5000 ft: 19.4718 x 5000 + 11755.
      "   COST TO EQUIP PRODUCER...............   109114. $/WELL   ",
      // No conversion, no upgrade of the pattern.
      "   COST TO UPGRADE TO SEC. OPERATIONS...        0. $/WELL   ",
      "   OIL RATE UNCERTAINTY ................    0.0010 FRACTION ",
      "   PERCENT OF CAPITAL BORROWED..........         0 PERCENT",
      "   DISCOUNT RATE .......................     0.100  FRACTION",
      "   PROJECT START DATE ..................     1985.",
      "   BASE OIL PRICE FOR WINDFALL TAX .....     23.07  $/BBL   ",
  };
  for (const std::string& line : echo) EXPECT_EQ(count_starting(r, line), 1) << line;
  // The default depreciation schedule prints no straight-line time.
  EXPECT_EQ(count_starting(r, "   DEPRECIATION TIME"), 0);

  const int prices = find_starting(r, "  PRICES AND COSTS");
  ASSERT_GT(prices, title);
  EXPECT_EQ(r[prices - 2], "1");
  const std::vector<std::string> page = {
      // Texas at API 35 without a price: 30 x 0.96915; gas 30 / 6.
      "   OIL PRICE ...........................  $/BBL         23.26      29.07      34.89",
      "   GAS PRICE ...........................  $/MSCF         4.00       5.00       6.00",
      "   CO2 PRICE ...........................  $/MSCF         1.50       2.00       2.50",
      "   FIXED OPERATING COST PER PATTERN ....  $/YR         37401.     46751.     56101.",
      "   VARIABLE OPERATING COST .............  $/BBL OIL     0.400      0.500      0.600",
      // The type-2 plant's correlation: 0.8 x 9.63 / 84.3 x 1000 / 365 $/MSCF.
      "   CO2 TREATING AND RECYCLE COST .......  $/MSCF        0.200      0.250      0.300",
      "   WELL WORKOVER COST PER PATTERN ......  $/YR                     8821.",
      "   PROD WATER TREATING/DISPOSAL COST ...  $/BBL                    0.030",
      // No gas: the plant option 0 becomes 2; the smallest plant of the table.
      "0 TYPE 2 PLANT, NO CO2 OR GAS SALES",
      "  ---------------------------------",
      "   CAPITAL FOR CO2 RECYCLE PLANT .......      14.5  M$",
  };
  for (std::size_t k = 0; k < page.size(); ++k) {
    EXPECT_EQ(count_starting(r, page[k]), k == page.size() - 1 ? 2 : 1) << page[k];
  }
  // The echo shows the option as read.
  EXPECT_EQ(count_starting(r, "   CO2 PLANT OPTION ....................       0   ICO2"), 1);

  // The volume table: every volume 0, the patterns of the deck.
  const auto rows = volume_rows(r);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(count_starting(r, "  PATTERN LIFE IS  1 YEARS"), 1);
  for (int I = 1; I <= 10; ++I) {
    const std::string& row = rows[I - 1];
    EXPECT_EQ(volume_column(row, 0), I);
    for (int c : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(volume_column(row, c), 0) << row;
    EXPECT_EQ(volume_column(row, 5), I <= 3 ? 1 : 0) << row;
    EXPECT_EQ(volume_column(row, 6), I <= 3 ? 1 : 0) << row;  // a pattern lives one year
  }

  // The project costs and the capital schedule of the ten years.
  const int costs = find_starting(r, "1 MAJOR PROJECT COSTS");
  ASSERT_GT(costs, prices);
  EXPECT_EQ(r[costs + 3], "   CAPITAL FOR CO2 RECYCLE PLANT .......      14.5  M$-YR1");
  const int schedule = find_starting(r, "                         PROJECT CAPITAL SCHEDULE - MOST LIKELY");
  ASSERT_GT(schedule, costs);
  // Per pattern: 0.28 x 109114 tangible, 2 x 300058.6 + 109114 less that
  // intangible; the project: the pattern started that year and the plant.
  EXPECT_EQ(r[schedule + 6], "    1     30552.   678679.      1.0        0.0        0.       45.      679.");
  EXPECT_EQ(r[schedule + 7], "    2         0.        0.      1.0        0.0        0.       31.      679.");
  EXPECT_EQ(r[schedule + 9], "    4         0.        0.      0.0        0.0        0.        0.        0.");
  EXPECT_EQ(r[schedule + 15], "   10         0.        0.      0.0        0.0        0.        0.        0.");
  EXPECT_EQ(r[schedule + 16], "1");
}

TEST(EconomicDeck, PatternVolumesAddUpToTheAllLayerTotals) {
  const DeckRun run = run_deck(eortest::read_deck("co2flood/econ_three_layers.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const double oil = co2test::labelled_value(r, "TOTAL OIL PRODUCTION ................");
  const double co2 = co2test::labelled_value(r, "TOTAL CO2 INJECTED ..................");
  const auto rows = volume_rows(r);
  ASSERT_EQ(rows.size(), 30u);
  double poil = 0, pco2 = 0, pgas = 0, pwat = 0;
  for (const std::string& row : rows) {
    poil += volume_column(row, 1);
    pgas += volume_column(row, 2);
    pwat += volume_column(row, 3);
    pco2 += volume_column(row, 4);
    for (int c = 1; c <= 12; ++c) EXPECT_GE(volume_column(row, c), 0) << row;
  }
  // The profile ends before year 30: its last years are 0.
  EXPECT_EQ(volume_column(rows.back(), 1), 0);
  EXPECT_GT(volume_column(rows.front(), 1), 0);
  // Within the rounding of the printed rows and totals.
  const double rounding = 0.05 * 30 + 0.05;
  EXPECT_NEAR(poil, 0.8 * oil, rounding);
  EXPECT_NEAR(pco2, 1.25 * co2, rounding);
  EXPECT_GT(pgas, 0);
  EXPECT_GT(pwat, 0);
}

// The lines of the economic section of case n (from 0) of the report, whose
// economic title is title: from its first banner up to the next page of the
// deck echo.
std::vector<std::string> economic_pages(const std::vector<std::string>& report,
                                        const std::string& title, int n) {
  int echo = -1;
  for (int k = 0; k <= n; ++k) echo = find_starting(report, "          INPUT DECK ECHO", echo + 1);
  if (echo < 0) return {};
  const int at = find_starting(report, " " + title, echo);
  if (at < 0) return {};
  int end = find_starting(report, "          INPUT DECK ECHO", at);
  if (end < 0) end = static_cast<int>(report.size());
  return std::vector<std::string>(report.begin() + at, report.begin() + end - 1);
}

TEST(EconomicDeck, EmptyItemsOfTheNextCaseMeanWhatTheyMeantInTheFirst) {
  // The second case leaves the plant card, the capital card and the
  // secondary oil card to a lone slash, the plant option and the
  // depreciation time empty: the first case rewrote all of these (the
  // option became 2, DEPTIM 0 became 5, the secondary decline a fraction,
  // the start rate the related oil's rate).
  const DeckRun run = run_deck(eortest::read_deck("co2flood/econ_empty_items_twice.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto first = economic_pages(run.report, "ECONOMICS OF BOTH CASES", 0);
  const auto second = economic_pages(run.report, "ECONOMICS OF BOTH CASES", 1);
  ASSERT_GT(first.size(), 100u);
  EXPECT_EQ(second, first);
  EXPECT_EQ(count_starting(run.report, "   CO2 PLANT OPTION ....................       0   ICO2"), 2);
  EXPECT_EQ(count_starting(run.report, "   PROJECT STARTUP COSTS ...............    500.00 M$       "), 2);
  EXPECT_EQ(count_starting(run.report, "   DEPRECIATION TIME"), 0);
  // Secondary oil: 10 MB/yr at the start declining 20 % a year, mid-year.
  const auto rows = volume_rows(run.report, 1);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_NEAR(volume_column(rows[0], 11), 10 * std::sqrt(0.8), 0.05);
  EXPECT_NEAR(volume_column(rows[1], 11), 10 * std::pow(0.8, 1.5), 0.05);
}

TEST(EconomicDeck, EmptyItemsKeepWhatTheFirstCaseGave) {
  // The same two cases with a plant option of 1 (which the plant sizing of
  // the zero volumes turns into 2) and a depreciation time of 7.5 years: the
  // second case, leaving them empty, has them as the first case gave them.
  const DeckRun run = run_deck(eortest::read_deck("co2flood/econ_empty_items_given.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto first = economic_pages(run.report, "ECONOMICS OF BOTH CASES", 0);
  const auto second = economic_pages(run.report, "ECONOMICS OF BOTH CASES", 1);
  ASSERT_GT(first.size(), 100u);
  EXPECT_EQ(second, first);
  EXPECT_EQ(count_starting(run.report, "   CO2 PLANT OPTION ....................       1   ICO2"), 2);
  EXPECT_EQ(count_starting(run.report, "0 TYPE 2 PLANT, NO CO2 OR GAS SALES"), 2);
  EXPECT_EQ(count_starting(run.report, "   DEPRECIATION TIME (STRAIGHT LINE) ...      7.50  YEARS"), 2);
}

// The economic cards of econ_1d.dat (from its card 7, the economic title).
std::vector<std::string> economic_cards() {
  std::vector<std::string> lines = eortest::split_lines(eortest::read_deck("co2flood/econ_1d.dat"));
  return std::vector<std::string>(lines.begin() + 7, lines.end());
}

TEST(EconomicDeck, AMissingEconomicTitleStopsTheRun) {
  const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 7, {"END"}));
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.err.find("economic title card is missing after card 7"), std::string::npos)
      << run.result.err;
  EXPECT_EQ(run.result.out.find("NORMAL STOP"), std::string::npos);
  // The report ends with the message, after the case's pages.
  EXPECT_EQ(run.report.back(), "0***** end of file: the economic title card is missing after card 7");
}

TEST(EconomicDeck, AMissingEconomicCardStopsTheRunNamingTheCard) {
  auto cards = economic_cards();
  cards.erase(cards.end() - 3, cards.end() - 1);  // no escalation or patterns before END
  const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 7, cards));
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.err.find("end of file"), std::string::npos) << run.result.err;
}

TEST(EconomicDeck, AStateNumberOutsideTheTableTakesTheGeneralTableAndNoCode) {
  for (const char* state : {"60", "0", "-4"}) {
    auto cards = economic_cards();
    cards[1] = std::string("10 ") + state + " 10 1 0 0 0 0 0 0 0 0 0 0 0";
    // A first case in Texas leaves its code; the second must not take it.
    const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 19, {}) +
                                 deck_from("co2flood/econ_1d.dat", 7, cards));
    ASSERT_EQ(run.result.exit_code, 0) << state << run.result.err;
    const auto& r = run.report;
    const int message = find_starting(r, "0     ***** STATE NUMBER");
    ASSERT_GT(message, 0) << state;
    EXPECT_EQ(r[message], "0     ***** STATE NUMBER" + std::string(6 - std::string(state).size(), ' ') +
                              state + " IS NOT 1 TO 53: NO STATE CODE, THE GENERAL OIL PRICE TABLE IS USED");
    EXPECT_EQ(count_starting(r, "   STATE CODE ..........................      TX"), 1) << state;
    EXPECT_EQ(count_starting(r, "   STATE CODE ..........................        "), 1) << state;
    EXPECT_EQ(count_starting(r, "   OIL PRICE ...........................  $/BBL         23.26      29.07      34.89"), 2)
        << state;
  }
}

TEST(EconomicDeck, InvestmentCardsOfYearsOutsideTheScheduleStoreNothing) {
  auto cards = economic_cards();
  // Two tangible cards (years 60 and 2), one intangible card (year 1).
  cards[1] = "10 42 10 1 0 0 2 1 0 0 0 0 0 0 0";
  cards.insert(cards.end() - 1, {"60 1 2 3", "2 800 1000 1200", "1 500 600 700"});
  const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 7, cards));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  EXPECT_EQ(count_starting(r, "0     ***** TANGIBLE INVESTMENT CARD OF YEAR    60 IS NOT FOR YEAR 1 TO 50 AND IS LEFT OUT"), 1);
  // Rows 1 and 2 of the tangible schedule, year 1 the default.
  const int tangible = find_starting(r, "                    TANGIBLE INVESTMENT SCHEDULE, $");
  ASSERT_GT(tangible, 0);
  EXPECT_EQ(r[tangible + 4], "             1       24441.54       30551.92       36662.30");
  EXPECT_EQ(r[tangible + 5], "             2         800.00        1000.00        1200.00");
  const int intangible = find_starting(r, "                    INTANGIBLE INVESTMENT SCHEDULE, $");
  ASSERT_GT(intangible, tangible);
  EXPECT_EQ(r[intangible + 4], "             1         500.00         600.00         700.00");
  EXPECT_EQ(r[intangible + 5], "1");
}

TEST(EconomicDeck, MoreThanFiftyInvestmentCardsAreReadButFiftyRowsEchoed) {
  auto cards = economic_cards();
  cards[1] = "10 42 10 1 0 0 55 1 0 0 0 0 0 0 0";
  std::vector<std::string> tangible;
  for (int k = 1; k <= 55; ++k) tangible.push_back(std::to_string(k <= 50 ? k : 3) + " 1 2 3");
  tangible.push_back("1 500 600 700");  // the intangible card, after all 55
  cards.insert(cards.end() - 1, tangible.begin(), tangible.end());
  const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 7, cards));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const int head = find_starting(r, "                    TANGIBLE INVESTMENT SCHEDULE, $");
  ASSERT_GT(head, 0);
  EXPECT_EQ(r[head + 4 + 49], "            50           1.00           2.00           3.00");
  EXPECT_EQ(r[head + 4 + 50], "");
  EXPECT_EQ(count_starting(r, "             1         500.00         600.00         700.00"), 1);
}

TEST(EconomicDeck, CapitalYearsPastFiftyAreLeftOut) {
  auto cards = economic_cards();
  cards[1] = "10 42 10 1 0 0 0 0 0 0 0 0 60 0 0";
  cards[5] = "2500 0 0 0 0";
  const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 7, cards));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const int message = find_starting(r, "0     ***** PIPELINE CAPITAL IN PROJECT YEAR    60");
  ASSERT_GT(message, 0);
  EXPECT_LT(message, find_starting(r, "  PRICES AND COSTS"));
  // The year does not fit I1; the schedule holds no pipeline.
  EXPECT_EQ(count_starting(r, "   PIPELINE CAPITAL COST ...............    2500.0  M$-YR*"), 1);
  const int schedule = find_starting(r, "                         PROJECT CAPITAL SCHEDULE - MOST LIKELY");
  EXPECT_EQ(r[schedule + 6], "    1     30552.   678679.      1.0        0.0        0.       45.      679.");
}

TEST(EconomicDeck, ProjectYearsAboveFiftyAreFifty) {
  auto cards = economic_cards();
  cards[1] = "60 42 10 1 0 0 0 0 0 0 0 0 0 0 0";
  cards[10] = "1 1 1 47*0";
  const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 7, cards));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(count_starting(run.report, "   NUMBER OF PROJECT YEARS .............      50"), 1);
  EXPECT_EQ(volume_rows(run.report).size(), 50u);
}

TEST(EconomicDeck, NoProjectYearsStillUseUpTheYearlyCards) {
  // With NYEARS 0 the secondary oil card (ISO 1) and the patterns card give
  // no value but are read: the tax card after them is read as itself.
  auto cards = economic_cards();
  cards[1] = "0 42 10 1 0 0 0 0 0 1 0 0 0 0 0";
  cards.insert(cards.begin() + 7, "5 5 5");
  cards[8] = ".15 0 0 0 0 0 0 0";
  const DeckRun run = run_deck(deck_from("co2flood/econ_1d.dat", 7, cards));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(count_starting(run.report, "   NUMBER OF PROJECT YEARS .............       0"), 1);
  EXPECT_EQ(count_starting(run.report, "   DISCOUNT RATE .......................     0.150  FRACTION"), 1);
  EXPECT_EQ(volume_rows(run.report).size(), 0u);
}

TEST(EconomicDeck, ACaseAbandonedInItsLayersRunsNoEconomics) {
  std::vector<std::string> lines =
      eortest::split_lines(eortest::read_deck("co2flood/layers_abandoned_then_empty_items.dat"));
  lines[1] = "2 4 0 1";
  const auto cards = economic_cards();
  lines.insert(lines.begin() + 7, cards.begin(), cards.end() - 1);
  std::string deck;
  for (const std::string& l : lines) deck += l + "\n";
  const DeckRun run = run_deck(deck);
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(count_starting(run.report, ECONOMIC_DATA), 0);
  EXPECT_EQ(count_starting(run.report, "          INPUT DECK ECHO"), 2);
}

}  // namespace
