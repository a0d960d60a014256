// Tests that the quick way of rounding a real for its field (whole-number
// arithmetic for F, the standard library's conversion for E) writes exactly
// the field that the whole exact expansion, rounded by hand, writes: on a
// table of values where the two could part (ties, carries into a new digit,
// values that round to zero, the widest values that fit, the edges of the
// quick way's ranges) and on random doubles, widths and decimals.
//
// The exact-expansion path itself is held to hand-worked fields by
// layout_test.cpp.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/layout_field.h"

namespace {

using rt::Rounding;

enum class Kind { Fixed, Exponent };

struct Field {
  Kind kind;
  int w;
  int d;
  int k;  // scale factor
};

std::string write(const Field& f, double value, Rounding rounding) {
  std::string text(static_cast<std::size_t>(f.w), '?');
  if (f.kind == Kind::Fixed) {
    rt::write_fixed(text.data(), value, f.w, f.d, f.k, rounding);
  } else {
    rt::write_exponent(text.data(), value, f.w, f.d, f.k, rounding);
  }
  return text;
}

std::string describe(const Field& f, double value) {
  char text[96];
  std::snprintf(text, sizeof text, "%s%d.%d scale %d of %.17g", f.kind == Kind::Fixed ? "F" : "E", f.w, f.d, f.k,
                value);
  return text;
}

// The fields of the reports and a few more: narrow, wide, scaled.
const std::vector<Field>& fields() {
  static const std::vector<Field> all = {
      {Kind::Fixed, 10, 0, 0},  {Kind::Fixed, 8, 1, 0},   {Kind::Fixed, 8, 2, 0},   {Kind::Fixed, 11, 4, 0},
      {Kind::Fixed, 9, 6, 0},   {Kind::Fixed, 4, 2, 0},   {Kind::Fixed, 3, 2, 0},   {Kind::Fixed, 26, 19, 0},
      {Kind::Fixed, 30, 22, 0}, {Kind::Fixed, 12, 3, 2},  {Kind::Fixed, 10, 3, -1}, {Kind::Fixed, 12, 1, -3},
      {Kind::Fixed, 40, 0, 0},  {Kind::Fixed, 1, 0, 0},   {Kind::Fixed, 2, 1, 0},   {Kind::Fixed, 5, 2, 0},
      {Kind::Fixed, 44, 40, -21},  // the most decimals made from a whole number
      {Kind::Fixed, 45, 41, -22},  // one more: the exact way
      {Kind::Exponent, 10, 3, 0}, {Kind::Exponent, 12, 3, 1}, {Kind::Exponent, 9, 3, 0},
      {Kind::Exponent, 12, 5, 2}, {Kind::Exponent, 10, 4, -2}, {Kind::Exponent, 8, 1, 0}, {Kind::Exponent, 26, 17, 1},
  };
  return all;
}

TEST(QuickRounding, AgreesWithTheExactExpansionOnEdgeValues) {
  const double largest = std::numeric_limits<double>::max();
  const double subnormal = std::numeric_limits<double>::denorm_min();
  const std::vector<double> values = {
      0.125,                  // a tie at 2 decimals
      2.5,                    // a tie at 0 decimals
      0.375,                  // a tie at 2 decimals and at 2 significant digits
      1.25,                   // a tie at 1 decimal and at 2 significant digits
      9.5,                    // a tie that carries into a new digit
      0.0625,                 // a tie at 3 decimals
      1.0 / 1024,             // ties at 9 decimals and at 6 significant digits
      12345.5,                // a tie with a whole part
      1250.0,                 // a tie at 2 significant digits, left of the point
      25.0,                   // a tie at 1 significant digit
      4.5e15,                 // a whole number that is a tie at 1 significant digit
      2.675,                  // just below a tie as a double
      0.45,                   // just above a tie as a double
      1e-300,                 // far below any place kept
      -1e-300,                // the same, below zero
      0.9999995,              // rounds up into a new digit at 6 decimals
      9.9999995,              // just below the tie at 6 decimals
      99.9996,                // a carry into the exponent of E10.3
      -0.0004,                // rounds to zero, keeps its minus
      -0.49,                  // rounds to zero at no decimals
      -0.0,                   // prints without a sign
      99999.99,               // the widest that fits F8.2
      99999.995,              // 99999.99499999999534..., still fits F8.2
      999999.95,              // needs one column more
      999999999.0,            // the widest whole number that F10.0 holds
      4503599627370495.5,     // the largest double with a binary place (below 2^52)
      4503599627370496.0,     // 2^52: a whole number, beyond the whole-number way
      1844674407370955.0,     // times 10^4 just below 2^64 (18446744073709551616)
      1844674407370956.0,     // times 10^4 just above 2^64
      18446744073709551615.0,  // 2^64 as a double
      1e22,                   // a large whole double
      1e300,                  // far too wide for every F here
      largest,                // the largest double
      subnormal,              // the smallest subnormal
      2.2250738585072014e-308,  // the smallest normal double
      0.1,                    // 0.1000000000000000055511...
      0.3,                    // 0.2999999999999999888977...
      123456789.123456789,    // many digits on both sides
  };
  for (double magnitude : values) {
    for (double value : {magnitude, -magnitude}) {
      for (const Field& f : fields()) {
        EXPECT_EQ(write(f, value, Rounding::Quick), write(f, value, Rounding::Exact)) << describe(f, value);
      }
    }
  }
}

// A random double of one of several kinds: any finite bit pattern, a short
// decimal such as 2.675 (which lies just off a tie), an exact tie k / 2^n, a
// whole number, or an ordinary value of a report.
double random_value(std::mt19937_64& random) {
  std::uniform_int_distribution<int> kind(0, 19);
  std::uniform_int_distribution<int> digit_count(1, 8);
  std::uniform_int_distribution<int> places(0, 12);
  std::uniform_int_distribution<std::int64_t> whole(0, 1'000'000'000);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  double value = 0;
  switch (kind(random)) {
    case 0: {  // any finite double
      std::uint64_t bits = 0;
      do {
        bits = random();
        std::memcpy(&value, &bits, sizeof value);
      } while (!std::isfinite(value));
      return value;
    }
    case 1:
    case 2:
    case 3:
    case 4: {  // a short decimal
      const std::int64_t digits = whole(random) % static_cast<std::int64_t>(std::pow(10, digit_count(random)));
      return static_cast<double>(digits) / std::pow(10, places(random));
    }
    case 5:
    case 6:
    case 7: {  // an exact tie k / 2^n
      return std::ldexp(static_cast<double>(whole(random) | 1), -places(random) - 1);
    }
    case 8: {  // a whole number
      return static_cast<double>(whole(random));
    }
    default: {  // an ordinary value between 1e-6 and 1e9
      return unit(random) * std::pow(10, places(random) - 6);
    }
  }
}

// A random field that the writers accept: F with 0 to 20 decimals and a
// small scale factor, or E with a scale factor that suits it.
Field random_field(std::mt19937_64& random) {
  std::uniform_int_distribution<int> choice(0, 3);
  std::uniform_int_distribution<int> decimals(0, 20);
  std::uniform_int_distribution<int> extra(0, 12);
  std::uniform_int_distribution<int> scale(-3, 3);
  Field f{choice(random) == 0 ? Kind::Exponent : Kind::Fixed, 1, decimals(random), scale(random)};
  if (f.kind == Kind::Exponent) {
    if (f.d == 0) f.d = 1;
    if (f.k > 0 && f.k >= f.d + 2) f.k = 1;
    if (f.k <= 0 && f.k <= -f.d) f.k = 0;
  }
  f.w = f.d + extra(random) + 1;
  return f;
}

// A field whose last place kept lies just before the last digit of the
// value's exact expansion, so that a value whose expansion ends in a 5 (every
// double with a binary place does) is an exact tie in it; false when no field
// of the writers' range does that.
bool tie_field(double value, std::mt19937_64& random, Field& f) {
  const rt::Decimal exact = rt::exact_decimal(value);
  const int digits = static_cast<int>(exact.digits.size());
  if (digits < 2) return false;
  std::uniform_int_distribution<int> extra(0, 12);
  if (random() % 2 == 0) {
    const int places = digits - exact.point - 1;  // the places kept
    const int k = static_cast<int>(random() % 7) - 3;
    f = {Kind::Fixed, 1, places - k, k};
    if (f.d < 0 || f.d > 20) return false;
  } else {
    const int significant = digits - 1;  // the digits kept
    const int k = static_cast<int>(random() % 2);
    f = {Kind::Exponent, 1, k == 1 ? significant - 1 : significant, k};
    if (f.d < 1 || f.d > 20) return false;
  }
  f.w = f.d + extra(random) + 7;
  return true;
}

TEST(QuickRounding, AgreesWithTheExactExpansionOnRandomDoubles) {
  std::mt19937_64 random(20240611);
  int mismatches = 0;
  for (int n = 0; n < 100000 && mismatches < 20; ++n) {
    const double value = random_value(random) * (random() % 2 == 0 ? 1 : -1);
    Field f{};
    if (random() % 4 != 0 || !std::isfinite(value) || !tie_field(value, random, f)) f = random_field(random);
    const std::string quick = write(f, value, Rounding::Quick);
    const std::string exact = write(f, value, Rounding::Exact);
    if (quick != exact) {
      ++mismatches;
      ADD_FAILURE() << describe(f, value) << ": quick '" << quick << "', exact '" << exact << "'";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
