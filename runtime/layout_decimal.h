// Exact decimal digits of a double, and rounding of them by hand.
//
// The field writers of layout_field.cpp round a real to its field on these
// digits, so a field shows the exact binary value rounded half away from
// zero, never the result of a second rounding in floating point.
#pragma once

#include <string>  // std::string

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

}  // namespace rt
