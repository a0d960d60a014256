// The composition paths of a one-layer case as the report shows them: the
// path tables and their end blocks, the combined-path block, the shock
// blocks and tables at their print levels, the abandoned case, and the
// physical sense of the fast path at the initial state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "co2flood/relprm.h"
#include "tests/co2flood/deck_support.h"

namespace {

using co2test::count_starting;
using co2test::deck_with;
using co2test::field;
using co2test::find_starting;
using co2test::run_deck;

const std::string FAST = "                    RESULTS SUMMARY - FAST PATH";
const std::string SLOW = "                    RESULTS SUMMARY - SLOW PATH";
const std::string COMBINED = "     COMBINED FAST/SLOW PATH";
const std::string LOCATED = " ***** SHOCK LOCATED IN COMBINED PATH ";
const std::string DETERMINATION = "     SHOCK DETERMINATION";
const std::string PATH_END = "0***** NORMAL PATH END *****";

// A stored path point as its table row prints it (1X,I6,6F11.4,F11.2,2F11.4).
struct PathRow {
  int n;
  double C2, C3, C22, C32, S2, DV, DT, F2, F3;
};

std::vector<PathRow> path_rows(const std::vector<std::string>& report, const std::string& title) {
  std::vector<PathRow> rows;
  const int at = find_starting(report, title);
  if (at < 0) return rows;
  for (int i = at + 4; i < static_cast<int>(report.size()); ++i) {
    const std::string& l = report[i];
    if (l.size() != 106 || l[0] != ' ') {
      if (l.rfind(PATH_END, 0) == 0 || l.rfind("       CURRENT", 0) == 0) continue;
      break;
    }
    rows.push_back({std::stoi(l.substr(1, 6)), field(l, 7, 11), field(l, 18, 11),
                    field(l, 29, 11), field(l, 40, 11), field(l, 51, 11), field(l, 62, 11),
                    field(l, 73, 11), field(l, 84, 11), field(l, 95, 11)});
  }
  return rows;
}

TEST(PathReport, TablesEndBlocksAndCombinedBlockAtTen) {
  const auto run = run_deck(deck_with("co2flood/disp_1d.dat", {{1, "1 10 0 0"}}));
  ASSERT_EQ(run.result.exit_code, 0);
  const std::vector<std::string>& R = run.report;
  const int fast = find_starting(R, FAST), slow = find_starting(R, SLOW);
  const int combined = find_starting(R, COMBINED);
  ASSERT_GT(fast, 0);
  ASSERT_GT(slow, fast);
  ASSERT_GT(combined, slow);
  EXPECT_EQ(R[fast - 3], "1");
  EXPECT_EQ(R[combined - 1], "1");
  // Each path ends with its end block followed by the clamped point.
  const int fast_end = find_starting(R, PATH_END, fast);
  const int slow_end = find_starting(R, PATH_END, slow);
  ASSERT_GT(fast_end, fast);
  ASSERT_LT(fast_end, slow);
  ASSERT_GT(slow_end, slow);
  EXPECT_EQ(R[fast_end + 1].substr(0, 44), "       CURRENT OIL CONCENTRATION ...........");
  EXPECT_EQ(R[fast_end + 2].substr(0, 44), "       CURRENT CO2 CONCENTRATION ...........");

  EXPECT_EQ(R[combined + 1], "     -----------------------");
  EXPECT_EQ(R[combined + 2].substr(0, 44), "       FAST PATH INTERSECT POINT ...........");
  EXPECT_EQ(R[combined + 3].substr(0, 44), "       SLOW PATH INTERSECT POINT ...........");
  EXPECT_EQ(R[combined + 4].substr(44), "    0.3684  FAST  ");
  EXPECT_EQ(R[combined + 5].substr(44), "    0.3679  SLOW  ");
  EXPECT_EQ(R[combined + 6].substr(44), "    0.0555  FRACTN");
  const int JF = std::stoi(R[combined + 2].substr(44, 8));
  const int JS = std::stoi(R[combined + 3].substr(44, 8));
  EXPECT_EQ(JF, 7);
  EXPECT_EQ(JS, 54);
  const std::vector<PathRow> fast_rows = path_rows(R, FAST);
  const std::vector<PathRow> slow_rows = path_rows(R, SLOW);
  ASSERT_GE(static_cast<int>(fast_rows.size()), JF);
  ASSERT_GE(static_cast<int>(slow_rows.size()), JS);
  // The intersection lies between the bracketing points of both paths.
  const double C3X = field(R[combined + 6], 44, 10);
  EXPECT_LE(fast_rows[JF - 2].C3, C3X + 0.0001);
  EXPECT_GE(fast_rows[JF - 1].C3, C3X - 0.0001);
  EXPECT_GE(slow_rows[JS - 2].C3, C3X - 0.0001);
  EXPECT_LE(slow_rows[JS - 1].C3, C3X + 0.0001);
  // The combined table: the fast points to the intersection, the repeat
  // point and the slow points back to the injected state.
  const int comb = find_starting(R, "                    RESULTS SUMMARY - COMB PATH");
  ASSERT_GT(comb, combined);
  int last = comb + 4;
  while (R[last + 1].size() == 128) ++last;
  EXPECT_EQ(std::stoi(R[last].substr(1, 6)), JF + JS);
  EXPECT_EQ(R[comb + 4 + JF - 1].substr(7, 22), "     0.3679     0.0555");  // point JF
  EXPECT_EQ(R[last].substr(7, 22), R[slow + 4].substr(7, 22));  // the injected state
}

TEST(PathReport, ShockBlocksAtEightAndTablesAtNine) {
  const auto at8 = run_deck(deck_with("co2flood/disp_1d.dat", {{1, "1 8 0 0"}}));
  const auto at9 = run_deck(deck_with("co2flood/disp_1d.dat", {{1, "1 9 0 0"}}));
  const auto at7 = run_deck(deck_with("co2flood/disp_1d.dat", {{1, "1 7 0 0"}}));
  EXPECT_EQ(count_starting(at8.report, LOCATED), 1);
  EXPECT_EQ(count_starting(at8.report, DETERMINATION), 0);
  EXPECT_EQ(count_starting(at9.report, LOCATED), 1);
  EXPECT_EQ(count_starting(at9.report, DETERMINATION), 1);
  EXPECT_EQ(count_starting(at7.report, LOCATED), 0);
  for (const auto* run : {&at7, &at8, &at9}) {
    EXPECT_LT(find_starting(run->report, FAST), 0);
    EXPECT_LT(find_starting(run->report, COMBINED), 0);
  }
  const int block = find_starting(at8.report, LOCATED);
  EXPECT_EQ(at8.report[block + 2], "       STARTING LOCATION OF SHOCK ..........       1    M     ");
  EXPECT_EQ(at8.report[block + 3], "       ENDING LOCATION OF SHOCK ............       7    MS    ");
  // At 9 the table's rows run over points 2 to JF.
  const int table = find_starting(at9.report, DETERMINATION);
  EXPECT_EQ(at9.report[table + 4].substr(0, 5), "    2");
  EXPECT_EQ(at9.report[table + 9].substr(0, 5), "    7");
}

TEST(PathReport, CombinedPathPastTwoHundredPointsAbandonsOnlyItsCase) {
  const auto run = run_deck(eortest::read_deck("co2flood/disp_combined_over_200.dat"));
  ASSERT_EQ(run.result.exit_code, 0);
  EXPECT_NE(run.result.out.find("NORMAL STOP"), std::string::npos);
  const std::vector<std::string>& R = run.report;
  const int combined = find_starting(R, COMBINED);
  ASSERT_GT(combined, 0);
  EXPECT_EQ(R[combined + 2], "       FAST PATH INTERSECT POINT ...........      66    JF    ");
  EXPECT_EQ(R[combined + 3], "       SLOW PATH INTERSECT POINT ...........     195    JS    ");
  EXPECT_EQ(R[combined + 7], "0***** COMBINED PATH EXCEEDS 200 POINTS - CASE ABANDONED");
  // Nothing more of the first case: no shock, no summary. The second case runs.
  EXPECT_EQ(count_starting(R, LOCATED), 0);
  EXPECT_EQ(count_starting(R, "  1D SUMMARY"), 1);
  EXPECT_GT(find_starting(R, "  1D SUMMARY"), find_starting(R, " THE SAME RESERVOIR"));
}

TEST(PathPhysics, FastPathStartsAtTheWaterFractionalFlowSlope) {
  const auto run = run_deck(deck_with("co2flood/fluid_case.dat", {{1, "0 10 0 0"}}));
  ASSERT_EQ(run.result.exit_code, 0);
  const std::vector<PathRow> fast = path_rows(run.report, FAST);
  const std::vector<PathRow> slow = path_rows(run.report, SLOW);
  ASSERT_GT(fast.size(), 5u);
  ASSERT_GT(slow.size(), 5u);
  // A single layer without VDP: the heterogeneity factor is 1.
  EXPECT_EQ(co2test::labelled_value(run.report, "KOVAL \"H\" FACTOR (FUNCTION OF VDP) .."), 1.0);
  const double MUW = co2test::labelled_value(run.report, "WATER VISCOSITY .....................");
  const double MUO = co2test::labelled_value(run.report, "OIL VISCOSITY .......................");
  const double SW = 1 - fast[0].C2;  // the initial water saturation, 1 - C2INIT
  double RATIO = 0, KRO = 0, KRW = 0, FW = 0, DFW = 0;
  co2flood::RELPRM(SW, 2.0, 2.0, 1.0, 0.2f, 0.2f, 0.2f, MUO, MUW, RATIO, KRO, KRW, FW, DFW);
  EXPECT_NEAR(fast[0].DV, DFW, 0.02 * DFW);
  for (const auto* path : {&fast, &slow}) {
    for (const PathRow& r : *path) {
      SCOPED_TRACE(r.n);
      EXPECT_GE(r.C2, 0);
      EXPECT_LE(r.C2, 1);
      EXPECT_GE(r.C3, 0);
      EXPECT_LE(r.C3, 1);
      EXPECT_GE(r.S2, 0);
      EXPECT_LE(r.S2, 1);
      // Time is the reciprocal velocity, to the printed decimals.
      EXPECT_NEAR(r.DT, 1 / r.DV, 0.005 + 0.00005 / (r.DV * r.DV));
    }
  }
}

}  // namespace
