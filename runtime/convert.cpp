// Real to integer conversions with clamping.
#include "runtime/convert.h"

#include <cmath>

namespace rt {

namespace {

// Makes the real whole first, then clamps it, so the cast stays in range.
constexpr double LOW = -2147483648.0;
constexpr double HIGH = 2147483647.0;

std::int32_t clamp_whole(double whole) {
  // A NaN fails both comparisons below and would otherwise reach the cast, undefined for it.
  if (std::isnan(whole)) return 0;
  if (whole <= LOW) return INT32_MIN;
  if (whole >= HIGH) return INT32_MAX;
  return static_cast<std::int32_t>(whole);
}

}  // namespace

std::int32_t INT(double x) { return clamp_whole(std::trunc(x)); }

std::int32_t NINT(double x) { return clamp_whole(std::round(x)); }

}  // namespace rt
