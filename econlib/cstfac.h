// CSTFAC: the cost factors that scale capital, operating cost and prices
// with the level of the oil price against 30 $/bbl.
//
// This is the routine of the in-situ economics and the core of co2flood's,
// which adds a fifth factor for its CO2 price (co2flood/econ/cstfac.h).
#pragma once

#include <cstdint>  // std::int32_t

namespace econlib {

// With R = (P - 30) / 30, or R = 0 for state 53 (NONE): F1 = 1 + 0.4 R,
// F2 = 1 + 0.3 R, F3 = 1 + 0.2 R, F4 = 1 + R and R1 = 1 + R, all in single
// precision. P is the most-likely year-1 oil price, $/bbl, as the deck gave
// it (30 when not given); a price below 30 gives factors below 1, and every
// factor is 1 at 30.
void CSTFAC(float P, float& F1, float& F2, float& F3, float& F4, float& R1, std::int32_t ISTATE);

}  // namespace econlib
