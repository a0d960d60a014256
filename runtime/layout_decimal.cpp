// Decimal digits of a double rounded for a field (see layout_decimal.h).
//
// A finite double is M times 2 to the power e with M a 53-bit integer, so
// it has at most 53 - e binary places after the point, and its exact
// decimal expansion has exactly as many decimal places: each binary place
// 2^-n is 5^n / 10^n. Three ways give the rounded digits:
// - Fw.d: for e < 0, value times 10^d is M times 10^d over 2^-e, and its
//   rounding half away from zero is whole-number arithmetic on M times 10^d
//   (at most 117 bits), exact with no tie rule to mend.
// - Ew.d: std::to_chars gives the correctly rounded digits of the exact
//   binary value. Its tie rule (to even) is not the one of the fields, but a
//   tie (exactly half a unit of the last place kept) needs a value with
//   exactly one binary place more than the places kept (a whole number when
//   the last digit kept is left of the point), which is checked.
// - Everything else, and a tie: glibc's printf writes the exact expansion
//   in full when asked for that many places, and it is rounded by hand.
#include "runtime/layout_decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "runtime/check.h"

namespace rt {
namespace {

// A finite magnitude above zero as mantissa times 2 to the power exponent,
// the mantissa below 2^53.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

Binary split_binary(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);  // the sign bit is clear
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// The number of binary places after the point of a finite magnitude above
// zero (0 for a whole number).
int binary_places(double magnitude) {
  const Binary b = split_binary(magnitude);
  return std::max(0, -(b.exponent + std::countr_zero(b.mantissa)));
}

// 10^0 to 10^19, the powers of ten below 2^64.
constexpr std::uint64_t kPowersOfTen[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

}  // namespace

// In 128-bit arithmetic: a magnitude below 2^52 has a negative exponent, and
// the product of its mantissa and 10^19 is below 2^117.
bool scale_exactly(double magnitude, int places, std::uint64_t& scaled) {
  if (places < 0 || places > 19) return false;
  if (magnitude == 0) {
    scaled = 0;
    return true;
  }
  const Binary b = split_binary(magnitude);
  if (b.exponent >= 0) return false;
  using Wide = unsigned __int128;
  const Wide product = Wide{b.mantissa} * kPowersOfTen[places];  // below 2^117
  const int shift = -b.exponent;  // magnitude times 10^places = product / 2^shift
  if (shift >= 118) {
    scaled = 0;  // below a half
    return true;
  }
  // Adding half of 2^shift before the shift rounds halves up, which is away
  // from zero for a magnitude; the sum is still below 2^118.
  const Wide rounded = (product + (Wide{1} << (shift - 1))) >> shift;
  if (rounded >> 64 != 0) return false;
  scaled = static_cast<std::uint64_t>(rounded);
  return true;
}

Decimal exact_decimal(double value) {
  check(std::isfinite(value), "a finite value for exact_decimal", {{"value", value}});
  Decimal result;
  result.negative = value < 0;
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return result;
  const int places = binary_places(magnitude);

  // At most 309 digits before the point and 1074 after it.
  char buffer[1400];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", places, magnitude);
  check(length >= 0 && static_cast<std::size_t>(length) < sizeof buffer,
        "an exact decimal expansion that fits its buffer", {{"length", length}, {"buffer", sizeof buffer}});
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

void RoundedDecimal::round_places(double value, int places) {
  negative_ = value < 0;
  if (value == 0) return take_digits(text_, text_, 0);
  exact_ = exact_decimal(value);
  round_decimal(exact_, exact_.point + places);
  take_exact();
}

void RoundedDecimal::round_significant(double value, int significant, Rounding rounding) {
  negative_ = value < 0;
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return take_digits(text_, text_, 0);
  if (rounding == Rounding::Quick && significant >= 1 && significant <= kQuickDigits) {
    // "d.ddde+XX", or "de+XX" for one digit: the first digit moves one to
    // the right, over the point.
    const auto [end, error] =
        std::to_chars(text_, text_ + sizeof text_, magnitude, std::chars_format::scientific, significant - 1);
    if (error == std::errc()) {
      const char* e = significant > 1 ? text_ + significant + 1 : text_ + 1;
      int exponent = 0;  // the printed power of ten
      std::from_chars(e + 2, end, exponent);
      if (e[1] == '-') exponent = -exponent;
      // The point stands after exponent + 1 digits, so the last digit kept
      // is at kept places after the point (left of it when kept < 0). A tie
      // there needs exactly one binary place more, or, left of the point, a
      // whole number. (When the rounding carried into a new digit the point
      // stood one digit further left, but the digit kept was a 9, and to
      // even rounds a tie up there too.)
      const int kept = significant - exponent - 1;
      const int places = binary_places(magnitude);
      if (kept >= 0 ? places != kept + 1 : places != 0) {
        if (significant == 1) return take_digits(text_, e, exponent + 1);
        text_[1] = text_[0];
        return take_digits(text_ + 1, e, exponent + 1);
      }
    }
  }
  exact_ = exact_decimal(value);
  round_decimal(exact_, significant);
  take_exact();
}

void RoundedDecimal::take_digits(const char* first, const char* last, int point) {
  while (first != last && *first == '0') {
    ++first;
    --point;
  }
  while (first != last && last[-1] == '0') --last;
  digits_ = std::string_view(first, static_cast<std::size_t>(last - first));
  point_ = digits_.empty() ? 0 : point;
}

void RoundedDecimal::take_exact() {
  digits_ = exact_.digits;
  point_ = exact_.point;
}

}  // namespace rt
