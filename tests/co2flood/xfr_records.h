// Reading back the CO2.XFR that a co2flood run wrote: the plot file name
// and the record pairs, with the framing checked by the codec that co2plot
// reads it with.
#pragma once

#include <gtest/gtest.h>

#include <array>    // std::array
#include <cstdint>  // std::int32_t
#include <string>   // std::string
#include <vector>   // std::vector

#include "runtime/xfr.h"

namespace co2test {

// The fields of one case's record pair.
struct XfrPair {
  std::int32_t NLIFE = 0;
  std::string TITLE;
  std::array<float, 50> POIL{}, PWAT{}, JOIL{}, JWAT{}, PCO2{}, JCO2{};
};

struct XfrFile {
  std::string PLTNAM;
  std::vector<XfrPair> pairs;
};

// The name record and the pairs of the file's bytes; a test failure when a
// record is framed wrongly or has other than 64, 684 and 600 bytes, or the
// file does not end with the end mark after whole pairs.
inline XfrFile read_xfr(const std::string& bytes) {
  XfrFile file;
  rt::XfrReader reader(rt::Bytes(bytes.begin(), bytes.end()));
  if (!reader.check_mark()) {
    ADD_FAILURE() << reader.error();
    return file;
  }
  rt::Bytes record;
  if (reader.next(record) != rt::XfrReader::Status::Record || record.size() != 64) {
    ADD_FAILURE() << "no name record of 64 bytes";
    return file;
  }
  file.PLTNAM = std::string(record.begin(), record.end());
  auto read_years = [](rt::RecordParser& p, std::array<float, 50>& a) {
    for (float& v : a) v = p.get_float();
  };
  for (;;) {
    const rt::XfrReader::Status a = reader.next(record);
    if (a == rt::XfrReader::Status::End) break;
    if (a != rt::XfrReader::Status::Record || record.size() != 684) {
      ADD_FAILURE() << "record A: " << reader.error() << " " << record.size() << " bytes";
      break;
    }
    XfrPair pair;
    rt::RecordParser pa(record);
    pair.NLIFE = pa.get_int32();
    pair.TITLE = pa.get_text(80);
    read_years(pa, pair.POIL);
    read_years(pa, pair.PWAT);
    read_years(pa, pair.JOIL);
    if (reader.next(record) != rt::XfrReader::Status::Record || record.size() != 600) {
      ADD_FAILURE() << "record B: " << reader.error() << " " << record.size() << " bytes";
      break;
    }
    rt::RecordParser pb(record);
    read_years(pb, pair.JWAT);
    read_years(pb, pair.PCO2);
    read_years(pb, pair.JCO2);
    file.pairs.push_back(pair);
  }
  EXPECT_EQ(static_cast<unsigned char>(bytes.back()), rt::XFR_END_MARK);
  return file;
}

}  // namespace co2test
