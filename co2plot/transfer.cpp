// Reading the plot transfer file: the mark, the name record and the first
// record pair, with the checks of every value the pages use. The fields and
// the sizes of the records come from their table (runtime/xfr_records.h).
#include "co2plot/transfer.h"

#include <cmath>
#include <string>

#include "runtime/xfr_records.h"

namespace co2plot {

namespace {

[[noreturn]] void fail_file(rt::Units& units, const std::string& message) {
  units.fail(std::string(TRANSFER_FILE) + ": " + message);
}

// The name of record in the messages.
std::string name_of(const rt::XfrRecord& record) { return std::string(record.name); }

// Reads the next record of the file into data; false at the end of the file.
bool read_record(rt::Units& units, rt::XfrReader& reader, const rt::XfrRecord& record, rt::Bytes& data) {
  switch (reader.next(data)) {
    case rt::XfrReader::Status::Record:
      return true;
    case rt::XfrReader::Status::End:
      return false;
    case rt::XfrReader::Status::Error:
      break;
  }
  fail_file(units, name_of(record) + ": " + reader.error());
}

// A record shorter than its fields is a fault of the file; a longer one is
// read as far as its fields go.
void check_length(rt::Units& units, const rt::XfrRecord& record, const rt::Bytes& data) {
  if (data.size() < static_cast<std::size_t>(record.bytes())) {
    fail_file(units, name_of(record) + " holds " + std::to_string(data.size()) + " bytes, " +
                         std::to_string(record.bytes()) + " are needed");
  }
}

void read_series(rt::Units& units, rt::XfrRecordReader& fields, const rt::XfrRecord& record,
                 rt::Array<float, YEARS>& series) {
  const rt::XfrField& field = fields.get_floats(series);
  for (int i = 1; i <= YEARS; ++i) {
    if (!std::isfinite(series(i))) {
      fail_file(units, name_of(record) + ": " + std::string(field.name) + "(" + std::to_string(i) +
                           ") is not a finite number");
    }
  }
}

}  // namespace

void read_plot_name(rt::Units& units, int unit, PlotCase& data) {
  rt::XfrReader& reader = units.xfr_reader(unit);
  if (!reader.check_mark()) fail_file(units, reader.error());
  rt::Bytes record;
  if (!read_record(units, reader, rt::XFR_NAME_RECORD, record)) {
    fail_file(units, "the file ends before its first record (the plot file name)");
  }
  check_length(units, rt::XFR_NAME_RECORD, record);
  rt::XfrRecordReader fields(rt::XFR_NAME_RECORD, record);
  data.PLTNAM = rt::Text<64>(fields.get_text());
}

bool read_plot_case(rt::Units& units, int unit, PlotCase& data) {
  rt::XfrReader& reader = units.xfr_reader(unit);
  const rt::XfrRecord& A = rt::XFR_RECORD_A;
  const rt::XfrRecord& B = rt::XFR_RECORD_B;
  // Each record is checked as it is read: a faulty record A is a fault of
  // the file even when no record B follows it.
  rt::Bytes a;
  if (!read_record(units, reader, A, a)) return false;
  check_length(units, A, a);
  rt::XfrRecordReader fields_a(A, a);
  data.NPT = fields_a.get_int32();
  if (data.NPT < 1 || data.NPT > YEARS) {
    fail_file(units, name_of(A) + ": the number of years " + std::to_string(data.NPT) + " is outside 1 to 50");
  }
  data.TITLE = rt::Card(fields_a.get_text());
  read_series(units, fields_a, A, data.POIL);
  read_series(units, fields_a, A, data.PWAT);
  read_series(units, fields_a, A, data.JOIL);

  rt::Bytes b;
  if (!read_record(units, reader, B, b)) return false;
  check_length(units, B, b);
  rt::XfrRecordReader fields_b(B, b);
  read_series(units, fields_b, B, data.JWAT);
  read_series(units, fields_b, B, data.PCO2);
  read_series(units, fields_b, B, data.JCO2);
  return true;
}

}  // namespace co2plot
