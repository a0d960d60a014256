// Tests of the per-layer pattern pages: which blocks each print level and
// calculation method prints, and that the printed numbers are the layer's.
#include "co2flood/pattern_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"
#include "tests/co2flood/pattern_fixture.h"

namespace {

using co2test::LayerRun;
using Lines = std::vector<std::string>;

// The index of the first line from `from` on that contains text, or -1.
int find_line(const Lines& lines, const std::string& text, int from = 0) {
  // Only the first match is returned, so a title that is printed twice needs a later start:
  // callers pass one past the line of an earlier marker. If that marker is absent, -1 + 1 = 0 and
  // the search begins at the top again.
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

int count_lines(const Lines& lines, const std::string& text) {
  int n = 0;
  // The comparison yields a bool that adds 0 or 1, so a line holding the text twice still counts
  // once.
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
    // The whole word must be used up by strtod: "2.80" is kept, while "1/CP" and a field filled
    // with asterisks are dropped. A dropped field moves the later indices down by one, so callers
    // check the count before they index.
    if (end != word.c_str() && *end == '\0') out.push_back(v);
  }
  return out;
}

// The value field of a labelled line: the 10 columns after column 40.
double value_of(const std::string& line) {
  // The label and its dots fill columns 0 to 39, the number sits right-aligned in 40 to 49 and the
  // unit comes after it. A line of fewer than 40 characters makes substr throw std::out_of_range.
  return std::strtod(line.substr(40, 10).c_str(), nullptr);
}

// The table rows under the heading whose title line contains `title`.
Lines rows_after(const Lines& lines, const std::string& title) {
  // The first matching title wins, so to reach the second occurrence of a title the caller has to
  // pass only the tail of the report.
  return co2test::table_rows(lines, find_line(lines, title));
}

// The fixture's pages worked out independently: a python3 script that
// follows the layer's set-up and time loop step by step (the flash, the
// Corey permeabilities, the TD1 iteration, single-precision constants
// widened) and writes each value by hand in its field.
const Lines ITERATION_LINES = {
    "       3       0.34       0.87     0.3406     1.7677     0.4950     0.3000"
    "     0.0000     0.7000     0.7631",
    "       4       0.41       0.98     0.4104     2.2677     0.3066     0.2100"
    "     0.0900     0.7000     0.8124",
    "       5       0.49       1.03     0.4934     2.7677     0.2803     0.1547"
    "     0.1453     0.7000     0.8248",
    "       6       0.56       1.14     0.5647     3.2677     0.1990     0.1350"
    "     0.1714     0.6936     0.8508",
    "       7       0.64       1.24     0.6375     3.7677     0.1575     0.1180"
    "     0.1957     0.6863     0.8689",
    "       8       0.71       1.33     0.7113     4.2677     0.1330     0.1008"
    "     0.2203     0.6789     0.8822",
    "       9       0.79       1.42     0.7855     4.7677     0.1167     0.0835"
    "     0.2450     0.6715     0.8924",
    "      10       0.86       1.51     0.8585     5.2677     0.1026     0.0742"
    "     0.2573     0.6685     0.9021",
    "      11       0.93       1.59     0.9314     5.7677     0.0916     0.0669"
    "     0.2664     0.6667     0.9105",
    "      12       1.00       1.67     1.0043     6.2677     0.0829     0.0596"
    "     0.2755     0.6649     0.9175",
    "      13       1.08       1.75     1.0774     6.7677     0.0759     0.0523"
    "     0.2846     0.6631     0.9235",
};
// One row for each of the points 1 to 13: years, pore volumes injected, the rates of oil, water,
// gas and CO2, their cumulatives in thousands, WOR, GOR, and the recoveries of original and
// initial oil. In row 4 the share FSTL = 0.3066 still flows at the initial oil fraction 0.30 and
// the rest at FOIL = 0.21, so the oil rate is 500 / 1.2 x (0.3066 x 0.30 + 0.6934 x 0.21) = 99.0.
const Lines PRODUCTION_ROWS = {
    "  0.00  0.00   125.0   350.0    62.5     0.0      0.00     0.00     0.00     0.00"
    "      2.80      0.50       0.0000    0.0000",
    "  1.27  0.19   125.0   350.0    62.5     0.0     57.84   161.95    28.92     0.00"
    "      2.80      0.50       0.0699    0.1017",
    "  1.77  0.26   125.0   350.0    62.5     0.0     80.65   225.82    40.33     0.00"
    "      2.80      0.50       0.0975    0.1418",
    "  2.27  0.33    99.0   350.0    49.5    62.4    101.09   289.70    50.55     5.69"
    "      3.54      0.50       0.1222    0.1777",
    "  2.77  0.41    81.4   350.0    40.7   104.5    117.56   353.57    58.78    20.92"
    "      4.30      0.50       0.1421    0.2066",
    "  3.27  0.48    69.9   347.4    35.0   137.3    131.37   417.21    65.69    42.99"
    "      4.97      0.50       0.1588    0.2309",
    "  3.77  0.55    61.1   344.2    30.6   164.9    143.33   480.33    71.66    70.57"
    "      5.63      0.50       0.1732    0.2519",
    "  4.27  0.63    53.0   340.9    26.5   191.0    153.74   542.84    76.87   103.04"
    "      6.43      0.50       0.1858    0.2702",
    "  4.77  0.70    45.3   337.4    22.7   216.5    162.72   604.73    81.36   140.22"
    "      7.45      0.50       0.1966    0.2860",
    "  5.27  0.77    40.6   335.9    20.3   230.9    170.55   666.17    85.28   181.04"
    "      8.28      0.50       0.2061    0.2998",
    "  5.77  0.85    36.8   334.9    18.4   242.0    177.61   727.38    88.80   224.19"
    "      9.11      0.50       0.2146    0.3122",
    "  6.27  0.92    33.1   333.9    16.6   252.7    183.99   788.41    91.99   269.33"
    "     10.08      0.50       0.2223    0.3234",
    "  6.77  1.00    29.6   332.9    14.8   263.1    189.71   849.25    94.86   316.39"
    "     11.24      0.50       0.2293    0.3335",
};
// Columns: years, pore volumes injected, water and CO2 rates, HCPV of water, of CO2 and of both,
// the water to CO2 ratio, and the cumulatives of water and CO2. Row 4 reaches 0.417 HCPV in total,
// past the 0.4 slug, so from row 5 on water takes the whole 500 RB/D and the CO2 columns stand
// still at 0.208 and 413.86.
const Lines INJECTION_ROWS = {
    "    0.00  0.00    250.0   500.0    0.000   0.000   0.000    0.000      0.00     0.00",
    "    1.27  0.19    250.0   500.0    0.116   0.116   0.233    1.000    115.68   231.36",
    "    1.77  0.26    250.0   500.0    0.162   0.162   0.325    1.000    161.30   322.61",
    "    2.27  0.33    250.0   500.0    0.208   0.208   0.417    1.000    206.93   413.86",
    "    2.77  0.41    500.0     0.0    0.300   0.208   0.509    1.441    298.18   413.86",
    "    3.27  0.48    500.0     0.0    0.392   0.208   0.601    1.882    389.43   413.86",
    "    3.77  0.55    500.0     0.0    0.484   0.208   0.692    2.323    480.68   413.86",
    "    4.27  0.63    500.0     0.0    0.576   0.208   0.784    2.764    571.93   413.86",
    "    4.77  0.70    500.0     0.0    0.668   0.208   0.876    3.205    663.18   413.86",
    "    5.27  0.77    500.0     0.0    0.760   0.208   0.968    3.646    754.43   413.86",
    "    5.77  0.85    500.0     0.0    0.852   0.208   1.060    4.087    845.68   413.86",
    "    6.27  0.92    500.0     0.0    0.944   0.208   1.152    4.528    936.93   413.86",
    "    6.77  1.00    500.0     0.0    1.035   0.208   1.244    4.969   1028.18   413.86",
};
// The strings include the padding and the unit, so a shifted column fails the match as well as a
// wrong number. The last two follow from the totals: 413.86 / 189.71 = 2.18 and (413.86 - 316.39)
// / 189.71 = 0.51.
const Lines SUMMARY_LINES = {
    "   MOBILITY OF DISPLACING FLUID ........    0.4562  1/CP    ",
    "   MOBILITY OF DISPLACED  FLUID ........    0.2680  1/CP    ",
    "   MOBILITY RATIO OF THE FLOOD .........    1.7020  CP/CP   ",
    "   AREAL SWEEP AT BREAKTHROUGH .........    0.6213  FRACTION",
    "   ORIGINAL OIL IN PLACE ...............     827.5  M.STB   ",
    "   INITIAL OIL IN PLACE AT THE          ",
    "   START OF CO2 FLOOD ..................     568.9  M.STB   ",
    "   TOTAL OIL PRODUCTION ................     189.7  M.STB   ",
    "   OIL RECOVERY - ORIGINAL OIP .........    0.2293  FRACTION",
    "   OIL RECOVERY - INITIAL OIP .. .......    0.3335  FRACTION",
    "   TOTAL CO2 INJECTED ..................     413.9  MMSCF   ",
    "   TOTAL CO2 PRODUCED ..................     316.4  MMSCF   ",
    "   GROSS CO2/OIL RATIO .................      2.18  MCF/STB ",
    "   NET  CO2/OIL RATIO ..................      0.51  MCF/STB ",
};

// Level 10 is used because it prints the iteration summary as well as the pages of level 4, so one
// run covers all four expected tables.
TEST_F(LayerRun, PagesMatchAnIndependentEvaluation) {
  const Lines lines = run(10);
  const int head = find_line(lines, "AREAL SWEEP ITERATION SUMMARY");
  ASSERT_EQ(head, 1);
  // The iterators below would run past the end of a shorter report, so the size has to be settled
  // first.
  ASSERT_GE(lines.size(), 6 + ITERATION_LINES.size());
  EXPECT_EQ(Lines(lines.begin() + 6, lines.begin() + 6 + ITERATION_LINES.size()), ITERATION_LINES);
  for (const std::string& expected : SUMMARY_LINES) {
    EXPECT_EQ(count_lines(lines, expected), 1) << expected;
  }
  // This title is printed twice, first over the summary page and then over the table. Starting
  // after the net ratio, the last line of the oil block, finds the table.
  const int table =
      find_line(lines, "2D PATTERN PRODUCTION SUMMARY", find_line(lines, "NET  CO2") + 1);
  ASSERT_GT(table, 0);
  // The report is cut at the table because rows_after searches from the top and would stop at the
  // title of the summary page. The injection title is printed once, so the next check can take the
  // whole report.
  EXPECT_EQ(rows_after(Lines(lines.begin() + table, lines.end()), "2D PATTERN PRODUCTION"),
            PRODUCTION_ROWS);
  EXPECT_EQ(rows_after(lines, "2D PATTERN INJECTION SUMMARY"), INJECTION_ROWS);
}

TEST_F(LayerRun, NoCo2AtTheFirstPointPrintsAnUnboundedSweepVolume) {
  // TD1 of the first step lies before the path's first time, where C3BAR is
  // 0: TD2 is taken as 1E30 (too wide for its field), the sweep is full and
  // does not grow.
  f->paths.C3BAR(1) = 0;
  // With C3BAR(1) = 0 point 2 falls at time 0, so point 3 lies one step of 0.5 years in: 0.5 x 365
  // x 500 / 1241280 = 0.0735 pore volumes.
  const Lines lines = run(10);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[6].substr(0, 30), "       3       0.07 **********") << lines[6];
  const std::vector<double> v = numbers_of(lines[6]);
  // Nine numbers instead of ten, since the asterisks of TD2 do not read as a number. The fields
  // after it move down by one: TD1NEW is at 2, FSTL at 4 and EA at 8.
  ASSERT_EQ(v.size(), 9u) << lines[6];
  EXPECT_EQ(v[2], 0.0735);  // TD1NEW = TIMS / 1
  EXPECT_EQ(v[4], 0.0);     // FSTL
  EXPECT_EQ(v[8], 1.0);     // EA
}

// One set of totals and the ratios expected from it. Cumulatives and oil in place must be in the
// same unit for the recoveries to be fractions: 1000 / 4000 = 0.25. The net ratio is taken without
// its sign, so 3000 MCF in and 4000 out over 1000 STB give 1.0.
struct SummaryCase {
  double CUMOIL, CUMCIN, CUMCO2, OOIP, IOIP;  // STB, MCF, MCF, STB, STB
  double RECOOP, RECIOP, GROSS, NET;
  const char* note;
};

// Worked by hand from the summary's formulas.
const SummaryCase SUMMARY_CASES[] = {
    {1000, 3000, 1200, 4000, 2000, 0.25, 0.5, 3.0, 1.8, "CO2 kept in the layer"},
    {1000, 3000, 4000, 4000, 2000, 0.25, 0.5, 3.0, 1.0,
     "more CO2 out than in: the net ratio is a size"},
    {0, 3000, 1200, 4000, 2000, 0.0, 0.0, 0.0, 0.0, "no oil produced: the ratios are 0"},
    {1000, 3000, 1200, 0, 0, 0.0, 0.0, 3.0, 1.8, "no oil in place: the recoveries are 0"},
};

TEST(LayerSummaryTest, FormsTheRatiosAtTheLastPoint) {
  for (const SummaryCase& c : SUMMARY_CASES) {
    auto profil = std::make_unique<co2flood::PROFIL>();
    profil->CUMOIL(7) = c.CUMOIL;
    profil->CUMCIN(7) = c.CUMCIN;
    profil->CUMCO2(7) = c.CUMCO2;
    profil->CUMOIL(8) = 99;  // beyond the last point
    co2flood::PatternValues pv;
    pv.OOIP = c.OOIP;
    pv.IOIP = c.IOIP;
    // Point 7 is passed as the last one, so the totals must come from index 7 and not from the 99
    // stored at index 8.
    const co2flood::LayerSummary s = co2flood::form_layer_summary(*profil, 7, pv);
    EXPECT_EQ(s.NP, c.CUMOIL) << c.note;
    EXPECT_EQ(s.CI, c.CUMCIN) << c.note;
    EXPECT_EQ(s.CP, c.CUMCO2) << c.note;
    EXPECT_DOUBLE_EQ(s.RECOOP, c.RECOOP) << c.note;
    EXPECT_DOUBLE_EQ(s.RECIOP, c.RECIOP) << c.note;
    EXPECT_DOUBLE_EQ(s.GROSS, c.GROSS) << c.note;
    EXPECT_DOUBLE_EQ(s.NET, c.NET) << c.note;
  }
}

TEST_F(LayerRun, BelowLevel4NothingIsPrinted) {
  for (int IOUT : {0, 3}) {
    // A run alters the layer, for instance RS goes from 500 to 0.5 and the cumulatives end in
    // thousands, so each level needs a fresh Flood. The counter of report files is not reset by
    // SetUp, so the second run writes to a new name.
    SetUp();
    EXPECT_TRUE(run(IOUT).empty()) << "IOUT " << IOUT;
  }
}

TEST_F(LayerRun, Level4PrintsTheSingleLayerPages) {
  const Lines lines = run(4);
  ASSERT_FALSE(lines.empty());
  // A line starting with "1" opens a page; the tests below use it to find where one table ends and
  // the next page begins.
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(find_line(lines, "QUILLOMAR"), 3);
  EXPECT_EQ(find_line(lines, "AREAL SWEEP ITERATION SUMMARY"), -1);
  EXPECT_EQ(find_line(lines, "CALCULATIONS FOR LAYER"), -1);
  // Once over the summary page and once over the table of rows, whereas the injection title stands
  // only over its table.
  EXPECT_EQ(count_lines(lines, "2D PATTERN PRODUCTION SUMMARY"), 2);
  EXPECT_EQ(count_lines(lines, "2D PATTERN INJECTION SUMMARY"), 1);
  EXPECT_EQ(find_line(lines, "DIM. GRAVITY"), -1);

  // Each tolerance is half a unit of the last printed digit: 5e-5 for four decimals, 0.005 for two
  // and 0.05 for one. The page can therefore be compared with the unrounded values in memory.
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
  // Worked from the fixture in thousands of barrels: 0.8 x 1241.28 / 1.2 = 827.52 at the start,
  // and 0.55 x 1241.28 / 1.2 = 568.92 when the flood begins.
  EXPECT_NEAR(value_of(lines[find_line(lines, "ORIGINAL OIL IN PLACE")]), 827.52, 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "START OF CO2 FLOOD")]), 568.92, 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "TOTAL OIL PRODUCTION")]), q.CUMOIL(N), 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "OIL RECOVERY - ORIGINAL")]), q.CUMOIL(N) / 827.52,
              5e-5);
  EXPECT_NEAR(value_of(lines[find_line(lines, "TOTAL CO2 INJECTED")]), q.CUMCIN(N), 0.05);
  EXPECT_NEAR(value_of(lines[find_line(lines, "TOTAL CO2 PRODUCED")]), q.CUMCO2(N), 0.05);
  // Both totals are in thousands, so the factor cancels and the quotient is already in MCF/STB.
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
  const int head =
      find_line(lines, "2D PATTERN PRODUCTION SUMMARY", find_line(lines, "NET  CO2") + 1);
  ASSERT_GT(head, 0);
  // The page mark directly above the title shows that the table starts on a page of its own.
  EXPECT_EQ(lines[head - 1], "1");
  const int N = f->driver.NPROF;
  const auto& q = f->profil;
  const auto& p = f->ratprf;
  for (int I = 1; I <= N; ++I) {
    const std::vector<double> v = numbers_of(lines[head + 7 + I - 1]);
    // A count of 14 also shows that no field overflowed into asterisks or ran into its neighbour;
    // only then do the indices below name the right columns: 0 years, 2 oil rate, 6 cumulative
    // oil, 13 recovery of initial oil.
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
    // The column headed TIMS(I) holds the time in years, not the pore volumes that TIMS stands for
    // in the iteration.
    EXPECT_NEAR(v[4], f->profil.TIMEYR(I), 0.00005) << I;
    EXPECT_GE(v[5], 0.0);
    EXPECT_LE(v[5], 1.0);
    // Three fields rounded to four decimals can be off by 0.00015 together, which the tolerance of
    // 0.0003 covers.
    EXPECT_NEAR(v[6] + v[7] + v[8], 1.0, 0.0003) << "FOIL + FSOL + FWAT at " << I;
  }
  EXPECT_EQ(lines[6 + N - 2], "1");  // the banner page follows the last step
  EXPECT_EQ(count_lines(lines, "AREAL SWEEP ITERATION SUMMARY"), 1);
}

TEST_F(LayerRun, ThreeDimensionalPagesAddTheGravityLines) {
  const Lines two = run(4);
  // SetUp replaces the Flood and the whole of disp, so the changes for the 3D case have to come
  // after it. Everything else then equals the first run and the two reports can be compared line
  // by line.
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
  // Only the label changes with the method. The number is still the YK of 3.5 from the fixture; it
  // is not worked out again from the FACT set above.
  EXPECT_EQ(three[find_line(three, "KOVAL K-FACTOR")],
            "   KOVAL K-FACTOR (=H*E*FACT) ..........      3.50  YK      ");
  // The two extra lines are the gravity number and the gravity factor checked above.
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
  // The next check counts the lines after this index, so the net ratio line must have been found.
  ASSERT_GE(oil, 0);
  // The two tables' rows follow the oil block directly.
  EXPECT_EQ(static_cast<int>(lines.size()) - oil - 1, 2 * f->driver.NPROF);
}

TEST_F(LayerRun, LayersAfterTheFirstAreHeadedByTheirNumber) {
  f->resdat.LAYERS = 3;
  // The layer number is held in two blocks, and both are set so that they agree, as in a run over
  // several layers.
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
  // As in the other table tests, the search starts after the oil block to skip the title of the
  // summary page.
  const int head =
      find_line(lines, "2D PATTERN PRODUCTION SUMMARY", find_line(lines, "NET  CO2") + 1);
  const std::string& row1 = lines[head + 7];
  // The WOR of point 1 is 0.9999 x 500 / (0.0001 x 500 / 1.2) = 11999, printed as 0.12E+05. The
  // GOR is only 0.5 but takes the exponent form too, since the two ratios of a row change
  // together.
  EXPECT_NE(row1.find("  0.12E+05  0.50E+00   "), std::string::npos) << row1;
  EXPECT_GT(f->ratprf.WOR(1), 9999.99);
  // A later row with small ratios keeps the fixed form.
  const int N = f->driver.NPROF;
  // Guards the premise of the next check: a last row whose WOR were also above the limit would
  // rightly print in exponent form.
  ASSERT_LT(f->ratprf.WOR(N), 9999.99);
  EXPECT_EQ(lines[head + 7 + N - 1].find("E+"), std::string::npos);
}

}  // namespace
