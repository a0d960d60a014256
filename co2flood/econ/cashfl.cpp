// CASHFL: the order of the cash flow, the means and spreads, the money in
// MM$, the economic life, the present values and the results.
#include "co2flood/econ/cashfl.h"

#include <cmath>  // std::pow, std::sqrt

#include "co2flood/econ/cashfl_steps.h"
#include "econlib/money.h"
#include "econlib/payout.h"
#include "econlib/spread.h"

namespace co2flood {

namespace {

// The series of anncf that the cash flow fills, all 50 years to 0, so that
// no year it reads holds what an earlier case left (with NYEARS below 1 the
// life is year 1 of zeros); CO2CST drops ECOINP's costs in M$, which the
// yearly cash flow replaces in MM$. YEAR and the overhead of the patterns
// initiated are ECOINP's.
void clear_cash_flow_series(ANNCF& c) {
  for (Years* a : {&c.GOIL, &c.NETOIL, &c.NETGAS, &c.OILREV, &c.GASREV, &c.RELCRD, &c.GROSS,
                   &c.ROYAL, &c.NETREV, &c.SEVTAX, &c.WTRCST, &c.CO2CST, &c.FIXCST, &c.VARCST,
                   &c.PLTCST, &c.OPCOST, &c.INTDEP, &c.WPTDIF, &c.NILIM, &c.ITCRED, &c.DEPREC,
                   &c.WCAP, &c.QOILD, &c.QGASD, &c.QWATD, &c.QCO2D, &c.NOI, &c.WPTAX, &c.STTAX,
                   &c.TAXINC, &c.FEDTAX, &c.ATCF, &c.CUMBTC, &c.CCBTC, &c.DCBTC, &c.CUMNOI,
                   &c.CUMATC, &c.CCATC, &c.DCATC, &c.PVFAC}) {
    a->fill(0.0f);
  }
}

// STRTUP from M$ and the prices, costs and capital from $ to MM$.
void convert_to_millions(ECODAT& e, ANNVOL& v) {
  e.STRTUP = e.STRTUP / econlib::M_PER_MM;
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    for (YearsD* a : {&v.XPRICE, &v.XGASP, &v.XCO2P, &v.XTANG, &v.XINTG, &v.XFIXOP, &v.XVAROP,
                      &v.XTREAT, &v.XWKOV}) {
      (*a)(I) = (*a)(I) / econlib::DOLLARS_PER_MM;
    }
  }
}

// The spread sums of the present values, one per uncertain item.
struct SpreadSums {
  float SA = 0;  // oil sales less variable cost
  float SG = 0;  // gas sales
  float SF = 0;  // fixed operating cost
  float ST = 0;  // CO2 treating of the CO2 injected
  float SI = 0;  // intangible capital
  float SK = 0;  // tangible capital
};

// The standard deviation of the mean discounted cash flow, with the
// tangible capital's spread reduced by its depreciation shield. The in-situ
// model's spread_of_mean is the same rule in another order of operations,
// which raises RNOM itself.
float spread_of_mean(const ECODAT& e, const ECOSUM& s, const SpreadSums& q) {
  float XSHLD = 0;  // share of the tangible capital not shielded by depreciation
  if (s.PVTAN > 0) {
    float r = s.RNOM;  // discount rate of the shield, at least 0.000001
    if (r < 0.000001f) r = 0.000001f;
    const float n = e.DEPTIM;
    const float A = s.PVTAN / n;  // yearly depreciation
    const float growth = std::pow(1 + r, n);
    XSHLD = (s.PVTAN - e.FIT * A * (growth - 1) / (growth * r)) / s.PVTAN;
  }
  const float square = (q.SA * q.SA + q.SG * q.SG + q.SF * q.SF + q.SI * q.SI + q.ST * q.ST) *
                           (1 - e.FIT) +
                       XSHLD * XSHLD * (q.SK * q.SK);
  // A federal rate above 1 can make the square negative.
  return square > 0 ? std::sqrt(square) : 0.0f;
}

}  // namespace

void fill_mean_values(const ECODAT& e, ANNVOL& v, ANNCF& c) {
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    v.XOIL(I) = (e.JOILL(I) + 2 * e.JOIL(I) + e.JOILH(I)) / 4;
    v.XGAS(I) = e.ICO2 > 1 ? 0.0f : e.JGAS(I);
    v.XWAT(I) = e.JWAT(I);
    v.XCO2(I) = e.ICO2 > 2 ? e.JCO2(I) : e.JCO2(I) - e.JCO2P(I);
    if ((e.ICO2 == 0 || e.ICO2 > 1) && v.XCO2(I) < 0) v.XCO2(I) = 0;
    v.XPRICE(I) = e.OILPRM(I);
    v.XGASP(I) = e.GASPRM(I);
    v.XCO2P(I) = e.CO2PRM(I);
    v.XFIXOP(I) = e.FIXOPM(I);
    v.XVAROP(I) = e.VAROPM(I);
    v.XTREAT(I) = e.TRTM(I);
    v.XTANG(I) = e.JTANM(I);
    v.XINTG(I) = e.JINTM(I);
    v.XWKOV(I) = e.WOVER(I);
    c.DEPREC(I) = 0;
    v.DEBTIN(I) = 0;
    v.BORROW(I) = 0;
    v.UNAMRT(I) = 0;
    v.REPAY(I) = 0;
    v.SQOIL(I) = econlib::find_spread(e.JOILL(I), e.JOILH(I));
    v.SPRICE(I) = econlib::find_spread_in_millions(e.OILPRL(I), e.OILPRH(I));
    v.SGASP(I) = econlib::find_spread_in_millions(e.GASPRL(I), e.GASPRH(I));
    v.SFIXOP(I) = econlib::find_spread_in_millions(e.FIXOPL(I), e.FIXOPH(I));
    v.SVAROP(I) = econlib::find_spread_in_millions(e.VAROPL(I), e.VAROPH(I));
    v.STREAT(I) = econlib::find_spread_in_millions(e.TRTL(I), e.TRTH(I));
    v.STANG(I) = econlib::find_spread_in_millions(e.JTANL(I), e.JTANH(I));
    v.SINTG(I) = econlib::find_spread_in_millions(e.JINTL(I), e.JINTH(I));
  }
}

void sum_present_values(const ECODAT& e, const ANNVOL& v, ANNCF& c, ECOSUM& s) {
  for (float* t : {&s.CUMOSL, &s.CUMNOS, &s.PVNOIL, &s.CUMGSL, &s.CUMCI, &s.CUMCP, &s.TGROSS,
                   &s.PVGROS, &s.TNET, &s.PVNET, &s.TSEV, &s.PVSEV, &s.TVAR, &s.PVVAR, &s.TCO2,
                   &s.PVCO2, &s.TTRT, &s.PVTRT, &s.TFIX, &s.PVFIX, &s.TOVHD, &s.PVOVHD, &s.TWC,
                   &s.PVWC, &s.TTAN, &s.PVTAN, &s.TINT, &s.PVINT, &s.TWKOV, &s.PVWKOV, &s.TWTR,
                   &s.PVWTR, &s.TWPT, &s.TSIT, &s.TFIT, &s.TDEBT, &s.PVDEBT, &s.TLOAN,
                   &s.PVREPY, &s.TATCF, &s.TBTCF}) {
    *t = 0;
  }
  c.DCBTC(1) = 0;
  c.CCBTC(1) = 0;
  c.DCATC(1) = -e.STRTUP;
  c.CCATC(1) = -e.STRTUP;
  SpreadSums q;
  std::int32_t PAYYR = 0;  // the last year whose discounted cumulative is not above 0
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    const std::int32_t P = I == 1 ? 1 : I - 1;  // previous cumulative (year 1: the preset)
    // End-of-year factors, or mid-year ones of at most 1.
    const bool midyear = e.IDISC > 0;
    const float exponent = static_cast<float>(I) - (midyear ? 1.5f : 1.0f);
    float DF = 1 / std::pow(1 + s.RNOM, exponent);  // discount factor
    float CF = 1 / std::pow(1 + e.INFL, exponent);  // constant-dollar factor
    if (midyear && DF > 1) DF = 1;
    if (midyear && CF > 1) CF = 1;
    c.PVFAC(I) = DF;
    // A total and, where there is one, a present value of the year's value.
    auto sum = [](float& total, auto value) { total = static_cast<float>(total + value); };
    auto sum_pv = [DF](float& total, float& pv, auto value) {
      total = static_cast<float>(total + value);
      pv = static_cast<float>(pv + value * DF);
    };
    sum(s.CUMOSL, c.GOIL(I));
    sum_pv(s.CUMNOS, s.PVNOIL, c.NETOIL(I));
    sum(s.CUMGSL, v.XGAS(I) / 1000);
    sum(s.CUMCI, e.JCO2(I) / 1000);
    sum(s.CUMCP, e.JCO2P(I) / 1000);
    sum_pv(s.TGROSS, s.PVGROS, c.GROSS(I));
    sum_pv(s.TNET, s.PVNET, c.NETREV(I));
    sum_pv(s.TSEV, s.PVSEV, c.SEVTAX(I));
    sum_pv(s.TVAR, s.PVVAR, c.VARCST(I));
    sum_pv(s.TCO2, s.PVCO2, c.CO2CST(I));
    sum_pv(s.TTRT, s.PVTRT, c.PLTCST(I));
    sum_pv(s.TFIX, s.PVFIX, c.FIXCST(I));
    sum_pv(s.TOVHD, s.PVOVHD, c.OVHD(I));
    sum_pv(s.TWC, s.PVWC, c.WCAP(I));
    sum_pv(s.TTAN, s.PVTAN, v.XTANG(I));
    sum_pv(s.TINT, s.PVINT, v.XINTG(I));
    sum_pv(s.TWKOV, s.PVWKOV, v.XWKOV(I));
    sum_pv(s.TWTR, s.PVWTR, c.WTRCST(I));
    sum(s.TWPT, c.WPTAX(I));
    sum(s.TSIT, c.STTAX(I));
    sum(s.TFIT, c.FEDTAX(I));
    sum_pv(s.TDEBT, s.PVDEBT, v.DEBTIN(I));
    sum(s.TLOAN, v.BORROW(I));
    s.PVREPY = static_cast<float>(s.PVREPY + v.REPAY(I) * DF);
    sum(s.TATCF, c.ATCF(I));
    // Spread sums.
    q.SA = static_cast<float>(
        q.SA + DF * std::sqrt((v.XPRICE(I) * v.XPRICE(I) + v.XVAROP(I) * v.XVAROP(I)) *
                                  (v.SQOIL(I) * v.SQOIL(I)) +
                              (v.SPRICE(I) * v.SPRICE(I) + v.SVAROP(I) * v.SVAROP(I)) *
                                  (v.XOIL(I) * v.XOIL(I))));
    q.SG = static_cast<float>(q.SG + v.XGAS(I) * v.SGASP(I) * DF);
    q.SF = q.SF + v.SFIXOP(I) * DF;
    q.ST = q.ST + v.STREAT(I) * e.JCO2(I) * DF;
    q.SI = q.SI + v.SINTG(I) * DF;
    q.SK = q.SK + v.STANG(I) * DF;
    // Before-tax cash flow after debt service, and the cumulatives.
    const double B = c.NOI(I) - c.WCAP(I) - v.XINTG(I) - v.XTANG(I) - v.DEBTIN(I) - v.REPAY(I);
    s.TBTCF = static_cast<float>(s.TBTCF + B);
    c.CCBTC(I) = static_cast<float>(c.CCBTC(P) + B * CF);
    c.DCBTC(I) = static_cast<float>(c.DCBTC(P) + B * DF);
    c.CCATC(I) = c.CCATC(P) + c.ATCF(I) * CF;
    c.DCATC(I) = c.DCATC(P) + c.ATCF(I) * DF;
    if (!(c.DCATC(I) > 0)) PAYYR = I;
  }
  s.SDDCF = spread_of_mean(e, s, q);
  s.PVBTC = c.DCBTC(e.NLIFE);
  s.DCFMN = c.DCATC(e.NLIFE);
  s.PAYOUT = econlib::find_payout(PAYYR, e.NLIFE, e.NYEARS, e.STRTUP, c.DCATC, 999.0f);
}

void CASHFL(float API, ECODAT& e, ANNVOL& v, ANNCF& c, ECOSUM& s, rt::Report& report) {
  clear_cash_flow_series(c);
  fill_mean_values(e, v, c);
  if (e.IOUT2 > 1) print_mean_values(e, v, report);
  convert_to_millions(e, v);

  // The yearly cash flow from its presets.
  CashflowWork w;
  c.CUMNOI(1) = 0;
  c.CUMBTC(1) = 0;
  c.CUMATC(1) = -e.STRTUP;
  for (std::int32_t I = 1; I <= e.NYEARS; ++I) run_cash_flow_year(I, API, e, v, c, w);

  // The economic life.
  s.ELIFE = static_cast<float>(w.LIFE);
  e.NLIFE = w.LIFE;
  s.RNOM = (1 + e.INFL) * (1 + e.DISC) - 1;

  // Present values, spread and payout, rate of return.
  sum_present_values(e, v, c, s);
  DCFROR(e.NLIFE, e.IOUT2, e.IDISC, s.EFF, c.ATCF, e.INFL, e.DISC, s.ROR, e.STRTUP, v, report);
  if (s.ROR > 1000) s.ROR = 999;
  s.OILACT = static_cast<float>(v.XPRICE(1) * econlib::DOLLARS_PER_MM);
}

}  // namespace co2flood
