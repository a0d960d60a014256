// insitu's rate of return and investment efficiency with its iteration
// table: the rates are the roots of the discounted sums worked out by hand
// (-10 + 6/X + 6/X^2 = 0 gives X = (6 + sqrt 276) / 20 = 1.13066), the
// efficiencies the flows discounted at 10 % with mid-year exponents, and -1
// where a losing project has no rate.
#include "insitu/econ/dcfror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/insitu/report_lines.h"

namespace {

using insitu::Years;

struct Flows {
  std::vector<float> ATCF;
  float XTANG1 = 0;  // year-1 tangible capital, MM$
  float INFL = 0;
  std::int32_t IOUT2 = 2;
};

struct Result {
  float ROR = 0;
  float EFF = 0;
  std::vector<std::string> lines;  // what DCFROR printed
};

Result run(const Flows& f) {
  insitu_test::ReportUnit report;
  insitu::MEANYR mean;
  mean.XTANG(1) = f.XTANG1;
  Years ATCF{"ATCF"}, unread{"unread"};
  const auto N = static_cast<std::int32_t>(f.ATCF.size());
  for (std::int32_t k = 1; k <= N; ++k) ATCF(k) = f.ATCF[k - 1];
  Result r;
  insitu::DCFROR(N, f.IOUT2, 0, 0, unread, ATCF, 0, 5, 0.34f, f.INFL, 0.1f, r.EFF, 0, 0, unread, r.ROR, mean, report);
  r.lines = report.lines();
  // The flows are left as they were.
  for (std::int32_t k = 1; k <= N; ++k) EXPECT_EQ(ATCF(k), f.ATCF[k - 1]) << k;
  return r;
}

const std::vector<std::string> HEADING = {
    "0",
    "",
    "  DCFROR ITERATION",
    "  ----------------",
    "               OLD     DCFAT       NEW",
    "      ITR     RATE      $MM       RATE      DCFATP",
    "      ---     ----     -----      ----      ------",
};

TEST(InsituRateOfReturn, CasesWorkedOutByHand) {
  struct Case {
    const char* note;
    Flows flows;
    double ROR;        // percent, within 0.005 (the printed F10.2)
    double EFF;        // within 0.0005 (the printed F10.3)
    bool heading;      // the iteration table's heading prints
    std::size_t rows;  // the steps that did not converge
  };
  const Case cases[] = {
      {"the usual project, year-1 capital", {{-10, 6, 6}, 10}, 13.07, 0.993, true, 2},
      {"no capital: the loss of year 1 is at risk", {{-10, 6, 6}}, 13.07, 1.041, true, 2},
      {"inflation: X = 1.05 (1 + r)", {{-10, 6, 6}, 10, 0.05f}, 7.68, 0.993, true, 2},
      {"a gain then a loss converges", {{5, -10}}, 99.73, 1000, true, 4},
      {"two sign changes converge", {{-1, 5, -5}}, 37.88, 4.545, true, 3},
      {"all flows 0", {{0, 0, 0}}, 0, 0, false, 0},
      {"no sign change, last year positive", {{1, 2, 3}, 1}, 1000, 6.004, false, 0},
      {"no sign change, only losses", {{-1, -2}}, 0, 0, false, 0},
      {"a loss never made up", {{-10, 5}}, -1, 0.455, true, 0},
      {"a late loss never made up", {{0, -5, .5f, .5f, .5f, .5f}}, -1, 1000, true, 0},
      {"a loss never made up, after inflation", {{-10, 5}, 0, 0.05f}, -1, 0.455, true, 0},
      {"a step below 1.0 is held there, and no rate is found", {{3, -10, 6}}, -1, 1000, true, 20},
      {"no table at IOUT2 1", {{-10, 6, 6}, 10, 0, 1}, 13.07, 0.993, false, 0},
  };
  for (const Case& c : cases) {
    const Result r = run(c.flows);
    EXPECT_NEAR(r.ROR, c.ROR, 0.005) << c.note;
    EXPECT_NEAR(r.EFF, c.EFF, 0.0005) << c.note;
    const std::size_t heading = c.heading ? HEADING.size() : 0;
    ASSERT_EQ(r.lines.size(), heading + c.rows) << c.note;
    for (std::size_t k = 0; k < heading; ++k) EXPECT_EQ(r.lines[k], HEADING[k]) << c.note;
  }
}

TEST(InsituRateOfReturn, TheRowsShowTheFactorsAndTheSlope) {
  // V = -10 + 6/1.1 + 6/1.21 = 0.413; DV = -(-10 + (12 + 18/1.1)/1.1)/1.1.
  const Result r = run({{-10, 6, 6}, 10});
  ASSERT_EQ(r.lines.size(), HEADING.size() + 2);
  EXPECT_EQ(r.lines[HEADING.size()], "       1    1.1000      0.41    1.1288     -14.350");
  EXPECT_EQ(r.lines[HEADING.size() + 1], "       2    1.1288      0.02    1.1307     -13.074");
  // 3 - 10/X + 6/X^2 with its roots at 0.785 and 2.549: the second step
  // overshoots below 1.0 and the factor is raised to 1.0, where it stays.
  const Result held = run({{3, -10, 6}});
  ASSERT_EQ(held.lines.size(), HEADING.size() + 20);
  EXPECT_EQ(held.lines[HEADING.size() + 1], "       2    5.1730      1.29    1.0000       0.037");
  EXPECT_EQ(held.lines[HEADING.size() + 19], "      20    1.0000     -1.00    1.0000      -1.000");
}

}  // namespace
