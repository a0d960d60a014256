// Transfer files for the co2plot tests.
#include "tests/co2plot/xfr_fixture.h"

namespace co2plottest {

namespace {

// Builds a transfer file in two stages: the record functions write the fields of a FixtureCase
// into the bytes of one record, then transfer_file frames each record and joins them behind the
// file mark. The yearly arrays are handed over as views into the caller's FixtureCase.
rt::View<const float> years(const std::array<float, 50>& values) {
  return rt::View<const float>(values.data(), static_cast<int>(values.size()), "fixture");
}

}  // namespace

rt::Bytes name_record(const std::string& name) {
  rt::XfrRecordWriter record(rt::XFR_NAME_RECORD);
  record.put_text(name);
  return record.bytes();
}

rt::Bytes record_a(const FixtureCase& c) {
  rt::XfrRecordWriter record(rt::XFR_RECORD_A);
  record.put_int32(c.NLIFE);
  record.put_text(c.TITLE);
  // The order of these calls is the order of the fields in the record.
  record.put_floats(years(c.POIL));
  record.put_floats(years(c.PWAT));
  record.put_floats(years(c.JOIL));
  return record.bytes();
}

rt::Bytes record_b(const FixtureCase& c) {
  rt::XfrRecordWriter record(rt::XFR_RECORD_B);
  record.put_floats(years(c.JWAT));
  record.put_floats(years(c.PCO2));
  record.put_floats(years(c.JCO2));
  return record.bytes();
}

std::string transfer_file(const std::vector<rt::Bytes>& records, bool end_mark) {
  std::string file(1, static_cast<char>(rt::XFR_FILE_MARK));
  for (const rt::Bytes& r : records) {
    for (std::uint8_t byte : rt::frame_record(r)) file += static_cast<char>(byte);
  }
  // Leaving the mark off ends the file right after the last framed record.
  if (end_mark) file += static_cast<char>(rt::XFR_END_MARK);
  return file;
}

}  // namespace co2plottest
