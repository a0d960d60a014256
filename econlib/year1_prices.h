// The year-1 oil and gas prices of an economic case: the oil price factor
// of the state and the oil gravity, and the defaults of the prices.
//
// Both models' ECODEF call these first among their defaults; the gas price
// default then feeds the well costs (WELCST).
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"

namespace econlib {

// The oil price factor of the state number ISTATE and the oil gravity API
// (degrees): 1 for state 53 (NONE), California's table for state 4, the
// general table for every other number (also one outside 1..53); each table
// falls from API 40 (factor 1, California 0.875) to 0 at -16 (California
// -37) and is clamped at its ends. Real is the precision of the tables and
// the interpolation: co2flood looks the factor up in double, the in-situ
// model in single precision, and each keeps its own results.
template <class Real>
Real find_gravity_factor(std::int32_t ISTATE, Real API);

extern template float find_gravity_factor<float>(std::int32_t, float);
extern template double find_gravity_factor<double>(std::int32_t, double);

// The year-1 prices (element 1 of each array, $/bbl and $/MSCF) from the
// deck's and the gravity factor GRVFAC: a most-likely oil price not above 0
// becomes 30; it is multiplied by GRVFAC and, for state 50 (AK), lowered by
// 9, and its LOW and HIGH are 0.8 and 1.2 of that, whatever the deck gave.
// A most-likely gas price not above 0 takes one sixth of the oil price
// before the factor, with LOW 0.8 and HIGH 1.2 of it; a positive one keeps
// the deck's triple.
void fill_year1_prices(std::int32_t ISTATE, float GRVFAC, rt::Array<float, 50>& OILPRL,
                       rt::Array<float, 50>& OILPRM, rt::Array<float, 50>& OILPRH,
                       rt::Array<float, 50>& GASPRL, rt::Array<float, 50>& GASPRM,
                       rt::Array<float, 50>& GASPRH);

}  // namespace econlib
