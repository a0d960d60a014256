// The state table of the economics and STCODE, which converts between a
// state number and its 4-character state code.
//
// The state number of an economic deck selects the oil gravity price table,
// switches the cost factors off (NONE) and selects the well-cost formulas;
// its code is what the economic echo prints.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/text.h"

namespace econlib {

// Entries of the state table: 1 AL .. 49 WY in the alphabetical order of the
// names of the 48 contiguous states and the District of Columbia, 50 AK,
// 51 HI, 52 PO, 53 NONE.
inline constexpr std::int32_t NSTATE = 53;

// Numbers of the states that the economics test by name.
inline constexpr std::int32_t STATE_CA = 4;
inline constexpr std::int32_t STATE_FL = 9;
inline constexpr std::int32_t STATE_LA = 17;
inline constexpr std::int32_t STATE_NM = 30;
inline constexpr std::int32_t STATE_TX = 42;
inline constexpr std::int32_t STATE_AK = 50;
inline constexpr std::int32_t STATE_PO = 52;
inline constexpr std::int32_t STATE_NONE = 53;

// With NUMBER above 0: CODE becomes table entry NUMBER ("  AL" .. "  PO" with
// two leading blanks, "NONE"); a NUMBER above 53 has no entry and gives four
// blanks (nothing is read past the table). With NUMBER 0 or below: NUMBER
// becomes the position of CODE (all 4 characters) among entries 1..LAST, or
// 0 when CODE is not among them. LAST is 53 in co2flood and 52 in insitu
// (whose lookup of "NONE" gives 0); it must be 1..53.
void STCODE(rt::Text<4>& CODE, std::int32_t& NUMBER, std::int32_t LAST);

}  // namespace econlib
