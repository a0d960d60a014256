// Transfer files for the co2plot tests.
#include "tests/co2plot/xfr_fixture.h"

namespace co2plottest {

rt::Bytes name_record(const std::string& name) {
  rt::RecordBuilder b;
  b.put_text(name, 64);
  return b.bytes();
}

rt::Bytes record_a(const FixtureCase& c) {
  rt::RecordBuilder b;
  b.put_int32(c.NLIFE);
  b.put_text(c.TITLE, 80);
  for (float v : c.POIL) b.put_float(v);
  for (float v : c.PWAT) b.put_float(v);
  for (float v : c.JOIL) b.put_float(v);
  return b.bytes();
}

rt::Bytes record_b(const FixtureCase& c) {
  rt::RecordBuilder b;
  for (float v : c.JWAT) b.put_float(v);
  for (float v : c.PCO2) b.put_float(v);
  for (float v : c.JCO2) b.put_float(v);
  return b.bytes();
}

std::string transfer_file(const std::vector<rt::Bytes>& records, bool end_mark) {
  std::string file(1, static_cast<char>(rt::XFR_FILE_MARK));
  for (const rt::Bytes& r : records) {
    for (std::uint8_t byte : rt::frame_record(r)) file += static_cast<char>(byte);
  }
  if (end_mark) file += static_cast<char>(rt::XFR_END_MARK);
  return file;
}

}  // namespace co2plottest
