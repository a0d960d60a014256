// The record pairs of CO2.XFR over the cases of a run: which economic
// cases write one (IECON of 2 or more, once the file exists), which do
// not, and what co2plot then draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"
#include "tests/co2flood/xfr_records.h"
#include "tests/support/run_program.h"

namespace {

using co2test::count_starting;
using co2test::run_co2flood;
using eortest::TempDir;

const char* const DECK = "co2flood/econ_cash_flow.dat";
const std::string PROMPTS =
    "PLEASE ENTER THE INPUT FILE NAME : \nPLEASE ENTER THE OUTPUT FILE NAME : \n"
    "PLEASE ENTER A NAME FOR THE PLOT OUTPUT FILE\n";
const std::string SUMMARY = "0   PROJECT PROFITABILITY (AFTER TAX)";

// The economic case of DECK with the control card IRES, IOUT, ISOL, IECON
// and the economic title given.
std::string economic_case(const std::string& control, const std::string& title) {
  return co2test::deck_with(DECK, {{1, control}, {7, title}});
}

// A three-layer case whose second layer's paths do not meet (IERR), with
// DECK's economic cards: abandoned before its economics.
std::string abandoned_case(const std::string& control) {
  std::vector<std::string> lines =
      eortest::split_lines(eortest::read_deck("co2flood/layers_abandoned_then_empty_items.dat"));
  lines.resize(7);
  lines[1] = control;
  const std::vector<std::string> economic = eortest::split_lines(eortest::read_deck(DECK));
  lines.insert(lines.end(), economic.begin() + 7, economic.end());
  std::string deck;
  for (const std::string& l : lines) deck += l + "\n";
  return deck;
}

std::string padded(std::string text, std::size_t n) {
  text.resize(n, ' ');
  return text;
}

// The plot file's first line after co2plot ran in dir: the plotted title.
std::vector<std::string> plot_pages(const TempDir& dir) {
  const eortest::RunResult plot = eortest::run_program(CO2PLOT_EXE, dir, "");
  EXPECT_EQ(plot.exit_code, 0) << plot.err;
  return eortest::split_lines(dir.read("p.plt"));
}

TEST(TransferFile, TwoPlotCasesGiveTwoPairsAndTheFirstIsPlotted) {
  TempDir dir;
  const auto run = run_co2flood(
      dir, economic_case("2 0 0 2", "FIRST PROJECT") + economic_case("2 0 0 2", "SECOND PROJECT"),
      "p.plt\n");
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n");
  const std::string bytes = dir.read("CO2.XFR");
  EXPECT_EQ(bytes.size(), 2680u);
  const co2test::XfrFile file = co2test::read_xfr(bytes);
  ASSERT_EQ(file.pairs.size(), 2u);
  EXPECT_EQ(file.pairs[0].TITLE, padded("FIRST PROJECT", 80));
  EXPECT_EQ(file.pairs[1].TITLE, padded("SECOND PROJECT", 80));
  // The same project twice.
  EXPECT_EQ(file.pairs[1].NLIFE, file.pairs[0].NLIFE);
  EXPECT_EQ(file.pairs[1].JOIL, file.pairs[0].JOIL);
  const auto pages = plot_pages(dir);
  ASSERT_EQ(pages.size(), 3u * 79);
  EXPECT_EQ(pages[0], padded("FIRST PROJECT", 80));
}

TEST(TransferFile, ACaseAbandonedAfterThePromptWritesNoPair) {
  {
    // Followed by a case that runs: the file holds that case's pair.
    TempDir dir;
    const auto run = run_co2flood(
        dir, abandoned_case("2 0 0 2") + economic_case("2 0 0 2", "THE CASE THAT RUNS"), "p.plt\n");
    ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
    EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n");
    EXPECT_EQ(count_starting(run.report, "  ECONOMIC DATA"), 1);
    const std::string bytes = dir.read("CO2.XFR");
    EXPECT_EQ(bytes.size(), 1374u);
    const co2test::XfrFile file = co2test::read_xfr(bytes);
    ASSERT_EQ(file.pairs.size(), 1u);
    EXPECT_EQ(file.pairs[0].TITLE, padded("THE CASE THAT RUNS", 80));
  }
  {
    // Alone: the mark, the name record and the end mark; nothing to plot.
    TempDir dir;
    const auto run = run_co2flood(dir, abandoned_case("2 0 0 2"), "p.plt\n");
    ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
    EXPECT_EQ(run.result.out, PROMPTS + "NORMAL STOP\n");
    EXPECT_EQ(count_starting(run.report, "  ECONOMIC DATA"), 0);
    const std::string bytes = dir.read("CO2.XFR");
    ASSERT_EQ(bytes.size(), 68u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x4B);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x40);
    EXPECT_EQ(bytes.substr(2, 64), padded("p.plt", 64));
    EXPECT_EQ(static_cast<unsigned char>(bytes[66]), 0x40);
    EXPECT_EQ(static_cast<unsigned char>(bytes[67]), 0x82);
    EXPECT_TRUE(plot_pages(dir).empty());
  }
}

TEST(TransferFile, EconomicControlsOtherThanTwo) {
  struct Row {
    const char* note;
    std::vector<const char*> controls;  // IECON of each case
    int prompts;                        // plot file prompts
    int bytes;                          // size of CO2.XFR, 0 when there is none
    std::vector<const char*> titles;    // the cases of the pairs
  };
  const char* titles[] = {"CASE ONE", "CASE TWO"};
  const Row rows[] = {
      {"IECON 3 alone runs the economics and creates nothing", {"3"}, 0, 0, {}},
      {"IECON -1 alone", {"-1"}, 0, 0, {}},
      {"IECON 3 before any IECON 2 writes nothing", {"3", "2"}, 1, 1374, {"CASE TWO"}},
      {"IECON 3 after an IECON 2 writes its pair", {"2", "3"}, 1, 2680, {"CASE ONE", "CASE TWO"}},
      {"IECON -1 writes no pair", {"2", "-1"}, 1, 1374, {"CASE ONE"}},
      {"IECON 1 writes no pair", {"2", "1"}, 1, 1374, {"CASE ONE"}},
  };
  for (const Row& row : rows) {
    TempDir dir;
    std::string deck;
    for (std::size_t k = 0; k < row.controls.size(); ++k) {
      deck += economic_case(std::string("2 0 0 ") + row.controls[k], titles[k]);
    }
    const auto run = run_co2flood(dir, deck, "p.plt\n");
    ASSERT_EQ(run.result.exit_code, 0) << row.note << run.result.err;
    EXPECT_EQ(static_cast<int>(std::count(run.result.out.begin(), run.result.out.end(), '\n')),
              2 + row.prompts + 1)
        << row.note;
    // Every case ran its economics.
    EXPECT_EQ(count_starting(run.report, SUMMARY), static_cast<int>(row.controls.size())) << row.note;
    if (row.bytes == 0) {
      EXPECT_FALSE(dir.exists("CO2.XFR")) << row.note;
      continue;
    }
    const std::string bytes = dir.read("CO2.XFR");
    EXPECT_EQ(static_cast<int>(bytes.size()), row.bytes) << row.note;
    const co2test::XfrFile file = co2test::read_xfr(bytes);
    ASSERT_EQ(file.pairs.size(), row.titles.size()) << row.note;
    for (std::size_t k = 0; k < row.titles.size(); ++k) {
      EXPECT_EQ(file.pairs[k].TITLE, padded(row.titles[k], 80)) << row.note;
    }
  }
}

}  // namespace
