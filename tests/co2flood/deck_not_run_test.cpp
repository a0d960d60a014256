// The cases that a run does not run to their end, as an operator learns of
// them: one line on standard error for each, naming the case by the number
// of its echo page and giving the reason, while the run still ends with
// NORMAL STOP and exit code 0. A case cut off by the end of the deck is
// also named by the last line of its echo.
#include <gtest/gtest.h>

#include <string>

#include "runtime/deck_copy.h"
#include "tests/co2flood/deck_support.h"

namespace {

using co2test::count_starting;
using co2test::deck_with;
using co2test::run_deck;
using eortest::read_deck;
using eortest::read_sample_deck;

const std::string PROMPTS =
    "PLEASE ENTER THE INPUT FILE NAME : \nPLEASE ENTER THE OUTPUT FILE NAME : \n";

// A case of one layer that runs, with its END card.
const std::string VALID_CASE =
    "A CASE THAT RUNS\n1 0 0 0\n0 0 .2 50 40 10 5000\n0 0 0 0 0 0 35 0\n.3 0 0 0 1 0 0\n"
    "0 0 0 0 0 0 0\n0 0 0 0 0 0\nEND\n";

TEST(CasesNotRun, EachIsNamedOnStandardErrorWithItsReason) {
  const struct {
    const char* note;
    std::string deck;
    std::string err;  // standard error of the run
  } rows[] = {
      {"a case of each kind", read_deck("co2flood/cases_not_run.dat"),
       "co2flood: case 2 not run: input checks failed (ICHK = 10)\n"
       "co2flood: case 3 abandoned: the composition paths do not intersect\n"
       "co2flood: case 4 not run: the deck ends before its END card\n"},
      {"the depth below 0", read_deck("co2flood/negative_depth_then_valid.dat"),
       "co2flood: case 1 not run: input checks failed (ICHK = 5)\n"},
      {"two checks fail: the last code is named",
       deck_with("co2flood/cases_not_run.dat", {{2, "0 0 0 50 40 10 5000"}, {4, "1.5 0 0 0 1 0 0"}}),
       "co2flood: case 1 not run: input checks failed (ICHK = 10)\n"
       "co2flood: case 2 not run: input checks failed (ICHK = 10)\n"
       "co2flood: case 3 abandoned: the composition paths do not intersect\n"
       "co2flood: case 4 not run: the deck ends before its END card\n"},
      {"a one-dimensional path past 200 points", read_deck("co2flood/disp_combined_over_200.dat"),
       "co2flood: case 1 abandoned: the combined path exceeds 200 points\n"},
      {"the second of three layers", read_deck("co2flood/layers_abandoned_then_empty_items.dat"),
       "co2flood: case 1 abandoned in layer 2: the combined path exceeds 200 points\n"},
      {"a second END card runs the case again", VALID_CASE + "END\n", ""},
      {"a cut-off case after the case run again", VALID_CASE + "END\nCUT OFF\n",
       "co2flood: case 3 not run: the deck ends before its END card\n"},
      {"a cut-off case of its title alone", VALID_CASE + "CUT OFF\n",
       "co2flood: case 2 not run: the deck ends before its END card\n"},
      {"the sample deck runs every case", read_sample_deck("co2flood.dat"), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    eortest::TempDir dir;
    const co2test::DeckRun run = co2test::run_co2flood(dir, row.deck, "plot.plt\n");
    EXPECT_EQ(run.result.exit_code, 0);
    EXPECT_NE(run.result.out.find("NORMAL STOP\n"), std::string::npos);
    EXPECT_EQ(run.result.err, row.err);
  }
}

TEST(CasesNotRun, TheCutOffCaseEndsItsEchoWithItsLine) {
  const co2test::DeckRun run = run_deck(read_deck("co2flood/cases_not_run.dat"));
  ASSERT_GE(run.report.size(), 3u);
  const std::size_t n = run.report.size();
  EXPECT_EQ(run.report[n - 3], "    3  0 0 .2 50 40 10 5000" + std::string(60, ' '));
  EXPECT_EQ(run.report[n - 2], "0***** THE DECK ENDS BEFORE ITS END CARD - CASE NOT RUN");
  EXPECT_EQ(run.report[n - 1], "1");
  EXPECT_EQ(count_starting(run.report, std::string(rt::CUT_OFF_LINE)), 1);
  // The report lines of the other cases are those they always had.
  EXPECT_EQ(count_starting(run.report, "0     ***** REQUIRED RESERVOIR DATA IS MISSING OR IN ERROR - ICHK =   10"), 1);
  EXPECT_EQ(count_starting(run.report, "0***** ERROR IN CROSS ---- NO INTERSECTION FOUND"), 1);
  EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n");
}

TEST(CasesNotRun, ADeckEndingWithItsEndCardHasNoCutOffLine) {
  const co2test::DeckRun run = run_deck(VALID_CASE);
  EXPECT_EQ(count_starting(run.report, std::string(rt::CUT_OFF_LINE)), 0);
  ASSERT_GE(run.report.size(), 1u);
  EXPECT_EQ(run.report.back(), "1");
}

}  // namespace
