// The money scales of the economics: the decks and schedules hold dollars
// ($) and thousands of dollars (M$), the cash flow millions of dollars
// (MM$).
//
// Each is the whole number that the formulas have always used, typed as a
// 32-bit integer so that it converts exactly as the literal did: to float
// beside a float, to double beside a double.
#pragma once

#include <cstdint>  // std::int32_t

namespace econlib {

inline constexpr std::int32_t DOLLARS_PER_M = 1000;      // $ in one M$ (thousand dollars)
inline constexpr std::int32_t M_PER_MM = 1000;           // M$ in one MM$
inline constexpr std::int32_t DOLLARS_PER_MM = 1000000;  // $ in one MM$ (million dollars)

}  // namespace econlib
