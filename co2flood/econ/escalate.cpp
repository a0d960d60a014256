// The escalation of ECOINP: the schedules in the units and dollars of each
// year.
//
// Prices and unit costs escalate from their year-1 value, the project's
// fixed costs, capital and overhead in place; the workover cost becomes the
// project's, W1 per active pattern escalated. Project volumes turn from MB
// and MMCF into barrels and MCF; the per-pattern volumes stay.
#include <cmath>  // std::pow

#include "co2flood/econ/ecoinp_steps.h"

namespace co2flood {

namespace {

// Elements I of the three arrays := E x element 1 of each.
void escalate_from_year1(float E, std::int32_t I, Years& low, Years& most, Years& high) {
  low(I) = E * low(1);
  most(I) = E * most(1);
  high(I) = E * high(1);
}

// Elements I of the three arrays := E x their own value.
void escalate_in_place(float E, std::int32_t I, Years& low, Years& most, Years& high) {
  low(I) = E * low(I);
  most(I) = E * most(I);
  high(I) = E * high(I);
}

}  // namespace

void escalate_schedules(ECODAT& e, const EcoinpWork& w, ANNCF& anncf) {
  const float W1 = e.WOVER(1);  // workover cost per pattern, $/yr
  float ACTPAT = 0;             // patterns active in the year
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    // (1 + r) ** (I - 1): the escalation of year I at the rate r.
    auto E = [I](float r) { return std::pow(1 + r, static_cast<float>(I - 1)); };
    for (Years* v : {&e.JOILL, &e.JOILH, &e.JOIL, &e.JGAS, &e.JWAT, &e.JCO2, &e.JCO2P}) {
      (*v)(I) = (*v)(I) * 1000;
    }
    ACTPAT = ACTPAT + e.PATINI(I);
    if (I > w.PLIFE) ACTPAT = ACTPAT - e.PATINI(I - w.PLIFE);
    escalate_from_year1(E(e.ESCOIL), I, e.OILPRL, e.OILPRM, e.OILPRH);
    escalate_from_year1(E(e.ESCGAS), I, e.GASPRL, e.GASPRM, e.GASPRH);
    escalate_from_year1(E(e.ESCCO2), I, e.CO2PRL, e.CO2PRM, e.CO2PRH);
    escalate_from_year1(E(e.ESCOP), I, e.VAROPL, e.VAROPM, e.VAROPH);
    escalate_from_year1(E(e.ESCTRT), I, e.TRTL, e.TRTM, e.TRTH);
    e.WPTBY(I) = E(e.ESCWPT) * e.WPTBY(1);
    e.WTRTY(I) = E(e.ESCTRT) * e.WTRTY(1);
    escalate_in_place(E(e.ESCOP), I, e.FIXOPL, e.FIXOPM, e.FIXOPH);
    escalate_in_place(E(e.ESCTAN), I, e.JTANL, e.JTANM, e.JTANH);
    escalate_in_place(E(e.ESCINT), I, e.JINTL, e.JINTM, e.JINTH);
    anncf.OVHD(I) = E(e.ESCOP) * anncf.OVHD(I);
    e.WOVER(I) = E(e.ESCWO) * W1 * ACTPAT;
    if (I > 1) anncf.YEAR(I) = anncf.YEAR(I - 1) + 1;
  }
}

}  // namespace co2flood
