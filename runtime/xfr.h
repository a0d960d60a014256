// Framed unformatted records: the byte codec of the plot transfer file.
//
// File: the mark 4B hex, the records, the end mark 82 hex. A record of n data
// bytes is stored as blocks: while more than 128 bytes remain, 81 hex, 128
// bytes, 81 hex; then the count c (1..128) as a byte, the last c bytes, and c
// again. Integers are 32-bit little-endian, reals 32-bit IEEE little-endian,
// texts one byte per character, blank-padded.
//
// `co2flood` writes the file through `Units::write_xfr`, which frames each
// record with `frame_record`; `co2plot` reads it through the `XfrReader` of
// its unit (`Units::xfr_reader`). Both sides live here so the format is
// fixed in one place; the fields of the records, and so their sizes, stand
// in the table of xfr_records.h.
#pragma once

#include <cstdint>      // std::uint8_t, std::int32_t
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

namespace rt {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t XFR_FILE_MARK = 0x4B;
constexpr std::uint8_t XFR_END_MARK = 0x82;
constexpr std::uint8_t XFR_MORE = 0x81;  // a block of 128 bytes with more to follow

// The framed blocks of one record of data bytes. An empty record is a
// programming error (no record of the file is empty).
Bytes frame_record(const Bytes& data);

// Builds the data bytes of one record field by field.
class RecordBuilder {
 public:
  void put_int32(std::int32_t v);
  void put_float(float v);
  // Exactly n bytes: text cut or blank-padded to n.
  void put_text(std::string_view text, int n);
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// Takes the fields of one record in order. A read past the record's end
// sets failed() and gives 0 or blanks; the caller reports it.
class RecordParser {
 public:
  explicit RecordParser(const Bytes& data) : data_(data) {}
  std::int32_t get_int32();
  float get_float();
  std::string get_text(int n);
  bool failed() const { return failed_; }

 private:
  bool take(int n);
  const Bytes& data_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// Reads records from the bytes of a whole file.
class XfrReader {
 public:
  enum class Status {
    Record,  // a record was read
    End,     // the end mark (or the end of the file) where a record begins
    Error,   // a format fault; error() says which
  };
  explicit XfrReader(Bytes file) : file_(std::move(file)) {}
  // Checks the file mark; false (with error()) when it is missing or wrong.
  bool check_mark();
  // Reads the next record into data.
  Status next(Bytes& data);
  const std::string& error() const { return error_; }

 private:
  Status fault(std::string message);
  Bytes file_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace rt
