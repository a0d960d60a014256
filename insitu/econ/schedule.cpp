// The project schedule of ECOINP: the overhead base, the pattern life and
// the build-up of the project over all patterns and burn zones.
#include "insitu/econ/ecoinp_steps.h"

#include <algorithm>  // std::max, std::min

#include "econlib/cohorts.h"
#include "econlib/money.h"

namespace insitu {

namespace {

// The volumes and operating costs that N patterns of age A add to project
// year I (every burn zone adds these).
void add_patterns(ECOPAR& e, std::int32_t I, std::int32_t A, float N) {
  econlib::add_cohort_oil(I, A, N, e.OILUNC, e.POIL, {e.JOILL, e.JOIL, e.JOILH});
  e.JGAS(I) += e.PGAS(A) * N;
  e.JWAT(I) += e.PWAT(A) * N;
  e.JAIR(I) += e.PAIR(A) * N;
  e.JKWH(I) += e.PKWH(A) * N;
  e.JWINJ(I) += e.PWINJ(A) * N;
  econlib::add_cohort_fixed_cost(I, N, e.FIXOL1, e.FIXOP1, e.FIXOH1, {e.FIXOPL, e.FIXOPM, e.FIXOPH});
  e.WOVER(I) += e.WOCST * N;
}

// The last project year of a cohort that starts in year J: its PLIFE years,
// but not past NLIFE.
std::int32_t last_year(std::int32_t J, std::int32_t PLIFE, std::int32_t NLIFE) {
  return std::min(J + PLIFE - 1, NLIFE);
}

}  // namespace

void add_overhead_base(float F1, const ECOPAR& eco, ANNCSH& csh) {
  for (std::int32_t I = 1; I <= eco.NLIFE; ++I) csh.OVHD(I) = csh.OVHD(I) + eco.PATINI(I) * F1 * csh.CAPCHG;
}

void find_pattern_life(const ECOPAR& e, float CAPCHG, EcoinpWork& w) {
  w.PLIFE = 0;
  for (std::int32_t K = 1; K <= e.NLIFE; ++K) {
    // Revenue and costs of the year's volumes at the year-1 prices, M$
    // (CAPCHG in its own MM$).
    const float revenue = e.POIL(K) * e.OILPRM(1) * (1 - e.ROY) * (1 - e.SEV);
    const float cost = ((e.CMNTY(1) + e.TECHY(1)) * e.PAIR(K) * w.F3 +
                        e.PKWH(K) * e.DRVM(1) * w.F3 / econlib::DOLLARS_PER_M + e.PWAT(K) * e.WTRTY(1) * w.F3 +
                        e.POIL(K) * e.VAROPM(1) * w.F3 + e.FIXOPM(1) * w.F3 / econlib::DOLLARS_PER_M +
                        e.WOCST * w.F3 / econlib::DOLLARS_PER_M) *
                           1.2f +
                       w.F1 * CAPCHG;
    if (revenue >= cost) w.PLIFE = K;
  }
}

void set_aside_fixed_costs(ECOPAR& e) {
  e.FIXOL1 = e.FIXOPL(1);
  e.FIXOP1 = e.FIXOPM(1);
  e.FIXOH1 = e.FIXOPH(1);
  e.FIXOPL(1) = e.FIXOPM(1) = e.FIXOPH(1) = 0.0f;
  e.WOVER(1) = 0.0f;
}

void build_project(ECOPAR& e, EcoinpWork& w) {
  w.PKOIL = w.PKAIR = w.PKWINJ = 0.0f;
  for (std::int32_t J = 1; J <= e.NLIFE; ++J) {
    const float N = e.PATINI(J);
    for (std::int32_t I = J; I <= last_year(J, w.PLIFE, e.NLIFE); ++I) {
      const std::int32_t A = I - J + 1;
      add_patterns(e, I, A, N);
      econlib::add_cohort_capital(I, A, N, w.F1, w.F2, {e.PTANL, e.PTANM, e.PTANH}, {e.JTANL, e.JTANM, e.JTANH});
      econlib::add_cohort_capital(I, A, N, w.F1, w.F2, {e.PINTL, e.PINTM, e.PINTH}, {e.JINTL, e.JINTM, e.JINTH});
    }
    // Year J is complete for this zone: no later cohort reaches back to it.
    e.FIXOPM(J) += 1.0f;
    if (e.JWINJ(J) > w.PKWINJ) w.PKWINJ = e.JWINJ(J);
    if (e.JAIR(J) > w.PKAIR) w.PKAIR = e.JAIR(J);
    if (e.JOIL(J) > w.PKOIL) w.PKOIL = e.JOIL(J);
  }
}

void add_burn_zones(std::int32_t NBZ, float DEPTH, ECOPAR& e, const EcoinpWork& w) {
  if (NBZ <= 1) return;
  std::int32_t NPY = 0;  // project years that initiate patterns
  for (std::int32_t J = 1; J <= e.NLIFE; ++J)
    if (e.PATINI(J) > 0.01f) ++NPY;
  for (std::int32_t K = 2; K <= NBZ; ++K) {
    // Each zone starts when the previous zone's schedule has run.
    const std::int32_t START = std::max(NPY, w.PLIFE) * (K - 1) + 1;
    if (START > e.NLIFE) return;
    for (std::int32_t M = START; M <= e.NLIFE; ++M) {
      const float N = e.PATINI(M - START + 1);
      for (std::int32_t I = M; I <= last_year(M, w.PLIFE, e.NLIFE); ++I) {
        add_patterns(e, I, I - M + 1, N);
        e.PATZON(I) = N;
      }
      e.WOVER(M) += e.UWELL * DEPTH * 0.5f * N * 3.0f;
    }
  }
}

}  // namespace insitu
