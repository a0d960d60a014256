// Write faults of co2flood: a report or transfer file that the file system
// stops taking (a file-size limit, so that a write past it fails with
// EFBIG) ends the run with one line naming the file and exit code 1, never
// with "NORMAL STOP"; what was written before the fault stays. A console
// that cannot be written is not a fault of the run.
#include <gtest/gtest.h>

#include <string>

#include "tests/co2flood/deck_support.h"

namespace {

using eortest::RunLimits;
using eortest::TempDir;

const std::string PROMPTS =
    "PLEASE ENTER THE INPUT FILE NAME : \nPLEASE ENTER THE OUTPUT FILE NAME : \n";

// Three layers of a two-dimensional pattern: a report of some 33 KB.
const char* const LAYERED_DECK = "co2flood/layers_three_3d.dat";

eortest::RunResult run_limited(const TempDir& dir, const std::string& deck, const std::string& answers,
                               const RunLimits& limits) {
  dir.write("deck.dat", deck);
  return eortest::run_program(CO2FLOOD_EXE, dir, answers, limits);
}

TEST(WriteFaults, AReportPastTheFileSizeLimitStopsTheRunAndKeepsWhatWasWritten) {
  const std::string deck = eortest::read_deck(LAYERED_DECK);
  TempDir whole;
  ASSERT_EQ(run_limited(whole, deck, "deck.dat\nreport.out\n", {}).exit_code, 0);
  const std::string report = whole.read("report.out");
  ASSERT_GT(report.size(), 20000u);

  struct Case {
    const char* note;
    long limit;
  };
  const Case cases[] = {
      {"a fault in the middle of the run", 5000},
      {"a fault at the closing flush of the report", static_cast<long>(report.size()) - 1},
  };
  for (const Case& k : cases) {
    TempDir dir;
    eortest::RunResult r = run_limited(dir, deck, "deck.dat\nreport.out\n", {k.limit});
    EXPECT_EQ(r.exit_code, 1) << k.note;
    EXPECT_EQ(r.out, PROMPTS) << k.note << ": no NORMAL STOP";
    EXPECT_EQ(r.err, "co2flood: cannot write 'report.out': File too large\n") << k.note;
    EXPECT_EQ(dir.read("report.out"), report.substr(0, static_cast<std::size_t>(k.limit))) << k.note;
  }
}

TEST(WriteFaults, TheEndMarkOfTheTransferFileIsCheckedToo) {
  // The first case asks for plots and is then abandoned (its combined path
  // passes 200 points), so CO2.XFR holds its name record only: 68 bytes,
  // written when the file is closed. The report goes to the null device.
  const std::string deck = co2test::deck_with("co2flood/disp_combined_over_200.dat", {{1, "1 0 0 2"}});
  TempDir dir;
  eortest::RunResult r = run_limited(dir, deck, "deck.dat\nNUL\np.plt\n", {40});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out.find("NORMAL STOP"), std::string::npos) << r.out;
  EXPECT_EQ(r.err,
            "co2flood: case 1 abandoned: the combined path exceeds 200 points\n"
            "co2flood: cannot write 'CO2.XFR': File too large\n");
  // The file mark, the length byte 40 hex and the first 38 bytes of the name.
  EXPECT_EQ(dir.read("CO2.XFR"), "\x4B\x40p.plt" + std::string(33, ' '));
  EXPECT_TRUE(dir.exists("p.plt"));
  EXPECT_EQ(dir.read("p.plt"), "");
}

TEST(WriteFaults, AConsoleThatCannotBeWrittenIsNoFaultOfTheRun) {
  const std::string deck = eortest::read_deck(LAYERED_DECK);
  TempDir whole;
  ASSERT_EQ(run_limited(whole, deck, "deck.dat\nreport.out\n", {}).exit_code, 0);
  struct Case {
    const char* note;
    RunLimits::Output output;
  };
  const Case cases[] = {
      {"standard output full", RunLimits::Output::Full},
      {"standard output closed", RunLimits::Output::Closed},
      {"standard output a pipe without a reader", RunLimits::Output::BrokenPipe},
  };
  for (const Case& k : cases) {
    TempDir dir;
    RunLimits limits;
    limits.output = k.output;
    eortest::RunResult r = run_limited(dir, deck, "deck.dat\nreport.out\n", limits);
    EXPECT_EQ(r.exit_code, 0) << k.note;
    EXPECT_EQ(r.err, "") << k.note;
    EXPECT_EQ(dir.read("report.out"), whole.read("report.out")) << k.note;
  }
}

}  // namespace
