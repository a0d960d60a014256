// The cash flow of one project year, MM$.
//
// Sales less royalty, severance tax and operating costs give the net
// operating income; less the windfall, state and federal taxes (after
// depreciation and the investment tax credit), working capital, capital
// and debt service it gives the after-tax cash flow. Depreciation and the
// loan of a year's capital also book into later years.
#include <algorithm>  // std::max, std::min
#include <cmath>      // std::abs, std::pow

#include "co2flood/econ/cashfl_steps.h"
#include "co2flood/field_units.h"
#include "econlib/depreciation.h"
#include "econlib/money.h"
#include "econlib/windfall_tax.h"

namespace co2flood {

namespace {

// The windfall tax of year I, for a windfall tax rate and oil above 16 degrees
// API, from the mean price in double precision; a negative value becomes 0.
void add_windfall_tax(std::int32_t I, const ECODAT& e, const ANNVOL& v, ANNCF& c) {
  const econlib::WindfallTax w = econlib::find_windfall_tax<double>(
      v.XPRICE(I), e.WPTBY(I), c.NETOIL(I), e.RELOIL(I), c.YEAR(I),
      {e.WPTRAT, e.SEV, e.ROY, e.WPTSTA, e.WPTEND}, econlib::Floor::negative);
  c.WPTDIF(I) = w.WPTDIF;
  c.WPTAX(I) = w.WPTAX;
  c.RELCRD(I) = w.RELCRD;
}

// CO2CST(I) from ECOINP's purchase cost of the year at the year-1 price, M$
// (for the MAJOR PROJECT COSTS page), to the year's mean purchase cost, MM$;
// below 0 for CO2 resold.
void replace_co2_cost(std::int32_t I, const ANNVOL& v, ANNCF& c) {
  c.CO2CST(I) = static_cast<float>(v.XCO2(I) * v.XCO2P(I));
}

// NETOIL(I) from barrels, as the year's sales and windfall tax take it, to
// thousand barrels (MBBL), as the totals and the report read it.
void convert_net_oil_to_thousands(std::int32_t I, ANNCF& c) {
  c.NETOIL(I) = c.NETOIL(I) / 1000;
}

// The level payment that repays L in N years at the rate r; L / N when
// 1 + r is 1 in single precision (the annuity would divide 0 by 0).
double level_payment(double L, float r, std::int64_t N) {
  const float base = 1 + r;
  if (base == 1) return L / static_cast<double>(N);
  return L * r / (1 - 1 / std::pow(base, static_cast<float>(N)));
}

}  // namespace

void add_double_precision_loan(std::int32_t I, const ECODAT& e, ANNVOL& v) {
  if (e.LOAN == 0) return;
  double L = (v.XTANG(I) + v.XINTG(I)) * e.PCTBOR / 100;  // the balance of this year's loan
  if (!(L > 0.001f)) return;
  v.BORROW(I) += L;
  // Grace years: the interest is borrowed in the next year, which stays
  // within the 50 years of the schedule.
  const std::int32_t grace_end = std::min(e.IREP1, NYRMAX);
  for (std::int32_t J = I; J < grace_end; ++J) {
    v.BORROW(J + 1) += L * e.DEBTIR / 100;
    L = L * (1 + e.DEBTIR / 100);
    v.UNAMRT(J) += L;
  }
  const std::int32_t S = std::max(e.IREP1, I);      // first repayment year
  const std::int32_t E = std::min(e.IREP2, e.NYEARS);  // last one booked
  if (e.IREP2 < S) return;
  const std::int64_t N = std::int64_t{e.IREP2} - S + 1;  // payments, to IREP2 even past NYEARS
  const double PMT = level_payment(L, e.DEBTIR / 100, N);
  for (std::int32_t J = S; J <= E; ++J) {
    const double INT = L * e.DEBTIR / 100;  // interest of the year
    v.DEBTIN(J) += INT;
    v.REPAY(J) += PMT - INT;
    if (v.REPAY(J) < 0) v.REPAY(J) = 0;
    L = L - PMT + INT;
    v.UNAMRT(J) += L;
  }
}

void run_cash_flow_year(std::int32_t I, float API, const ECODAT& e, ANNVOL& v, ANNCF& c,
                        CashflowWork& w) {
  // The previous year's cumulative values; for year 1 the presets.
  const std::int32_t P = I == 1 ? 1 : I - 1;
  c.WPTDIF(I) = 0;
  c.WPTAX(I) = 0;
  c.RELCRD(I) = 0;
  c.QOILD(I) = static_cast<float>(v.XOIL(I) / DAYS_PER_YEAR);
  c.QGASD(I) = static_cast<float>(v.XGAS(I) / DAYS_PER_YEAR);
  c.QWATD(I) = static_cast<float>(v.XWAT(I) / DAYS_PER_YEAR);
  c.QCO2D(I) = static_cast<float>(v.XCO2(I) / DAYS_PER_YEAR);
  // Oil sold: none in a year without oil, whose missing barrels are charged
  // to the fixed operating cost at the oil price.
  double Q = v.XOIL(I);  // bbl
  if (!(v.XOIL(I) > 0)) v.XFIXOP(I) = v.XFIXOP(I) + v.XPRICE(I) * std::abs(Q) / DAYS_PER_YEAR;
  if (Q < 0) Q = 0;
  c.GOIL(I) = static_cast<float>(Q / 1000);
  c.OILREV(I) = static_cast<float>(v.XPRICE(I) * Q);
  c.GASREV(I) = static_cast<float>(v.XGAS(I) * v.XGASP(I));
  c.GROSS(I) = c.OILREV(I) + c.GASREV(I);
  c.NETOIL(I) = static_cast<float>((1 - e.ROY) * Q);
  c.NETGAS(I) = static_cast<float>(v.XGAS(I) * (1 - e.ROY) / 1000);
  c.ROYAL(I) = c.GROSS(I) * e.ROY;
  c.NETREV(I) = c.GROSS(I) - c.ROYAL(I);
  c.SEVTAX(I) = c.NETREV(I) * e.SEV;
  // Costs.
  c.FIXCST(I) = static_cast<float>(v.XFIXOP(I));
  c.VARCST(I) = static_cast<float>(v.XOIL(I) * v.XVAROP(I));
  c.PLTCST(I) = static_cast<float>(v.XTREAT(I) * e.JCO2P(I) + e.PLTFOP);
  if (e.ICO2 == 2) c.PLTCST(I) = static_cast<float>(c.PLTCST(I) + v.XTREAT(I) * e.JGAS(I));
  if (e.TWOPLT && I - 5 > e.IPLTYR) c.PLTCST(I) = c.PLTCST(I) + e.PLTFOP;  // the second plant
  c.WTRCST(I) = static_cast<float>(v.XWAT(I) * e.WTRTY(I) / econlib::DOLLARS_PER_MM);
  replace_co2_cost(I, v, c);
  c.OVHD(I) = static_cast<float>(
      0.2f * (c.FIXCST(I) + c.VARCST(I) + c.PLTCST(I) + c.WTRCST(I) + v.XWKOV(I)) +
      0.02f * (v.XINTG(I) + v.XTANG(I)) + c.OVHD(I));
  c.OPCOST(I) = static_cast<float>(c.VARCST(I) + c.PLTCST(I) + c.CO2CST(I) + c.FIXCST(I) +
                                   v.XWKOV(I) + c.WTRCST(I) + c.OVHD(I));
  float C = c.OPCOST(I);  // this year's operating cost, at least 0
  if (C < 0) C = 0;
  c.WCAP(I) = (C - w.previous_cost) * e.WCMON / 12;
  w.previous_cost = C;
  c.NOI(I) = c.NETREV(I) - c.SEVTAX(I) - c.OPCOST(I);
  c.CUMNOI(I) = c.CUMNOI(P) + c.NOI(I);
  c.CUMBTC(I) =
      static_cast<float>(c.CUMBTC(P) + (c.NOI(I) - c.WCAP(I) - v.XINTG(I) - v.XTANG(I)));
  // Taxes.
  if (e.WPTRAT != 0 && API > 16) add_windfall_tax(I, e, v, c);
  c.STTAX(I) = c.NOI(I) * e.SIT;
  if (!(c.STTAX(I) > 0)) c.STTAX(I) = 0;
  econlib::add_depreciation<double>(v.XTANG(I), I, c.YEAR(I), e.IACRS, e.DEPTIM, e.NYEARS,
                                    econlib::CapitalYear::nearest, c.DEPREC);
  c.INTDEP(I) = static_cast<float>(v.XINTG(I) + c.DEPREC(I));
  add_double_precision_loan(I, e, v);
  c.ITCRED(I) = static_cast<float>(v.XTANG(I) * e.ITC);
  c.TAXINC(I) =
      static_cast<float>(c.NOI(I) - c.WPTAX(I) - c.INTDEP(I) - c.STTAX(I) - v.DEBTIN(I));
  c.FEDTAX(I) = c.TAXINC(I) * e.FIT;
  if (c.FEDTAX(I) < 0 && e.IFIT == 1) c.FEDTAX(I) = 0;
  c.FEDTAX(I) = c.FEDTAX(I) - c.ITCRED(I);
  c.ATCF(I) = static_cast<float>(c.NOI(I) - c.FEDTAX(I) - c.WPTAX(I) - c.STTAX(I) - c.WCAP(I) -
                                 v.XINTG(I) - v.XTANG(I) - v.DEBTIN(I) - v.REPAY(I));
  c.CUMATC(I) = c.CUMATC(P) + c.ATCF(I);
  convert_net_oil_to_thousands(I, c);
  // The economic life: the year of the best cumulative value so far.
  bool better = true;  // IPLIF above 1: every year
  if (e.IPLIF <= 0) better = c.CUMATC(I) > w.best_after_tax;
  if (e.IPLIF == 1) better = c.CUMNOI(I) > w.best_income;
  if (better) {
    w.LIFE = I;
    w.best_after_tax = c.CUMATC(I);
    w.best_income = c.CUMNOI(I);
  }
}

}  // namespace co2flood
