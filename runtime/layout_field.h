// The field writers of the layouts: Iw, Fw.d, Ew.d and Aw.
//
// The layout interpreter (layout.cpp) calls them to write each field straight
// into its record, and the format_ functions of layout.h wrap them. Each
// writes exactly width characters at field.
#pragma once

#include <cstdint>      // std::int64_t
#include <string_view>  // std::string_view

#include "runtime/layout_decimal.h"

namespace rt {

// value in Iw: right-justified, asterisks when it does not fit.
void write_integer(char* field, std::int64_t value, int width);
// value in Fw.d under scale factor scale; asterisks for a value that does
// not fit, a NaN and an infinity. rounding says where the digits come from
// (Quick in the reports; Exact only to check Quick against).
void write_fixed(char* field, double value, int width, int decimals, int scale, Rounding rounding = Rounding::Quick);
// value in Ew.d under scale factor scale, as write_fixed.
void write_exponent(char* field, double value, int width, int decimals, int scale,
                    Rounding rounding = Rounding::Quick);
// text in Aw (width at least 1): its leftmost width characters, or the text
// right-justified in width columns when it is shorter.
void write_text(char* field, std::string_view text, int width);

}  // namespace rt
