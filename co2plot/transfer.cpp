// Reading the plot transfer file: the mark, the name record and the first
// record pair, with the checks of every value the pages use.
#include "co2plot/transfer.h"

#include <cmath>
#include <string>

#include "runtime/xfr.h"

namespace co2plot {

namespace {

constexpr int NAME_BYTES = 64;   // record 1: the plot file name
constexpr int RECORD_A = 684;    // year count, title, pattern oil and water, project oil
constexpr int RECORD_B = 600;    // project water, pattern and project CO2

[[noreturn]] void fail_file(rt::Units& units, const std::string& message) {
  units.fail(std::string(TRANSFER_FILE) + ": " + message);
}

// Reads the next record of the file into data; false at the end of the file.
bool read_record(rt::Units& units, rt::XfrReader& reader, const char* record, rt::Bytes& data) {
  switch (reader.next(data)) {
    case rt::XfrReader::Status::Record:
      return true;
    case rt::XfrReader::Status::End:
      return false;
    case rt::XfrReader::Status::Error:
      break;
  }
  fail_file(units, std::string(record) + ": " + reader.error());
}

void check_length(rt::Units& units, const char* record, const rt::Bytes& data, int needed) {
  if (data.size() < static_cast<std::size_t>(needed)) {
    fail_file(units, std::string(record) + " holds " + std::to_string(data.size()) + " bytes, " +
                         std::to_string(needed) + " are needed");
  }
}

void read_series(rt::Units& units, rt::RecordParser& parser, const char* record, const char* name,
                 rt::Array<float, YEARS>& series) {
  for (int i = 1; i <= YEARS; ++i) {
    series(i) = parser.get_float();
    if (!std::isfinite(series(i))) {
      fail_file(units, std::string(record) + ": " + name + "(" + std::to_string(i) + ") is not a finite number");
    }
  }
}

}  // namespace

void read_plot_name(rt::Units& units, int unit, PlotCase& data) {
  rt::XfrReader& reader = units.xfr_reader(unit);
  if (!reader.check_mark()) fail_file(units, reader.error());
  rt::Bytes record;
  if (!read_record(units, reader, "record 1", record)) {
    fail_file(units, "the file ends before its first record (the plot file name)");
  }
  check_length(units, "record 1", record, NAME_BYTES);
  rt::RecordParser parser(record);
  data.PLTNAM = rt::Text<64>(parser.get_text(NAME_BYTES));
}

bool read_plot_case(rt::Units& units, int unit, PlotCase& data) {
  rt::XfrReader& reader = units.xfr_reader(unit);
  // Each record is checked as it is read: a faulty record A is a fault of
  // the file even when no record B follows it.
  rt::Bytes a;
  if (!read_record(units, reader, "record A", a)) return false;
  check_length(units, "record A", a, RECORD_A);
  rt::RecordParser parse_a(a);
  data.NPT = parse_a.get_int32();
  if (data.NPT < 1 || data.NPT > YEARS) {
    fail_file(units, "record A: the number of years " + std::to_string(data.NPT) + " is outside 1 to 50");
  }
  data.TITLE = rt::Card(parse_a.get_text(80));
  read_series(units, parse_a, "record A", "POIL", data.POIL);
  read_series(units, parse_a, "record A", "PWAT", data.PWAT);
  read_series(units, parse_a, "record A", "JOIL", data.JOIL);

  rt::Bytes b;
  if (!read_record(units, reader, "record B", b)) return false;
  check_length(units, "record B", b, RECORD_B);
  rt::RecordParser parse_b(b);
  read_series(units, parse_b, "record B", "JWAT", data.JWAT);
  read_series(units, parse_b, "record B", "PCO2", data.PCO2);
  read_series(units, parse_b, "record B", "JCO2", data.JCO2);
  return true;
}

}  // namespace co2plot
