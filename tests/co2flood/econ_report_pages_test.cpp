// The economic report from blocks set by hand: the units the yearly blocks
// show, their separator lines, and the derived values of the summary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "co2flood/econ/ecorpt.h"
#include "runtime/report.h"
#include "runtime/units.h"
#include "tests/co2flood/deck_support.h"
#include "tests/support/run_program.h"

namespace {

using co2test::count_starting;
using co2test::find_starting;

// Each test gets fresh blocks of its own, so no value set for one report can reach the next.
struct Blocks {
  co2flood::ECODAT e;
  co2flood::ANNVOL v;
  co2flood::ANNCF c;
  co2flood::ECOSUM s;
};

// Eleven project years, two of economic life, as the cash flow leaves
// them: volumes in barrels and Mcf, prices in MM$ per unit; the run's
// report on unit number unit.
std::vector<std::string> report(int unit = 6) {
  // make_unique value-initialises the blocks, and the expected rows count on it: the years not set
  // below print as 0.00.
  auto b = std::make_unique<Blocks>();
  // A yearly block has ten columns, so eleven years is the smallest number that gives a second
  // block, with one column filled.
  b->e.NYEARS = 11;
  b->e.NLIFE = 2;
  b->e.IOUT2 = 2;
  b->e.DISC = 0.1f;
  // Odd digits show both scaling and rounding: 123456 barrels print as 123.46 MBBL, while the CO2
  // rows have no decimals and turn 45678 into 46.
  b->v.XOIL(1) = 123456;
  b->v.XGAS(1) = 5432;
  b->v.XWAT(1) = 250000;
  b->v.XCO2(1) = 45678;
  // The CO2 production row is read from this field of the input block, not from the volume block:
  // 98765 prints as 99.
  b->e.JCO2P(1) = 98765;
  b->v.XPRICE(1) = 25.5e-6;
  // Year 11 is the first column of the second block, so this price must show there and not in the
  // first block.
  b->v.XGASP(11) = 3e-6;
  // Present values: operating cost 7, capital 6 and interest 1 MM$, 200 MBBL
  // of net oil; 500 MMSCF of CO2 injected and 200 produced on 250 MBBL sold.
  co2flood::ECOSUM& s = b->s;
  // The operating cost runs from here to PVWTR: 1 + 2 + 0.5 + 3 + 0.25 + 0.125 + 0.125 = 7.
  // Changing one term changes the expected totals and ratios too.
  s.PVSEV = 1;
  s.PVFIX = 2;
  s.PVVAR = 0.5f;
  s.PVCO2 = 3;
  s.PVTRT = 0.25f;
  s.PVWKOV = 0.125f;
  s.PVWTR = 0.125f;
  // This counts as capital, not as operating cost: 0.5 + 4 + 1.5 = 6.
  s.PVWC = 0.5f;
  s.PVTAN = 4;
  s.PVINT = 1.5f;
  s.PVDEBT = 1;
  // The principal repaid has a summary line of its own and stays out of the project expense, which
  // is 7 + 6 + 1 = 14.
  s.PVREPY = 0.75f;
  s.PVNOIL = 200;
  s.CUMCI = 500;
  s.CUMCP = 200;
  s.CUMOSL = 250;
  s.DCFMN = 3;
  eortest::TempDir dir;
  rt::Units units("co2flood");
  units.open_new(unit, dir.file("report.out"));
  rt::Report run_report(units, unit);
  co2flood::ECORPT(b->e, b->v, b->c, b->s, run_report);
  // The unit is closed before the file is read back, so that the whole report is on disk.
  units.close(unit);
  return eortest::split_lines(dir.read("report.out"));
}

TEST(EconReportPages, EveryPageGoesToTheReportUnitOfTheCase) {
  // The economics write where the rest of the program writes: the unit of
  // the run's report.
  const auto on_6 = report();
  // Without this check two empty reports would compare equal and the test would pass.
  ASSERT_GT(on_6.size(), 100u);
  EXPECT_EQ(report(9), on_6);
}

TEST(EconReportPages, TheYearlyBlocksShowThousandsAndDollars) {
  const auto r = report();
  const std::vector<std::string> rows = {
      "  ANNUAL OIL PRODUCTION, MBBL .........   123.46     0.00     0.00     0.00     0.00"
      "     0.00     0.00     0.00     0.00     0.00",
      "  ANNUAL GAS PRODUCTION, MMSCF ........     5.43     0.00     0.00     0.00     0.00"
      "     0.00     0.00     0.00     0.00     0.00",
      "  ANNUAL WATER PRODUCTION, MBBL .......     250.       0.       0.       0.       0."
      "       0.       0.       0.       0.       0.",
      "  ANNUAL CO2 PRODUCTION, MMSCF ........      99.       0.       0.       0.       0."
      "       0.       0.       0.       0.       0.",
      "  ANNUAL CO2 PURCHASED, MMSCF .........      46.       0.       0.       0.       0."
      "       0.       0.       0.       0.       0.",
      "  MEAN PRICE OF OIL, $/BBL ............    25.50     0.00     0.00     0.00     0.00"
      "     0.00     0.00     0.00     0.00     0.00",
  };
  for (const std::string& row : rows) {
    // The label fills the first 39 characters and each value takes nine more. Searching by label
    // alone lets a wrong value fail with both rows shown.
    const int at = find_starting(r, row.substr(0, 39));
    ASSERT_GE(at, 0) << row;
    EXPECT_EQ(r[at], row);
  }
  // The second block holds year 11 alone.
  const int first = find_starting(r, "  MEAN PRICE OF GAS, $/MSCF ...");
  // The search resumes after the first match, because both blocks print the same label.
  const int second = find_starting(r, "  MEAN PRICE OF GAS, $/MSCF ...", first + 1);
  ASSERT_GT(second, 0);
  EXPECT_EQ(r[second], "  MEAN PRICE OF GAS, $/MSCF ...........     3.00");
}

TEST(EconReportPages, SeparatorsFollowRows1_10_19And35) {
  const auto r = report();
  // Dashes cover the filled columns only: ten columns of nine characters in the first block, one
  // in the second.
  const std::string full = std::string(39, ' ') + std::string(90, '-');
  const std::string one = std::string(39, ' ') + std::string(9, '-');
  EXPECT_EQ(count_starting(r, full), 4);
  EXPECT_EQ(count_starting(r, one + " "), 0);
  int separators = 0;
  // The short line is also the beginning of the full one, so counting by prefix would give 8;
  // whole lines must be compared.
  for (const std::string& l : r) separators += l == one;
  EXPECT_EQ(separators, 4);
  for (const char* label : {"  YEAR ENDING ...", "  CO2 PURCHASE RATE, MSCF/D ...",
                            "  ANNUAL NET SALES,MM$ ...", "  CUM CASH FLOW BEFORE TAXES, MM$ ..."}) {
    // k counts the blocks in which the label has been found: 0 is the ten-year block, later ones
    // have the short separator.
    for (int at = find_starting(r, label), k = 0; at >= 0; at = find_starting(r, label, at + 1), ++k) {
      ASSERT_LT(at + 1, static_cast<int>(r.size()));
      EXPECT_EQ(r[at + 1], k == 0 ? full : one) << label << " block " << k + 1;
    }
  }
}

TEST(EconReportPages, TheSummaryDerivesItsRatiosFromThePresentValues) {
  const auto r = report();
  // Gross CO2/oil is 500 / 250 = 2.0 and net is (500 - 200) / 250 = 1.2. The profit of 3 gives 3 /
  // 6 = 0.5 on investment and 3 / 14 = 0.214 on expense; MM$ over MBBL needs a factor of 1000, so
  // 14 / 200 becomes 70 $/BBL.
  const std::vector<std::string> lines = {
      "     CUMULATIVE CO2/OIL RATIO (GROSS) .......     2.000  MSCF/B",
      "     CUMULATIVE CO2/OIL RATIO (NET) .........     1.200  MSCF/B",
      "     TOTAL OPERATING COST (PV) ..............       7.000 MM$",
      "     TOTAL CAPITAL INVESTMENT (PV) ..........       6.000 MM$",
      "     TOTAL PROJECT EXPENSE (PV) .............      14.000 MM$",
      "     TOTAL LOAN PRINCIPAL REPAYMENT (PV) ....       0.750 MM$",
      "     DISCOUNTED COST PER DISC NET OIL .......      70.000  $/BBL",
      "     MEAN DCF PROFIT TO INVESTMENT RATIO ....       0.500  P/I",
      "     MEAN DCF PROFIT TO EXPENSE RATIO .......       0.214  P/E",
      "     MEAN DCF PROFIT PER DISC NET OIL .......      15.000  $/BBL",
      "     AVERAGE MONETARY DISCOUNT RATE .........      10.00   PCNT",
  };
  for (const std::string& line : lines) {
    const int at = find_starting(r, line.substr(0, 45));
    ASSERT_GE(at, 0) << line;
    std::string got = r[at];
    // Blanks after the unit are dropped, since the expected lines end at their last character.
    got.erase(got.find_last_not_of(' ') + 1);
    EXPECT_EQ(got, line);
  }
}

}  // namespace
