// CASHFL: yearly means and spreads, the annual cash flow, the economic
// life, the present values, the spread of the mean DCF and the payout.
#include "insitu/econ/cashfl.h"

#include <algorithm>         // std::max, std::min
#include <cmath>             // std::pow, std::sqrt
#include <initializer_list>  // the lists of arrays

#include "econlib/depreciation.h"
#include "econlib/money.h"
#include "econlib/payout.h"
#include "econlib/spread.h"
#include "econlib/stcode.h"
#include "econlib/windfall_tax.h"
#include "insitu/econ/dcfror.h"
#include "insitu/field_units.h"

namespace insitu {

namespace {

// The means, still in dollars, and the spreads in MM$ (the
// oil's in barrels), from the LOW and HIGH arrays as they stand.
void set_means_and_spreads(float PMULT, float F2, float F3, std::int32_t NYEARS, const ECOPAR& e, MEANYR& m) {
  for (std::int32_t I = 1; I <= NYEARS; ++I) {
    m.XOIL(I) = (e.JOILL(I) + 2 * e.JOIL(I) + e.JOILH(I)) / 4;
    m.XGAS(I) = 0.0f;
    m.XWAT(I) = e.JWAT(I);
    m.XAIR(I) = e.JAIR(I);
    m.XPRICE(I) = e.OILPRM(I) * PMULT;
    // Alaska's 9 $/bbl come off after the multiplier.
    if (e.ISTATE == econlib::STATE_AK) m.XPRICE(I) = (m.XPRICE(I) / PMULT + 9) * PMULT - 9;
    m.XGASP(I) = e.GASPRM(I) * PMULT;
    m.XWKOV(I) = e.WOVER(I) * F3;
    m.XFIXOP(I) = e.FIXOPM(I) * F3;
    m.XVAROP(I) = e.VAROPM(I) * F3;
    m.XDRVOP(I) = e.DRVM(I) * F3;
    m.XTANG(I) = e.JTANM(I) * F2;
    m.XINTG(I) = e.JINTM(I) * F2;
    for (Years* a : {&m.BORROW, &m.REPAY, &m.DEBTIN, &m.UNAMRT}) (*a)(I) = 0.0f;

    m.SQOIL(I) = econlib::find_spread(e.JOILL(I), e.JOILH(I));
    m.SPRICE(I) = econlib::find_spread_in_millions(e.OILPRL(I), e.OILPRH(I));
    m.SGASP(I) = econlib::find_spread_in_millions(e.GASPRL(I), e.GASPRH(I));
    m.SFIXOP(I) = econlib::find_spread_in_millions(e.FIXOPL(I), e.FIXOPH(I));
    m.SVAROP(I) = econlib::find_spread_in_millions(e.VAROPL(I), e.VAROPH(I));
    m.SDRVOP(I) = econlib::find_spread_in_millions(e.DRVL(I), e.DRVH(I));
    m.STANG(I) = econlib::find_spread_in_millions(e.JTANL(I), e.JTANH(I));
    m.SINTG(I) = econlib::find_spread_in_millions(e.JINTL(I), e.JINTH(I));
  }
}

// The mean values table, in dollars.
void print_mean_values(std::int32_t NYEARS, const ECOPAR& e, const MEANYR& m, rt::Report& report) {
  report.put("('1',35X,'PROJECT MEAN VALUES',/,36X,19('-'),/)");
  report.put(
      "(2X,'    ','  TANGIBLE','  INTANGBL','     OIL  ','   FIXED  ','  VARIABLE','   DRIVER ','     WELL ',"
      "'    WATER ',/,2X,'    ','   CAPITAL','   CAPITAL','    PRICE ','  OPN COST','  OPN COST','  OPN COST',"
      "'  WORKOVER','  TREATING',/,2X,'YEAR','    $/YR  ','    $/YR  ','    $/BBL ','    $/YR  ','    $/BBL ',"
      "'   $/KWHR ','    $/YR  ','    $/BBL ',/,2X,'----',4('  --------'),2('  --------'),2('  --------'))");
  for (std::int32_t I = 1; I <= NYEARS; ++I)
    report.put("(2X,I3,1X,2F10.0,F10.2,F10.0,2F10.3,F10.0,F10.3)", I, m.XTANG(I), m.XINTG(I), m.XPRICE(I), m.XFIXOP(I),
               m.XVAROP(I), m.XDRVOP(I), m.XWKOV(I), e.WTRTY(I));
}

// What one pass of the annual loop carries to the next.
struct YearState {
  std::int32_t LIFE = 1;     // the economic life so far
  float best = 0;            // the highest cumulative after-tax cash flow so far, MM$
  float previous_cost = 0;   // the last year's operating cost, not below 0, MM$
};

// The windfall excise tax of year I, with its price difference and the
// related-oil reduction (NETOIL still in barrels), from the mean price in
// single precision; a value not above 0 becomes 0.
void add_windfall_tax(std::int32_t I, const ECOPAR& e, const MEANYR& m, ANNCSH& c) {
  const econlib::WindfallTax w =
      econlib::find_windfall_tax<float>(m.XPRICE(I), e.WPTBY(I), c.NETOIL(I), e.RELOIL(I), c.YEAR(I),
                                        {e.WPTRAT, e.SEV, e.ROY, e.WPTSTA, e.WPTEND}, econlib::Floor::not_positive);
  c.WPTDIF(I) = w.WPTDIF;
  c.WPTAX(I) = w.WPTAX;
  c.RELCRD(I) = w.RELCRD;
}

// NETOIL(I) from barrels, as the year's sales and windfall tax take it, to
// thousand barrels (MBBL), as the totals and the report read it.
void convert_net_oil_to_thousands(std::int32_t I, ANNCSH& c) { c.NETOIL(I) = c.NETOIL(I) / 1000; }

// Year I of the cash flow (K the year before, 1 for year 1).
void compute_year(std::int32_t I, std::int32_t NYEARS, float API, float F1, float F3, const ECOPAR& e, MEANYR& m,
                  ANNCSH& c, YearState& s) {
  const std::int32_t K = I == 1 ? 1 : I - 1;
  c.WPTDIF(I) = c.WPTAX(I) = c.RELCRD(I) = 0.0f;
  c.QOILD(I) = m.XOIL(I) / DAYS_PER_YEAR;
  c.QGASD(I) = e.JGAS(I) / DAYS_PER_YEAR;
  c.QWATD(I) = m.XWAT(I) / DAYS_PER_YEAR;
  c.QAIRD(I) = m.XAIR(I) / DAYS_PER_YEAR;
  c.GOIL(I) = m.XOIL(I) / 1000;

  c.OILREV(I) = m.XPRICE(I) * m.XOIL(I);
  c.GASREV(I) = m.XGAS(I) * m.XGASP(I);
  c.GROSS(I) = c.OILREV(I) + c.GASREV(I);
  c.NETOIL(I) = (1 - e.ROY) * m.XOIL(I);
  c.NETGAS(I) = m.XGAS(I) * (1 - e.ROY) / 1000;
  c.ROYAL(I) = c.GROSS(I) * e.ROY;
  c.NETREV(I) = c.GROSS(I) - c.ROYAL(I);
  c.SEVTAX(I) = c.NETREV(I) * e.SEV;

  c.FIXCST(I) = m.XFIXOP(I);
  c.VARCST(I) = m.XOIL(I) * m.XVAROP(I);
  c.DRVCST(I) = e.JKWH(I) * m.XDRVOP(I);
  c.WTRCST(I) = m.XWAT(I) * e.WTRTY(I) / econlib::DOLLARS_PER_MM * F3;
  c.DSPCST(I) = e.JWDSP(I) * e.WDSPY(I) / econlib::DOLLARS_PER_MM * F3;
  c.CMNCST(I) = m.XAIR(I) * e.CMNTY(I) / econlib::DOLLARS_PER_MM * F3;
  c.TECCST(I) = m.XAIR(I) * e.TECHY(I) / econlib::DOLLARS_PER_MM * F3;
  c.OVHD(I) = c.OVHD(I) * F1 +
              0.2f * (c.FIXCST(I) + c.VARCST(I) + c.DRVCST(I) + c.WTRCST(I) + c.DSPCST(I) + c.CMNCST(I) +
                      c.TECCST(I) + m.XWKOV(I)) +
              0.02f * (m.XINTG(I) + m.XTANG(I));
  c.OPCOST(I) = c.FIXCST(I) + c.VARCST(I) + c.DRVCST(I) + c.WTRCST(I) + c.DSPCST(I) + c.OVHD(I) + c.CMNCST(I) +
                c.TECCST(I) + m.XWKOV(I) + c.SEVTAX(I);

  // Working capital follows the change of the operating cost.
  const float OC = std::max(c.OPCOST(I), 0.0f);
  c.WCAP(I) = (OC - s.previous_cost) * (e.WCMON / 12);
  s.previous_cost = OC;

  c.NOI(I) = c.NETREV(I) - c.OPCOST(I);
  c.CUMNOI(I) = c.CUMNOI(K) + c.NOI(I);
  c.CUMBTC(I) = c.CUMBTC(K) + c.NOI(I) - m.XINTG(I) - m.XTANG(I) - c.WCAP(I);

  if (e.WPTRAT != 0 && API > 16) add_windfall_tax(I, e, m, c);
  c.STTAX(I) = c.NOI(I) * e.SIT;
  if (!(c.STTAX(I) > 0)) c.STTAX(I) = 0.0f;

  econlib::add_depreciation<float>(m.XTANG(I), I, c.YEAR(I), e.IACRS, e.DEPTIM, NYEARS,
                                   econlib::CapitalYear::whole_part, c.DEPREC);
  c.INTDEP(I) = m.XINTG(I) + c.DEPREC(I);
  if (e.LOAN != 0) add_single_precision_loan(m.XTANG(I) + m.XINTG(I), I, NYEARS, e, m);

  c.ITCRED(I) = m.XTANG(I) * e.ITC;
  c.TAXINC(I) = c.NOI(I) - c.WPTAX(I) - c.INTDEP(I) - c.STTAX(I) - m.DEBTIN(I);
  c.FEDTAX(I) = c.TAXINC(I) * e.FIT;
  if (c.FEDTAX(I) < 0 && e.IFIT == 1) c.FEDTAX(I) = 0.0f;
  c.FEDTAX(I) = c.FEDTAX(I) - c.ITCRED(I);
  c.ATCF(I) = c.NOI(I) - c.FEDTAX(I) - c.WPTAX(I) - c.STTAX(I) - m.XINTG(I) - m.XTANG(I) - c.WCAP(I) -
              m.DEBTIN(I) - m.REPAY(I);
  c.CUMATC(I) = c.CUMATC(K) + c.ATCF(I);
  convert_net_oil_to_thousands(I, c);

  // The earliest of equal highest cumulatives ends the economic life.
  if (c.CUMATC(I) > s.best) {
    s.best = c.CUMATC(I);
    s.LIFE = I;
  }
}

// The sums of the spread of the mean DCF.
struct SpreadSums {
  float TA = 0;  // oil: volume and price and variable cost
  float TG = 0;  // gas
  float TF = 0;  // fixed operating cost
  float TD = 0;  // driver cost
  float TN = 0;  // intangible capital
  float TT = 0;  // tangible capital
};

// The factor of year I at the yearly rate: mid-year exponents when IDISC
// is above 0, at most 1.
float find_factor(float rate, std::int32_t I, std::int32_t IDISC) {
  const float exponent = IDISC > 0 ? static_cast<float>(I) - 1.5f : static_cast<float>(I - 1);
  return std::min(1.0f, 1 / std::pow(1 + rate, exponent));
}

// Year I of the totals, the present values and the spread sums
// (K the year before, 1 for year 1); returns whether the discounted
// cumulative after-tax cash flow is still not above 0.
bool add_present_values(std::int32_t I, const ECOPAR& e, const MEANYR& m, ANNCSH& c, ECOTOT& t, SpreadSums& s,
                        float& air) {
  const std::int32_t K = I == 1 ? 1 : I - 1;
  t.CUMOPR += m.XOIL(I) / 1000;
  t.CUMNOS += c.NETOIL(I);
  air += m.XAIR(I) / 1000;

  const float fd = find_factor(t.RNOM, I, e.IDISC);  // discount factor
  const float fc = find_factor(e.INFL, I, e.IDISC);  // constant-dollar factor
  c.PVFAC(I) = fd;

  // Each item's total, and its present value.
  auto add = [fd](float& total, float& pv, float value) {
    total += value;
    pv += value * fd;
  };
  add(t.TGROSS, t.PVGROS, c.GROSS(I));
  add(t.TNET, t.PVNET, c.NETREV(I));
  add(t.TSEV, t.PVSEV, c.SEVTAX(I));
  add(t.TFIX, t.PVFIX, c.FIXCST(I));
  add(t.TVAR, t.PVVAR, c.VARCST(I));
  add(t.TDRV, t.PVDRV, c.DRVCST(I));
  add(t.TCMN, t.PVCMN, c.CMNCST(I));
  add(t.TTEC, t.PVTEC, c.TECCST(I));
  add(t.TWC, t.PVWC, c.WCAP(I));
  add(t.TTAN, t.PVTAN, m.XTANG(I));
  add(t.TINT, t.PVINT, m.XINTG(I));
  add(t.TWKOV, t.PVWKOV, m.XWKOV(I));
  add(t.TWTR, t.PVWTR, c.WTRCST(I));
  add(t.TDSP, t.PVDSP, c.DSPCST(I));
  add(t.TOVHD, t.PVOVHD, c.OVHD(I));
  add(t.TDEBT, t.PVDEBT, m.DEBTIN(I));
  t.TWPT += c.WPTAX(I);
  t.TSIT += c.STTAX(I);
  t.TFIT += c.FEDTAX(I);
  t.TATCF += c.ATCF(I);
  t.TLOAN += m.BORROW(I);
  t.PVREPY += m.REPAY(I) * fd;
  t.PVNOIL += c.NETOIL(I) * fd;

  auto square = [](float x) { return x * x; };
  s.TA += std::sqrt((square(m.XPRICE(I) * fd) + square(m.XVAROP(I) * fd)) * square(m.SQOIL(I)) +
                    (square(m.SPRICE(I) * fd) + square(m.SVAROP(I) * fd)) * square(m.XOIL(I)));
  s.TG += m.XGAS(I) * m.SGASP(I) * fd;
  s.TF += m.SFIXOP(I) * fd;
  // The driver cost's spread weighted by the air, as the model has it.
  s.TD += m.SDRVOP(I) * e.JAIR(I) * fd;
  s.TN += m.SINTG(I) * fd;
  s.TT += m.STANG(I) * fd;

  // Before tax after debt service, and after tax.
  const float W = c.NOI(I) - m.XINTG(I) - m.XTANG(I) - c.WCAP(I) - m.DEBTIN(I) - m.REPAY(I);
  t.TBTCF += W;
  c.CCBTC(I) = c.CCBTC(K) + W * fc;
  c.DCBTC(I) = c.DCBTC(K) + W * fd;
  c.CCATC(I) = c.ATCF(I) * fc + c.CCATC(K);
  c.DCATC(I) = c.ATCF(I) * fd + c.DCATC(K);
  return c.DCATC(I) <= 0;
}

// Every total and present value that add_present_values sums.
void clear_totals(ECOTOT& t) {
  for (float* x : {&t.CUMOPR, &t.AORAT,  &t.PVTAN,  &t.PVINT,  &t.PVWTR,  &t.TGROSS, &t.TNET,   &t.TSEV,
                   &t.TFIX,   &t.TVAR,   &t.TDRV,   &t.TWKOV,  &t.TWC,    &t.TWTR,   &t.TDSP,   &t.TOVHD,
                   &t.TTAN,   &t.TINT,   &t.TBTCF,  &t.TCMN,   &t.TTEC,   &t.TWPT,   &t.TSIT,   &t.TFIT,
                   &t.TATCF,  &t.TDEBT,  &t.TLOAN,  &t.PVDEBT, &t.PVREPY, &t.PVGROS, &t.PVNET,  &t.PVSEV,
                   &t.PVFIX,  &t.PVVAR,  &t.PVDRV,  &t.PVWKOV, &t.PVDSP,  &t.PVOVHD, &t.PVCMN,  &t.PVTEC,
                   &t.PVWC,   &t.PVNOIL, &t.CUMNOS})
    *x = 0.0f;
}

// The standard deviation of the mean DCF, with the share of the tangible
// capital's PV left after the tax shield of its straight-line depreciation
// (RNOM raised to 1E-6 when below it). co2flood's spread_of_mean is the
// same rule in another order of operations, which leaves RNOM as it is.
float spread_of_mean(const SpreadSums& s, const ECOPAR& e, ECOTOT& t) {
  float XSHLD = 0;  // the weight of the tangible capital's spread
  if (t.PVTAN > 0) {
    if (t.RNOM < 1.0E-6f) t.RNOM = 1.0E-6f;
    const float r = t.RNOM;
    const float U = std::pow(1 + r, e.DEPTIM);
    XSHLD = (t.PVTAN - (U - 1) * e.FIT * (t.PVTAN / e.DEPTIM) / (U * r)) / t.PVTAN;
  }
  const float variance = (s.TA * s.TA + s.TG * s.TG + s.TF * s.TF + s.TN * s.TN + s.TD * s.TD) * (1 - e.FIT) +
                         XSHLD * XSHLD * s.TT * s.TT;
  // A federal tax rate above 1 could make it negative.
  return variance > 0 ? std::sqrt(variance) : 0.0f;
}

}  // namespace

void CASHFL(float API, float PMULT, float F1, float F2, float F3, ECOPAR& e, MEANYR& m, ANNCSH& c, ECOTOT& t,
            rt::Report& report) {
  const std::int32_t NYEARS = cap_years(e.NYRS);  // the years of the cash flow

  // Means and spreads, the table in dollars, then MM$.
  set_means_and_spreads(PMULT, F2, F3, NYEARS, e, m);
  for (std::int32_t I = 1; I <= NYEARS; ++I) c.DEPREC(I) = 0.0f;
  if (e.IOUT2 > 1) print_mean_values(NYEARS, e, m, report);
  e.STRTUP = e.STRTUP / econlib::M_PER_MM;
  for (std::int32_t I = 1; I <= NYEARS; ++I)
    for (Years* a : {&m.XPRICE, &m.XGASP, &m.XTANG, &m.XINTG, &m.XFIXOP, &m.XVAROP, &m.XDRVOP, &m.XWKOV})
      (*a)(I) = (*a)(I) / econlib::DOLLARS_PER_MM;

  // The annual cash flow and the economic life.
  c.CUMBTC(1) = 0.0f;
  c.CUMNOI(1) = 0.0f;
  c.CUMATC(1) = -e.STRTUP;
  YearState year;
  for (std::int32_t I = 1; I <= NYEARS; ++I) compute_year(I, NYEARS, API, F1, F3, e, m, c, year);
  const std::int32_t LIFE = year.LIFE;

  // Totals and present values over the economic life.
  t.ELIFE = static_cast<float>(LIFE);
  e.NLIFE = LIFE;
  t.RNOM = (1 + e.INFL) * (1 + e.DISC) - 1;
  clear_totals(t);
  c.DCBTC(1) = 0.0f;
  c.DCATC(1) = -e.STRTUP;
  c.CCBTC(1) = 0.0f;
  c.CCATC(1) = -e.STRTUP;
  SpreadSums spread;
  float air = 0;        // air injected over the life, MMSCF
  std::int32_t P = 0;   // the last year whose discounted cumulative is not above 0
  for (std::int32_t I = 1; I <= LIFE; ++I)
    if (add_present_values(I, e, m, c, t, spread, air)) P = I;

  // The spread, the results at the life and the payout.
  t.SDDCF = spread_of_mean(spread, e, t);
  t.PVBTC = c.DCBTC(LIFE);
  t.DCFMN = c.DCATC(LIFE);
  t.AORAT = t.CUMOPR != 0 ? air / t.CUMOPR : 0.0f;
  t.PAYOUT = econlib::find_payout(P, LIFE, NYEARS, e.STRTUP, c.DCATC, 999.99f);

  // The rate of return and the efficiency.
  std::int32_t N = LIFE;
  float ATLIFE = c.CUMATC(LIFE);
  DCFROR(N, e.IOUT2, e.IDISC, e.STRTUP, c.DCATC, c.ATCF, t.PVTAN, e.DEPTIM, e.FIT, e.INFL, e.DISC, t.EFF, t.DCFMN,
         ATLIFE, c.CUMATC, t.ROR, m, report);
  if (t.ROR > 1000) t.ROR = 999.0f;
}

}  // namespace insitu
