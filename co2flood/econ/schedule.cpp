// The project schedule of ECOINP: the year-1 fixed costs set aside, the
// overhead of the patterns initiated, the pattern life and the project
// build-up.
#include "co2flood/econ/ecoinp_steps.h"

#include <algorithm>  // std::min

#include "econlib/cohorts.h"
#include "econlib/money.h"

namespace co2flood {

void set_aside_fixed_costs(ECODAT& e, EcoinpWork& w) {
  w.FIXOL1 = e.FIXOPL(1);
  e.FIXOP1 = e.FIXOPM(1);
  w.FIXOH1 = e.FIXOPH(1);
  e.FIXOPL(1) = 0;
  e.FIXOPM(1) = 0;
  e.FIXOPH(1) = 0;
}

void add_initiation_overhead(const ECODAT& e, ANNCF& anncf) {
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) anncf.OVHD(I) = anncf.OVHD(I) + e.PATINI(I) * anncf.CAPCHG;
}

void find_pattern_life(const ECODAT& e, EcoinpWork& w) {
  w.PLIFE = 1;
  for (std::int32_t K = 1; K <= e.NLIFE; ++K) {
    // Revenue and cost of the pattern's year K, M$.
    const float revenue =
        (e.POIL(K) * e.OILPRM(1) + e.PGAS(K) * e.GASPRM(1)) * (1 - e.ROY) * (1 - e.SEV);
    const float cost = (e.PWAT(K) * e.WTRTY(1) + e.PCO2P(K) * e.TRTM(1) + e.POIL(K) * e.VAROPM(1) +
                        e.WOVER(1) / econlib::DOLLARS_PER_M + e.FIXOP1 / econlib::DOLLARS_PER_M) *
                           w.F3 * 1.2f +
                       e.PCO2(K) * w.F5 * e.CO2PRM(1);
    if (revenue >= cost) w.PLIFE = K;
  }
}

void build_project(ECODAT& e, EcoinpWork& w) {
  w.PKTOT = 1.0f;
  w.PKGAS = 1.0f;
  w.PKCO2 = 1.0f;
  for (std::int32_t J = 1; J <= e.NLIFE; ++J) {
    const float N = e.PATINI(J);  // patterns started in year J
    const std::int32_t LAST = std::min(J + w.PLIFE - 1, e.NLIFE);
    for (std::int32_t I = J; I <= LAST; ++I) {
      const std::int32_t A = I - J + 1;  // the patterns' year of life
      econlib::add_cohort_oil(I, A, N, e.OILUNC, e.POIL, {e.JOILL, e.JOIL, e.JOILH});
      e.JGAS(I) += e.PGAS(A) * N;
      e.JWAT(I) += e.PWAT(A) * N;
      e.JCO2(I) += e.PCO2(A) * N;
      e.JCO2P(I) += e.PCO2P(A) * N;
      econlib::add_cohort_fixed_cost(I, N, w.FIXOL1, e.FIXOP1, w.FIXOH1,
                                     {e.FIXOPL, e.FIXOPM, e.FIXOPH});
      econlib::add_cohort_capital(I, A, N, w.F1, w.F2, {e.PTANL, e.PTANM, e.PTANH},
                                  {e.JTANL, e.JTANM, e.JTANH});
      econlib::add_cohort_capital(I, A, N, w.F1, w.F2, {e.PINTL, e.PINTM, e.PINTH},
                                  {e.JINTL, e.JINTM, e.JINTH});
    }
    // Year J is complete: later starts add nothing to it.
    if (e.JCO2P(J) + e.JGAS(J) > w.PKTOT) w.PKTOT = e.JCO2P(J) + e.JGAS(J);
    if (e.JGAS(J) > w.PKGAS) w.PKGAS = e.JGAS(J);
    if (e.JCO2P(J) > w.PKCO2) w.PKCO2 = e.JCO2P(J);
  }
}

}  // namespace co2flood
