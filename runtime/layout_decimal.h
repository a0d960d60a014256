// Decimal digits of a double rounded for a field, halves away from zero.
//
// The field writers of layout_field.cpp take the digits of every F and E
// field from `RoundedDecimal`, so a field shows the exact binary value
// rounded half away from zero, never the result of a second rounding in
// floating point. The digits come the quick way (whole-number arithmetic for
// F, `scale_exactly`; the standard library's correctly rounded conversion for
// E) wherever that is exact, and from the whole exact expansion, rounded by
// hand, where it is not (a tie of E, a very large value, many places).
#pragma once

#include <cstdint>      // std::uint64_t
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace rt {

// A finite real as sign, digits and the place of the decimal point.
struct Decimal {
  bool negative = false;  // below zero (a negative zero is not)
  std::string digits;     // significant digits, no leading or trailing zeros; empty for zero
  int point = 0;          // value = 0.digits times 10 to the power point
};

// The exact value of a finite value, every digit of it.
Decimal exact_decimal(double value);

// Rounds value to its first keep digits, halves away from zero; keep 0 or
// less leaves 1 (at the next place up) or zero. A carry may raise point by 1.
// The sign stays as it was, also when the value rounds to zero.
void round_decimal(Decimal& value, int keep);

// Sets scaled to magnitude (finite, zero or above) times 10^places rounded to
// a whole number, halves away from zero, when whole-number arithmetic gives
// that exactly: the magnitude is below 2^52, places is 0 to 19 and the result
// is below 2^64. False otherwise (scaled is then left as it was).
bool scale_exactly(double magnitude, int places, std::uint64_t& scaled);

// Where a field's rounded digits come from.
enum class Rounding {
  Quick,  // the quick way wherever it is exact, the exact expansion elsewhere
  Exact,  // always the whole exact expansion, rounded by hand (what Quick must agree with)
};

// A finite real rounded for a field: the digits live in the object, so it is
// neither copied nor moved.
class RoundedDecimal {
 public:
  RoundedDecimal() = default;
  RoundedDecimal(const RoundedDecimal&) = delete;
  RoundedDecimal& operator=(const RoundedDecimal&) = delete;

  // value rounded to places places after the point (a negative places rounds
  // to tens, hundreds, ...), halves away from zero, from the exact expansion
  // (the quick way of F is scale_exactly).
  void round_places(double value, int places);
  // value rounded to significant digits (at least 1), halves away from zero.
  void round_significant(double value, int significant, Rounding rounding);

  // Below zero, also when the value rounds to zero (a negative zero is not).
  bool negative() const { return negative_; }
  // The significant digits, no leading or trailing zeros; empty for zero.
  std::string_view digits() const { return digits_; }
  // value = 0.digits times 10 to the power point.
  int point() const { return point_; }

 private:
  // Takes the digits [first, last) of a text less their leading and
  // trailing zeros, the point standing after point of them.
  void take_digits(const char* first, const char* last, int point);
  // Takes the digits of exact_ after round_decimal.
  void take_exact();

  bool negative_ = false;
  std::string_view digits_;
  int point_ = 0;
  // The standard library rounds to at most this many digits here; more go
  // by hand.
  static constexpr int kQuickDigits = 40;
  // Room for its text of that many digits and an exponent, and for the 20
  // digits of a 64-bit whole number.
  char text_[64];
  Decimal exact_;  // the exact digits, for a value rounded by hand
};

}  // namespace rt
