// Exact decimal digits of a double (see layout_decimal.h).
//
// A finite double is M times 2 to the power e with M a 53-bit integer, so
// it has at most 53 - e binary places after the point and as many decimal
// places. glibc's printf writes every requested digit exactly, so asking it
// for that many places gives the exact expansion, with no bignum code here.
#include "runtime/layout_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace rt {

Decimal exact_decimal(double value) {
  if (!std::isfinite(value)) {
    std::fprintf(stderr, "exact_decimal: value is not finite\n");
    std::abort();
  }
  Decimal result;
  result.negative = value < 0;
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return result;

  int exponent = 0;  // magnitude = fraction times 2^exponent, fraction in [0.5, 1)
  const double fraction = std::frexp(magnitude, &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // magnitude = mantissa * 2^(exponent-53)
  const int places = std::max(0, 53 - exponent - std::countr_zero(mantissa));  // binary places after the point

  // At most 309 digits before the point and 1074 after it.
  char buffer[1400];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", places, magnitude);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
    std::fprintf(stderr, "exact_decimal: expansion too long\n");
    std::abort();
  }
  const std::string text(buffer, static_cast<std::size_t>(length));

  const std::size_t dot = text.find('.');
  std::string digits = text.substr(0, dot);
  result.point = static_cast<int>(digits.size());
  if (dot != std::string::npos) digits += text.substr(dot + 1);

  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t last = digits.find_last_not_of('0');
  result.digits = digits.substr(first, last - first + 1);
  result.point -= static_cast<int>(first);
  return result;
}

void round_decimal(Decimal& value, int keep) {
  std::string& digits = value.digits;
  if (keep >= static_cast<int>(digits.size())) return;
  if (keep < 0) {
    digits.clear();
    return;
  }
  const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
  digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      ++value.point;
    }
  }
  const std::size_t last = digits.find_last_not_of('0');
  digits.resize(last == std::string::npos ? 0 : last + 1);
}

}  // namespace rt
