// The page banner: a new page, the framed box, an empty line and the title.
#include "co2flood/banner.h"

#include <gtest/gtest.h>

#include "tests/co2flood/report_capture.h"

namespace {

// Captures what BANNER prints for one title card and checks its ten lines: page mark, seven-line
// box, empty line and title.
TEST(Banner, BoxAndTitle) {
  co2test::ReportCapture report;
  co2flood::BANNER(rt::Card("RUN TITLE"), report);
  auto lines = report.lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[3], "  *               QUILLOMAR                *");
  EXPECT_EQ(lines[4], "  *                 KARVO                  *");
  EXPECT_EQ(lines[5], "  *       (KARVO - RELEASE 4.1.0)          *");
  EXPECT_EQ(lines[6], "  *            (MAY, 1986)                 *");
  for (int i = 1; i <= 7; ++i) {
    // A shorter line ends the test here, before its column 43 is indexed; 44 is two blanks and a
    // box 42 wide.
    ASSERT_EQ(lines[i].size(), 44u) << i;
    EXPECT_EQ(lines[i][2], '*') << i;
    EXPECT_EQ(lines[i][43], '*') << i;
  }
  EXPECT_EQ(lines[1], "  " + std::string(42, '*'));
  EXPECT_EQ(lines[7], lines[1]);
  EXPECT_EQ(lines[8], "");
  // A leading blank, then the card at 80 columns: 9 characters and 71 blanks.
  EXPECT_EQ(lines[9], " RUN TITLE" + std::string(71, ' '));
}

}  // namespace
