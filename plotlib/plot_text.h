// Number and text helpers of the character plots.
//
// `PRPLOT` (prplot.cpp) and its axis rules (axis.cpp) use them for the y and
// x labels, the lengths of the axis titles and the curve bits of a frame
// mask. Texts are fixed-length and blank-padded.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/text.h"

namespace plotlib {

// The text of X with NDEC decimals, left-justified in 8 characters: the
// integer part, then, when X has a fraction or NDEC is above 0, a point and
// the decimals. The fraction is taken to four decimals (a half rounds up);
// with NDEC 0 every one of those decimals that is not 0 is shown, otherwise
// it is rounded to NDEC decimals and padded with zeros to NDEC. A rounding
// that reaches the next whole number carries into the integer part
// (2.99996 with 0 decimals is "3", 0.996 with 2 is "1.00"). X is meant to
// lie in 0 <= X < 10^8 and NDEC in 0..6; an integer part of more than 8
// digits keeps its 8 lowest ones.
rt::Text<8> NUMSTR(double X, std::int32_t NDEC);

// Appends the decimal digits of N (0 or above) to S behind its last
// non-blank character: at least NW digits (leading zeros), then, when NMIN
// is not 0, zeros behind the digits up to NMIN in all. Only the 8 lowest
// digits of N are taken, and only as many characters as fit into the 8 of
// S, those of the least significant end. A negative N appends nothing but
// the zero fill.
void APPDIG(std::int32_t N, std::int32_t NW, std::int32_t NMIN, rt::Text<8>& S);

// The position (1..8) of the last non-blank character of S; 0 when S is blank.
std::int32_t LENB8(const rt::Text<8>& S);

// The position (1..35) of the last non-blank character of S; 0 when S is blank.
std::int32_t LENB35(const rt::Text<35>& S);

// True when the bit of value 2^J is set in M (M taken as its 32 bits);
// false for J outside 0..31.
bool BITON(std::int32_t M, std::int32_t J);

}  // namespace plotlib
