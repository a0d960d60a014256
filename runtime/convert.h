// Conversions of reals to 32-bit integers, never undefined.
//
// A value outside the 32-bit range is clamped to it before the conversion;
// a NaN gives 0.
#pragma once

#include <cstdint>  // std::int32_t

namespace rt {

// Truncation toward zero.
std::int32_t INT(double x);
// Rounding to the nearest integer, halves away from zero.
std::int32_t NINT(double x);

}  // namespace rt
