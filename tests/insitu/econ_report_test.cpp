// insitu's cash flow, rate of return and economic report run as an
// operator runs them: the parts of the report by print level, the
// identities of the cash flow on the printed yearly blocks, the present
// values and results against them, a case without a burn table, copied
// cases, and the plot pages of the cases with IECON 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "plotlib/prplot.h"
#include "tests/insitu/deck_support.h"
#include "tests/insitu/plot_pages.h"
#include "tests/support/run_program.h"

namespace {

using eortest::read_deck;
using insitu_test::count_of;
using insitu_test::DeckRun;
using insitu_test::edited_deck;
using insitu_test::Edits;
using insitu_test::find_line;
using insitu_test::numbers_of;

// The profitable Texas project with a loan: IECON 2, IOUT2 2, 15 years,
// an economic life of 13; its run answers the plot file prompt.
struct ReportRun : DeckRun {
  explicit ReportRun(const Edits& edits = {})
      : DeckRun(edited_deck("insitu/econ_report.dat", edits), "case.plt\n") {}
};

// The rows of the yearly blocks by their 40-character label, each with its
// values of all the blocks in year order (index 0 is year 1).
std::map<std::string, std::vector<double>> year_rows(const std::vector<std::string>& report) {
  std::map<std::string, std::vector<double>> rows;
  for (int at = find_line(report, "0UNDISCOUNTED MEAN VALUES"); at >= 0;
       at = find_line(report, "0UNDISCOUNTED MEAN VALUES", at + 1)) {
    for (int k = at + 2; k < static_cast<int>(report.size()) && report[k] != "1"; ++k) {
      const std::string& line = report[k];
      if (line.size() < 42 || line.rfind(std::string(42, ' '), 0) == 0) continue;  // a separator
      std::vector<double>& values = rows[line.substr(2, 40)];
      for (double v : numbers_of(line.substr(42))) values.push_back(v);
    }
  }
  return rows;
}

// The value field of the results line with label (after 5 blanks).
double result_of(const std::vector<std::string>& report, const std::string& label) {
  const std::string field = insitu_test::value_of(report, "  " + label);
  return std::atof(field.c_str());
}

// The rows of the present-value table: year number, year ending, factor and
// the six cumulative cash flows.
std::vector<std::vector<double>> present_value_rows(const std::vector<std::string>& report) {
  const std::string rule = "       ----     ------    ------   -------   -------    ------   -------   -------";
  std::vector<std::vector<double>> rows;
  for (int k = find_line(report, rule) + 1; k > 0 && k < static_cast<int>(report.size()) && report[k] != "1"; ++k)
    rows.push_back(numbers_of(report[k]));
  return rows;
}

const std::string LIFE = "PROJECT ECONOMIC LIFE ..................";
const std::string ROR = "MEAN DCF RATE OF RETURN ................";
const std::string EFF = "MEAN INVESTMENT EFFICIENCY .............";
const std::string DCF = "MEAN DISCOUNTED CASH FLOW ..............";
const std::string BANNER_TOP = "  ******************************************";

TEST(EconomicReport, PrintsItsPartsInOrder) {
  ReportRun run;
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const int mean = find_line(r, "1                                   PROJECT MEAN VALUES");
  const int iteration = find_line(r, "  DCFROR ITERATION");
  const int first = find_line(r, "0UNDISCOUNTED MEAN VALUES");
  const int second = find_line(r, "0UNDISCOUNTED MEAN VALUES", first + 1);
  const int results = find_line(r, "    UNDISCOUNTED MEAN RESULTS");
  const int table = find_line(r, "          ECONOMIC ANALYSIS OF AN INSITU COMBUSTION PROJECT ");
  const int banner = find_line(r, BANNER_TOP, table);
  const int summary = find_line(r, "0   PRODUCTION SUMMARY");
  const int means = find_line(r, "0   MEAN RESULTS");
  const int profit = find_line(r, "0   PROJECT PROFITABILITY (AFTER TAX)");
  const int order[] = {mean, iteration, first, second, results, table, banner, summary, means, profit};
  for (int k = 1; k < 10; ++k) EXPECT_LT(order[k - 1], order[k]) << k;
  EXPECT_GT(mean, find_line(r, "0                         PROJECT CAPITAL SCHEDULE - MOST LIKELY"));
  // Fifteen years: blocks of years 1-10 and 11-15, each on a new page.
  EXPECT_EQ(count_of(r, "0UNDISCOUNTED MEAN VALUES"), 2);
  EXPECT_EQ(r[first + 1], " ------------------------                      1       2       3       4       5       6       7"
                          "       8       9      10");
  EXPECT_EQ(r[second + 1], " ------------------------                     11      12      13      14      15");
  EXPECT_EQ(r[second - 3], "1");
  EXPECT_EQ(r[results - 2], "1");
  // The economic title under the banner of the summary.
  EXPECT_EQ(r[summary - 1], insitu_test::title_line("TEXAS FIREFLOOD AT 50 $/BBL WITH A LOAN AND TAXES"));
  // Two steps before the rate converges: the factor X = 1.03 (1 + ROR).
  EXPECT_EQ(r[iteration + 5], "       1    1.1330      0.70    1.1901     -12.353");
  EXPECT_EQ(r[iteration + 6], "       2    1.1901      0.14    1.2067      -8.418");
  EXPECT_EQ(r[iteration + 7], "1");
  EXPECT_NEAR(1.03 * (1 + result_of(r, ROR) / 100), 1.2067, 0.0001);
  // The mean values table has a row for each of the 15 years.
  EXPECT_EQ(numbers_of(r[mean + 7]).at(0), 1);
  EXPECT_EQ(numbers_of(r[mean + 21]).at(0), 15);
}

TEST(EconomicReport, CashFlowIdentitiesOnThePrintedBlocks) {
  ReportRun run;
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  auto rows = year_rows(r);
  ASSERT_EQ(rows.size(), 46u) << "the rows of a case with a loan";
  auto row = [&](const std::string& label) -> const std::vector<double>& {
    const std::vector<double>& v = rows[label];
    EXPECT_EQ(v.size(), 15u) << label;
    return v;
  };
  const auto& gross = row("ANNUAL GROSS OIL SALES, MM$ ............");
  const auto& royalty = row("ANNUAL ROYALTY,  MM$ ...................");
  const auto& net = row("ANNUAL NET SALES, MM$ ..................");
  const auto& oil = row("GROSS OIL PRODUCTION, MBBL .............");
  const auto& net_oil = row("NET OIL SOLD (LESS ROYALTY), MBBL ......");
  const auto& price = row("MEAN PRICE OF OIL, $/BBL ...............");
  const auto& opcost = row("ANNUAL TOTAL OPERATING COST,  MM$ ......");
  const auto& noi = row("ANNUAL NET OPERATING INCOME,  MM$ ......");
  const auto& cumnoi = row("CUM NET OPERATING INCOME,  MM$ .........");
  const auto& wcap = row("ANNUAL WORKING CAPITAL, MM$ ............");
  const auto& tangible = row("ANNUAL TANGIBLE CAPITAL , MM$ ..........");
  const auto& intangible = row("ANNUAL INTANGIBLE CAPITAL, MM$ .........");
  const auto& interest = row("ANNUAL DEBT INTEREST COST, MM$ .........");
  const auto& repay = row("ANNUAL PRINCIPAL REPAYMENT, MM$ ........");
  const auto& cumbtc = row("CUM CASH FLOW BEFORE TAXES, MM$ ........");
  const auto& windfall = row("ANNUAL WINDFALL EXCISE TAX,  MM$ .......");
  const auto& state = row("ANNUAL STATE INCOME TAX,  MM$ ..........");
  const auto& intdep = row("ANNUAL INTANGIBLES AND DEPR,  MM$ ......");
  const auto& taxable = row("ANNUAL NET TAXABLE INCOME,  MM$ ........");
  const auto& federal = row("ANNUAL FEDERAL INCOME TAX,  MM$ ........");
  const auto& atcf = row("ANNUAL AFTER TAX CASH FLOW,  MM$ .......");
  const auto& cumatc = row("CUM CASH FLOW AFTER TAXES, MM$ .........");
  const char* cost_terms[] = {
      "ANNUAL SEVERANCE TAX,  MM$ .............", "ANNUAL FIXED OPERATING COST,  MM$ ......",
      "ANNUAL VARIABLE OPERATING COST, MM$ ....", "ANNUAL ELECTRIC DRIVER OP COST, MM$ ....",
      "ANNUAL COMPR MAINT AND LABOR COST, MM$ .", "ANNUAL TECHNICIAN AND INST COST, MM$ ...",
      "ANNUAL WELL WORKOVER COST, MM$ .........", "ANNUAL PROD WATER TREATING COST, MM$ ...",
      "ANNUAL PROD WATER DISPOSAL COST, MM$ ...", "ANNUAL OVERHEAD, MM$ ...................",
  };
  const double e = 0.005;  // half the last printed decimal
  const double STRTUP = 0.2;
  double before = 0, after = -STRTUP, income = 0;  // the sums of year 0
  for (int k = 0; k < 15; ++k) {
    const int I = k + 1;
    EXPECT_NEAR(net[k], gross[k] - royalty[k], 3 * e) << I;
    EXPECT_NEAR(gross[k], price[k] * oil[k] / 1000, e + 0.005 * oil[k] / 1000 + 0.05 * price[k] / 1000) << I;
    EXPECT_NEAR(net_oil[k], 0.875 * oil[k], 0.05 + 0.875 * 0.05) << I;
    double cost = 0;
    for (const char* term : cost_terms) cost += row(term)[k];
    EXPECT_NEAR(opcost[k], cost, 11 * e) << I;
    EXPECT_NEAR(noi[k], net[k] - opcost[k], 3 * e) << I;
    EXPECT_NEAR(taxable[k], noi[k] - windfall[k] - intdep[k] - state[k] - interest[k], 6 * e) << I;
    EXPECT_NEAR(atcf[k],
                noi[k] - federal[k] - windfall[k] - state[k] - intangible[k] - tangible[k] - wcap[k] - interest[k] -
                    repay[k],
                10 * e)
        << I;
    // The cumulative rows as running sums (of the unrounded values).
    income += noi[k];
    before += noi[k] - intangible[k] - tangible[k] - wcap[k];
    after += atcf[k];
    EXPECT_NEAR(cumnoi[k], income, (2 * I + 1) * e) << I;
    EXPECT_NEAR(cumbtc[k], before, (5 * I + 1) * e) << I;
    EXPECT_NEAR(cumatc[k], after, (I + 1) * e) << I;
    EXPECT_GE(opcost[k], 0) << I;
  }
  // The economic life ends at the highest cumulative after-tax cash flow.
  const int ELIFE = static_cast<int>(result_of(r, LIFE));
  ASSERT_EQ(ELIFE, 13);
  for (int k = 0; k < 15; ++k) EXPECT_LE(cumatc[k], cumatc[ELIFE - 1] + e) << k + 1;
  // The flows of the life discounted at the printed rate sum to 0 within
  // the iteration's 0.01 MM$ and the print rounding of flows and rate.
  const double X = 1.03 * (1 + result_of(r, ROR) / 100);
  double V = 0, weights = 0, slope = 0;
  for (int k = 0; k < ELIFE; ++k) {
    V += atcf[k] / std::pow(X, k);
    weights += 1 / std::pow(X, k);
    slope += k * std::abs(atcf[k]) / std::pow(X, k + 1);
  }
  EXPECT_NEAR(V, 0, 0.01 + e * weights + slope * 1.03 * 0.00005);
  // Totals of the life.
  double total_atcf = 0, total_gross = 0;
  for (int k = 0; k < ELIFE; ++k) total_atcf += atcf[k], total_gross += gross[k];
  EXPECT_NEAR(result_of(r, "TOTAL AFTER TAX PROFIT ................."), total_atcf, ELIFE * e + 0.0005);
  EXPECT_NEAR(result_of(r, "TOTAL GROSS SALES ......................"), total_gross, ELIFE * e + 0.0005);
}

TEST(EconomicReport, PresentValueTableOfTheLife) {
  ReportRun run;
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const auto rows = present_value_rows(r);
  const auto blocks = year_rows(r);
  const auto& cumatc = blocks.at("CUM CASH FLOW AFTER TAXES, MM$ .........");
  const auto& cumbtc = blocks.at("CUM CASH FLOW BEFORE TAXES, MM$ ........");
  const auto& years = blocks.at("YEAR ENDING ............................");
  ASSERT_EQ(rows.size(), 13u);  // the economic life, not the 15 years
  // RNOM = 1.03 x 1.1 - 1; factors at the end of each year before.
  for (int k = 0; k < 13; ++k) {
    ASSERT_EQ(rows[k].size(), 9u) << k + 1;
    EXPECT_EQ(rows[k][0], k + 1);
    EXPECT_EQ(rows[k][1], years[k]);
    EXPECT_NEAR(rows[k][2], 1 / std::pow(1.133, k), 0.00005) << k + 1;
    EXPECT_EQ(rows[k][3], cumbtc[k]) << k + 1;
    EXPECT_EQ(rows[k][6], cumatc[k]) << k + 1;
  }
  // The last discounted after-tax entry is the mean DCF, and the payout
  // lies where the discounted column turns above 0.
  EXPECT_NEAR(rows[12][8], result_of(r, DCF), 0.0055);
  const double payout = result_of(r, "PAYOUT BASED ON AFTER TAX MEAN DCF .....");
  const int P = static_cast<int>(payout);
  ASSERT_GE(P, 1);
  EXPECT_LE(rows[P - 1][8], 0);
  EXPECT_GT(rows[P][8], 0);
  // The confidence range around the mean.
  const double SD = result_of(r, "STANDARD DEVIATION OF THE MEAN DCF .....");
  EXPECT_NEAR(result_of(r, "90 PCNT CONFIDENCE DCF ................."), result_of(r, DCF) - 1.22 * SD, 0.002);
  EXPECT_NEAR(result_of(r, "10 PCNT CONFIDENCE DCF ................."), result_of(r, DCF) + 1.43 * SD, 0.002);
  EXPECT_EQ(insitu_test::value_of(r, "  AVERAGE MONETARY DISCOUNT RATE ........."), "10.00");
}

TEST(EconomicReport, EchoShowsTheCostsAtThePriceLevel) {
  // A year-1 price of 50 $/bbl: F3 = 1 + 0.2 x (50 - 30) / 30 = 1.1333 on
  // every cost; the oil price is shown as the gravity makes it (50 x
  // 0.96915 at 35 deg API). The workover default is 0.25 x 35284 $ to
  // convert a Texas producer at 5000 ft.
  ReportRun run;
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const std::vector<std::string> prices = {
      "   OIL PRICE ...........................  $/BBL         38.77      48.46      58.15",
      "   FIXED OPERATING COST PER PATTERN ....  $/YR         20400.     22667.     24933.",
      "   VARIABLE OPERATING COST .............  $/BBL         2.833      3.400      3.967",
      "   ELECTRIC DRIVER OPERATING COST ......  $/KWHR        0.057      0.079      0.102",
      "   WELL WORKOVER COST PER PATTERN ......  $/YR                     9997.",
      "   PROD WATER TREATING COST ............  $/BBL                    0.142",
      "   PROD WATER DISPOSAL COST ............  $/BBL                    0.113",
      "   COMPR MAINT AND LABOR COST ..........  $/MCF                    0.034",
      "   TECHNICIAN AND INSTRUMENT COST ......  $/MCF                    0.045",
  };
  const int at = find_line(r, prices[0]);
  ASSERT_GT(at, 0);
  for (std::size_t k = 1; k < prices.size(); ++k) EXPECT_EQ(r[at + k], prices[k]) << k;
}

TEST(EconomicReport, ResultsAddUpFromTheirTerms) {
  ReportRun run;
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  const struct {
    const char* sum;
    std::vector<const char*> terms;
  } sums[] = {
      {"TOTAL OPERATING COST ...................",
       {"TOTAL FIXED OPERATING COST .............", "TOTAL VARIABLE OPERATING COST ..........",
        "TOTAL SEVERANCE TAX ....................", "TOTAL ELECTRIC DRIVER OP COST ..........",
        "TOTAL COMPR MAINT AND LABOR COST .......", "TOTAL TECHNICIAN AND INSTR COST ........",
        "TOTAL WELL WORKOVER COST ...............", "TOTAL PROD WATER TREATING COST .........",
        "TOTAL PROD WATER DISPOSAL COST .........", "TOTAL OVERHEAD ........................."}},
      {"TOTAL CAPITAL INVESTMENT ...............",
       {"TOTAL WORKING CAPITAL ..................", "TOTAL TANGIBLE CAPITAL .................",
        "TOTAL INTANGIBLE CAPITAL ..............."}},
      {"TOTAL PROJECT EXPENSE ..................",
       {"TOTAL DEBT INTEREST EXPENSE ............", "TOTAL OPERATING COST ...................",
        "TOTAL CAPITAL INVESTMENT ..............."}},
      {"TOTAL OPERATING COST (PV) ..............",
       {"TOTAL FIXED OPERATING COST (PV) ........", "TOTAL VARIABLE OPERATING COST (PV) .....",
        "TOTAL SEVERANCE TAX (PV) ...............", "TOTAL ELECTRIC DRIVER OP COST (PV) .....",
        "TOTAL COMPR MAINT AND LABOR COST (PV) ..", "TOTAL TECHNICIAN AND INSTR COST (PV) ...",
        "TOTAL WELL WORKOVER COST (PV) ..........", "TOTAL PROD WATER TREATING COST (PV) ....",
        "TOTAL PROD WATER DISPOSAL COST (PV) ....", "TOTAL OVERHEAD (PV) ...................."}},
      {"TOTAL CAPITAL INVESTMENT (PV) ..........",
       {"TOTAL WORKING CAPITAL (PV) .............", "TOTAL TANGIBLE CAPITAL INVESTED (PV) ...",
        "TOTAL INTANGIBLE CAPITAL (PV) .........."}},
      {"TOTAL PROJECT EXPENSE (PV) .............",
       {"TOTAL INTEREST EXPENSE (PV) ............", "TOTAL OPERATING COST (PV) ..............",
        "TOTAL CAPITAL INVESTMENT (PV) .........."}},
  };
  for (const auto& s : sums) {
    double total = 0;
    for (const char* term : s.terms) total += result_of(r, term);
    EXPECT_NEAR(result_of(r, s.sum), total, 0.0005 * (s.terms.size() + 1)) << s.sum;
    EXPECT_GT(total, 0) << s.sum;
  }
  // The ratios of the mean DCF (MM$) and the expense to the capital, the
  // expense and the discounted net oil (MBBL, printed to the barrel).
  const double dcf = result_of(r, DCF);
  const double capital = result_of(r, "TOTAL CAPITAL INVESTMENT (PV) ..........");
  const double expense = result_of(r, "TOTAL PROJECT EXPENSE (PV) .............");
  const double oil = result_of(r, "PRESENT VALUE OF NET OIL SOLD ..........");
  ASSERT_GT(oil, 100);
  const double oil_error = 0.5 / oil;  // relative
  EXPECT_NEAR(result_of(r, "DISCOUNTED COST PER DISC NET OIL ......."), expense / oil * 1000,
              0.0005 + expense / oil * 1000 * (oil_error + 0.0005 / expense));
  EXPECT_NEAR(result_of(r, "MEAN DCF PROFIT PER DISC NET OIL ......."), dcf / oil * 1000,
              0.0005 + std::abs(dcf) / oil * 1000 * (oil_error + 0.0005 / std::abs(dcf)));
  EXPECT_NEAR(result_of(r, "MEAN DCF PROFIT TO INVESTMENT RATIO ...."), dcf / capital,
              0.0005 + std::abs(dcf / capital) * (0.0005 / std::abs(dcf) + 0.0005 / capital));
  EXPECT_NEAR(result_of(r, "MEAN DCF PROFIT TO EXPENSE RATIO ......."), dcf / expense,
              0.0005 + std::abs(dcf / expense) * (0.0005 / std::abs(dcf) + 0.0005 / expense));
}

TEST(EconomicReport, BlocksShowTheWasteGasInMillionsOfCubicFeetAndTheirSeparators) {
  ReportRun run;
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  // The project's waste gas of the volume report (MMCF, before the
  // economics turned it into MCF) is the yearly blocks' row.
  std::string rule = "  ----";
  for (int k = 0; k < 10; ++k) rule += "  --------";
  const int at = find_line(r, rule);
  ASSERT_GT(at, 0);
  const auto blocks = year_rows(r);
  const auto& gas = blocks.at("WASTE GAS PRODUCTION, MMSCF ............");
  ASSERT_EQ(gas.size(), 15u);
  for (int k = 0; k < 15; ++k) {
    const std::vector<double> row = numbers_of(r[at + 1 + k]);
    ASSERT_EQ(row.size(), 11u) << k + 1;
    EXPECT_NEAR(gas[k], row[3], 0.5 + 0.05) << k + 1;
  }
  EXPECT_GT(gas[2], 100);
  // Six dashes under each year after the year endings, the air injection
  // rate, the net sales and the cumulative before taxes.
  const int first = find_line(r, "0UNDISCOUNTED MEAN VALUES");
  const int second = find_line(r, "0UNDISCOUNTED MEAN VALUES", first + 1);
  std::string dashes = std::string(42, ' ');
  for (int k = 0; k < 10; ++k) dashes += "  ------";
  std::vector<std::string> before;  // the label of the row above each separator
  for (int k = first; k < second; ++k)
    if (r[k] == dashes) before.push_back(r[k - 1].substr(2, 40));
  const std::vector<std::string> expected = {
      "YEAR ENDING ............................", "AIR INJECTION RATE, MSCF/D .............",
      "ANNUAL NET SALES, MM$ ..................", "CUM CASH FLOW BEFORE TAXES, MM$ ........"};
  EXPECT_EQ(before, expected);
}

TEST(EconomicReport, WithoutALoanTheBlocksLeaveOutTheDebtRows) {
  ReportRun run(Edits{{"15 42 10 2 1 1 1 1 0 0 1\n20 15 2 6\n", "15 42 10 2 1 1 1 1 0 0 0\n"}});
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto rows = year_rows(run.report);
  EXPECT_EQ(rows.size(), 42u);
  EXPECT_EQ(rows.count("ANNUAL NET BORROWING, MM$ .............."), 0u);
  EXPECT_EQ(result_of(run.report, "TOTAL LOAN AMOUNT ......................"), 0);
  // Without the debt service the project earns more.
  ReportRun with_loan;
  EXPECT_GT(result_of(run.report, "TOTAL AFTER TAX PROFIT ................."),
            result_of(with_loan.report, "TOTAL AFTER TAX PROFIT ................."));
}

TEST(EconomicReport, PrintLevels) {
  struct Case {
    const char* IOUT2;
    bool mean_values;  // the mean values table and the iteration table
    bool blocks;       // the yearly blocks, undiscounted results and present values
  };
  const Case cases[] = {{"0", false, false}, {"-1", false, false}, {"1", false, true}, {"2", true, true}};
  for (const Case& c : cases) {
    ReportRun run(Edits{{"15 42 10 2 1", std::string("15 42 10 ") + c.IOUT2 + " 1"}});
    ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
    const auto& r = run.report;
    EXPECT_EQ(count_of(r, "PROJECT MEAN VALUES"), c.mean_values ? 1 : 0) << c.IOUT2;
    EXPECT_EQ(count_of(r, "DCFROR ITERATION"), c.mean_values ? 1 : 0) << c.IOUT2;
    EXPECT_EQ(count_of(r, "UNDISCOUNTED MEAN VALUES"), c.blocks ? 2 : 0) << c.IOUT2;
    EXPECT_EQ(count_of(r, "UNDISCOUNTED MEAN RESULTS"), c.blocks ? 1 : 0) << c.IOUT2;
    EXPECT_EQ(present_value_rows(r).size(), c.blocks ? 13u : 0u) << c.IOUT2;
    // The summary always, with the same results.
    EXPECT_EQ(count_of(r, "PROJECT PROFITABILITY (AFTER TAX)"), 1) << c.IOUT2;
    EXPECT_EQ(insitu_test::value_of(r, "  " + ROR), "17.16") << c.IOUT2;
    EXPECT_EQ(insitu_test::value_of(r, "  " + EFF), "1.186") << c.IOUT2;
  }
}

TEST(EconomicReport, ThreePlotPagesOfTheLife) {
  ReportRun run;
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, insitu_test::PROMPT_INPUT + "\n" + insitu_test::PROMPT_OUTPUT + "\n" +
                                insitu_test::PROMPT_PLOT + "\nNORMAL STOP\n");
  const std::string plot = run.dir.read("case.plt");
  EXPECT_TRUE(plotlib::is_plot_pages(plot));
  EXPECT_EQ(plot.size(), 3 * plotlib::PLOT_PAGE_BYTES);
  const auto pages = insitu_test::pages_of(eortest::split_lines(plot));
  ASSERT_EQ(pages.size(), 3u);
  const std::string title = "TEXAS FIREFLOOD AT 50 $/BBL WITH A LOAN AND TAXES";
  for (const auto& page : pages) EXPECT_EQ(page[0], title + std::string(80 - title.size(), ' '));
  // One point per year of the 13-year life in the project frames (lower
  // left at column 10, row 41): oil on page 1, air on page 3; the years
  // after the life are not plotted.
  EXPECT_EQ(insitu_test::count_in_frame(pages[0], 2, 'O'), 13);
  EXPECT_EQ(insitu_test::count_in_frame(pages[2], 2, 'A'), 13);
  // Page 2, lower left: the pattern water-oil ratio where the pattern
  // produces oil (its burn table ends within year 11).
  EXPECT_EQ(insitu_test::count_in_frame(pages[1], 2, '*'), 11);
  // The y titles run down the column left of the labels.
  std::string ytitle;
  for (int row = 1; row <= 37; ++row) ytitle += pages[0][row][0];
  EXPECT_NE(ytitle.find("PATTERN OIL PROD. IN MBBL PER YR"), std::string::npos) << ytitle;
}

TEST(EconomicReport, CaseWithoutBurnTableRunsItsCashFlowOnNothing) {
  // The porosity left out (no burn table), plots asked for and no wells
  // per pattern: no production and no capital, a life of 1 year, no rate
  // and no efficiency, and still three plot pages.
  DeckRun run(edited_deck("insitu/econ_texas.dat",
                          Edits{{"0 0 1 1", "0 0 1 2"}, {"20 300 0.2", "20 300 0"}, {"1 1 0 0\n", "0 0 0 0\n"}}),
              "case.plt\n");
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  EXPECT_EQ(count_of(r, "PREDICTION RUN TERMINATED, IERR=       7"), 1);
  EXPECT_EQ(insitu_test::value_of(r, "  " + LIFE), "1.0");
  EXPECT_EQ(insitu_test::value_of(r, "  " + ROR), "0.00");
  EXPECT_EQ(insitu_test::value_of(r, "  " + EFF), "0.000");
  EXPECT_EQ(insitu_test::value_of(r, "  CUMULATIVE OIL PRODUCED ................"), "0.");
  EXPECT_EQ(insitu_test::value_of(r, "  CUMULATIVE AIR/OIL RATIO ..............."), "0.00");
  EXPECT_EQ(insitu_test::value_of(r, "  DISCOUNTED COST PER DISC NET OIL ......."), "0.000");
  const std::string plot = run.dir.read("case.plt");
  EXPECT_TRUE(plotlib::is_plot_pages(plot));
  EXPECT_EQ(plot.size(), 3 * plotlib::PLOT_PAGE_BYTES);
}

TEST(EconomicReport, CopiedCaseWithEmptyStartupCostsReportsTheSameCashFlow) {
  // The second case leaves card E6 to a lone slash: the startup costs are
  // the 500 $1000 the first case read, not the MM$ its cash flow left.
  DeckRun run(read_deck("insitu/econ_copied_case.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& r = run.report;
  EXPECT_EQ(insitu_test::value_of(r, "PROJECT STARTUP COSTS................", 2), "500.0");
  // The economic report of each case, from its yearly blocks to its rate of
  // return, without the title line under the banner.
  auto economics = [&](int from) {
    const int first = find_line(r, "0UNDISCOUNTED MEAN VALUES", from);
    std::vector<std::string> lines;
    for (int k = first; k >= 0 && k < static_cast<int>(r.size()); ++k) {
      if (r[k].rfind(" FIRST CASE", 0) == 0 || r[k].rfind(" SECOND CASE", 0) == 0) continue;
      lines.push_back(r[k]);
      if (r[k].rfind("     " + ROR, 0) == 0) break;
    }
    return lines;
  };
  const int second = find_line(r, insitu_test::title_line("SECOND CASE: THE SAME, ITS REWRITTEN ITEMS LEFT EMPTY"));
  ASSERT_GT(second, 0);
  const auto one = economics(0);
  const auto two = economics(second);
  ASSERT_GT(one.size(), 50u);
  EXPECT_EQ(one, two);
  // Year 1 of the after-tax cumulative starts from minus 0.5 MM$.
  const auto rows = year_rows(r);
  const auto& atcf = rows.at("ANNUAL AFTER TAX CASH FLOW,  MM$ .......");
  const auto& cumatc = rows.at("CUM CASH FLOW AFTER TAXES, MM$ .........");
  EXPECT_NEAR(cumatc[0], atcf[0] - 0.5, 0.01);
}

}  // namespace
