// CSTFAC: the cost factors of the oil price level, with co2flood's fifth
// factor for the CO2 price.
#pragma once

#include <cstdint>  // std::int32_t

namespace co2flood {

// The factors of econlib::CSTFAC from the most-likely year-1 oil price OILP0
// ($/bbl, as the deck gave it): F1 = 1 + 0.4 R, F2 = 1 + 0.3 R,
// F3 = 1 + 0.2 R, F4 = 1 + R and R1 = 1 + R with R = (OILP0 - 30) / 30 (0
// for state 53, NONE), and F5 = (0.9 R1 + 0.6) / 1.5, the factor of the CO2
// price. Every factor is 1 at 30 $/bbl and for state NONE.
void CSTFAC(float OILP0, float& F1, float& F2, float& F3, float& F4, float& F5, float& R1,
            std::int32_t ISTATE);

}  // namespace co2flood
