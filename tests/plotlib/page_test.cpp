// Tests of the plot page: where the frames, labels, tick marks, titles and
// points of a plot data set land. Every expected place below is worked out
// by hand from the page rules, not read back from the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plotlib/prplot.h"
#include "tests/support/invariant.h"

namespace {

using plotlib::PlotPage;

// A plot data set as both programs hold one: 4 curves and the x row, 50
// points, 4 frames.
struct PlotSet {
  rt::Array2<float, 5, 50> P{"P"};
  rt::Array<rt::Text<35>, 4> XLAB{"XLAB"};
  rt::Array<rt::Text<35>, 4> YLAB{"YLAB"};
  rt::Array<std::int32_t, 4> MASK{"MASK"};
  rt::Array<char, 4> SYM{"SYM"};

  PlotSet() {
    for (int i = 1; i <= 4; ++i) {
      XLAB(i) = rt::Text<35>("TIME IN YEARS");
      MASK(i) = 1 << i;
    }
    for (int j = 1; j <= 50; ++j) P(5, j) = static_cast<float>(j);
  }

  // The page of NPT points in NFRAME frames.
  PlotPage draw(int NPT, int NFRAME = 4, int NCURV = 4) const {
    PlotPage page("PAGE");
    plotlib::draw_plot_page(page, 50, NPT, NFRAME, NCURV, 5, XLAB, YLAB, MASK, SYM, P.view());
    return page;
  }
};

// A row of 132 blanks with the given texts placed at their first columns.
std::string make_row(const std::vector<std::pair<int, std::string>>& texts) {
  std::string row(132, ' ');
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return row;
}

// The top or bottom edge of a quarter frame whose x scale is 2: corners
// and tick marks every 6 columns.
std::string quarter_edge() {
  std::string edge = "+";
  for (int k = 0; k < 9; ++k) edge += "-----+";
  return edge + "+";
}

// The text written downwards in column from row first.
std::string column_text(const PlotPage& page, int column, int first, int count) {
  std::string text;
  for (int row = first; row < first + count; ++row) text += page(column, row);
  return text;
}

// NPT 20 in four frames: curve 1 rises 1..20, curve 2 is 0, curve 3 has no
// values, curve 4 is 0.3 throughout.
class TwentyYears : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int j = 1; j <= 50; ++j) {
      set.P(1, j) = static_cast<float>(j);
      set.P(2, j) = 0.0f;
      set.P(3, j) = -1.0f;
      set.P(4, j) = 0.3f;
    }
    set.YLAB(1) = rt::Text<35>("PATTERN OIL PROD. IN MBBL PER YR");
    set.YLAB(2) = rt::Text<35>("Y2");
    set.YLAB(3) = rt::Text<35>("Y THREE");
    set.SYM(1) = 'O';
    set.SYM(2) = 'W';
    set.SYM(3) = 'X';
    set.SYM(4) = '*';
    page = set.draw(20);
  }
  PlotSet set;
  PlotPage page{"PAGE"};
};

TEST_F(TwentyYears, UpperFramesEdgesAndYLabels) {
  // Frame 1: 1 row per unit (ymax 20), labels 0..34 in columns 2..9.
  // Frame 2: all zeros, 0.2 rows per unit, labels 0..170 in columns 68..75.
  EXPECT_EQ(plotlib::page_row(page, 3),
            make_row({{8, "34"}, {10, quarter_edge()}, {73, "170"}, {76, quarter_edge()}}));
  std::string bottom = make_row({{9, "0"}, {10, quarter_edge()}, {75, "0"}, {76, quarter_edge()}});
  for (int column = 78; column <= 116; column += 2) bottom[column - 1] = 'W';  // zeros on the edge
  EXPECT_EQ(plotlib::page_row(page, 37), bottom);
  // Row 27 is 10 rows above the bottom: labels 10 and 50; the point of
  // year 10 of curve 1 is at column 10 + 2 x 10; the y title's 24th
  // character is in column 1.
  EXPECT_EQ(plotlib::page_row(page, 27),
            make_row({{1, "B"}, {8, "10"}, {10, "+"}, {30, "O"}, {65, "+"}, {74, "50"}, {76, "+"}, {131, "+"}}));
  // Odd rows hold no label and "|" at the frame sides.
  EXPECT_EQ(plotlib::page_row(page, 4), make_row({{1, "P"}, {10, "|"}, {65, "|"}, {76, "|"}, {131, "|"}}));
}

TEST_F(TwentyYears, XLabelsAndTitles) {
  // Labels 0, 3, ... 27 at columns XOFF + 2j; two-digit labels end there.
  EXPECT_EQ(plotlib::page_row(page, 38),
            make_row({{10, "0"}, {16, "3"}, {22, "6"}, {28, "9"}, {33, "12"}, {39, "15"}, {45, "18"},
                      {51, "21"}, {57, "24"}, {63, "27"},
                      {76, "0"}, {82, "3"}, {88, "6"}, {94, "9"}, {99, "12"}, {105, "15"}, {111, "18"},
                      {117, "21"}, {123, "24"}, {129, "27"}}));
  EXPECT_EQ(plotlib::page_row(page, 76), plotlib::page_row(page, 38));
  // "TIME IN YEARS" (13) starts at XOFF + (55 - 13) / 2.
  std::string titles = make_row({{31, "TIME IN YEARS"}, {97, "TIME IN YEARS"}});
  EXPECT_EQ(plotlib::page_row(page, 39), titles);
  EXPECT_EQ(plotlib::page_row(page, 77), titles);
  // Y titles downwards in column XOFF - 9, centred on the 35 rows.
  EXPECT_EQ(column_text(page, 1, 3, 35), " PATTERN OIL PROD. IN MBBL PER YR  ");
  EXPECT_EQ(column_text(page, 67, 19, 2), "Y2");
  EXPECT_EQ(page(67, 18), ' ');
  EXPECT_EQ(page(67, 21), ' ');
  EXPECT_EQ(column_text(page, 1, 55, 7), "Y THREE");
  EXPECT_EQ(page(1, 54), ' ');
  EXPECT_EQ(page(1, 62), ' ');
  EXPECT_EQ(column_text(page, 67, 41, 35), std::string(35, ' '));
}

TEST_F(TwentyYears, PointsOfTheCurves) {
  // Curve 1: year I at column 10 + 2I, row 37 - I.
  for (int year = 1; year <= 20; ++year) EXPECT_EQ(page(10 + 2 * year, 37 - year), 'O') << year;
  for (int row = 1; row <= 77; ++row) {
    for (int column = 1; column <= 132; ++column) {
      EXPECT_NE(page(column, row), 'X') << "curve 3 has no values: " << column << "," << row;
    }
  }
  // Curve 4: 0.3 at 100 rows per unit, 30 rows above the bottom edge 75.
  for (int year = 1; year <= 20; ++year) EXPECT_EQ(page(76 + 2 * year, 45), '*') << year;
  EXPECT_EQ(page(76 + 2 * 21, 45), ' ');
  // Frame 4's labels have two decimals; frame 3 (no values) counts as empty.
  EXPECT_EQ(plotlib::page_row(page, 41).substr(0, 76),
            make_row({{7, "170"}, {10, quarter_edge()}, {72, "0.34"}, {76, "+"}}).substr(0, 76));
  EXPECT_EQ(plotlib::page_row(page, 59).substr(66, 10), "     0.16+");
  std::string frame3_bottom = make_row({{9, "0"}, {10, quarter_edge()}});
  EXPECT_EQ(plotlib::page_row(page, 75).substr(0, 66), frame3_bottom.substr(0, 66));
}

TEST_F(TwentyYears, BlankRowsAndWidth) {
  std::string blank(132, ' ');
  EXPECT_EQ(plotlib::page_row(page, 1), blank);
  EXPECT_EQ(plotlib::page_row(page, 2), blank);
  EXPECT_EQ(plotlib::page_row(page, 40), blank);
  for (int row = 1; row <= 77; ++row) EXPECT_EQ(plotlib::page_row(page, row).size(), 132u) << row;
}

TEST(Page, FiftyYearsInAQuarter) {
  // x scale 1, label interval 4: labels 0, 4, ... 52; the last point lies 5
  // columns left of the right edge. ymax 50 gives 0.5 rows per unit.
  PlotSet set;
  for (int j = 1; j <= 50; ++j) set.P(1, j) = static_cast<float>(j);
  set.MASK(2) = set.MASK(3) = set.MASK(4) = 0;
  set.SYM(1) = 'O';
  PlotPage page = set.draw(50);
  std::string labels = plotlib::page_row(page, 38);
  EXPECT_EQ(labels.substr(9, 5), "0   4");
  EXPECT_EQ(labels.substr(17, 1), "8");
  EXPECT_EQ(labels.substr(20, 2), "12");
  EXPECT_EQ(labels.substr(56, 2), "48");
  EXPECT_EQ(labels.substr(60, 2), "52");
  EXPECT_EQ(labels.substr(62), std::string(70, ' '));
  EXPECT_EQ(page(60, 12), 'O');  // year 50: 25 rows up
  EXPECT_EQ(page(65, 12), '|');  // the right edge, 5 columns on
  EXPECT_EQ(page(11, 36), 'O');  // year 1: 0.5 rows rounds to 1
  EXPECT_EQ(page(13, 35), 'O');  // year 3: 1.5 rows rounds to 2
  EXPECT_EQ(page(62, 3), '+');   // tick of label 52
  EXPECT_EQ(page(63, 3), '-');
  // Labels every second row count 2 units a row: 68 at the top.
  EXPECT_EQ(plotlib::page_row(page, 3).substr(0, 9), "       68");
  // Frames 2 to 4 are left out: nothing right of column 66 or below row 40.
  for (int row = 1; row <= 77; ++row) {
    std::string text = plotlib::page_row(page, row);
    EXPECT_EQ(text.substr(66), std::string(66, ' ')) << row;
    if (row >= 40) {
      EXPECT_EQ(text, std::string(132, ' ')) << row;
    }
  }
}

TEST(Page, EqualMaximaTheLaterCurveShows) {
  // Curves 1 and 2 share frame 1 and both peak at 20; curve 2 matches
  // curve 1 in the odd years and in year 20, and is 0 otherwise.
  PlotSet set;
  for (int j = 1; j <= 20; ++j) {
    set.P(1, j) = static_cast<float>(j);
    set.P(2, j) = (j % 2 == 1 || j == 20) ? static_cast<float>(j) : 0.0f;
  }
  set.MASK(1) = 2 | 4;
  set.MASK(2) = set.MASK(3) = set.MASK(4) = 0;
  set.SYM(1) = '1';
  set.SYM(2) = '2';
  PlotPage page = set.draw(20);
  for (int year = 1; year <= 20; ++year) {
    bool shared = year % 2 == 1 || year == 20;
    EXPECT_EQ(page(10 + 2 * year, 37 - year), shared ? '2' : '1') << year;
    if (!shared) {
      EXPECT_EQ(page(10 + 2 * year, 37), '2') << year;
    }
  }
}

TEST(Page, TheLargestMaximumOfTheFrameSetsTheScale) {
  // Frame 1 shows curve 1 (peak 10) and curve 2 (peak 20): curve 2 sets 1
  // row per unit, so the top label is 34 and both curves stay inside.
  // Curve 3 (peak 1000) is not in the frame and plays no part.
  PlotSet set;
  for (int j = 1; j <= 20; ++j) {
    set.P(1, j) = static_cast<float>(j) / 2.0f;
    set.P(2, j) = static_cast<float>(j);
    set.P(3, j) = 50.0f * static_cast<float>(j);
  }
  set.MASK(1) = 2 | 4;
  set.MASK(2) = set.MASK(3) = set.MASK(4) = 0;
  set.SYM(1) = 'A';
  set.SYM(2) = 'B';
  PlotPage page = set.draw(20);
  EXPECT_EQ(plotlib::page_row(page, 3).substr(0, 9), "       34");
  EXPECT_EQ(page(50, 17), 'B');  // year 20, 20 rows up
  EXPECT_EQ(page(50, 27), 'A');  // year 20, 10 rows up
  EXPECT_EQ(page(30, 32), 'A');  // year 10, 5 rows up
  EXPECT_EQ(page(30, 27), 'B');  // year 10, 10 rows up
}

TEST(Page, FrameLayoutsOfOneAndTwoFrames) {
  PlotSet set;
  for (int j = 1; j <= 20; ++j) set.P(1, j) = set.P(2, j) = static_cast<float>(j);
  set.SYM(1) = 'A';
  set.SYM(2) = 'B';
  // Two frames, 110 columns wide, one above the other.
  PlotPage two = set.draw(20, 2);
  for (auto [column, row] : {std::pair{10, 3}, {120, 3}, {10, 37}, {120, 37}, {10, 41}, {120, 41}, {10, 75}, {120, 75}})
    EXPECT_EQ(two(column, row), '+') << column << "," << row;
  EXPECT_EQ(two(121, 3), ' ');
  // x scale 5 on 110 columns: year I at column 10 + 5I.
  EXPECT_EQ(two(110, 17), 'A');
  EXPECT_EQ(two(110, 55), 'B');
  // One frame: the lower half only.
  PlotPage one = set.draw(20, 1);
  EXPECT_EQ(plotlib::page_row(one, 3), std::string(132, ' '));
  EXPECT_EQ(one(10, 41), '+');
  EXPECT_EQ(one(120, 75), '+');
  EXPECT_EQ(one(110, 55), 'A');
}

// The frames that the page draws without y labels or points.
class WithoutYAxis : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int j = 1; j <= 50; ++j) set.P(1, j) = static_cast<float>(j);
    set.MASK(2) = set.MASK(3) = set.MASK(4) = 0;
    set.YLAB(1) = rt::Text<35>("OIL");
    set.SYM(1) = 'O';
  }
  // Frame 1 keeps its border, titles, x labels and ticks; columns 2 to 9
  // (the y labels) and the inside of the frame stay blank.
  void expect_bare_frame(const PlotPage& page, bool x_axis) {
    EXPECT_EQ(page(10, 3), '+');
    EXPECT_EQ(page(65, 37), '+');
    EXPECT_EQ(page(16, 3), x_axis ? '+' : '-');
    EXPECT_EQ(page(16, 38), x_axis ? '3' : ' ');
    EXPECT_EQ(plotlib::page_row(page, 38).substr(0, 10), x_axis ? "         0" : "          ");
    EXPECT_EQ(plotlib::page_row(page, 39).substr(30, 13), "TIME IN YEARS");
    EXPECT_EQ(column_text(page, 1, 19, 3), "OIL");
    for (int row = 3; row <= 37; ++row) {
      std::string text = plotlib::page_row(page, row);
      EXPECT_EQ(text.substr(1, 8), std::string(8, ' ')) << row;
      EXPECT_EQ(text.substr(10, 54).find('O'), std::string::npos) << row;
    }
  }
  PlotSet set;
};

TEST_F(WithoutYAxis, MaskWithoutACurve) {
  set.MASK(1) = 1 | (1 << 10);  // bits 0 and 10: no curve 1 to 4
  expect_bare_frame(set.draw(20), true);
}

TEST_F(WithoutYAxis, NoYScaleFits) {
  set.P(1, 5) = INFINITY;
  expect_bare_frame(set.draw(20), true);
}

TEST_F(WithoutYAxis, LabelStepBeyond32Bits) {
  set.P(1, 5) = 1e20f;
  expect_bare_frame(set.draw(20), true);
}

TEST_F(WithoutYAxis, NoXScaleFits) {
  for (int j = 1; j <= 50; ++j) set.P(5, j) = 3.0f * static_cast<float>(j);  // last x 60 > 55
  expect_bare_frame(set.draw(20), false);
}

TEST(Page, MissingValuesAreNotPlotted) {
  PlotSet set;
  for (int j = 1; j <= 20; ++j) set.P(1, j) = static_cast<float>(j);
  set.P(1, 5) = NAN;
  set.P(1, 6) = -0.5f;
  set.MASK(2) = set.MASK(3) = set.MASK(4) = 0;
  set.SYM(1) = 'O';
  PlotPage page = set.draw(20);
  EXPECT_EQ(page(10 + 2 * 4, 33), 'O');
  EXPECT_EQ(page(10 + 2 * 5, 32), ' ');
  EXPECT_EQ(page(10 + 2 * 6, 31), ' ');
  EXPECT_EQ(page(10 + 2 * 6, 37), '+');  // the tick mark of label 6 stays
  EXPECT_EQ(plotlib::page_row(page, 3).substr(0, 9), "       34");  // the scale of ymax 20
}

TEST(Page, PointsOffThePageAreDropped) {
  // x values that break the callers' limits (one far left, one far right
  // of the frame) must not write outside the page.
  PlotSet set;
  for (int j = 1; j <= 20; ++j) set.P(1, j) = 1.0f;
  set.P(5, 1) = -30.0f;
  set.P(5, 2) = 19.9f;
  set.P(5, 3) = 1e9f;
  set.MASK(2) = set.MASK(3) = set.MASK(4) = 0;
  set.SYM(1) = 'O';
  PlotPage page = set.draw(20);
  EXPECT_EQ(page(10 + 2 * 4, 17), 'O');
}

TEST(PageDeathTest, ThreeFramesAreRefused) {
  PlotSet set;
  EXPECT_DEATH(set.draw(20, 3), eortest::broken_invariant("PRPLOT's NFRAME of 1, 2 or 4", "NFRAME = 3"));
  EXPECT_DEATH(set.draw(51, 4), eortest::broken_invariant("PRPLOT's NPT within 1..MAXPT", "NPT = 51, MAXPT = 50"));
  EXPECT_DEATH(set.draw(20, 4, 10),
               eortest::broken_invariant("PRPLOT's NCURV within 1..MAX_CURVES", "NCURV = 10, MAX_CURVES = 9"));
  // Six rows of 50 points in a data set of five.
  PlotPage page("PAGE");
  EXPECT_DEATH(plotlib::draw_plot_page(page, 50, 20, 4, 4, 6, set.XLAB, set.YLAB, set.MASK, set.SYM, set.P.view()),
               eortest::broken_invariant("PRPLOT's NROW rows of MAXPT points within P",
                                         "NROW = 6, MAXPT = 50, P = 250"));
}

}  // namespace
