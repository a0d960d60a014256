// Report: the report of a run, as the routines that print see it.
//
// Each program holds one Report for the whole run, made from its Units and
// the number of the report's unit; the run driver opens and closes that
// unit. Every routine that writes report lines takes the Report as its last
// parameter and writes through it, with the layouts as they stand:
//
//   report.put("(1X,I4,2X,20A4)", NCARD, CARD);
//
// A routine that also reads cards, asks on the console or opens a file
// reaches the run's units through units(); the console and the other files
// keep their own unit numbers.
#pragma once

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "runtime/units.h"

namespace rt {

class Report {
 public:
  // The report on unit of units; units must outlive the Report.
  Report(Units& units, int unit) : units_(units), unit_(unit) {}
  // One report for the run: routines take it by reference.
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Writes the records that the items give under layout to the report.
  template <class... Args>
  void put(std::string_view layout, const Args&... items) {
    units_.put(unit_, layout, items...);
  }
  // The same for a list of items built beforehand (a run of fields whose
  // count the data decide).
  void put_items(std::string_view layout, std::span<const Item> items) {
    units_.put_items(unit_, layout, items);
  }
  // Writes one record of text as it stands.
  void write_record(std::string_view text) { units_.write_record(unit_, text); }

  // The run's units, for the cards, the console and the other files.
  Units& units() const { return units_; }
  // The number of the report's unit.
  int unit() const { return unit_; }

 private:
  Units& units_;
  int unit_;
};

}  // namespace rt
