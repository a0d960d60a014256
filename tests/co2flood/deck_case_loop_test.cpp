// The run driver as an operator meets it: the prompts, the deck echo and the
// case loop, the plot file prompt and CO2.XFR, the end of the run and the
// file and card faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/xfr.h"
#include "tests/co2flood/deck_support.h"

namespace {

using co2test::count_starting;
using co2test::echo_line;
using co2test::find_starting;
using co2test::run_co2flood;
using eortest::TempDir;

// A small economic deck: ten project years in Texas, one pattern started in
// each of the first three, every other item left to its default.
const std::vector<std::string> ECONOMIC_CARDS = {
    "ECONOMICS",       "10 42 10 0 0 0 0 0 0 0 0 0 0 0 0", "1 1 0 0", "0 0 0 0",
    "0 0 0",           "0 0 0 0 0",                        "0 0 0",   "0 0 0 0 0 0 0 0",
    "0 0 0 0 0",       "0 0 0 0 0 0 0 0",                  "1 1 1 7*0"};

// The cards of one valid case, without its END card; a case whose control
// card (IRES, IOUT, ISOL, IECON) asks for economics carries the economic deck.
std::vector<std::string> case_cards(const std::string& title, const std::string& control = "1 0 0 0") {
  std::vector<std::string> cards = {title, control, "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0",
                                    ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0", "0 0 0 0 0 0"};
  if (control.substr(control.rfind(' ') + 1) != "0") {
    cards.insert(cards.end(), ECONOMIC_CARDS.begin(), ECONOMIC_CARDS.end());
  }
  return cards;
}

std::string deck_of(const std::vector<std::vector<std::string>>& cases, bool last_end = true) {
  std::string deck;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    for (const std::string& card : cases[k]) deck += card + "\n";
    if (k + 1 < cases.size() || last_end) deck += "END\n";
  }
  return deck;
}

const std::string PROMPTS =
    "PLEASE ENTER THE INPUT FILE NAME : \nPLEASE ENTER THE OUTPUT FILE NAME : \n";
const std::string PLOT_PROMPT = "PLEASE ENTER A NAME FOR THE PLOT OUTPUT FILE\n";
const std::string SUMMARY = "  CASE CONTROLS";

TEST(CaseLoop, TwoCasesEachWithItsEchoPage) {
  TempDir dir;
  auto run = run_co2flood(dir, deck_of({case_cards("FIRST CASE"), case_cards("SECOND CASE")}));
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n");
  EXPECT_EQ(count_starting(run.report, "          INPUT DECK ECHO"), 2);
  // Each echo page numbers its cards from 1 and ends with the END card.
  int first = find_starting(run.report, "          INPUT DECK ECHO");
  EXPECT_EQ(run.report[first - 1], "1");
  EXPECT_EQ(run.report[first + 2], echo_line(1, "FIRST CASE"));
  EXPECT_EQ(run.report[first + 9], echo_line(8, "END"));
  int second = find_starting(run.report, "          INPUT DECK ECHO", first + 1);
  EXPECT_EQ(run.report[second + 2], echo_line(1, "SECOND CASE"));
  EXPECT_EQ(run.report[second + 9], echo_line(8, "END"));
  EXPECT_EQ(count_starting(run.report, SUMMARY), 2);
  // The run ends with a new page.
  EXPECT_EQ(run.report.back(), "1");
}

TEST(CaseLoop, FirstCardEndStopsWithEndOfFile) {
  TempDir dir;
  auto run = run_co2flood(dir, "END\n");
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_EQ(run.result.out, PROMPTS + "END OF FILE\n");
  // The echo page was written and the report flushed before the stop.
  ASSERT_EQ(run.report.size(), 4u);
  EXPECT_EQ(run.report[3], echo_line(1, "END"));
}

TEST(CaseLoop, RepeatedEndCardRunsThePreviousCaseAgain) {
  TempDir dir;
  auto cards = case_cards("RUN TWICE", "1 1 0 0");
  auto run = run_co2flood(dir, deck_of({cards}) + "END\n");
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(count_starting(run.report, "          INPUT DECK ECHO"), 2);
  int second = find_starting(run.report, "          INPUT DECK ECHO", 2);
  EXPECT_EQ(run.report[second + 2], echo_line(1, "END"));
  EXPECT_EQ(count_starting(run.report, SUMMARY), 2);
  // Only the first case of the run prints the CO2 tables and the second banner.
  EXPECT_EQ(count_starting(run.report, "0CO2 VISCOSITY, CP"), 1);
  EXPECT_EQ(count_starting(run.report, " RUN TWICE"), 3);
}

TEST(CaseLoop, OnlyCapitalEndAndABlankEndACase) {
  // "ENDS" and "end " are ordinary cards: here they are the title cards.
  for (const char* title : {"ENDS", "end ", "END-OF-RUN"}) {
    TempDir dir;
    auto run = run_co2flood(dir, deck_of({case_cards(title)}));
    EXPECT_EQ(run.result.exit_code, 0) << title;
    EXPECT_EQ(count_starting(run.report, SUMMARY), 1) << title;
    // The banner shows it as the run title.
    std::string line = std::string(" ") + title;
    EXPECT_EQ(count_starting(run.report, line + std::string(81 - line.size(), ' ')), 1) << title;
  }
}

TEST(CaseLoop, LastCaseWithoutEndIsEchoedButNotRun) {
  TempDir dir;
  auto run = run_co2flood(dir, deck_of({case_cards("COMPLETE"), case_cards("CUT OFF")}, false));
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n");
  EXPECT_EQ(count_starting(run.report, "          INPUT DECK ECHO"), 2);
  EXPECT_EQ(count_starting(run.report, echo_line(7, "0 0 0 0 0 0")), 2);
  EXPECT_EQ(count_starting(run.report, SUMMARY), 1);
  // Its echo ends with the line that says so, as standard error does.
  ASSERT_GE(run.report.size(), 2u);
  EXPECT_EQ(run.report[run.report.size() - 2], "0***** THE DECK ENDS BEFORE ITS END CARD - CASE NOT RUN");
  EXPECT_EQ(run.result.err, "co2flood: case 2 not run: the deck ends before its END card\n");
}

// The transfer file of a run: the plot file name and the record pairs of
// `pairs` economic cases of case_cards. Such a case has no volumes (a
// one-dimensional case leaves no profile) and a life of one year (its
// cumulative after-tax cash flow never rises above 0).
std::string xfr_of(const std::string& name, int pairs) {
  auto framed = [](const rt::RecordBuilder& record) {
    const rt::Bytes bytes = rt::frame_record(record.bytes());
    return std::string(bytes.begin(), bytes.end());
  };
  rt::RecordBuilder first;
  first.put_text(name, 64);
  std::string file = "\x4B" + framed(first);
  rt::RecordBuilder a, b;
  a.put_int32(1);
  a.put_text("ECONOMICS", 80);
  for (int k = 0; k < 150; ++k) {
    a.put_float(0);
    b.put_float(0);
  }
  for (int k = 0; k < pairs; ++k) file += framed(a) + framed(b);
  return file + "\x82";
}

TEST(PlotFile, TwoPlotCasesGiveOnePromptAndOneTransferFile) {
  TempDir dir;
  auto run = run_co2flood(
      dir, deck_of({case_cards("PLOT ONE", "1 0 0 2"), case_cards("PLOT TWO", "1 0 0 2")}),
      "flood.plt\n");
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, PROMPTS + PLOT_PROMPT + "NORMAL STOP\n");
  EXPECT_TRUE(dir.exists("flood.plt"));
  EXPECT_EQ(dir.read("flood.plt"), "");
  EXPECT_EQ(dir.read("CO2.XFR"), xfr_of("flood.plt", 2));
}

TEST(PlotFile, ThePromptComesWithTheFirstPlotCase) {
  TempDir dir;
  auto run = run_co2flood(
      dir, deck_of({case_cards("NO PLOT", "1 0 0 1"), case_cards("PLOT", "1 0 0 2")}), "p.plt\n");
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, PROMPTS + PLOT_PROMPT + "NORMAL STOP\n");
  EXPECT_EQ(dir.read("CO2.XFR"), xfr_of("p.plt", 1));
}

TEST(PlotFile, NoPromptWithoutAPlotCase) {
  for (const char* control : {"1 0 0 0", "1 0 0 1", "1 0 0 -1", "1 0 0 3"}) {
    TempDir dir;
    auto run = run_co2flood(dir, deck_of({case_cards("NO PLOT", control)}));
    EXPECT_EQ(run.result.exit_code, 0) << control;
    EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n") << control;
    EXPECT_FALSE(dir.exists("CO2.XFR")) << control;
    // Every IECON but 0 runs the economics.
    const bool economics = std::string(control) != "1 0 0 0";
    EXPECT_EQ(count_starting(run.report, "  ECONOMIC DATA"), economics ? 1 : 0) << control;
  }
}

TEST(PlotFile, ARejectedPlotCaseAsksNothing) {
  auto rejected = case_cards("REJECTED", "1 0 0 2");
  rejected[2] = "0 0 0 50 40 10 5000";  // no porosity
  {
    TempDir dir;
    auto run = run_co2flood(dir, deck_of({rejected}));
    EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n");
    EXPECT_FALSE(dir.exists("CO2.XFR"));
  }
  {
    TempDir dir;
    auto run = run_co2flood(dir, deck_of({rejected, case_cards("PLOT", "1 0 0 2")}), "p.plt\n");
    EXPECT_EQ(run.result.out, PROMPTS + PLOT_PROMPT + "NORMAL STOP\n");
    EXPECT_EQ(dir.read("CO2.XFR"), xfr_of("p.plt", 1));
  }
}

TEST(PlotFile, APlotFileNamedLikeTheMarkerIsStillAsked) {
  // "..." is the marker of no plot file yet; as an answer it is just a name,
  // and the second plot case must not ask again.
  TempDir dir;
  auto run = run_co2flood(
      dir, deck_of({case_cards("PLOT ONE", "1 0 0 2"), case_cards("PLOT TWO", "1 0 0 2")}),
      "...\n");
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, PROMPTS + PLOT_PROMPT + "NORMAL STOP\n");
  EXPECT_EQ(dir.read("CO2.XFR"), xfr_of("...", 2));
}

TEST(PlotFile, AnExistingPlotFileStopsTheRunWithTheReportKept) {
  TempDir dir;
  dir.write("old.plt", "old plot\n");
  auto run = run_co2flood(dir, deck_of({case_cards("PLOT", "1 0 0 2")}), "old.plt\n");
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.err.find("old.plt"), std::string::npos);
  EXPECT_EQ(dir.read("old.plt"), "old plot\n");
  EXPECT_FALSE(dir.exists("CO2.XFR"));
  EXPECT_EQ(count_starting(run.report, SUMMARY), 1);
}

TEST(Files, AnExistingReportFileIsNeverOverwritten) {
  TempDir dir;
  dir.write("report.out", "an earlier report\n");
  dir.write("deck.dat", deck_of({case_cards("CASE")}));
  auto result = eortest::run_program(CO2FLOOD_EXE, dir, "deck.dat\nreport.out\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("report.out"), std::string::npos);
  EXPECT_EQ(result.out.find("NORMAL STOP"), std::string::npos);
  EXPECT_EQ(dir.read("report.out"), "an earlier report\n");
}

TEST(Files, AMissingDeckStopsTheRun) {
  TempDir dir;
  auto result = eortest::run_program(CO2FLOOD_EXE, dir, "nodeck.dat\nreport.out\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("nodeck.dat"), std::string::npos);
  EXPECT_FALSE(dir.exists("report.out"));
}

TEST(Cards, AnUnreadableNumberStopsTheRunNamingTheCard) {
  auto cards = case_cards("BAD NUMBER");
  cards[2] = "0 0 .2 5O 40 10 5000";
  TempDir dir;
  auto run = run_co2flood(dir, deck_of({cards}));
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.err.find("card 3"), std::string::npos) << run.result.err;
  EXPECT_NE(run.result.err.find("5O"), std::string::npos) << run.result.err;
  EXPECT_EQ(run.result.out.find("NORMAL STOP"), std::string::npos);
  // What was written before the fault is in the report, and the message ends it.
  EXPECT_EQ(count_starting(run.report, echo_line(3, "0 0 .2 5O 40 10 5000")), 1);
  EXPECT_EQ(run.result.err,
            "co2flood: unreadable value on card 3, item 4: \"5O\" is not a real number in range\n");
  EXPECT_EQ(run.report.back(), "0***** unreadable value on card 3, item 4: \"5O\" is not a real number in range");
}

TEST(Cards, AMissingCardStopsTheRun) {
  auto cards = case_cards("SHORT CASE");
  cards.resize(5);
  TempDir dir;
  auto run = run_co2flood(dir, deck_of({cards}));
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.err.find("end of file"), std::string::npos) << run.result.err;
  ASSERT_FALSE(run.report.empty());
  EXPECT_EQ("co2flood: " + run.report.back().substr(7) + "\n", run.result.err);
  EXPECT_EQ(run.report.back().substr(0, 7), "0***** ");
}

TEST(Cards, AFaultAfterThePlotPromptLeavesTheTransferFileComplete) {
  // The stop closes CO2.XFR with its end mark after the first case's pair
  // and flushes the report.
  auto bad = case_cards("BAD SECOND CASE");
  bad[3] = "0 0 0 0 0 0 3S 0";
  TempDir dir;
  auto run = run_co2flood(dir, deck_of({case_cards("PLOT", "1 0 0 2"), bad}), "p.plt\n");
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.err.find("card 4"), std::string::npos) << run.result.err;
  EXPECT_EQ(dir.read("CO2.XFR"), xfr_of("p.plt", 1));
  EXPECT_EQ(count_starting(run.report, co2test::echo_line(1, "BAD SECOND CASE")), 1);
  EXPECT_EQ(count_starting(run.report, SUMMARY), 1);
}

}  // namespace
