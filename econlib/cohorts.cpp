// The oil, the fixed operating cost and the capital of a cohort of patterns
// in a project year.
#include "econlib/cohorts.h"

namespace econlib {

void add_cohort_oil(std::int32_t I, std::int32_t A, float N, float OILUNC,
                    const rt::Array<float, 50>& POIL, Schedule JOIL) {
  JOIL.LOW(I) += POIL(A) * (1 - OILUNC) * N;
  JOIL.MOST(I) += POIL(A) * N;
  JOIL.HIGH(I) += POIL(A) * (1 + OILUNC) * N;
}

void add_cohort_fixed_cost(std::int32_t I, float N, float FIXOL1, float FIXOP1, float FIXOH1,
                           Schedule FIXOP) {
  FIXOP.LOW(I) += FIXOL1 * N;
  FIXOP.MOST(I) += FIXOP1 * N;
  FIXOP.HIGH(I) += FIXOH1 * N;
}

void add_cohort_capital(std::int32_t I, std::int32_t A, float N, float F1, float F2,
                        PatternSchedule per_pattern, Schedule project) {
  project.LOW(I) += per_pattern.LOW(A) * F1 * N / F2;
  project.MOST(I) += per_pattern.MOST(A) * F1 * N / F2;
  project.HIGH(I) += per_pattern.HIGH(A) * F1 * N / F2;
}

}  // namespace econlib
