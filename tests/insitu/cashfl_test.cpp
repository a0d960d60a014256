// insitu's cash flow: a three-year project worked out independently, and
// the yearly items that have rules of their own (the loan with its grace
// years and level payments and the windfall phase-out), with numbers
// worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "insitu/econ/blocks.h"
#include "insitu/econ/cashfl.h"
#include "tests/insitu/report_lines.h"

namespace {

using insitu::ECOPAR;
using insitu::MEANYR;
using insitu::Years;

// A project of three years in dollars as the economic input leaves it: 2
// MM$ of tangible and 1 MM$ of intangible capital in year 1, 100, 200 and
// 150 thousand barrels at 20 $/bbl, no loan and no windfall tax.
struct Project {
  ECOPAR e;
  MEANYR m;
  insitu::ANNCSH c;
  insitu::ECOTOT t;
  Project() {
    e.NYRS = 3;
    e.ISTATE = 42;
    e.DEPTIM = 2;
    e.WCMON = 1.2f;
    e.STRTUP = 100;
    e.DISC = 0.1f;
    e.INFL = 0.05f;
    e.ROY = 0.125f;
    e.SEV = 0.05f;
    e.FIT = 0.4f;
    e.ITC = 0.1f;
    e.SIT = 0.05f;
    const float oil[3] = {100000, 200000, 150000};
    for (int I = 1; I <= 3; ++I) {
      e.JOILL(I) = 0.9f * oil[I - 1];
      e.JOIL(I) = oil[I - 1];
      e.JOILH(I) = 1.1f * oil[I - 1];
      e.OILPRL(I) = 16, e.OILPRM(I) = 20, e.OILPRH(I) = 24;
      e.FIXOPL(I) = 90000, e.FIXOPM(I) = 100000, e.FIXOPH(I) = 110000;
      e.VAROPL(I) = 1.5f, e.VAROPM(I) = 2, e.VAROPH(I) = 2.5f;
      e.DRVL(I) = 0.04f, e.DRVM(I) = 0.05f, e.DRVH(I) = 0.06f;
      e.WTRTY(I) = 0.1f, e.WDSPY(I) = 0.2f, e.CMNTY(I) = 0.03f, e.TECHY(I) = 0.04f;
      e.WOVER(I) = 20000;
      e.JWAT(I) = 50000, e.JAIR(I) = 500000, e.JKWH(I) = 1e6f, e.JWDSP(I) = 40000, e.JGAS(I) = 10000;
      c.YEAR(I) = 1984.0f + static_cast<float>(I);
      c.OVHD(I) = 0.1f;
    }
    e.JTANL(1) = 1.6e6f, e.JTANM(1) = 2e6f, e.JTANH(1) = 2.4e6f;
    e.JINTL(1) = 0.8e6f, e.JINTM(1) = 1e6f, e.JINTH(1) = 1.2e6f;
  }
  insitu_test::ReportUnit report;  // the report the cash flow prints on
  float API = 30;                  // deg API
  void run() { insitu::CASHFL(API, 1, 1.1f, 1.05f, 1.02f, e, m, c, t, report); }
};

TEST(CashFlow, AThreeYearProjectWorkedOutIndependently) {
  Project p;
  p.run();
  const insitu::ANNCSH& c = p.c;
  struct Year {
    double OVHD, OPCOST, WCAP, NOI, STTAX, INTDEP, TAXINC, FEDTAX, ATCF, CUMATC;
  };
  const Year years[3] = {
      {0.258272, 0.772132, 0.0772132, 0.977868, 0.0488934, 2.1, -1.1710254, -0.6784102, -1.6198284, -1.7198284},
      {0.236072, 1.041432, 0.02693, 2.458568, 0.1229284, 1.05, 1.2856396, 0.5142558, 1.7944538, 0.0746253},
      {0.215672, 0.875282, -0.016615, 1.749718, 0.0874859, 0, 1.6622321, 0.6648928, 1.0139543, 1.0885796},
  };
  for (int I = 1; I <= 3; ++I) {
    const Year& y = years[I - 1];
    const double got[] = {c.OVHD(I),   c.OPCOST(I), c.WCAP(I),   c.NOI(I),  c.STTAX(I),
                          c.INTDEP(I), c.TAXINC(I), c.FEDTAX(I), c.ATCF(I), c.CUMATC(I)};
    const double want[] = {y.OVHD,   y.OPCOST, y.WCAP,   y.NOI,  y.STTAX,
                           y.INTDEP, y.TAXINC, y.FEDTAX, y.ATCF, y.CUMATC};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(got[k], want[k], 2e-6) << "year " << I << ", item " << k;
    EXPECT_NEAR(c.NETOIL(I), 0.875 * p.m.XOIL(I) / 1000, 1e-3) << I;
    // Daily rates of the mean volumes (bbl, MCF a year) over 365 days.
    const double oil[3] = {100000, 200000, 150000};
    EXPECT_NEAR(c.QOILD(I), oil[I - 1] / 365, 1e-3) << I;
    EXPECT_NEAR(c.QGASD(I), 10000 / 365.0, 1e-4) << I;
    EXPECT_NEAR(c.QWATD(I), 50000 / 365.0, 1e-4) << I;
    EXPECT_NEAR(c.QAIRD(I), 500000 / 365.0, 1e-3) << I;
  }
  // The cumulative rises to the last year; the payout falls between the
  // discounted cumulatives -0.16619 and 0.59388 of years 2 and 3.
  EXPECT_EQ(p.e.NLIFE, 3);
  EXPECT_EQ(p.t.ELIFE, 3);
  EXPECT_FLOAT_EQ(p.e.STRTUP, 0.1f);
  EXPECT_NEAR(c.PVFAC(2), 1 / 1.155, 1e-6);
  EXPECT_NEAR(p.t.DCFMN, 0.5938826, 2e-6);
  EXPECT_NEAR(p.t.SDDCF, 1.0425232, 1e-5);
  EXPECT_NEAR(p.t.PAYOUT, 2 + 0.1661888 / (0.1661888 + 0.5938826), 1e-5);
  EXPECT_NEAR(p.t.AORAT, 3.3333333, 1e-6);
  EXPECT_NEAR(p.t.CUMOPR, 450, 1e-3);
  EXPECT_NEAR(p.t.TATCF, -1.6198284 + 1.7944538 + 1.0139543, 1e-5);
  // No table at IOUT2 0; DCFROR finds the rate of the three flows.
  EXPECT_TRUE(p.report.lines().empty());
  EXPECT_GT(p.t.ROR, 0);
  EXPECT_LT(p.t.ROR, 1000);
}

TEST(CashFlow, TheRelatedOilReducesTheWindfallTaxInMillionsOfDollars) {
  // 40 $/bbl against a base of 35, before the phase-out: the limit price
  // 0.7 x (40 - 16.65) = 16.345 $/bbl less the tax's 0.5 x 5 leaves 13.845
  // $/bbl. 10 MB of related oil a year, 87.5 % of it net, take 10 000 x
  // 0.875 x 13.845 $ = 0.121144 MM$ off the tax on the net oil's 5 $/bbl.
  // (Taken as M$ the reduction would wipe out the tax.)
  auto windfall = [](float related) {
    Project p;
    p.e.WPTRAT = 0.5f;
    p.e.WPTSTA = 1991;
    p.e.WPTEND = 1993;
    for (int I = 1; I <= 3; ++I) {
      p.e.OILPRL(I) = p.e.OILPRM(I) = p.e.OILPRH(I) = 40;
      p.e.WPTBY(I) = 35;
      p.e.RELOIL(I) = related;
    }
    p.run();
    return p.c;
  };
  const insitu::ANNCSH without = windfall(0);
  // An oil of 16 deg API or less pays no windfall tax; one just above does.
  for (float API : {16.0f, 16.5f}) {
    Project p;
    p.API = API;
    p.e.WPTRAT = 0.5f;
    p.e.WPTSTA = 1991;
    p.e.WPTEND = 1993;
    for (int I = 1; I <= 3; ++I) p.e.OILPRM(I) = 40, p.e.WPTBY(I) = 35;
    p.run();
    for (int I = 1; I <= 3; ++I) EXPECT_EQ(p.c.WPTAX(I) > 0, API > 16) << API << ", year " << I;
  }
  const insitu::ANNCSH with = windfall(10);
  const double oil[3] = {100000, 200000, 150000};
  for (int I = 1; I <= 3; ++I) {
    EXPECT_NEAR(without.WPTAX(I), 0.875 * oil[I - 1] * 5 * 0.95 * 0.5 / 1e6, 1e-6) << I;
    EXPECT_NEAR(with.RELCRD(I), 0.1211437, 1e-6) << I;
    EXPECT_NEAR(with.WPTAX(I), without.WPTAX(I) - 0.1211437, 1e-6) << I;
  }
}

TEST(CashFlow, TheEconomicLifeEndsAtTheHighestCumulative) {
  // Year 3 loses money: the life is the 2 years before it, and the totals
  // and present values stop there.
  Project p;
  p.e.OILPRM(3) = 2;
  p.run();
  EXPECT_LT(p.c.ATCF(3), 0);
  // A loss owes no state income tax.
  EXPECT_LT(p.c.NOI(3), 0);
  EXPECT_EQ(p.c.STTAX(3), 0);
  EXPECT_EQ(p.e.NLIFE, 2);
  EXPECT_NEAR(p.t.TATCF, p.c.ATCF(1) + p.c.ATCF(2), 1e-6);
  EXPECT_NEAR(p.t.DCFMN, p.c.DCATC(2), 1e-6);
  EXPECT_EQ(p.c.PVFAC(3), 0);
}

TEST(CashFlow, TheEarliestOfEqualHighestCumulativesEndsTheLife) {
  // Year 3 has nothing at all (no oil, costs or working capital): its
  // after-tax cash flow is exactly 0 and the cumulative of year 2 holds.
  Project p;
  p.e.WCMON = 0;
  for (Years* a : {&p.e.JOILL, &p.e.JOIL, &p.e.JOILH, &p.e.FIXOPM, &p.e.WOVER, &p.e.JWAT, &p.e.JAIR, &p.e.JKWH,
                   &p.e.JWDSP, &p.e.JGAS, &p.c.OVHD})
    (*a)(3) = 0;
  p.run();
  ASSERT_EQ(p.c.ATCF(3), 0);
  ASSERT_GT(p.c.CUMATC(2), 0);
  EXPECT_EQ(p.e.NLIFE, 2);
  EXPECT_EQ(p.t.ELIFE, 2);
}

TEST(CashFlow, PresentValueFactorsAtYearEndAndMidYear) {
  // RNOM = 1.05 x 1.1 - 1 = 0.155. End of year (IDISC 0, or negative):
  // exponents I - 1; mid-year (IDISC 1): I - 1.5, the factor of year 1
  // limited to 1. The constant-dollar cumulatives take the inflation alone.
  for (std::int32_t IDISC : {0, -1, 1}) {
    Project p;
    p.e.IDISC = IDISC;
    p.run();
    ASSERT_EQ(p.e.NLIFE, 3) << IDISC;
    const double shift = IDISC > 0 ? 1.5 : 1;
    double CCBTC = 0, DCBTC = 0, CCATC = -0.1, DCATC = -0.1;  // year 0
    for (int I = 1; I <= 3; ++I) {
      const double fd = std::fmin(1, 1 / std::pow(1.155, I - shift));
      const double fc = std::fmin(1, 1 / std::pow(1.05, I - shift));
      EXPECT_NEAR(p.c.PVFAC(I), fd, 1e-6) << IDISC << ", year " << I;
      const double W = p.c.NOI(I) - p.m.XINTG(I) - p.m.XTANG(I) - p.c.WCAP(I);  // no loan
      CCBTC += W * fc;
      DCBTC += W * fd;
      CCATC += p.c.ATCF(I) * fc;
      DCATC += p.c.ATCF(I) * fd;
      EXPECT_NEAR(p.c.CCBTC(I), CCBTC, 1e-5) << IDISC << ", year " << I;
      EXPECT_NEAR(p.c.DCBTC(I), DCBTC, 1e-5) << IDISC << ", year " << I;
      EXPECT_NEAR(p.c.CCATC(I), CCATC, 1e-5) << IDISC << ", year " << I;
      EXPECT_NEAR(p.c.DCATC(I), DCATC, 1e-5) << IDISC << ", year " << I;
    }
    EXPECT_NEAR(p.t.DCFMN, DCATC, 1e-5) << IDISC;
    EXPECT_NEAR(p.t.PVBTC, DCBTC, 1e-5) << IDISC;
  }
}

TEST(CashFlow, ALosingProjectHasALifeOfOneYearAndNoPayout) {
  Project p;
  for (int I = 1; I <= 3; ++I) p.e.OILPRM(I) = 1;
  p.run();
  EXPECT_EQ(p.e.NLIFE, 1);
  EXPECT_FLOAT_EQ(p.t.PAYOUT, 999.99f);
  EXPECT_EQ(p.t.ROR, 0);  // one year: no sign change, a loss
  EXPECT_EQ(p.t.EFF, 0);
}

TEST(CashFlow, AProjectThatPaysFromTheStartPaysOutInItsFirstYear) {
  // No startup costs and no capital: the discounted cumulative is above 0
  // from year 1, and the payout is 0 (the year-0 cumulative is 0).
  Project p;
  p.e.STRTUP = 0;
  for (Years* a : {&p.e.JTANL, &p.e.JTANM, &p.e.JTANH, &p.e.JINTL, &p.e.JINTM, &p.e.JINTH}) a->fill(0.0f);
  p.run();
  ASSERT_GT(p.c.DCATC(1), 0);
  EXPECT_EQ(p.t.PAYOUT, 0);
  EXPECT_EQ(p.t.ROR, 1000);
}

TEST(CashFlow, AYearEndingAtExactlyZeroIsTheLastBeforePayout) {
  // Nothing at all in year 1 and no startup costs or capital: the
  // discounted cumulative is exactly 0 at the end of year 1, and the payout
  // is counted from there.
  Project p;
  p.e.STRTUP = 0;
  for (Years* a : {&p.e.JTANL, &p.e.JTANM, &p.e.JTANH, &p.e.JINTL, &p.e.JINTM, &p.e.JINTH}) a->fill(0.0f);
  for (Years* a : {&p.e.JOILL, &p.e.JOIL, &p.e.JOILH, &p.e.FIXOPM, &p.e.WOVER, &p.e.JWAT, &p.e.JAIR, &p.e.JKWH,
                   &p.e.JWDSP, &p.e.JGAS, &p.c.OVHD})
    (*a)(1) = 0;
  p.run();
  ASSERT_EQ(p.c.DCATC(1), 0);
  ASSERT_GT(p.c.DCATC(2), 0);
  EXPECT_EQ(p.t.PAYOUT, 1);
}

TEST(CashFlow, TheSpreadOfAFederalTaxAboveTheWholeIncomeIsZero) {
  // A rate of 3 makes the weighted sum of the squared spreads negative.
  Project p;
  p.e.FIT = 3;
  p.run();
  EXPECT_EQ(p.t.SDDCF, 0);
}

TEST(CashFlow, MeanValuesTableInDollars) {
  Project p;
  p.e.IOUT2 = 2;
  p.run();
  const std::vector<std::string> lines = p.report.lines();
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "1                                   PROJECT MEAN VALUES");
  // 2 MM$ x F2, 20 $/bbl, the costs x F3.
  EXPECT_EQ(lines[7], "    1   2100000.  1050000.     20.00   102000.     2.040     0.051    20400.     0.100");
  EXPECT_EQ(lines[9].substr(0, 5), "    3");
  EXPECT_EQ(lines[10], "0");  // the iteration table follows
}

// The level payment of a loan of Q at the rate r over N years.
double level_payment(double Q, double r, int N) { return r / (1 - std::pow(1 + r, -N)) * Q; }

ECOPAR loan_terms(float PCTBOR, float DEBTIR, std::int32_t IREP1, std::int32_t IREP2) {
  ECOPAR e;
  e.PCTBOR = PCTBOR;
  e.DEBTIR = DEBTIR;
  e.IREP1 = IREP1;
  e.IREP2 = IREP2;
  return e;
}

TEST(Loan, LevelPaymentsRepayTheBalance) {
  // 10 MM$ of capital in year 1, 20 % borrowed at 15 %, repaid in years 1
  // to 5: 2 MM$ and a payment of 0.5966 MM$ a year.
  MEANYR m;
  insitu::add_single_precision_loan(10, 1, 10, loan_terms(20, 15, 1, 5), m);
  EXPECT_FLOAT_EQ(m.BORROW(1), 2);
  double balance = 2;
  for (int J = 1; J <= 5; ++J) {
    EXPECT_NEAR(m.DEBTIN(J) + m.REPAY(J), 0.5966, 0.00005) << J;
    EXPECT_NEAR(m.DEBTIN(J), 0.15 * balance, 1e-5) << J;
    balance -= m.REPAY(J);
    EXPECT_NEAR(m.UNAMRT(J), balance, 1e-5) << J;
  }
  EXPECT_NEAR(m.UNAMRT(5), 0, 1e-5);
  for (int J = 6; J <= 10; ++J) EXPECT_EQ(m.DEBTIN(J) + m.REPAY(J) + m.UNAMRT(J), 0) << J;
  EXPECT_EQ(m.BORROW(2), 0);
}

TEST(Loan, GraceYearsBorrowTheInterest) {
  // Repayment from year 3: the interest of years 1 and 2 is borrowed in
  // years 2 and 3, and the balance grows to 2 x 1.15^2 before three
  // payments.
  MEANYR m;
  insitu::add_single_precision_loan(10, 1, 10, loan_terms(20, 15, 3, 5), m);
  EXPECT_FLOAT_EQ(m.BORROW(1), 2);
  EXPECT_FLOAT_EQ(m.BORROW(2), 0.3f);
  EXPECT_FLOAT_EQ(m.BORROW(3), 0.345f);
  EXPECT_FLOAT_EQ(m.UNAMRT(1), 2.3f);
  EXPECT_FLOAT_EQ(m.UNAMRT(2), 2.645f);
  EXPECT_EQ(m.DEBTIN(1) + m.DEBTIN(2) + m.REPAY(1) + m.REPAY(2), 0);
  const double A = level_payment(2.645, 0.15, 3);
  for (int J = 3; J <= 5; ++J) EXPECT_NEAR(m.DEBTIN(J) + m.REPAY(J), A, 1e-5) << J;
  EXPECT_NEAR(m.UNAMRT(5), 0, 1e-5);
}

TEST(Loan, PaymentsEndAtTheLastProjectYear) {
  // Repaid in years 1 to 5 of a 3-year project: the payment of five years,
  // booked in three.
  MEANYR m;
  insitu::add_single_precision_loan(10, 1, 3, loan_terms(20, 15, 1, 5), m);
  for (int J = 1; J <= 3; ++J) EXPECT_NEAR(m.DEBTIN(J) + m.REPAY(J), 0.5966, 0.00005) << J;
  EXPECT_EQ(m.REPAY(4), 0);
  EXPECT_GT(m.UNAMRT(3), 0.5f);
}

TEST(Loan, TinyRateRepaysThePrincipalInEqualParts) {
  // 1 + r is 1 in single precision: the payment is the principal over the
  // five payments, not a division by zero.
  MEANYR m;
  insitu::add_single_precision_loan(10, 1, 10, loan_terms(20, 1e-7f, 1, 5), m);
  for (int J = 1; J <= 5; ++J) {
    EXPECT_TRUE(std::isfinite(m.REPAY(J))) << J;
    EXPECT_NEAR(m.REPAY(J), 0.4, 1e-5) << J;
  }
  EXPECT_NEAR(m.UNAMRT(5), 0, 1e-5);
}

TEST(Loan, GraceYearsPastTheFiftyYears) {
  // Repayment from year 80: the interest and balance of years up to 50
  // are stored, nothing past them, and no payment falls in the project.
  MEANYR m;
  insitu::add_single_precision_loan(10, 48, 50, loan_terms(20, 15, 80, 90), m);
  EXPECT_FLOAT_EQ(m.BORROW(48), 2);
  EXPECT_FLOAT_EQ(m.BORROW(49), 0.3f);
  EXPECT_FLOAT_EQ(m.BORROW(50), 0.345f);
  EXPECT_FLOAT_EQ(m.UNAMRT(50), 2 * 1.15f * 1.15f * 1.15f);
  for (int J = 1; J <= 50; ++J) EXPECT_EQ(m.REPAY(J) + m.DEBTIN(J), 0) << J;
}

TEST(Loan, NoLoanOnAThousandDollarsOrLess) {
  MEANYR m;
  insitu::add_single_precision_loan(0.005f, 1, 10, loan_terms(20, 15, 1, 5), m);
  for (int J = 1; J <= 10; ++J) EXPECT_EQ(m.BORROW(J) + m.REPAY(J) + m.DEBTIN(J) + m.UNAMRT(J), 0) << J;
  // 1100 $ borrowed is a loan.
  MEANYR above;
  insitu::add_single_precision_loan(0.0055f, 1, 10, loan_terms(20, 15, 1, 5), above);
  EXPECT_FLOAT_EQ(above.BORROW(1), 0.0011f);
  EXPECT_GT(above.REPAY(1), 0);
}

}  // namespace
