// Transfer files for the co2plot tests, made with the framed record codec
// and the table of the records the way co2flood writes them: the file mark,
// the plot file name record, record pairs of yearly volumes and the end mark.
#pragma once

#include <array>    // std::array
#include <cstdint>  // std::int32_t
#include <string>   // std::string
#include <vector>   // std::vector

#include "runtime/xfr.h"
#include "runtime/xfr_records.h"

namespace co2plottest {

// The fields of one case's record pair.
struct FixtureCase {
  std::int32_t NLIFE = 20;
  std::string TITLE = "FIXTURE CASE";
  std::array<float, 50> POIL{};
  std::array<float, 50> PWAT{};
  std::array<float, 50> JOIL{};
  std::array<float, 50> JWAT{};
  std::array<float, 50> PCO2{};
  std::array<float, 50> JCO2{};
};

// The record of the plot file name, blank-padded (rt::XFR_NAME_RECORD).
rt::Bytes name_record(const std::string& name);
// Record A and record B of a case (rt::XFR_RECORD_A and rt::XFR_RECORD_B).
rt::Bytes record_a(const FixtureCase& c);
rt::Bytes record_b(const FixtureCase& c);

// The bytes of a transfer file: the mark 4B, each record framed, and the
// end mark 82 when end_mark is set.
std::string transfer_file(const std::vector<rt::Bytes>& records, bool end_mark = true);

}  // namespace co2plottest
