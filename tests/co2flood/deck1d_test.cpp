// The one-dimensional case as an operator runs it: the "1D SUMMARY" page and
// the production table, checked row by row against the identities that
// bind its columns (volumes injected, material balance of the rates, the
// cumulatives as sums of rate times time step, the recovery), against the
// print levels, and against scaled decks; and the slug and refinement
// messages. The tolerances are those of the printed decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"
#include "tests/co2flood/table1d.h"

namespace {

using co2test::deck_with;
using co2test::find_starting;
using co2test::labelled_value;
using co2test::Row1D;
using co2test::run_deck;
using co2test::table_1d;

const std::string BASE = "co2flood/disp_1d.dat";
// The base deck's data as the table uses it.
constexpr double QINJ = 500, BO = 1.2, BW = 1.0, BCO2 = 0.5, SWC = 0.2, HCPVMX = 1.2;

TEST(Table1D, EveryRowKeepsItsIdentities) {
  const auto run = run_deck(eortest::read_deck(BASE));
  ASSERT_EQ(run.result.exit_code, 0);
  EXPECT_NE(run.result.out.find("NORMAL STOP"), std::string::npos);
  const double IHCPV = labelled_value(run.report, "INITIAL  HYDROCARBON PORE VOLUME ....");
  ASSERT_GT(IHCPV, 0);
  const std::vector<Row1D> rows = table_1d(run.report);
  ASSERT_GT(rows.size(), 10u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row1D& r = rows[i];
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    // Reservoir volume injected, in thousand barrels.
    EXPECT_NEAR(r.CWIN * BW + r.CCIN * BCO2, r.T * QINJ * 0.365, 0.1);
    // HCPV injected: pore volumes over the hydrocarbon share.
    EXPECT_NEAR(r.HCO2 + r.HWAT, r.DIM / (1 - SWC), 0.0075);
    // The rates share the injection rate.
    EXPECT_NEAR(r.QO * BO + r.QC * BCO2 + r.QW * BW, QINJ, 0.15);
    EXPECT_NEAR(r.RECV, r.CUMO * BO / IHCPV, 1e-4);
    EXPECT_GE(r.QO, 0);
    EXPECT_GE(r.QC, 0);
    EXPECT_GE(r.QW, 0);
    if (i == 0) {
      EXPECT_EQ(r.T, 0);
      EXPECT_EQ(r.CUMO, 0);
      EXPECT_EQ(r.CWIN, 0);
      continue;
    }
    const Row1D& q = rows[i - 1];
    const double DT = r.T - q.T;  // years
    EXPECT_GE(DT, 0);
    // Each cumulative grows by the time step times this row's rate.
    for (auto [now, before, rate] : {std::tuple{r.CUMO, q.CUMO, r.QO}, {r.CUMC, q.CUMC, r.QC},
                                     {r.CUMW, q.CUMW, r.QW}}) {
      const double tolerance = 0.001 * rate * 0.365 + 0.05 * DT * 0.365 + 0.011;
      EXPECT_NEAR(now - before, DT * rate * 0.365, tolerance);
    }
    // Only the last row exceeds the maximum HCPV.
    if (i + 1 < rows.size()) {
      EXPECT_LE(r.HCO2 + r.HWAT, HCPVMX + 0.001);
    }
  }
  EXPECT_GT(rows.back().HCO2 + rows.back().HWAT, HCPVMX - 0.001);
  // The CO2 injected stops growing once the slug of 0.4 HCPV is passed.
  EXPECT_NEAR(rows.back().HCO2, rows[rows.size() - 2].HCO2, 1e-9);
  EXPECT_LT(rows.back().HCO2, 0.4 / 2 + 0.02);
}

TEST(Table1D, SummaryPageOfTheLayer) {
  const auto run = run_deck(eortest::read_deck(BASE));
  const int at = find_starting(run.report, "  1D SUMMARY");
  ASSERT_GT(at, 0);
  EXPECT_EQ(run.report[at - 1], "1");
  EXPECT_EQ(run.report[at + 1], "  ----------");
  // Pore volume 7758 x 0.2 x 50 x 40 barrels; the hydrocarbon share 0.8.
  EXPECT_EQ(run.report[at + 5], "   PORE VOLUME .........................    3103.2  M.BBL   ");
  EXPECT_EQ(run.report[at + 6], "   ORIGINAL HYDROCARBON PORE VOLUME ....    2482.6  M.RB    ");
  // The heterogeneity factor of VDP 0.5: 10^(0.5 / 0.5^0.2).
  EXPECT_EQ(run.report[at + 2], "   KOVAL \"H\" FACTOR (FUNCTION OF VDP) ..      3.75          ");
  const double IHCPV = labelled_value(run.report, "INITIAL  HYDROCARBON PORE VOLUME ....");
  const double OIP = labelled_value(run.report, "INITIAL OIL IN PLACE ................");
  EXPECT_NEAR(OIP, IHCPV / BO, 0.1);
  // The initial hydrocarbon pore volume is the oleic share of the 3103.2
  // thousand barrels, with S2INIT as the input summary prints it.
  const double S2INIT = labelled_value(run.report, "INITIAL OLEIC PHASE SATN ............");
  ASSERT_GT(S2INIT, 0.3);
  EXPECT_NEAR(IHCPV, S2INIT * 3103.2, 0.25);
  const double H = labelled_value(run.report, "KOVAL \"H\" FACTOR (FUNCTION OF VDP) ..");
  const double E = labelled_value(run.report, "KOVAL \"E\" FACTOR (1/4 POWER RULE) ...");
  const double K = labelled_value(run.report, "KOVAL K-FACTOR ......................");
  EXPECT_NEAR(K, H * E, 0.02);
}

// WAG 1: the CO2 HCPV is half the total up to and including the first row
// whose total passes the slug of 0.4, and keeps that row's value after it.
TEST(Table1D, Co2ShareFreezesAfterTheFirstRowPastTheSlug) {
  const std::vector<Row1D> rows = table_1d(run_deck(eortest::read_deck(BASE)).report);
  size_t first = 0;
  while (first < rows.size() && rows[first].HCO2 + rows[first].HWAT <= 0.4) ++first;
  ASSERT_LT(first + 1, rows.size());
  ASSERT_GT(first, 0u);
  for (size_t i = 0; i <= first; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(rows[i].HCO2, rows[i].HWAT, 0.001);
  }
  EXPECT_GT(rows[first].HCO2, rows[first - 1].HCO2);
  for (size_t i = first + 1; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(rows[i].HCO2, rows[first].HCO2);
  }
}

std::vector<std::string> table_lines(const std::vector<std::string>& report) {
  const int at = find_starting(report, "                                       1D SUMMARY");
  std::vector<std::string> lines;
  if (at < 0) return lines;
  for (int i = at; i < static_cast<int>(report.size()) && report[i] != "1"; ++i) {
    lines.push_back(report[i]);
  }
  return lines;
}

TEST(Table1D, PrintLevelChangesOnlyWhatPrints) {
  const auto quiet = run_deck(eortest::read_deck(BASE));
  const auto tables = run_deck(deck_with(BASE, {{1, "1 4 0 0"}}));
  const auto detail = run_deck(deck_with(BASE, {{1, "1 10 0 0"}}));
  const std::vector<std::string> expected = table_lines(quiet.report);
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(table_lines(tables.report), expected);
  EXPECT_EQ(table_lines(detail.report), expected);
  EXPECT_LT(quiet.report.size(), tables.report.size() + 1);
  EXPECT_GT(detail.report.size(), tables.report.size() + 100);
  // The path tables belong to IOUT 10 alone.
  EXPECT_LT(find_starting(tables.report, "                    RESULTS SUMMARY - FAST PATH"), 0);
  EXPECT_GT(find_starting(detail.report, "                    RESULTS SUMMARY - FAST PATH"), 0);
}

TEST(Table1D, DoublingAreaAndRateScalesRatesAndCumulativesOnly) {
  const std::vector<Row1D> base = table_1d(run_deck(eortest::read_deck(BASE)).report);
  const std::vector<Row1D> twice = table_1d(
      run_deck(deck_with(BASE, {{2, "2000 130 0.2 50 80 10 5000"},
                                {4, "0.3 0.5 0.001 1000 1 0.4 1.2"}}))
          .report);
  ASSERT_EQ(twice.size(), base.size());
  for (size_t i = 0; i < base.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const Row1D &a = base[i], &b = twice[i];
    EXPECT_EQ(b.T, a.T);
    EXPECT_EQ(b.DIM, a.DIM);
    EXPECT_EQ(b.HCO2, a.HCO2);
    EXPECT_EQ(b.HWAT, a.HWAT);
    EXPECT_EQ(b.RECV, a.RECV);
    EXPECT_NEAR(b.QO, 2 * a.QO, 0.15);
    EXPECT_NEAR(b.QC, 2 * a.QC, 0.15);
    EXPECT_NEAR(b.QW, 2 * a.QW, 0.15);
    EXPECT_NEAR(b.CUMO, 2 * a.CUMO, 0.015);
    EXPECT_NEAR(b.CUMC, 2 * a.CUMC, 0.015);
    EXPECT_NEAR(b.CUMW, 2 * a.CUMW, 0.015);
    EXPECT_NEAR(b.CWIN, 2 * a.CWIN, 0.015);
    EXPECT_NEAR(b.CCIN, 2 * a.CCIN, 0.015);
  }
}

TEST(Table1D, DoublingPorosityDoublesTimeAndCumulatives) {
  const std::vector<Row1D> base = table_1d(run_deck(eortest::read_deck(BASE)).report);
  const std::vector<Row1D> twice =
      table_1d(run_deck(deck_with(BASE, {{2, "2000 130 0.4 50 40 10 5000"}})).report);
  ASSERT_EQ(twice.size(), base.size());
  for (size_t i = 0; i < base.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const Row1D &a = base[i], &b = twice[i];
    EXPECT_NEAR(b.T, 2 * a.T, 0.0015);
    EXPECT_EQ(b.DIM, a.DIM);
    EXPECT_EQ(b.QO, a.QO);
    EXPECT_EQ(b.QW, a.QW);
    EXPECT_NEAR(b.RECV, a.RECV, 0.0001);
    EXPECT_NEAR(b.CUMO, 2 * a.CUMO, 0.015);
    EXPECT_NEAR(b.CUMC, 2 * a.CUMC, 0.015);
    EXPECT_NEAR(b.CUMW, 2 * a.CUMW, 0.015);
  }
}

TEST(Table1D, RefinementWithoutRoomIsSkippedAndTheCaseRuns) {
  const auto run = run_deck(eortest::read_deck("co2flood/disp_refinement_no_room.dat"));
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_NE(run.result.out.find("NORMAL STOP"), std::string::npos);
  const int line =
      find_starting(run.report, "0***** NO ROOM FOR THE 20 REFINEMENT POINTS - REFINEMENT SKIPPED");
  ASSERT_GT(line, 0);
  const std::vector<Row1D> rows = table_1d(run.report);
  ASSERT_GT(rows.size(), 10u);
  EXPECT_LE(rows.size(), 192u);  // the combined path with its repeat point, nothing inserted
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_GE(rows[i].T, rows[i - 1].T);
    EXPECT_NEAR(rows[i].QO * BO + rows[i].QC * BCO2 + rows[i].QW * BW, QINJ, 0.15);
  }
}

// The combined-path table of the small-slug deck: point number, FWATR,
// FOIL, FCO2 of each row.
struct FlowRow {
  int n;
  double FW, FO, FC;
};

std::vector<FlowRow> combined_rows(const std::vector<std::string>& report) {
  std::vector<FlowRow> rows;
  int at = find_starting(report, "                    RESULTS SUMMARY - COMB PATH");
  if (at < 0) return rows;
  for (int i = at + 4; i < static_cast<int>(report.size()); ++i) {
    const std::string& l = report[i];
    if (l.size() != 128 || l[0] != ' ') break;  // (1X,I6,5F11.4,F11.2,5F11.4)
    rows.push_back({std::stoi(l.substr(1, 6)), co2test::field(l, 73, 11),
                    co2test::field(l, 84, 11), co2test::field(l, 95, 11)});
  }
  return rows;
}

TEST(SmallSlug, CorrectionBlockCapAndFiniteSlugPageAtTen) {
  const auto run = run_deck(eortest::read_deck("co2flood/disp_small_slug.dat"));
  ASSERT_EQ(run.result.exit_code, 0);
  const int block = find_starting(run.report, "0***** SMALL SLUG CORRECTION");
  ASSERT_GT(block, 0);
  EXPECT_EQ(run.report[block + 2], " PVWSI, DTC(ISKA), C3BAR(ISKA), C3BMAX, F3MAX ");
  EXPECT_EQ(run.report[block + 3], "    0.00080   0.00100   0.05568   0.04450   0.26313");
  const std::vector<FlowRow> rows = combined_rows(run.report);
  ASSERT_GE(rows.size(), 61u);
  for (const FlowRow& r : rows) {
    SCOPED_TRACE(r.n);
    EXPECT_NEAR(r.FW + r.FO + r.FC, 1.0, 0.00015);
    if (r.n >= 8 && r.n <= 61) {
      EXPECT_EQ(r.FC, 0.2631);
    }
  }
  EXPECT_EQ(rows[6].FC, 0.0);  // before the shock's repeat point: the initial flows
  const int page = find_starting(run.report, "1 FINITE SLUG CORRECTION");
  ASSERT_GT(page, block);
  EXPECT_EQ(run.report[page + 1], "  ----------------------");
  // The values line: ten F10.5 and JLST.
  EXPECT_EQ(run.report[page + 4].size(), 108u);
  EXPECT_EQ(run.report[page + 4].substr(50, 10), "   0.20000");  // S2R, the residual oil
  const int title = find_starting(run.report,
                                  "                    RESULTS SUMMARY - FINITE SLUG CORRECTION");
  ASSERT_GT(title, page);
  // The CO2 walk prints rows after the column heading.
  EXPECT_EQ(run.report[title + 2].substr(0, 20), "           C2-OIL   ");
  EXPECT_EQ(run.report[title + 4].size(), 128u);
}

TEST(SmallSlug, OnlyTheFiniteSlugTitleAtNineAndNothingAtEight) {
  const std::string deck = eortest::read_deck("co2flood/disp_small_slug.dat");
  for (const char* control : {"1 9 0 0", "1 8 0 0"}) {
    std::vector<std::string> lines = eortest::split_lines(deck);
    lines[1] = control;
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    const auto run = run_deck(text);
    SCOPED_TRACE(control);
    const bool nine = control[2] == '9';
    EXPECT_LT(find_starting(run.report, "0***** SMALL SLUG CORRECTION"), 0);
    EXPECT_LT(find_starting(run.report, "                    RESULTS SUMMARY - COMB PATH"), 0);
    EXPECT_LT(find_starting(run.report, "1 FINITE SLUG CORRECTION"), 0);
    const int title = find_starting(
        run.report, "                    RESULTS SUMMARY - FINITE SLUG CORRECTION");
    EXPECT_EQ(title > 0, nine);
    if (nine) {  // no column heading and no rows: the summary page follows
      EXPECT_EQ(run.report[title + 2], "1");
      EXPECT_EQ(run.report[title + 3], "  1D SUMMARY");
    }
    // The table comes all the same.
    EXPECT_GT(table_1d(run.report).size(), 10u);
  }
}

TEST(FluidDeck, TimeAndCumulativesNeverDecrease) {
  const auto run = run_deck(eortest::read_deck("co2flood/fluid_case.dat"));
  ASSERT_EQ(run.result.exit_code, 0);
  const std::vector<Row1D> rows = table_1d(run.report);
  ASSERT_GT(rows.size(), 10u);
  for (size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const Row1D &r = rows[i], &q = rows[i - 1];
    EXPECT_GE(r.T, q.T);
    EXPECT_GE(r.DIM, q.DIM);
    EXPECT_GE(r.CUMO, q.CUMO);
    EXPECT_GE(r.CUMC, q.CUMC);
    EXPECT_GE(r.CUMW, q.CUMW);
    EXPECT_GE(r.CWIN, q.CWIN);
    EXPECT_GE(r.CCIN, q.CCIN);
    EXPECT_GE(r.RECV, q.RECV);
  }
}

}  // namespace
