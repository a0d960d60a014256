// ECODEF: the defaults of the economic data.
#include "insitu/econ/ecodef.h"

#include <cmath>             // std::pow
#include <initializer_list>  // the lists of rates

#include "econlib/depreciation.h"
#include "econlib/money.h"
#include "econlib/secondary.h"
#include "econlib/welcst.h"
#include "econlib/year1_prices.h"

namespace insitu {

namespace {

// A value not above 0 becomes the default.
void fill_default(float& value, float standard) {
  if (value <= 0) value = standard;
}

}  // namespace

void ECODEF(float DEPTH, float PATAREA, float API, ECOPAR& e, ECOTOT& tot, ANNCSH& csh) {
  // The oil and gas prices of year 1, the factor looked up in single
  // precision; variable and driver costs.
  const float GRVFAC = econlib::find_gravity_factor<float>(e.ISTATE, API);
  econlib::fill_year1_prices(e.ISTATE, GRVFAC, e.OILPRL, e.OILPRM, e.OILPRH, e.GASPRL, e.GASPRM, e.GASPRH);
  if (e.VAROPM(1) <= 0) {
    e.VAROPL(1) = 2.5f;
    e.VAROPM(1) = 3.0f;
    e.VAROPH(1) = 3.5f;
  }
  if (e.DRVM(1) <= 0) {
    e.DRVL(1) = 0.05f;
    e.DRVM(1) = 0.07f;
    e.DRVH(1) = 0.09f;
  }

  // The escalation rates; the windfall base price follows INFL as read.
  fill_default(e.ESCOIL, 0.0f);
  e.ESCGAS = 0.0f;
  for (float* rate : {&e.ESCDRV, &e.ESCOP, &e.ESCWO, &e.ESCINT, &e.ESCTAN}) fill_default(*rate, 0.0f);
  e.ESCWPT = e.INFL + 0.02f;

  // The well costs and the well investment per pattern, escalated from
  // 1983 to the project start.
  const float OFFPAR = 0.0f;  // parameter of the PO well-cost formulas
  econlib::WELCST(e.ISTATE, e.IDIST, DEPTH, OFFPAR, e.GASPRM(1), tot.CDRINJ, tot.CEQPRD, tot.CUPSEC, tot.CCONV,
                  tot.CUPOPS, tot.CFIXOP, tot.CFIXAD);
  fill_default(e.UWELL, 100.0f);
  const float DRLCST = (e.WPP1 + e.WPP2) * DEPTH * e.UWELL;  // drilled-well cost per pattern, $
  if (e.WPP4 <= 0) tot.CUPOPS = 0.0f;
  const float TOTWEL = (tot.CDRINJ + tot.CEQPRD) * e.WPP2 + tot.CDRINJ * e.WPP1 + tot.CUPSEC * e.WPP3 +
                       tot.CCONV * e.WPP4 + tot.CUPOPS;  // well investment per pattern, $
  float INTWEL = 0.6f * TOTWEL;                          // its intangible part, $
  if (INTWEL < 0) INTWEL = 0.0f;
  float TANWEL = DRLCST - INTWEL;  // its tangible part, $
  if (TANWEL < 0) TANWEL = 0.0f;
  fill_default(e.INFL, 0.0f);
  float X = 1 + e.INFL;  // escalation base, 1 + rate
  if (e.ESCINT > 0) X = 1 + e.ESCINT;
  fill_default(e.STDATE, 1985.0f);
  INTWEL = std::pow(X, e.STDATE - 1983) * INTWEL;
  if (e.ESCTAN > 0) X = 1 + e.ESCTAN;
  TANWEL = std::pow(X, e.STDATE - 1983) * TANWEL;

  // The workover and fixed operating costs, unit capital costs and the
  // capital per pattern.
  fill_default(e.WOCST, 0.25f * tot.CCONV);
  e.WOVER(1) = e.WOCST;
  if (e.FIXOPM(1) <= 0) {
    e.FIXOPL(1) = 18000.0f;
    e.FIXOPM(1) = 20000.0f;
    e.FIXOPH(1) = 22000.0f;
  }
  fill_default(e.UCOMP, 1000.0f);
  fill_default(e.UWGAS, 50.0f);
  fill_default(e.UWTRT, 75.0f);
  fill_default(e.UPLANT, 500.0f);
  fill_default(e.USURF, 26500.0f);
  if (e.PTANM(1) <= 0) {
    const float T = PATAREA * e.USURF + TANWEL;  // surface and tangible well capital per pattern, $
    e.PTANL(1) = 0.8f * T;
    e.PTANM(1) = T;
    e.PTANH(1) = 1.2f * T;
  }
  if (e.PINTM(1) <= 0) {
    e.PINTL(1) = 0.8f * INTWEL;
    e.PINTM(1) = 1.0f * INTWEL;
    e.PINTH(1) = 1.2f * INTWEL;
  }

  // The overhead charge per pattern initiated (MM$) and the years.
  csh.CAPCHG = 0.03f * (e.PTANM(1) + e.PINTM(1)) / econlib::DOLLARS_PER_M / econlib::M_PER_MM;
  e.NLIFE = cap_years(e.NYRS);

  // The unit operating costs, rates and dates, and the year-1 elements.
  fill_default(e.PWTRT, 0.125f);
  fill_default(e.PWDSP, 0.1f);
  fill_default(e.CMAINT, 0.03f);
  fill_default(e.TECHC, 0.04f);
  fill_default(e.DISC, 0.1f);
  for (float* rate : {&e.SEV, &e.ROY}) fill_default(*rate, 0.0f);
  fill_default(e.OILUNC, 0.001f);
  for (float* rate : {&e.FIT, &e.ITC, &e.SIT, &e.WCMON}) fill_default(*rate, 0.0f);
  econlib::fill_windfall_defaults(e.WPTSTA, e.WPTEND, e.WPTBAS, e.INFL, e.STDATE, e.WPTBY);
  e.WTRTY(1) = e.PWTRT;
  e.WDSPY(1) = e.PWDSP;
  e.CMNTY(1) = e.CMAINT;
  e.TECHY(1) = e.TECHC;
  csh.YEAR(1) = e.STDATE;

  // The depreciation and the debt.
  econlib::choose_depreciation(e.DEPTIM, e.IACRS);
  fill_default(e.PCTBOR, 20.0f);
  fill_default(e.DEBTIR, 15.0f);
  if (e.IREP1 <= 0) e.IREP1 = 1;
  if (e.IREP2 <= 0) e.IREP2 = 5;

  // The secondary oil, unless card E11 gave it.
  if (e.ISO != 1) econlib::fill_secondary_oil(e.SECDCL, e.SECBAS, e.SECRAT, e.STDATE, e.NLIFE, e.SECOIL);
}

}  // namespace insitu
