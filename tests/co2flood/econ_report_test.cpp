// The economic report of a case as an engineer checks it: its pages in
// order, and the printed values holding together: net sales are gross less
// royalty, the after-tax cash flow is made of its terms, the cumulative
// rows are running sums, the present-value table ends on the mean
// discounted cash flow, and the after-tax flows discounted at the printed
// rate of return sum to 0; and the case's records in CO2.XFR, which co2plot
// draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"
#include "tests/co2flood/xfr_records.h"
#include "tests/support/run_program.h"

namespace {

using co2test::count_starting;
using co2test::DeckRun;
using co2test::field;
using co2test::find_starting;

// Thirty project years of the Canyon Reef pattern with a loan, state tax
// and investment tax credit, discounted at the end of each year; its life
// ends after 23 years, when the cumulative after-tax cash flow peaks.
const char* const DECK = "co2flood/econ_cash_flow.dat";
constexpr int NYEARS = 30;
constexpr double ROUNDING = 0.005;  // half a unit of the F9.2 and F10.2 fields

// The values of the yearly row label (37 characters) over all blocks.
std::vector<double> yearly(const std::vector<std::string>& report, const std::string& label) {
  std::vector<double> values;
  for (int at = find_starting(report, "  " + label); at >= 0;
       at = find_starting(report, "  " + label, at + 1)) {
    for (std::size_t k = 0; 39 + 9 * k < report[at].size(); ++k) {
      values.push_back(field(report[at], 39 + 9 * k, 9));
    }
  }
  return values;
}

// The value after the 40-character label of a summary or results line.
double result(const std::vector<std::string>& report, const std::string& label) {
  const int at = find_starting(report, "     " + label);
  if (at < 0) {
    ADD_FAILURE() << "no line " << label;
    return std::nan("");
  }
  return field(report[at], 45, 12);
}

// The rows of the present-value table, each its nine numbers.
std::vector<std::vector<double>> present_value_rows(const std::vector<std::string>& report) {
  const int head = find_starting(report, "       YEAR     FACTOR    ANNUAL");
  std::vector<std::vector<double>> rows;
  if (head < 0) return rows;
  for (int i = head + 2; i < static_cast<int>(report.size()) && report[i][0] == ' '; ++i) {
    std::vector<double> row = {field(report[i], 2, 2), field(report[i], 4, 8)};
    for (int k = 0; k < 7; ++k) row.push_back(field(report[i], 12 + 10 * k, 10));
    rows.push_back(row);
  }
  return rows;
}

// The deck runs once, in a directory of its own that keeps CO2.XFR and the
// plot file p.plt.
class CashFlowReport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new eortest::TempDir;
    run_ = new DeckRun(co2test::run_co2flood(*dir_, eortest::read_deck(DECK), "p.plt\n"));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete dir_;
  }
  const std::vector<std::string>& report() const { return run_->report; }
  std::vector<double> row(const std::string& label) const {
    std::vector<double> v = yearly(report(), label);
    EXPECT_EQ(v.size(), static_cast<std::size_t>(NYEARS)) << label;
    v.resize(NYEARS);
    return v;
  }
  static eortest::TempDir* dir_;
  static DeckRun* run_;
};

eortest::TempDir* CashFlowReport::dir_ = nullptr;
DeckRun* CashFlowReport::run_ = nullptr;

TEST_F(CashFlowReport, PrintsItsPagesInOrder) {
  ASSERT_EQ(run_->result.exit_code, 0) << run_->result.err;
  const auto& r = report();
  const int means = find_starting(r, "1                                   PROJECT MEAN VALUES - ESCALATED");
  const int iteration = find_starting(r, "  DCFROR ITERATION");
  const int blocks = find_starting(r, "0UNDISCOUNTED MEAN VALUES");
  const int results = find_starting(r, "    UNDISCOUNTED MEAN RESULTS");
  const int table = find_starting(r, "          ECONOMIC ANALYSIS OF A CO2 FLOODING PROJECT");
  const int summary = find_starting(r, "0   PRODUCTION SUMMARY");
  const int profit = find_starting(r, "0   PROJECT PROFITABILITY (AFTER TAX)");
  ASSERT_GT(means, 0);
  EXPECT_LT(means, iteration);
  EXPECT_LT(iteration, blocks);
  EXPECT_LT(blocks, results);
  EXPECT_LT(results, table);
  EXPECT_LT(table, summary);
  EXPECT_LT(summary, profit);
  // Thirty years of mean values; the iteration takes more than one step.
  EXPECT_EQ(r[means + 7].substr(0, 5), "    1");
  EXPECT_EQ(r[means + 7 + NYEARS - 1].substr(0, 5), "   30");
  EXPECT_EQ(r[means + 7 + NYEARS], "0");
  EXPECT_EQ(r[iteration + 5].substr(0, 8), "       1");
  EXPECT_EQ(r[iteration + 6].substr(0, 8), "       2");
  // Three blocks of 10 years, each on a new page under its title.
  EXPECT_EQ(count_starting(r, "0UNDISCOUNTED MEAN VALUES"), 3);
  EXPECT_EQ(r[blocks - 3], "1");
  EXPECT_EQ(r[blocks + 1],
            " ------------------------            "
            "        1        2        3        4        5        6        7        8        9       10");
  EXPECT_EQ(r[blocks + 3], std::string(39, ' ') + std::string(90, '-'));
  // The summary starts on a new page with the banner and the economic title.
  std::string title = " CANYON REEF CO2 PROJECT, CASH FLOW CHECKS";
  title.resize(81, ' ');
  EXPECT_EQ(r[summary - 1], title);
  EXPECT_EQ(r[summary - 10], "1");
  // The table of cash flows covers the economic life.
  EXPECT_EQ(result(r, "PROJECT ECONOMIC LIFE .................."), 23.0);
  EXPECT_EQ(present_value_rows(r).size(), 23u);
}

TEST_F(CashFlowReport, SalesAndTheAfterTaxCashFlowAreMadeOfTheirTerms) {
  const auto gross = row("ANNUAL TOTAL GROSS SALES,MM$ ........");
  const auto oil = row("ANNUAL GROSS OIL SALES,MM$ ..........");
  const auto gas = row("ANNUAL GROSS GAS SALES,MM$ ..........");
  const auto royalty = row("ANNUAL ROYALTY, MM$ .................");
  const auto net = row("ANNUAL NET SALES,MM$ ................");
  const auto severance = row("ANNUAL SEVERANCE TAX/PRODUCTION, MM$ ");
  const auto operating = row("ANNUAL TOTAL OPERATING COST, MM$ ....");
  const auto noi = row("ANNUAL NET OPERATING INCOME, MM$ ....");
  const auto federal = row("ANNUAL FEDERAL INCOME TAX, MM$ ......");
  const auto windfall = row("ANNUAL WINDFALL PROFITS TAX, MM$ ....");
  const auto state = row("ANNUAL STATE INCOME TAX, MM$ ........");
  const auto working = row("ANNUAL WORKING CAPITAL, MM$ .........");
  const auto intangible = row("ANNUAL INTANGIBLE CAPITAL, MM$ ......");
  const auto tangible = row("ANNUAL TANGIBLE CAPITAL, MM$ ........");
  const auto interest = row("ANNUAL DEBT INTEREST COST, MM$ ......");
  const auto repayment = row("ANNUAL PRINCIPAL REPAYMENT, MM$ .....");
  const auto deductions = row("ANNUAL INTANGIBLES AND DEPR, MM$ ....");
  const auto taxable = row("ANNUAL NET TAXABLE INCOME, MM$ ......");
  const auto atcf = row("ANNUAL AFTER TAX CASH FLOW,  MM$ ....");
  double sum_state = 0, sum_interest = 0;
  for (int I = 0; I < NYEARS; ++I) {
    EXPECT_NEAR(gross[I], oil[I] + gas[I], 3 * ROUNDING) << I + 1;
    EXPECT_NEAR(net[I], gross[I] - royalty[I], 3 * ROUNDING) << I + 1;
    EXPECT_NEAR(noi[I], net[I] - severance[I] - operating[I], 4 * ROUNDING) << I + 1;
    EXPECT_NEAR(taxable[I], noi[I] - windfall[I] - deductions[I] - state[I] - interest[I],
                6 * ROUNDING) << I + 1;
    EXPECT_NEAR(atcf[I], noi[I] - federal[I] - windfall[I] - state[I] - working[I] -
                             intangible[I] - tangible[I] - interest[I] - repayment[I],
                10 * ROUNDING) << I + 1;
    sum_state += state[I];
    sum_interest += interest[I];
  }
  // The deck's taxes and loan do show.
  EXPECT_GT(sum_state, 1);
  EXPECT_GT(sum_interest, 0.5);
}

TEST_F(CashFlowReport, CumulativeRowsAreRunningSums) {
  const auto noi = row("ANNUAL NET OPERATING INCOME, MM$ ....");
  const auto cum_noi = row("CUM NET OPERATING INCOME,  MM$ ......");
  const auto working = row("ANNUAL WORKING CAPITAL, MM$ .........");
  const auto intangible = row("ANNUAL INTANGIBLE CAPITAL, MM$ ......");
  const auto tangible = row("ANNUAL TANGIBLE CAPITAL, MM$ ........");
  const auto cum_btc = row("CUM CASH FLOW BEFORE TAXES, MM$ .....");
  const auto atcf = row("ANNUAL AFTER TAX CASH FLOW,  MM$ ....");
  const auto cum_atc = row("CUM CASH FLOW AFTER TAXES, MM$ ......");
  const double STRTUP = 0.5;  // MM$
  for (int I = 0; I < NYEARS; ++I) {
    const double before_noi = I == 0 ? 0 : cum_noi[I - 1];
    const double before_btc = I == 0 ? 0 : cum_btc[I - 1];
    const double before_atc = I == 0 ? -STRTUP : cum_atc[I - 1];
    EXPECT_NEAR(cum_noi[I], before_noi + noi[I], 3 * ROUNDING) << I + 1;
    EXPECT_NEAR(cum_btc[I], before_btc + noi[I] - working[I] - intangible[I] - tangible[I],
                6 * ROUNDING) << I + 1;
    EXPECT_NEAR(cum_atc[I], before_atc + atcf[I], 3 * ROUNDING) << I + 1;
  }
  // The economic life is the year of the largest cumulative after-tax flow.
  EXPECT_EQ(std::max_element(cum_atc.begin(), cum_atc.end()) - cum_atc.begin(), 22);
  // The table of cash flows repeats the cumulatives of the yearly blocks.
  const auto rows = present_value_rows(report());
  ASSERT_EQ(rows.size(), 23u);
  for (int I = 0; I < 23; ++I) {
    EXPECT_EQ(rows[I][0], I + 1);
    EXPECT_EQ(rows[I][3], cum_btc[I]) << I + 1;
    EXPECT_EQ(rows[I][6], cum_atc[I]) << I + 1;
  }
}

TEST_F(CashFlowReport, DiscountedFlowsEndOnTheMeanAndVanishAtTheRateOfReturn) {
  const auto& r = report();
  const auto atcf = row("ANNUAL AFTER TAX CASH FLOW,  MM$ ....");
  const auto rows = present_value_rows(r);
  ASSERT_EQ(rows.size(), 23u);
  const double INFL = 0.04, DISC = 0.12;
  double discounted = -0.5;  // from minus the startup costs
  for (int I = 0; I < 23; ++I) {
    // End of year: year 1 undiscounted.
    const double factor = 1 / std::pow((1 + INFL) * (1 + DISC), I);
    EXPECT_NEAR(rows[I][2], factor, 0.00005) << I + 1;
    discounted += atcf[I] * factor;
    EXPECT_NEAR(rows[I][8], discounted, ROUNDING * (I + 2)) << I + 1;
    const double before = I == 0 ? -0.5 : rows[I - 1][8];
    EXPECT_NEAR(rows[I][8] - before, atcf[I] * rows[I][2],
                ROUNDING * (2 + rows[I][2]) + 0.00005 * std::abs(atcf[I]))
        << I + 1;
  }
  const double mean = result(r, "MEAN DISCOUNTED CASH FLOW ..............");
  EXPECT_NEAR(rows.back()[8], mean, ROUNDING + 0.0005);
  EXPECT_GT(mean, 0);

  // V(X) = sum of ATCF(k) / X^(k - 1) over the life at the printed rate,
  // within 0.01 MM$ and what the printed flows and rate leave open.
  const double ROR = result(r, "MEAN DCF RATE OF RETURN ................");
  EXPECT_GT(ROR, 100 * DISC);  // a positive mean at 12 % earns more than 12 %
  auto V = [&](double rate) {
    const double X = (1 + INFL) * (1 + rate / 100);
    double v = 0;
    for (int k = 23; k >= 1; --k) v = atcf[k - 1] + v / X;
    return v;
  };
  double weights = 0;  // sum of 1 / X^(k - 1)
  for (int k = 1; k <= 23; ++k) weights += 1 / std::pow((1 + INFL) * (1 + ROR / 100), k - 1);
  const double slack = 0.01 + ROUNDING * weights;
  EXPECT_LE(std::min(V(ROR - 0.005), V(ROR + 0.005)), slack);
  EXPECT_GE(std::max(V(ROR - 0.005), V(ROR + 0.005)), -slack);
}

TEST_F(CashFlowReport, TotalsAndTheSummaryFollowFromTheYears) {
  const auto& r = report();
  const auto gross = row("ANNUAL TOTAL GROSS SALES,MM$ ........");
  const auto atcf = row("ANNUAL AFTER TAX CASH FLOW,  MM$ ....");
  const auto net_oil = row("NET OIL SOLD (LESS ROYALTY), MBBL ...");
  double sum_gross = 0, sum_atcf = 0, sum_net_oil = 0;
  for (int I = 0; I < 23; ++I) {
    sum_gross += gross[I];
    sum_atcf += atcf[I];
    sum_net_oil += net_oil[I];
  }
  EXPECT_NEAR(result(r, "TOTAL GROSS SALES ......................"), sum_gross, 23 * ROUNDING);
  EXPECT_NEAR(result(r, "TOTAL AFTER TAX PROFIT ................."), sum_atcf, 23 * ROUNDING);
  EXPECT_NEAR(result(r, "CUMULATIVE NET OIL SOLD ................"), sum_net_oil, 23 * ROUNDING + 0.5);
  // Net oil is gross oil less the royalty of 12.5 %.
  EXPECT_NEAR(result(r, "CUMULATIVE NET OIL SOLD ................"),
              0.875 * result(r, "CUMULATIVE GROSS OIL SOLD .............."), 1);
  // Operating cost with severance, capital, expense.
  const double operating = result(r, "TOTAL SEVERANCE/PRODUCTION TAX .........") +
                           result(r, "TOTAL FIXED OPERATING COST .............") +
                           result(r, "TOTAL VARIABLE OPERATING COST ..........") +
                           result(r, "TOTAL CO2 PURCHASED COST ...............") +
                           result(r, "TOTAL CO2 TREATING COST ................") +
                           result(r, "TOTAL WELL WORKOVER COST ...............") +
                           result(r, "TOTAL PROD WATER TREATING COST .........");
  EXPECT_NEAR(result(r, "TOTAL OPERATING COST ..................."), operating, 0.004);
  const double capital = result(r, "TOTAL WORKING CAPITAL ..................") +
                         result(r, "TOTAL TANGIBLE CAPITAL .................") +
                         result(r, "TOTAL INTANGIBLE CAPITAL ...............");
  EXPECT_NEAR(result(r, "TOTAL CAPITAL INVESTMENT ..............."), capital, 0.002);
  EXPECT_NEAR(result(r, "TOTAL PROJECT EXPENSE .................."),
              capital + operating + result(r, "TOTAL DEBT INTEREST EXPENSE ............"), 0.006);
  // The confidence range of the mean.
  const double mean = result(r, "MEAN DISCOUNTED CASH FLOW ..............");
  const double sd = result(r, "STANDARD DEVIATION OF THE MEAN DCF .....");
  EXPECT_GT(sd, 0);
  EXPECT_NEAR(result(r, "90 PCNT CONFIDENCE DCF ................."), mean - 1.22 * sd, 0.0025);
  EXPECT_NEAR(result(r, "10 PCNT CONFIDENCE DCF ................."), mean + 1.43 * sd, 0.0025);
  // Payout between the last year-end still at a loss and the next.
  const auto rows = present_value_rows(r);
  int last_loss = 0;
  for (const auto& row : rows) {
    if (row[8] <= 0) last_loss = static_cast<int>(row[0]);
  }
  ASSERT_GT(last_loss, 0);
  const double a = rows[last_loss - 1][8], b = rows[last_loss][8];
  EXPECT_NEAR(result(r, "PAYOUT BASED ON AFTER TAX MEAN DCF ....."), last_loss + a / (a - b), 0.02);
  EXPECT_NEAR(result(r, "AVERAGE MONETARY DISCOUNT RATE ........."), 12.00, 0.001);
  EXPECT_NEAR(result(r, "ACTUAL OIL PRICE ......................."),
              row("MEAN PRICE OF OIL, $/BBL ............")[0], 0.006);
}

TEST_F(CashFlowReport, ItsTransferFileHoldsTheCaseWithTheVolumeTable) {
  const std::string bytes = dir_->read("CO2.XFR");
  ASSERT_EQ(bytes.size(), 1374u);
  // The framing: the mark, record 1 in one block, record A in five blocks
  // of 128 bytes and one of 44, record B in four and one of 88, the end mark.
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  EXPECT_EQ(at(0), 0x4B);
  EXPECT_EQ(at(1), 0x40);
  EXPECT_EQ(at(66), 0x40);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(at(67 + 130 * k), 0x81) << k;
    EXPECT_EQ(at(67 + 130 * k + 129), 0x81) << k;
  }
  EXPECT_EQ(at(717), 0x2C);
  EXPECT_EQ(at(717 + 45), 0x2C);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(at(763 + 130 * k), 0x81) << k;
    EXPECT_EQ(at(763 + 130 * k + 129), 0x81) << k;
  }
  EXPECT_EQ(at(1283), 0x58);
  EXPECT_EQ(at(1283 + 89), 0x58);
  EXPECT_EQ(at(1373), 0x82);

  const co2test::XfrFile file = co2test::read_xfr(bytes);
  EXPECT_EQ(file.PLTNAM, "p.plt" + std::string(59, ' '));
  ASSERT_EQ(file.pairs.size(), 1u);
  const co2test::XfrPair& pair = file.pairs[0];
  // The printed economic life, the economic title.
  EXPECT_EQ(pair.NLIFE, result(report(), "PROJECT ECONOMIC LIFE .................."));
  std::string title = "CANYON REEF CO2 PROJECT, CASH FLOW CHECKS";
  title.resize(80, ' ');
  EXPECT_EQ(pair.TITLE, title);
  // All 50 years: the volume table's 30, zeros after them.
  const auto rows = co2test::volume_rows(report());
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(NYEARS));
  const double within = 0.05;  // the F10.1 of the table
  for (int I = 1; I <= 50; ++I) {
    const std::string* row = I <= NYEARS ? &rows[I - 1] : nullptr;
    auto column = [&](int c) { return row ? co2test::volume_column(*row, c) : 0.0; };
    EXPECT_NEAR(pair.POIL[I - 1], column(1), within) << I;
    EXPECT_NEAR(pair.PWAT[I - 1], column(3), within) << I;
    EXPECT_NEAR(pair.PCO2[I - 1], column(4), within) << I;
    EXPECT_NEAR(pair.JOIL[I - 1] / 1000, column(7), within) << I;
    EXPECT_NEAR(pair.JWAT[I - 1] / 1000, column(9), within) << I;
    EXPECT_NEAR(pair.JCO2[I - 1] / 1000, column(10), within) << I;
  }
  EXPECT_GT(pair.JOIL[0], 0);
  EXPECT_GT(pair.JCO2[0], 0);
}

TEST_F(CashFlowReport, Co2plotDrawsTheThreePagesOfTheRun) {
  const eortest::RunResult plot = eortest::run_program(CO2PLOT_EXE, *dir_, "");
  EXPECT_EQ(plot.exit_code, 0) << plot.err;
  const std::vector<std::string> lines = eortest::split_lines(dir_->read("p.plt"));
  ASSERT_EQ(lines.size(), 3u * 79);
  std::string title = "CANYON REEF CO2 PROJECT, CASH FLOW CHECKS";
  title.resize(80, ' ');
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(lines[79 * page], title) << page;
    EXPECT_EQ(lines[79 * page + 78], "\f   ") << page;
  }
  // The curves are drawn: the pattern oil's O on page 1, the CO2's C on page 3.
  auto count = [&](int page, char c) {
    int n = 0;
    for (int row = 1; row <= 77; ++row) n += std::count(lines[79 * page + row].begin(), lines[79 * page + row].end(), c);
    return n;
  };
  EXPECT_GT(count(0, 'O'), 23);
  EXPECT_GT(count(2, 'C'), 23);
}

}  // namespace
