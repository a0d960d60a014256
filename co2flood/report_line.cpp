// The labelled lines of the input pages: each layout is made from its
// label, field and unit text, and parsed once by the unit's layout cache.
#include "co2flood/report_line.h"

#include <string>

namespace co2flood {

void put_control(const char* label, std::int32_t value, const char* code, rt::Report& report) {
  report.put(std::string("(3X,'") + label + "',I8,2X,'" + code + "')", value);
}

void put_value(const char* label, double value, const char* field, const char* text,
               rt::Report& report) {
  std::string layout = std::string("(3X,'") + label + "'," + field;
  layout += *text ? std::string(",'") + text + "')" : std::string(",6X)");
  report.put(layout, value);
}

}  // namespace co2flood
