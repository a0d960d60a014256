// The cases that a run does not run to their end, as an operator learns of
// them: one line on standard error for each, naming the case by the number
// of its echo page and giving the reason, while the run still ends with
// NORMAL STOP and exit code 0. A case cut off by the end of the deck is
// also named by the last line of its echo.
#include <gtest/gtest.h>

#include <string>

#include "runtime/deck_copy.h"
#include "tests/insitu/deck_support.h"

namespace {

using eortest::read_deck;
using eortest::read_sample_deck;
using insitu_test::count_of;
using insitu_test::DeckRun;
using insitu_test::edited_deck;

TEST(CasesNotRun, EachIsNamedOnStandardErrorWithItsReason) {
  const struct {
    const char* note;
    std::string deck;
    std::string err;  // standard error of the run
  } rows[] = {
      {"a case of each kind", read_deck("insitu/cases_not_run.dat"),
       "insitu: case 2 performance not run: input checks failed (IERR = 4)\n"
       "insitu: case 3 performance abandoned: the air requirement is not positive\n"
       "insitu: case 4 not run: the deck ends before its END card\n"},
      {"no required input at all: the last code is named", read_deck("insitu/all_zero.dat"),
       "insitu: case 1 performance not run: input checks failed (IERR = 9)\n"},
      {"an area without a finite pore volume", read_deck("insitu/huge_area.dat"),
       "insitu: case 1 performance not run: input checks failed (IERR = 10)\n"},
      {"a table not finite in the time loop",
       edited_deck("insitu/two_cases.dat", {{"20 10 1 1\n", "20 10 1 1E-36\n"}}),
       "insitu: case 1 performance abandoned: the cumulative water is not finite at time step 2\n"},
      {"a first END card ends the run", read_deck("insitu/first_end.dat"),
       "insitu: case 1 not run: no card before its END card; the rest of the deck is not read\n"},
      {"economics asked for without their cards", read_deck("insitu/economics_without_cards.dat"),
       "insitu: case 1 economics not run: no economic title card before its END card; the rest of the deck is "
       "not read\n"},
      {"a second END card runs the case again", read_deck("insitu/repeated_end.dat"), ""},
      {"the sample deck runs every case", read_sample_deck("insitu.dat"), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    DeckRun run(row.deck, "plot.plt\n");
    EXPECT_EQ(run.result.exit_code, 0);
    EXPECT_NE(run.result.out.find("NORMAL STOP\n"), std::string::npos);
    EXPECT_EQ(run.result.err, row.err);
  }
}

TEST(CasesNotRun, TheCutOffCaseEndsItsEchoWithItsLine) {
  DeckRun run(read_deck("insitu/cases_not_run.dat"));
  ASSERT_GE(run.report.size(), 3u);
  const std::size_t n = run.report.size();
  EXPECT_EQ(run.report[n - 3].substr(0, 20), "    3  1000 500 100 ");
  EXPECT_EQ(run.report[n - 2], "0***** THE DECK ENDS BEFORE ITS END CARD - CASE NOT RUN");
  EXPECT_EQ(run.report[n - 1], "1");
  EXPECT_EQ(count_of(run.report, rt::CUT_OFF_LINE), 1);
  // The report lines of the other cases are those they always had.
  EXPECT_EQ(count_of(run.report, "   ***** PREDICTION RUN TERMINATED, IERR=       4"), 1);
  EXPECT_EQ(count_of(run.report, "     ***** AIR REQUIREMENT NOT POSITIVE *****"), 1);
  EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 3);
}

TEST(CasesNotRun, EconomicsWithoutTheirCardsEndTheRunAfterThePatternReport) {
  DeckRun run(read_deck("insitu/economics_without_cards.dat"));
  EXPECT_EQ(count_of(run.report, "INPUT DECK ECHO"), 1);
  EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 1);
  EXPECT_EQ(count_of(run.report, "NEVER READ"), 0);
  EXPECT_EQ(count_of(run.report, rt::CUT_OFF_LINE), 0);
  ASSERT_GE(run.report.size(), 1u);
  EXPECT_EQ(run.report.back(), "1");
}

}  // namespace
