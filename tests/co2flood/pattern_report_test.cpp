// Tests of the per-layer pattern pages: which blocks each print level and
// calculation method prints, and that the printed numbers are the layer's.
#include "co2flood/pattern_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/co2flood/pattern_fixture.h"

namespace {

using co2test::LayerRun;
using Lines = std::vector<std::string>;

// The index of the first line from `from` on that contains text, or -1.
int find_line(const Lines& lines, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

int count_lines(const Lines& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

// The numbers of a line (blank-separated fields that read as numbers).
std::vector<double> numbers_of(const std::string& line) {
  std::vector<double> out;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end != word.c_str() && *end == '\0') out.push_back(v);
  }
  return out;
}

// The value field of a labelled line: the 10 columns after column 40.
double value_of(const std::string& line) { return std::strtod(line.substr(40, 10).c_str(), nullptr); }

// The table rows that follow the heading whose title line contains `title`
// (after its rule, a blank line, three caption lines and a blank line): every
// line up to the next page or the end.
Lines rows_after(const Lines& lines, const std::string& title) {
  Lines rows;
  const int at = find_line(lines, title);
  if (at < 0) return rows;
  for (int i = at + 7; i < static_cast<int>(lines.size()) && lines[i][0] != '1'; ++i) {
    rows.push_back(lines[i]);
  }
  return rows;
}

TEST_F(LayerRun, BelowLevel4NothingIsPrinted) {
  for (int IOUT : {0, 3}) {
    SetUp();
    EXPECT_TRUE(run(IOUT).empty()) << "IOUT " << IOUT;
  }
}

TEST_F(LayerRun, Level4PrintsTheSingleLayerPages) {
  const Lines lines = run(4);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(find_line(lines, "QUILLOMAR"), 3);
  EXPECT_EQ(find_line(lines, "AREAL SWEEP ITERATION SUMMARY"), -1);
  EXPECT_EQ(find_line(lines, "CALCULATIONS FOR LAYER"), -1);
  EXPECT_EQ(count_lines(lines, "2D PATTERN PRODUCTION SUMMARY"), 2);
  EXPECT_EQ(count_lines(lines, "2D PATTERN INJECTION SUMMARY"), 1);
  EXPECT_EQ(find_line(lines, "DIM. GRAVITY"), -1);

  EXPECT_NEAR(value_of(lines[find_line(lines, "MOBILITY OF DISPLACING")]), pv.AMOBI, 5e-5);
  EXPECT_NEAR(value_of(lines[find_line(lines, "MOBILITY OF DISPLACED")]), pv.AMOBR, 5e-5);
  EXPECT_NEAR(value_of(lines[find_line(lines, "MOBILITY RATIO")]), pv.AMRAT, 5e-5);
  EXPECT_NEAR(value_of(lines[find_line(lines, "AREAL SWEEP AT BREAKTHROUGH")]), pv.EBT, 5e-5);
  EXPECT_EQ(lines[find_line(lines, "KOVAL \"H\"")],
            "   KOVAL \"H\" FACTOR (FUNCTION OF VDP) ..      1.80          ");
  EXPECT_EQ(lines[find_line(lines, "KOVAL K-FACTOR")],
            "   KOVAL K-FACTOR ......................      3.50  YK      ");
  EXPECT_EQ(lines[find_line(lines, "PATTERN PORE VOLUME")],
            "   PATTERN PORE VOLUME .................    1241.3  M.BBL   ");

  // The oil block: the profile is in thousands by now.
  const int N = f->driver.NPROF;
  const auto& q = f->profil;
  EXPECT_NEAR(value_of(lines[find_line(lines, "ORIGINAL OIL IN PLACE")]), 827.52, 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "START OF CO2 FLOOD")]), 568.92, 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "TOTAL OIL PRODUCTION")]), q.CUMOIL(N), 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "OIL RECOVERY - ORIGINAL")]), q.CUMOIL(N) / 827.52,
              5e-5);
  EXPECT_NEAR(value_of(lines[find_line(lines, "TOTAL CO2 INJECTED")]), q.CUMCIN(N), 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "TOTAL CO2 PRODUCED")]), q.CUMCO2(N), 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "GROSS CO2/OIL")]), q.CUMCIN(N) / q.CUMOIL(N), 0.005);
  EXPECT_NEAR(value_of(lines[find_line(lines, "NET  CO2/OIL")]),
              (q.CUMCIN(N) - q.CUMCO2(N)) / q.CUMOIL(N), 0.005);

  const Lines injection = rows_after(lines, "2D PATTERN INJECTION SUMMARY");
  ASSERT_EQ(static_cast<int>(injection.size()), N);
  EXPECT_EQ(injection[0],
            "    0.00  0.00    250.0   500.0    0.000   0.000   0.000    0.000      0.00     0.00");
}

TEST_F(LayerRun, ProductionRowsFollowTheTableHeading) {
  const Lines lines = run(4);
  const int head = find_line(lines, "2D PATTERN PRODUCTION SUMMARY", find_line(lines, "NET  CO2") + 1);
  ASSERT_GT(head, 0);
  EXPECT_EQ(lines[head - 1], "1");
  const int N = f->driver.NPROF;
  const auto& q = f->profil;
  const auto& p = f->ratprf;
  for (int I = 1; I <= N; ++I) {
    const std::vector<double> v = numbers_of(lines[head + 7 + I - 1]);
    ASSERT_EQ(v.size(), 14u) << "row " << I << ": " << lines[head + 7 + I - 1];
    EXPECT_NEAR(v[0], q.TIMEYR(I), 0.005) << I;
    EXPECT_NEAR(v[2], p.QOIL(I), 0.05) << I;
    EXPECT_NEAR(v[6], q.CUMOIL(I), 0.005) << I;
    EXPECT_NEAR(v[13], p.RECI(I), 0.00005) << I;
  }
  EXPECT_EQ(lines[head + 7 + N][0], '1');  // the injection page follows the last row
}

TEST_F(LayerRun, Level10PrintsTheIterationSummaryFirst) {
  const Lines lines = run(10);
  const int N = f->driver.NPROF;
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "            AREAL SWEEP ITERATION SUMMARY");
  EXPECT_EQ(lines[4],
            "       I       TD1        TD2      TD1NEW    TIMS(I)     FSTL       FOIL       FSOL  "
            "     FWAT        EA   ");
  for (int I = 3; I <= N; ++I) {
    const std::vector<double> v = numbers_of(lines[6 + I - 3]);
    ASSERT_EQ(v.size(), 10u) << lines[6 + I - 3];
    EXPECT_EQ(v[0], I);
    EXPECT_NEAR(v[4], f->profil.TIMEYR(I), 0.00005) << I;
    EXPECT_GE(v[5], 0.0);
    EXPECT_LE(v[5], 1.0);
    EXPECT_NEAR(v[6] + v[7] + v[8], 1.0, 0.0003) << "FOIL + FSOL + FWAT at " << I;
  }
  EXPECT_EQ(lines[6 + N - 2], "1");  // the banner page follows the last step
  EXPECT_EQ(count_lines(lines, "AREAL SWEEP ITERATION SUMMARY"), 1);
}

TEST_F(LayerRun, ThreeDimensionalPagesAddTheGravityLines) {
  const Lines two = run(4);
  SetUp();
  f->resdat.IRES = 3;
  disp.DGRAV = 12.5;
  disp.FACT = 1.49;
  const Lines three = run(4);
  EXPECT_EQ(count_lines(three, "3D PATTERN PRODUCTION SUMMARY"), 2);
  EXPECT_EQ(count_lines(three, "3D PATTERN INJECTION SUMMARY"), 1);
  EXPECT_EQ(count_lines(three, "2D PATTERN"), 0);
  EXPECT_EQ(three[find_line(three, "DIM. GRAVITY")],
            "   DIM. GRAVITY NO. (FUNCTION KV/KH) ...     12.50  DGRAV   ");
  EXPECT_EQ(three[find_line(three, "KOVAL GRAVITY")],
            "   KOVAL GRAVITY MULTIP. FACTOR ........      1.49  FACT    ");
  EXPECT_EQ(three[find_line(three, "KOVAL K-FACTOR")],
            "   KOVAL K-FACTOR (=H*E*FACT) ..........      3.50  YK      ");
  EXPECT_EQ(three.size(), two.size() + 2);
  // The production caption lines differ; the rows do not.
  EXPECT_EQ(rows_after(three, "3D PATTERN INJECTION SUMMARY"),
            rows_after(two, "2D PATTERN INJECTION SUMMARY"));
}

TEST_F(LayerRun, OtherMethodsPrintRowsWithoutTitles) {
  f->resdat.IRES = 4;
  const Lines lines = run(4);
  EXPECT_EQ(find_line(lines, "PATTERN PRODUCTION SUMMARY"), -1);
  EXPECT_EQ(find_line(lines, "INJECTION SUMMARY"), -1);
  EXPECT_GE(find_line(lines, "AREAL SWEEP CALCULATIONS"), 0);
  const int oil = find_line(lines, "NET  CO2/OIL");
  ASSERT_GE(oil, 0);
  // The two tables' rows follow the oil block directly.
  EXPECT_EQ(static_cast<int>(lines.size()) - oil - 1, 2 * f->driver.NPROF);
}

TEST_F(LayerRun, LayersAfterTheFirstAreHeadedByTheirNumber) {
  f->resdat.LAYERS = 3;
  f->driver.L = 2;
  f->laynum.LAYNUM = 2;
  const Lines lines = run(4);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "  CALCULATIONS FOR LAYER NO.    2");
  EXPECT_EQ(lines[2], "  ******************************** ");
  EXPECT_EQ(find_line(lines, "QUILLOMAR"), -1);
}

TEST_F(LayerRun, LargeRatiosPrintInExponentForm) {
  f->paths.F2F(1) = 0.0001;  // 0.042 STB/D of oil against 500 STB/D of water
  const Lines lines = run(4);
  const int head = find_line(lines, "2D PATTERN PRODUCTION SUMMARY", find_line(lines, "NET  CO2") + 1);
  const std::string& row1 = lines[head + 7];
  EXPECT_NE(row1.find("  0.12E+05  0.50E+00   "), std::string::npos) << row1;
  EXPECT_GT(f->ratprf.WOR(1), 9999.99);
  // A later row with small ratios keeps the fixed form.
  const int N = f->driver.NPROF;
  ASSERT_LT(f->ratprf.WOR(N), 9999.99);
  EXPECT_EQ(lines[head + 7 + N - 1].find("E+"), std::string::npos);
}

}  // namespace
