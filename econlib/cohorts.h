// The build-up of a project from its cohorts of patterns, which both
// models' ECOINP make alike: the N patterns started in one project year
// add their per-pattern values of each year of their life to the project
// year that it falls in. Each model adds its own volumes and costs beside
// these.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"

namespace econlib {

// The LOW, MOST LIKELY and HIGH yearly arrays of one item.
template <class Years>
struct Triple {
  Years& LOW;
  Years& MOST;
  Years& HIGH;
};

using Schedule = Triple<rt::Array<float, 50>>;
using PatternSchedule = Triple<const rt::Array<float, 50>>;

// Adds the oil of N patterns in their year of life A, POIL(A) (MB per
// pattern), to project year I of the project oil: LOW POIL(A) (1 - OILUNC) N,
// MOST LIKELY POIL(A) N and HIGH POIL(A) (1 + OILUNC) N.
void add_cohort_oil(std::int32_t I, std::int32_t A, float N, float OILUNC,
                    const rt::Array<float, 50>& POIL, Schedule JOIL);

// Adds the fixed operating cost of N patterns, FIXOL1, FIXOP1 and FIXOH1 a
// pattern (LOW, MOST LIKELY and HIGH, $/yr), to project year I.
void add_cohort_fixed_cost(std::int32_t I, float N, float FIXOL1, float FIXOP1, float FIXOH1,
                           Schedule FIXOP);

// Adds the capital of N patterns in their year of life A (per pattern, $)
// to project year I of the project capital, each of LOW, MOST LIKELY and
// HIGH as per_pattern(A) x F1 x N / F2.
void add_cohort_capital(std::int32_t I, std::int32_t A, float N, float F1, float F2,
                        PatternSchedule per_pattern, Schedule project);

}  // namespace econlib
