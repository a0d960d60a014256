// Tests of the records PRPLOT writes to its unit: the title, 77 page lines
// of 132 characters and the form-feed line, page after page.
#include "plotlib/prplot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"

namespace {

TEST(Prplot, WritesSeventyNineRecordsAPage) {
  eortest::TempDir dir;
  rt::Array2<float, 5, 50> P("P");
  rt::Array<rt::Text<35>, 4> XLAB("XLAB");
  rt::Array<rt::Text<35>, 4> YLAB("YLAB");
  rt::Array<std::int32_t, 4> MASK("MASK");
  rt::Array<char, 4> SYM("SYM");
  for (int i = 1; i <= 4; ++i) {
    XLAB(i) = rt::Text<35>("TIME IN YEARS");
    MASK(i) = 1 << i;
    SYM(i) = 'O';
  }
  for (int j = 1; j <= 50; ++j) {
    P(1, j) = static_cast<float>(j);
    P(5, j) = static_cast<float>(j);
  }
  rt::Card title("CASE ONE TITLE");
  rt::Card second("CASE TWO");
  {
    rt::Units units("prplot_test");
    units.open_new(15, dir.file("plot.out"));
    plotlib::PRPLOT(units, 50, 15, 20, 4, 4, 5, XLAB, YLAB, MASK, title, SYM, std::as_const(P).view());
    plotlib::PRPLOT(units, 50, 15, 20, 4, 4, 5, XLAB, YLAB, MASK, second, SYM, std::as_const(P).view());
    units.close(15);
  }
  std::vector<std::string> lines = eortest::split_lines(dir.read("plot.out"));
  ASSERT_EQ(lines.size(), 2u * 79);
  for (int page = 0; page < 2; ++page) {
    const std::string* first = &lines[79 * page];
    EXPECT_EQ(first[0], (page == 0 ? title : second).str()) << "the title in (20A4), 80 characters";
    for (int row = 1; row <= 77; ++row) EXPECT_EQ(first[row].size(), 132u) << page << " " << row;
    EXPECT_EQ(first[78], "\f   ");
  }
  // Page line 3 (record 4) is the top edge of the upper frames.
  EXPECT_EQ(lines[3].substr(9, 7), "+-----+");
  EXPECT_EQ(lines[1], std::string(132, ' '));
  EXPECT_EQ(lines[17].substr(49, 1), "O") << "year 20 of curve 1: column 50, row 17";
}

}  // namespace
