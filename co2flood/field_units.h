// The oil-field unit conversions of the CO2 flood model and its economics.
//
// Each is the whole number that the formulas have always used, typed as a
// 32-bit integer so that it converts exactly as the literal did: to double
// beside a double, to float beside a float, and integer arithmetic beside
// an integer.
#pragma once

#include <cstdint>  // std::int32_t

namespace co2flood {

inline constexpr std::int32_t BBL_PER_ACRE_FOOT = 7758;     // barrels of volume in one acre-foot
inline constexpr std::int32_t DAYS_PER_YEAR = 365;          // days of a year of rates and cumulatives
inline constexpr std::int32_t FAHRENHEIT_TO_RANKINE = 460;  // added to deg F for the absolute temperature, deg R

}  // namespace co2flood
