// insitu's plot driver on made-up yearly volumes: the points it plots in a
// frame (years without a value left out), the life it plots over and the
// limits of the plot data set.
#include "insitu/pltdrv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/insitu/plot_pages.h"
#include "tests/insitu/report_lines.h"

namespace {

using insitu::ECOPAR;
using insitu_test::count_in_frame;
using insitu_test::FRAME_X;
using insitu_test::FRAME_Y;

// The pages PLTDRV wrote for eco, 79 records each.
std::vector<std::vector<std::string>> draw(const ECOPAR& eco) {
  insitu_test::ReportUnit plot;
  insitu::CASCTL ctl;
  ctl.IPLT = plot.IPRNT;
  insitu::PLTDRV(50, plot.units, ctl, eco);
  const std::vector<std::string> lines = plot.lines();
  EXPECT_EQ(lines.size() % 79, 0u);
  return insitu_test::pages_of(lines);
}

TEST(PlotDriver, YearsWithoutAValueAreNotPlotted) {
  // Ten years: the project produces no oil and no water in year 4, the
  // pattern only 0.04 MBBL of oil in year 9 and nothing after it.
  ECOPAR e;
  e.NLIFE = 10;
  for (int I = 1; I <= 10; ++I) {
    e.POIL(I) = I < 9 ? 10.0f : I == 9 ? 0.04f : 0.0f;
    e.PWAT(I) = 5;
    e.JOIL(I) = I == 4 ? 0.0f : 20000.0f;
    e.JWAT(I) = I == 4 ? 0.0f : 8000.0f;
    e.PAIR(I) = 100;
    e.JAIR(I) = 400000;
  }
  const auto pages = draw(e);
  ASSERT_EQ(pages.size(), 3u);
  // Page 1: every year of every rate, zeros included.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(count_in_frame(pages[0], k, k % 2 == 0 ? 'O' : 'W'), 10) << k;
  // Page 2: the cumulatives leave out the year without production, the
  // pattern ratio the years below 0.05 MBBL of oil, the project ratio year 4.
  EXPECT_EQ(count_in_frame(pages[1], 0, 'O'), 9);
  EXPECT_EQ(count_in_frame(pages[1], 1, 'W'), 9);
  EXPECT_EQ(count_in_frame(pages[1], 2, '*'), 8);
  EXPECT_EQ(count_in_frame(pages[1], 3, '*'), 9);
  // Page 3: no water injected, its points on the bottom edge.
  EXPECT_EQ(count_in_frame(pages[2], 0, 'A'), 10);
  EXPECT_EQ(count_in_frame(pages[2], 1, 'W'), 10);
  EXPECT_EQ(pages[2][FRAME_Y[1] + 34].substr(FRAME_X[1] - 1, 56).find_first_not_of("-+W"), std::string::npos);
}

TEST(PlotDriver, TheCumulativeStartsAgainAfterAYearWithoutProduction) {
  // 1000 MBBL a year with year 3 dry: 1000, 2000, -, 1000, 2000. Rows per
  // unit 0.01: 1000 MBBL ten rows above the bottom edge, 2000 twenty.
  ECOPAR e;
  e.NLIFE = 5;
  for (int I = 1; I <= 5; ++I) e.JOIL(I) = I == 3 ? 0.0f : 1e6f;
  const auto pages = draw(e);
  ASSERT_EQ(pages.size(), 3u);
  const int bottom = FRAME_Y[0] + 34;
  std::vector<int> heights;  // rows above the bottom edge of each 'O', by column
  for (int column = FRAME_X[0]; column <= FRAME_X[0] + 55; ++column)
    for (int row = FRAME_Y[0]; row <= bottom; ++row)
      if (pages[1][row].at(column - 1) == 'O') heights.push_back(bottom - row);
  EXPECT_EQ(heights, (std::vector<int>{10, 20, 10, 20}));
}

// Frame k (0..3) of page with its y labels and x labels, without its titles.
std::vector<std::string> frame_of(const std::vector<std::string>& page, int k) {
  std::vector<std::string> rows;
  for (int row = FRAME_Y[k]; row <= FRAME_Y[k] + 35; ++row) rows.push_back(page[row].substr(FRAME_X[k] - 9, 64));
  return rows;
}

TEST(PlotDriver, ProjectSeriesInBarrelsPlotInThousandsAsThePatternSeries) {
  // The project volumes are 1000 times the pattern's (bbl and MCF against
  // MBBL and MMSCF), so each project frame is drawn as the pattern frame
  // above it. The water injected differs from the water produced; in year 8
  // the pattern oil is 0.05 MBBL, just enough for a water-oil ratio.
  ECOPAR e;
  e.NLIFE = 8;
  for (int I = 1; I <= 8; ++I) {
    e.POIL(I) = I < 8 ? 2.0f + I : 0.05f;
    e.PWAT(I) = 1 + 0.5f * I;
    e.PAIR(I) = 50.0f + 5 * I;
    e.PWINJ(I) = 0.5f + I;
    e.JOIL(I) = 1000 * e.POIL(I);
    e.JWAT(I) = 1000 * e.PWAT(I);
    e.JAIR(I) = 1000 * e.PAIR(I);
    e.JWINJ(I) = 1000 * e.PWINJ(I);
  }
  const auto pages = draw(e);
  ASSERT_EQ(pages.size(), 3u);
  for (int page : {0, 2}) {
    EXPECT_EQ(frame_of(pages[page], 0), frame_of(pages[page], 2)) << "page " << page + 1;
    EXPECT_EQ(frame_of(pages[page], 1), frame_of(pages[page], 3)) << "page " << page + 1;
  }
  EXPECT_EQ(frame_of(pages[1], 2), frame_of(pages[1], 3));
  EXPECT_EQ(count_in_frame(pages[1], 2, '*'), 8);
  // The water injected is not the water produced.
  EXPECT_NE(frame_of(pages[2], 1), frame_of(pages[0], 1));
}

TEST(PlotDriver, PlotsTheLifeButNotMoreThanFiftyYears) {
  ECOPAR e;
  for (int I = 1; I <= 50; ++I) e.JAIR(I) = 1000;
  e.NLIFE = 60;
  auto pages = draw(e);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(count_in_frame(pages[2], 2, 'A'), 50);
  e.NLIFE = 7;
  pages = draw(e);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(count_in_frame(pages[2], 2, 'A'), 7);
  // Without a year to plot, nothing is drawn.
  e.NLIFE = 0;
  EXPECT_TRUE(draw(e).empty());
}

}  // namespace
