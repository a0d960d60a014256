// The steps of the cash flow: the loan, the windfall tax's phase-out and
// the yearly cash flow of small made-up projects, with the values worked out
// from the formulas by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "co2flood/econ/cashfl.h"
#include "co2flood/econ/cashfl_steps.h"
#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::ANNCF;
using co2flood::ANNVOL;
using co2flood::ECODAT;
using co2flood::ECOSUM;

struct Blocks {
  ECODAT e;
  ANNVOL v;
  ANNCF c;
  ECOSUM s;
};

std::unique_ptr<Blocks> blocks() { return std::make_unique<Blocks>(); }

// A loan on 10 MM$ of year-1 capital (or on what capital says), 20 %
// borrowed at 15 %, over ten project years.
std::unique_ptr<Blocks> loan(std::int32_t IREP1, std::int32_t IREP2, float DEBTIR = 15,
                             double capital = 10) {
  auto b = blocks();
  b->e.NYEARS = 10;
  b->e.LOAN = 1;
  b->e.PCTBOR = 20;
  b->e.DEBTIR = DEBTIR;
  b->e.IREP1 = IREP1;
  b->e.IREP2 = IREP2;
  b->v.XTANG(1) = 0.6 * capital;
  b->v.XINTG(1) = 0.4 * capital;
  co2flood::add_double_precision_loan(1, b->e, b->v);
  return b;
}

TEST(EconLoan, LevelPaymentsRepayTheLoan) {
  auto b = loan(1, 5);
  // 2 MM$ at 15 % over 5 years: 2 x 0.15 / (1 - 1.15^-5) = 0.596631 a year.
  const double payment = 2 * 0.15 / (1 - std::pow(1.15, -5));
  EXPECT_NEAR(b->v.BORROW(1), 2, 1e-6);
  double balance = 2;
  for (int J = 1; J <= 5; ++J) {
    EXPECT_NEAR(b->v.DEBTIN(J) + b->v.REPAY(J), payment, 1e-5) << J;
    EXPECT_NEAR(b->v.DEBTIN(J), 0.15 * balance, 1e-5) << J;
    balance = balance * 1.15 - payment;
    EXPECT_NEAR(b->v.UNAMRT(J), balance, 1e-5) << J;
  }
  EXPECT_NEAR(payment, 0.5966, 5e-5);
  EXPECT_NEAR(b->v.UNAMRT(5), 0, 1e-5);
  for (int J = 6; J <= 10; ++J) {
    EXPECT_EQ(b->v.DEBTIN(J) + b->v.REPAY(J) + b->v.UNAMRT(J), 0) << J;
  }
}

TEST(EconLoan, GraceYearsBorrowTheirInterest) {
  // Repaid from year 3: the interest of years 1 and 2 is borrowed in years
  // 2 and 3, the balance 2 x 1.15^2 is paid in three level payments.
  auto b = loan(3, 5);
  EXPECT_NEAR(b->v.BORROW(2), 0.3, 1e-6);
  EXPECT_NEAR(b->v.BORROW(3), 0.345, 1e-6);
  EXPECT_NEAR(b->v.UNAMRT(1), 2.3, 1e-6);
  EXPECT_NEAR(b->v.UNAMRT(2), 2.645, 1e-6);
  EXPECT_EQ(b->v.DEBTIN(1) + b->v.DEBTIN(2) + b->v.REPAY(1) + b->v.REPAY(2), 0);
  const double payment = 2.645 * 0.15 / (1 - std::pow(1.15, -3));
  for (int J = 3; J <= 5; ++J) {
    EXPECT_NEAR(b->v.DEBTIN(J) + b->v.REPAY(J), payment, 1e-5) << J;
  }
  EXPECT_NEAR(b->v.UNAMRT(5), 0, 1e-5);
}

TEST(EconLoan, RepaymentEndingBeforeItStartsLeavesTheBalance) {
  auto b = loan(3, 2);
  for (int J = 1; J <= 10; ++J) EXPECT_EQ(b->v.DEBTIN(J) + b->v.REPAY(J), 0) << J;
  EXPECT_NEAR(b->v.UNAMRT(2), 2.645, 1e-6);
  EXPECT_EQ(b->v.UNAMRT(3), 0);
}

TEST(EconLoan, AGracePeriodPastFiftyYearsStaysInTheSchedule) {
  // The interest is borrowed up to year 50; nothing is repaid.
  auto b = blocks();
  b->e.NYEARS = 50;
  b->e.LOAN = 1;
  b->e.PCTBOR = 20;
  b->e.DEBTIR = 15;
  b->e.IREP1 = 60;
  b->e.IREP2 = 70;
  b->v.XTANG(1) = 10;
  co2flood::add_double_precision_loan(1, b->e, b->v);
  EXPECT_NEAR(b->v.BORROW(50), 2 * 0.15 * std::pow(1.15, 48), 1e-3);
  EXPECT_NEAR(b->v.UNAMRT(49), 2 * std::pow(1.15, 49), 1e-2);
  EXPECT_EQ(b->v.UNAMRT(50), 0);
  for (int J = 1; J <= 50; ++J) EXPECT_EQ(b->v.REPAY(J), 0) << J;
}

TEST(EconLoan, ARateTooSmallForSinglePrecisionRepaysInEqualParts) {
  for (float DEBTIR : {0.0f, 1e-6f}) {
    auto b = loan(1, 5, DEBTIR);
    for (int J = 1; J <= 5; ++J) {
      EXPECT_TRUE(std::isfinite(b->v.REPAY(J))) << DEBTIR;
      EXPECT_NEAR(b->v.DEBTIN(J) + b->v.REPAY(J), 0.4, 1e-6) << DEBTIR << " " << J;
    }
    EXPECT_NEAR(b->v.UNAMRT(5), 0, 1e-6) << DEBTIR;
  }
}

TEST(EconLoan, ALastRepaymentYearFarAwayPaysInterestOnly) {
  // The payments count to IREP2: the annuity of so many years is the interest.
  auto b = loan(1, std::numeric_limits<std::int32_t>::max());
  for (int J = 1; J <= 10; ++J) {
    EXPECT_NEAR(b->v.DEBTIN(J), 0.3, 1e-6) << J;
    EXPECT_NEAR(b->v.REPAY(J), 0, 1e-6) << J;
  }
}

TEST(EconLoan, NoLoanOnATinyOrNoCapital) {
  for (double capital : {0.0, 0.004}) {  // 20 % of 0.004 is below 0.001 MM$
    auto b = loan(1, 5, 15, capital);
    EXPECT_EQ(b->v.BORROW(1), 0) << capital;
    EXPECT_EQ(b->v.DEBTIN(1), 0) << capital;
  }
}

TEST(EconLoan, ALoanAboveAThousandthOfAMillionIsBooked) {
  // 20 % of 0.01 MM$: 0.002, repaid in one payment with its interest.
  auto b = loan(1, 1, 15, 0.01);
  EXPECT_NEAR(b->v.BORROW(1), 0.002, 1e-9);
  EXPECT_NEAR(b->v.DEBTIN(1), 0.0003, 1e-9);
  EXPECT_NEAR(b->v.REPAY(1), 0.002, 1e-9);
  EXPECT_NEAR(b->v.UNAMRT(1), 0, 1e-9);
}

// A project of one pattern's worth: 100 000 bbl of oil a year at 20 $/bbl
// (MM$ per bbl after the conversion of CASHFL), no other cost or tax.
std::unique_ptr<Blocks> oil_project(std::int32_t NYEARS, float STRTUP) {
  auto b = blocks();
  b->e.NYEARS = NYEARS;
  b->e.NLIFE = NYEARS;
  b->e.STRTUP = STRTUP;
  b->e.DISC = 0.1f;
  b->e.DEPTIM = 5;
  b->e.IPLIF = 2;
  for (int I = 1; I <= NYEARS; ++I) {
    b->e.JOILL(I) = b->e.JOIL(I) = b->e.JOILH(I) = 100000;
    b->e.OILPRL(I) = b->e.OILPRM(I) = b->e.OILPRH(I) = 20;
    b->c.YEAR(I) = 1985.0f + I;
  }
  return b;
}

void cash_flow(Blocks& b, float API = 35) {
  co2test::ReportCapture report;
  co2flood::CASHFL(API, b.e, b.v, b.c, b.s, report);
}

TEST(EconCashFlow, AWindfallTaxPhasedOut) {
  // 20 $/bbl against a base of 10: the tax of the net oil's 10 $/bbl at
  // 50 % less severance, 2/3 of it in the year ending 1991.
  auto b = oil_project(8, 0);
  b->e.ROY = 0.2f;
  b->e.SEV = 0.1f;
  b->e.WPTRAT = 0.5f;
  b->e.WPTSTA = 1991;
  b->e.WPTEND = 1993;
  for (int I = 1; I <= 8; ++I) b->e.WPTBY(I) = 10;
  cash_flow(*b);
  const double full = 80000 * 10 * 0.9 * 0.5 / 1e6;  // MM$
  const double factors[] = {1, 1, 1, 1, 1, 2.0 / 3, 1.0 / 3, 0};  // years ending 1986..1993
  for (int I = 1; I <= 8; ++I) {
    EXPECT_NEAR(b->c.WPTDIF(I), 10, 1e-4) << I;
    EXPECT_NEAR(b->c.WPTAX(I), full * factors[I - 1], 1e-6) << I;
  }
  // API 16 or less: no windfall tax.
  auto heavy = oil_project(8, 0);
  heavy->e.WPTRAT = 0.5f;
  for (int I = 1; I <= 8; ++I) heavy->e.WPTBY(I) = 10;
  cash_flow(*heavy, 16);
  for (int I = 1; I <= 8; ++I) EXPECT_EQ(heavy->c.WPTAX(I) + heavy->c.WPTDIF(I), 0) << I;
}

TEST(EconCashFlow, TheRelatedOilReducesTheWindfallTaxInMillionsOfDollars) {
  // 40 $/bbl against a base of 35: the limit price 0.7 x (40 - 16.65) =
  // 16.345 $/bbl less the tax's 0.5 x 5 leaves 13.845 $/bbl. 10 MB of
  // related oil a year, 80 % of it net, take 10 000 x 0.8 x 13.845 $ =
  // 0.11076 MM$ off a tax of 80 000 x 5 x 0.9 x 0.5 $ = 0.18 MM$, both phased
  // out alike. (Taken as M$ the reduction would wipe out the tax.)
  auto b = oil_project(8, 0);
  b->e.ROY = 0.2f;
  b->e.SEV = 0.1f;
  b->e.WPTRAT = 0.5f;
  b->e.WPTSTA = 1991;
  b->e.WPTEND = 1993;
  for (int I = 1; I <= 8; ++I) {
    b->e.OILPRL(I) = b->e.OILPRM(I) = b->e.OILPRH(I) = 40;
    b->e.WPTBY(I) = 35;
    b->e.RELOIL(I) = 10;
  }
  cash_flow(*b);
  const double factors[] = {1, 1, 1, 1, 1, 2.0 / 3, 1.0 / 3, 0};  // years ending 1986..1993
  for (int I = 1; I <= 8; ++I) {
    EXPECT_NEAR(b->c.RELCRD(I), 0.11076 * factors[I - 1], 1e-6) << I;
    EXPECT_NEAR(b->c.WPTAX(I), (0.18 - 0.11076) * factors[I - 1], 1e-6) << I;
  }
}

TEST(EconCashFlow, APayoutWithinTheFirstYear) {
  // 2 MM$ a year after tax: without startup costs the project pays at once,
  // with 1 MM$ of them halfway through year 1. Startup costs below 0 leave
  // nothing to pay back: at once too, not before the project starts.
  for (float STRTUP : {0.0f, 1000.0f, -1000.0f}) {
    auto b = oil_project(3, STRTUP);
    cash_flow(*b);
    EXPECT_NEAR(b->c.ATCF(1), 2, 1e-5);
    EXPECT_NEAR(b->s.PAYOUT, STRTUP == 1000 ? 0.5 : 0, 1e-5) << STRTUP;
    EXPECT_EQ(b->s.ROR, 1000) << STRTUP;
  }
}

TEST(EconCashFlow, AnEqualLaterCumulativeDoesNotLengthenTheLife) {
  // Oil in year 1 only: the cumulative values stay at their year-1 level,
  // so the life is 1 year by the after-tax flow and by the operating
  // income; IPLIF 2 takes all years.
  const struct {
    std::int32_t IPLIF;
    float life;
  } cases[] = {{0, 1}, {-1, 1}, {1, 1}, {2, 3}};
  for (const auto& c : cases) {
    auto b = oil_project(3, 0);
    b->e.IPLIF = c.IPLIF;
    for (int I : {2, 3}) b->e.JOILL(I) = b->e.JOIL(I) = b->e.JOILH(I) = 0;
    cash_flow(*b);
    EXPECT_EQ(b->c.CUMATC(3), b->c.CUMATC(1)) << c.IPLIF;
    EXPECT_EQ(b->s.ELIFE, c.life) << c.IPLIF;
  }
}

TEST(EconCashFlow, NoProjectYearsReadNothingOfAnEarlierCase) {
  auto b = oil_project(3, 0);
  cash_flow(*b);
  ASSERT_GT(b->s.TGROSS, 0);
  // The next case has no project year: its one year of life is zeros.
  b->e.NYEARS = 0;
  b->e.NLIFE = 0;
  b->v.clear();
  b->e.STRTUP = 0;
  cash_flow(*b);
  EXPECT_EQ(b->e.NLIFE, 1);
  EXPECT_EQ(b->s.ELIFE, 1);
  for (float value : {b->c.ATCF(1), b->c.GROSS(1), b->c.CUMATC(1), b->c.DCATC(1), b->s.TGROSS,
                      b->s.TATCF, b->s.PVNET, b->s.ROR, b->s.EFF, b->s.SDDCF}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(b->s.PAYOUT, 999);
}

TEST(EconCashFlow, ARateAboveAThousandShowsAs999) {
  // After-tax flows 1, -3.08 (1 less 4 MM$ of capital with its 2 %
  // overhead) and 3: V = 1 - 3.08/X + 3/X^2 has no root, the factor runs
  // away.
  auto b = oil_project(3, 0);
  for (int I : {1, 2}) b->e.JOILL(I) = b->e.JOIL(I) = b->e.JOILH(I) = 50000;
  b->e.JTANL(2) = b->e.JTANM(2) = b->e.JTANH(2) = 4000000;
  b->e.JOILL(3) = b->e.JOIL(3) = b->e.JOILH(3) = 150000;
  cash_flow(*b);
  EXPECT_NEAR(b->c.ATCF(2), -3.08, 1e-5);
  EXPECT_EQ(b->s.ROR, 999);
}

TEST(EconCashFlow, TheTermsOfTwoYears) {
  // Years 6 and 7 of a project, in MM$ as the cash flow holds them after
  // its conversion: year 6 sells 100 000 bbl at 30 $/bbl and 60 000 Mcf of
  // gas at 2 $/Mcf and has 2 MM$ of tangible and 1 MM$ of intangible
  // capital; year 7 has a mean oil below 0. Every value is worked out by
  // hand below.
  auto b = blocks();
  ECODAT& e = b->e;
  e.NYEARS = 7;
  e.NLIFE = 7;
  e.ROY = 0.125f;
  e.SEV = 0.05f;
  e.WCMON = 3;
  e.SIT = 0.05f;
  e.FIT = 0.34f;
  e.ITC = 0.1f;
  e.IFIT = 1;
  e.IACRS = 0;
  e.DEPTIM = 2;
  e.PLTFOP = 0.1f;
  e.TWOPLT = true;  // the second plant's fixed cost from year 7 (after 1 + 5)
  e.IPLTYR = 1;
  e.JCO2P(6) = 200000;
  e.JGAS(6) = 50000;
  e.WTRTY(6) = 0.04f;
  co2flood::ANNVOL& v = b->v;
  v.XOIL(6) = 100000;
  v.XGAS(6) = 60000;
  v.XWAT(6) = 200000;
  v.XCO2(6) = 300000;
  v.XPRICE(6) = v.XPRICE(7) = 30e-6;
  v.XGASP(6) = 2e-6;
  v.XCO2P(6) = 1.5e-6;
  v.XFIXOP(6) = v.XFIXOP(7) = 0.5;
  v.XVAROP(6) = v.XVAROP(7) = 1e-6;
  v.XTREAT(6) = 0.2e-6;
  v.XTANG(6) = 2;
  v.XINTG(6) = 1;
  v.XWKOV(6) = v.XWKOV(7) = 0.05;
  v.XOIL(7) = -10000;
  b->c.OVHD(6) = 0.03f;  // the charge of the patterns initiated
  b->c.CUMATC(5) = -0.5f;
  co2flood::CashflowWork w;
  co2flood::run_cash_flow_year(6, 35, e, v, b->c, w);
  co2flood::run_cash_flow_year(7, 35, e, v, b->c, w);
  const ANNCF& c = b->c;
  const struct {
    const char* name;
    float got;
    double want;
  } rows[] = {
      {"QOILD(6)", c.QOILD(6), 100000.0 / 365},
      {"QGASD(6)", c.QGASD(6), 60000.0 / 365},
      {"QWATD(6)", c.QWATD(6), 200000.0 / 365},
      {"QCO2D(6)", c.QCO2D(6), 300000.0 / 365},
      {"GOIL(6)", c.GOIL(6), 100},
      {"OILREV(6)", c.OILREV(6), 3},
      {"GASREV(6)", c.GASREV(6), 0.12},
      {"GROSS(6)", c.GROSS(6), 3.12},
      {"NETOIL(6)", c.NETOIL(6), 87.5},  // MBBL after the year
      {"NETGAS(6)", c.NETGAS(6), 52.5},
      {"ROYAL(6)", c.ROYAL(6), 0.39},
      {"NETREV(6)", c.NETREV(6), 2.73},
      {"SEVTAX(6)", c.SEVTAX(6), 0.1365},
      {"FIXCST(6)", c.FIXCST(6), 0.5},
      {"VARCST(6)", c.VARCST(6), 0.1},
      {"PLTCST(6)", c.PLTCST(6), 0.14},  // 0.2e-6 x 200000 + 0.1, one plant
      {"WTRCST(6)", c.WTRCST(6), 0.008},
      {"CO2CST(6)", c.CO2CST(6), 0.45},
      // 0.2 x (0.5 + 0.1 + 0.14 + 0.008 + 0.05) + 0.02 x 3 + 0.03
      {"OVHD(6)", c.OVHD(6), 0.2496},
      // 0.1 + 0.14 + 0.45 + 0.5 + 0.05 + 0.008 + 0.2496
      {"OPCOST(6)", c.OPCOST(6), 1.4976},
      {"WCAP(6)", c.WCAP(6), 1.4976 * 3 / 12},
      {"NOI(6)", c.NOI(6), 2.73 - 0.1365 - 1.4976},
      {"CUMNOI(6)", c.CUMNOI(6), 1.0959},
      {"CUMBTC(6)", c.CUMBTC(6), 1.0959 - 0.3744 - 3},
      {"STTAX(6)", c.STTAX(6), 0.05 * 1.0959},
      {"DEPREC(6)", c.DEPREC(6), 1},  // 2 MM$ over 2 years
      {"INTDEP(6)", c.INTDEP(6), 2},
      {"ITCRED(6)", c.ITCRED(6), 0.2},
      {"TAXINC(6)", c.TAXINC(6), 1.0959 - 2 - 0.054795},
      {"FEDTAX(6)", c.FEDTAX(6), -0.2},  // a loss pays no tax, the credit counts
      {"ATCF(6)", c.ATCF(6), 1.0959 + 0.2 - 0.054795 - 0.3744 - 3},
      {"CUMATC(6)", c.CUMATC(6), -0.5 - 2.133295},
      // Year 7: no oil sold; the missing 10 000 bbl cost 30e-6 x 10000 / 365
      // more fixed cost, the variable cost goes below 0.
      {"GOIL(7)", c.GOIL(7), 0},
      {"OILREV(7)", c.OILREV(7), 0},
      {"NETOIL(7)", c.NETOIL(7), 0},
      {"FIXCST(7)", c.FIXCST(7), 0.5 + 0.3 / 365},
      {"VARCST(7)", c.VARCST(7), -0.01},
      {"PLTCST(7)", c.PLTCST(7), 0.2},  // the second plant's fixed cost too
      {"OVHD(7)", c.OVHD(7), 0.2 * (0.5 + 0.3 / 365 - 0.01 + 0.2 + 0.05)},
      {"OPCOST(7)", c.OPCOST(7), 1.2 * (0.5 + 0.3 / 365 - 0.01 + 0.2 + 0.05)},
      {"WCAP(7)", c.WCAP(7), (1.2 * (0.5 + 0.3 / 365 - 0.01 + 0.2 + 0.05) - 1.4976) / 4},
      {"STTAX(7)", c.STTAX(7), 0},
      {"DEPREC(7)", c.DEPREC(7), 1},
      {"FEDTAX(7)", c.FEDTAX(7), 0},
      {"ATCF(7)", c.ATCF(7),
       -1.2 * (0.5 + 0.3 / 365 - 0.01 + 0.2 + 0.05) -
           (1.2 * (0.5 + 0.3 / 365 - 0.01 + 0.2 + 0.05) - 1.4976) / 4},
  };
  for (const auto& r : rows) EXPECT_NEAR(r.got, r.want, 2e-6 + 2e-7 * std::fabs(r.want)) << r.name;
  EXPECT_NEAR(c.CUMNOI(7), c.CUMNOI(6) + c.NOI(7), 1e-6);
  EXPECT_NEAR(c.CUMBTC(7), c.CUMBTC(6) + c.NOI(7) - c.WCAP(7), 1e-6);
  EXPECT_NEAR(c.CUMATC(7), c.CUMATC(6) + c.ATCF(7), 1e-6);

  // The type-2 plant also treats the gas; without the federal tax option a
  // loss is a negative tax.
  auto t = blocks();
  t->e = e;
  t->v = v;
  t->e.ICO2 = 2;
  t->e.IFIT = 0;
  t->v.XFIXOP(7) = 0.5;
  t->c.OVHD(6) = 0.03f;
  co2flood::CashflowWork w2;
  co2flood::run_cash_flow_year(6, 35, t->e, t->v, t->c, w2);
  EXPECT_NEAR(t->c.PLTCST(6), 0.15, 1e-7);  // + 0.2e-6 x 50000
  EXPECT_NEAR(t->c.FEDTAX(6), 0.34 * t->c.TAXINC(6) - 0.2, 1e-6);
  EXPECT_LT(t->c.FEDTAX(6), -0.2);
}

TEST(EconCashFlow, MeansSpreadsAndPresentValuesAtMidYear) {
  // Three years, mid-year discounting at 10 % with 5 % inflation, a loan on
  // the year-1 capital; the sums of the cash flow from its yearly values and
  // the inputs.
  for (std::int32_t ICO2 : {0, 1, 2, 3}) {
    auto b = blocks();
    ECODAT& e = b->e;
    e.NYEARS = 3;
    e.NLIFE = 3;
    e.IDISC = 1;
    e.IPLIF = 2;
    e.ICO2 = ICO2;
    e.DISC = 0.1f;
    e.INFL = 0.05f;
    e.FIT = 0.34f;
    e.DEPTIM = 2;
    e.STRTUP = 500;  // M$
    e.LOAN = 1;
    e.PCTBOR = 20;
    e.DEBTIR = 10;
    e.IREP1 = 1;
    e.IREP2 = 2;
    const float oil[3] = {100000, 80000, 60000};
    const float injected[3] = {300000, 200000, 100000};
    const float produced[3] = {100000, 250000, 50000};  // year 2 more than injected
    for (int I = 1; I <= 3; ++I) {
      e.JOIL(I) = oil[I - 1];
      e.JOILL(I) = 0.7f * oil[I - 1];
      e.JOILH(I) = 1.1f * oil[I - 1];
      e.JGAS(I) = 20000;
      e.JWAT(I) = 100000;
      e.JCO2(I) = injected[I - 1];
      e.JCO2P(I) = produced[I - 1];
      e.OILPRL(I) = 24;
      e.OILPRM(I) = 30;
      e.OILPRH(I) = 36;
      e.GASPRL(I) = 1.6f;
      e.GASPRM(I) = 2;
      e.GASPRH(I) = 2.4f;
      e.CO2PRM(I) = 1.5f;
      e.FIXOPL(I) = 80000;
      e.FIXOPM(I) = 100000;
      e.FIXOPH(I) = 120000;
      e.VAROPL(I) = 0.8f;
      e.VAROPM(I) = 1;
      e.VAROPH(I) = 1.2f;
      e.TRTL(I) = 0.16f;
      e.TRTM(I) = 0.2f;
      e.TRTH(I) = 0.24f;
      e.WOVER(I) = 10000;
      e.WTRTY(I) = 0.03f;
      b->c.YEAR(I) = 1985.0f + I;
    }
    e.JTANL(1) = 1.8e6f;
    e.JTANM(1) = 2e6f;
    e.JTANH(1) = 2.2e6f;
    e.JINTL(1) = 0.9e6f;
    e.JINTM(1) = 1e6f;
    e.JINTH(1) = 1.1e6f;
    cash_flow(*b);
    const co2flood::ANNVOL& v = b->v;
    const ANNCF& c = b->c;
    const ECOSUM& s = b->s;
    const std::string note = "ICO2 " + std::to_string(ICO2);
    // Means: the oil (LOW + 2 x MOST LIKELY + HIGH) / 4, gas sold only with a
    // plant that sells it, CO2 bought less what is recycled.
    const double bought[4][3] = {{200000, 0, 50000},
                                 {200000, -50000, 50000},
                                 {200000, 0, 50000},
                                 {300000, 200000, 100000}};
    for (int I = 1; I <= 3; ++I) {
      EXPECT_NEAR(v.XOIL(I), 0.95 * oil[I - 1], 0.01) << note << " " << I;
      EXPECT_EQ(v.XGAS(I), ICO2 > 1 ? 0 : 20000) << note << " " << I;
      EXPECT_EQ(v.XCO2(I), bought[ICO2][I - 1]) << note << " " << I;
    }
    // Mid-year factors, year 1 undiscounted.
    const double X = 1.05 * 1.1;
    const double DF[3] = {1, std::pow(X, -0.5), std::pow(X, -1.5)};
    const double CF[3] = {1, std::pow(1.05, -0.5), std::pow(1.05, -1.5)};
    double cumci = 0, cumcp = 0, repay = 0, tbtcf = 0, dcbtc = 0, ccbtc = 0, ccatc = -0.5;
    double SA = 0, SG = 0, SF = 0, ST = 0, SI = 0, SK = 0;
    for (int I = 1; I <= 3; ++I) {
      const double d = DF[I - 1];
      EXPECT_NEAR(c.PVFAC(I), d, 1e-6) << note << " " << I;
      cumci += injected[I - 1] / 1000.0;
      cumcp += produced[I - 1] / 1000.0;
      repay += v.REPAY(I) * d;
      const double B = c.NOI(I) - c.WCAP(I) - v.XINTG(I) - v.XTANG(I) - v.DEBTIN(I) - v.REPAY(I);
      tbtcf += B;
      dcbtc += B * d;
      ccbtc += B * CF[I - 1];
      ccatc += c.ATCF(I) * CF[I - 1];
      EXPECT_NEAR(c.DCBTC(I), dcbtc, 1e-5) << note << " " << I;
      EXPECT_NEAR(c.CCBTC(I), ccbtc, 1e-5) << note << " " << I;
      EXPECT_NEAR(c.CCATC(I), ccatc, 1e-5) << note << " " << I;
      // The spreads, (HIGH - LOW) / 2.65, of the inputs, in MM$.
      const double x = 0.95 * oil[I - 1], sq = 0.4 * oil[I - 1] / 2.65;
      const double price = 30e-6, sprice = 12e-6 / 2.65, var = 1e-6, svar = 0.4e-6 / 2.65;
      SA += d * std::sqrt((price * price + var * var) * sq * sq +
                          (sprice * sprice + svar * svar) * x * x);
      SG += v.XGAS(I) * 0.8e-6 / 2.65 * d;
      SF += 0.04 / 2.65 * d;
      ST += 0.08e-6 / 2.65 * injected[I - 1] * d;
    }
    SI = 0.2 / 2.65;  // year-1 capital, factor 1
    SK = 0.4 / 2.65;
    EXPECT_NEAR(s.CUMCI, cumci, 1e-4) << note;
    EXPECT_NEAR(s.CUMCP, cumcp, 1e-4) << note;
    EXPECT_GT(repay, 0.1) << note;
    EXPECT_NEAR(s.PVREPY, repay, 1e-5) << note;
    EXPECT_NEAR(s.TBTCF, tbtcf, 1e-5) << note;
    EXPECT_NEAR(s.PVBTC, dcbtc, 1e-5) << note;
    // The spread of the mean: the tangible capital less its depreciation
    // shield over 2 years at the monetary rate 15.5 %.
    const double r = X - 1, g = X * X;
    const double shield = (2 - 0.34 * 1 * (g - 1) / (g * r)) / 2;
    const double sd = std::sqrt((SA * SA + SG * SG + SF * SF + SI * SI + ST * ST) * (1 - 0.34) +
                                shield * shield * SK * SK);
    EXPECT_NEAR(s.SDDCF, sd, 1e-5 * sd) << note;
  }
}

// The report lines of DCFROR on the flows ATCF(1..3) with year-1 capital.
std::vector<std::string> iteration_table(std::int32_t IOUT2, float a1, float a2, float a3,
                                         double XTANG1) {
  auto b = blocks();
  b->c.ATCF(1) = a1;
  b->c.ATCF(2) = a2;
  b->c.ATCF(3) = a3;
  b->v.XTANG(1) = XTANG1;
  co2test::ReportCapture report;
  float EFF = 0, ROR = 0;
  co2flood::DCFROR(3, IOUT2, 0, EFF, b->c.ATCF, 0, 0.1f, ROR, 0, b->v, report);
  return report.lines();
}

TEST(EconRateOfReturn, TheIterationTablePrintsTheStepsWithItsHeading) {
  const std::vector<std::string> table = {
      "0",
      "",
      "  DCFROR ITERATION",
      "  ----------------",
      "               OLD     DCFAT       NEW",
      "      ITR     RATE      $MM       RATE    DCFATP",
      "      ---     ----     -----      ----    ------",
      "       1    1.1000      0.41    1.1288  -14.3501",
      "       2    1.1288      0.02    1.1307  -13.0737",
  };
  EXPECT_EQ(iteration_table(2, -10, 6, 6, 10), table);
  // Not asked for; a losing project takes no step; a first evaluation that
  // converges (1/1.1^2 x 1.21 = 1) prints no heading either.
  EXPECT_TRUE(iteration_table(1, -10, 6, 6, 10).empty());
  EXPECT_TRUE(iteration_table(2, -10, 5, 0, 0).empty());
  EXPECT_TRUE(iteration_table(2, -1.1f, 0, 1.331f, 0).empty());
}

}  // namespace
