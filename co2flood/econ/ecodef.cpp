// ECODEF: defaults, the oil price by state and gravity, the well investment
// per pattern and the secondary oil.
//
// The steps run in a fixed order: the gas price default takes the oil price
// as the deck gave it, the well costs take the gas price default, and the
// investment and fixed cost defaults take the well costs.
#include "co2flood/econ/ecodef.h"

#include <cmath>  // std::pow

#include "econlib/depreciation.h"
#include "econlib/money.h"
#include "econlib/secondary.h"
#include "econlib/welcst.h"
#include "econlib/year1_prices.h"

namespace co2flood {

namespace {

// A value not above 0 takes value.
void default_to(float& member, float value) {
  if (member <= 0) member = value;
}
void default_to(std::int32_t& member, std::int32_t value) {
  if (member <= 0) member = value;
}

// Sets element 1 of a LOW / MOST LIKELY / HIGH triple.
void set_triple(Years& low, Years& most, Years& high, float l, float m, float h) {
  low(1) = l;
  most(1) = m;
  high(1) = h;
}

// The prices and costs of year 1 and the loan terms.
void default_prices(float API, float& GRVFAC, ECODAT& e) {
  // The factor is looked up in double precision.
  GRVFAC = static_cast<float>(econlib::find_gravity_factor<double>(e.ISTATE, API));
  econlib::fill_year1_prices(e.ISTATE, GRVFAC, e.OILPRL, e.OILPRM, e.OILPRH, e.GASPRL, e.GASPRM,
                             e.GASPRH);
  if (e.VAROPM(1) <= 0) set_triple(e.VAROPL, e.VAROPM, e.VAROPH, 0.4f, 0.5f, 0.6f);
  if (e.CO2PRM(1) <= 0) set_triple(e.CO2PRL, e.CO2PRM, e.CO2PRH, 1.5f, 2.0f, 2.5f);
  if (e.LOAN != 0) {
    default_to(e.PCTBOR, 20.0f);
    default_to(e.DEBTIR, 15.0f);
    default_to(e.IREP1, 1);
    default_to(e.IREP2, 5);
  }
}

// The life, rates, dates, the windfall base and the escalation.
void default_rates(ECODAT& e, ANNCF& anncf) {
  e.NLIFE = e.NYEARS;
  default_to(e.WTRTC, 0.03f);
  default_to(e.DISC, 0.1f);
  default_to(e.SEV, 0);
  e.GASTAX = 0;
  e.WATTAX = 0;
  default_to(e.INFL, 0);
  default_to(e.ROY, 0);
  default_to(e.OILUNC, 0.001f);
  for (float* v : {&e.FIT, &e.ITC, &e.SIT, &e.WCMON}) default_to(*v, 0);
  econlib::choose_depreciation(e.DEPTIM, e.IACRS);
  default_to(e.STDATE, 1985.0f);
  econlib::fill_windfall_defaults(e.WPTSTA, e.WPTEND, e.WPTBAS, e.INFL, e.STDATE, e.WPTBY);
  e.WTRTY(1) = e.WTRTC;
  anncf.YEAR(1) = e.STDATE;
  for (float* r : {&e.ESCOIL, &e.ESCGAS, &e.ESCCO2, &e.ESCTRT, &e.ESCOP, &e.ESCTAN, &e.ESCWO,
                   &e.ESCINT}) {
    default_to(*r, 0);
  }
  e.ESCWPT = e.INFL + 0.02f;
}

// The well costs and what is built on them.
void default_well_investment(float DEPTH, float OFFPAR, ECODAT& e, ECOSUM& s, ANNCF& anncf) {
  econlib::WELCST(e.ISTATE, e.IDIST, DEPTH, OFFPAR, e.GASPRM(1), s.CDRINJ, s.CEQPRD, s.CUPSEC,
                  s.CCONV, s.CUPOPS, s.CFIXOP, s.CFIXAD);
  if (e.WPP4 <= 0) s.CUPOPS = 0;
  // Well investment per pattern, $, and its tangible and intangible parts.
  const float TOTWEL = (s.CDRINJ + s.CEQPRD) * e.WPP2 + s.CDRINJ * e.WPP1 + s.CUPSEC * e.WPP3 +
                       s.CCONV * e.WPP4 + s.CUPOPS;
  float TANWEL = 0.28f * (s.CEQPRD * e.WPP2 + s.CUPSEC * e.WPP3 + s.CCONV * e.WPP4 + s.CUPOPS);
  float INTWEL = TOTWEL - TANWEL;
  // From 1983 costs to the project start; the tangible part takes the
  // intangible part's rate unless it has its own.
  float X = 1 + e.INFL;  // escalation base
  if (e.ESCINT > 0) X = 1 + e.ESCINT;
  INTWEL = std::pow(X, e.STDATE - 1983) * INTWEL;
  if (e.ESCTAN > 0) X = 1 + e.ESCTAN;
  TANWEL = std::pow(X, e.STDATE - 1983) * TANWEL;
  default_to(e.WOCST, 0.25f * s.CCONV);
  e.WOVER(1) = e.WOCST;
  const float fixed = s.CFIXOP + s.CFIXAD;
  if (e.FIXOPM(1) <= 0) set_triple(e.FIXOPL, e.FIXOPM, e.FIXOPH, 0.8f * fixed, 1.0f * fixed, 1.2f * fixed);
  if (e.PTANM(1) <= 0) set_triple(e.PTANL, e.PTANM, e.PTANH, 0.8f * TANWEL, 1.0f * TANWEL, 1.2f * TANWEL);
  if (e.PINTM(1) <= 0) set_triple(e.PINTL, e.PINTM, e.PINTH, 0.8f * INTWEL, 1.0f * INTWEL, 1.2f * INTWEL);
  anncf.CAPCHG = 0.03f * (e.PTANM(1) + e.PINTM(1)) / econlib::DOLLARS_PER_M / econlib::M_PER_MM;
}

}  // namespace

void ECODEF(std::int32_t /*NPROF*/, float DEPTH, float OFFPAR, float API, float& GRVFAC,
            ECODAT& eco, ECOSUM& ecosum, ANNCF& anncf) {
  default_prices(API, GRVFAC, eco);
  default_rates(eco, anncf);
  default_well_investment(DEPTH, OFFPAR, eco, ecosum, anncf);
  if (eco.ISO != 1) {
    econlib::fill_secondary_oil(eco.SECDCL, eco.SECBAS, eco.SECRAT, eco.STDATE, eco.NLIFE,
                                eco.SECOIL);
  }
}

}  // namespace co2flood
