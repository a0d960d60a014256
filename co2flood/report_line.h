// The labelled lines of co2flood's input pages: 3X, a label of 37
// characters, the value and its unit text, one record each.
//
// The input summary of the reservoir deck (summary.cpp) and the data page
// of a layer (laydat.cpp) write their labelled lines through these; each
// caller keeps its own labels, fields and unit texts.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/report.h"

namespace co2flood {

// Writes value on the report as (3X,'label',I8,2X,'code').
void put_control(const char* label, std::int32_t value, const char* code, rt::Report& report);

// Writes value on the report as (3X,'label',field,'text'), or as
// (3X,'label',field,6X) when text is empty.
void put_value(const char* label, double value, const char* field, const char* text,
               rt::Report& report);

}  // namespace co2flood
