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
#include "runtime/xfr_records.h"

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
// record is framed wrongly or its size is not the one of its table, or the
// file does not end with the end mark after whole pairs.
inline XfrFile read_xfr(const std::string& bytes) {
  XfrFile file;
  rt::XfrReader reader(rt::Bytes(bytes.begin(), bytes.end()));
  if (!reader.check_mark()) {
    ADD_FAILURE() << reader.error();
    return file;
  }
  // A record of the size of its table was read; false (a test failure) otherwise.
  auto is_record = [&reader](const rt::XfrRecord& table, rt::XfrReader::Status status, const rt::Bytes& record) {
    if (status == rt::XfrReader::Status::Record && record.size() == static_cast<std::size_t>(table.bytes())) {
      return true;
    }
    ADD_FAILURE() << table.name << ": " << reader.error() << " " << record.size() << " bytes";
    return false;
  };
  auto years = [](std::array<float, 50>& a) { return rt::View<float>(a.data(), static_cast<int>(a.size()), "years"); };
  rt::Bytes record;
  if (!is_record(rt::XFR_NAME_RECORD, reader.next(record), record)) return file;
  file.PLTNAM = rt::XfrRecordReader(rt::XFR_NAME_RECORD, record).get_text();
  for (;;) {
    const rt::XfrReader::Status a = reader.next(record);
    if (a == rt::XfrReader::Status::End) break;
    if (!is_record(rt::XFR_RECORD_A, a, record)) break;
    XfrPair pair;
    rt::XfrRecordReader pa(rt::XFR_RECORD_A, record);
    pair.NLIFE = pa.get_int32();
    pair.TITLE = pa.get_text();
    pa.get_floats(years(pair.POIL));
    pa.get_floats(years(pair.PWAT));
    pa.get_floats(years(pair.JOIL));
    if (!is_record(rt::XFR_RECORD_B, reader.next(record), record)) break;
    rt::XfrRecordReader pb(rt::XFR_RECORD_B, record);
    pb.get_floats(years(pair.JWAT));
    pb.get_floats(years(pair.PCO2));
    pb.get_floats(years(pair.JCO2));
    file.pairs.push_back(pair);
  }
  EXPECT_EQ(static_cast<unsigned char>(bytes.back()), rt::XFR_END_MARK);
  return file;
}

}  // namespace co2test
