// The records of the plot transfer file CO2.XFR: the one table of their
// fields, which co2flood's writers (the run driver's name record, ECXFR's
// record pair) and co2plot's reader both follow.
//
// The file holds the name record and then, for each economic case with
// IECON 2 or more, its record A and record B (co2plot reads the first
// pair). A field is count values of one kind, in the order of the table; a
// record's size is the sum of its fields, worked out from the table and
// nowhere else. The table names each field as both programs name the value
// it holds, and holds no type of either program: the file's format is part
// of the platform layer, whose codec (xfr.h) frames the records.
#pragma once

#include <cstddef>      // std::size_t
#include <cstdint>      // std::int32_t
#include <span>         // std::span
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "runtime/array.h"
#include "runtime/xfr.h"

namespace rt {

// How the values of a field are stored (xfr.h gives the bytes of each).
enum class XfrKind {
  Int32,  // 32-bit integers
  Float,  // 32-bit reals
  Text,   // characters, one byte each, blank-padded
};

// One field of a record: count values (of a text: characters).
struct XfrField {
  std::string_view name;
  XfrKind kind;
  int count;
};

// The bytes of a field on file.
constexpr int field_bytes(const XfrField& field) {
  return field.kind == XfrKind::Text ? field.count : 4 * field.count;
}

// One record: the name its faults go by and its fields in order.
struct XfrRecord {
  std::string_view name;
  std::span<const XfrField> fields;

  // The data bytes of the record: the sum of its fields.
  constexpr int bytes() const {
    int total = 0;
    for (const XfrField& field : fields) total += field_bytes(field);
    return total;
  }
};

// The fields of each record, one row per field in the order of the file.
// A table, so that the writer and the reader follow one list and no size
// is worked out by hand on either side.
inline constexpr XfrField XFR_NAME_FIELDS[] = {
    {"PLTNAM", XfrKind::Text, 64},  // the name of the plot file that co2plot fills
};
inline constexpr XfrField XFR_A_FIELDS[] = {
    {"NLIFE", XfrKind::Int32, 1},  // the economic life, years: the years co2plot draws
    {"TITLE", XfrKind::Text, 80},  // the economic title card
    {"POIL", XfrKind::Float, 50},  // oil per pattern, by year of pattern life
    {"PWAT", XfrKind::Float, 50},  // water per pattern, by year of pattern life
    {"JOIL", XfrKind::Float, 50},  // project oil, by project year
};
inline constexpr XfrField XFR_B_FIELDS[] = {
    {"JWAT", XfrKind::Float, 50},  // project water, by project year
    {"PCO2", XfrKind::Float, 50},  // CO2 injected per pattern, by year of pattern life
    {"JCO2", XfrKind::Float, 50},  // project CO2 injected, by project year
};

inline constexpr XfrRecord XFR_NAME_RECORD{"record 1", XFR_NAME_FIELDS};
inline constexpr XfrRecord XFR_RECORD_A{"record A", XFR_A_FIELDS};
inline constexpr XfrRecord XFR_RECORD_B{"record B", XFR_B_FIELDS};

// Builds the data bytes of one record field by field, in the order of its
// table. A put of another kind than the next field's, a float field given
// other than its count of values, a put past the last field and bytes()
// before it are broken invariants (check.h): a writer cannot drift from
// the table.
class XfrRecordWriter {
 public:
  explicit XfrRecordWriter(const XfrRecord& record) : record_(record) {}
  // The next field, an Int32 field of one value.
  void put_int32(std::int32_t value);
  // The next field, a Text field: text cut or blank-padded to its count.
  void put_text(std::string_view text);
  // The next field, a Float field: its count of values, in order.
  void put_floats(View<const float> values);
  // The data bytes of the record, once every field is put.
  const Bytes& bytes() const;

 private:
  const XfrField& next(XfrKind kind);
  XfrRecord record_;
  std::size_t next_ = 0;  // index of the next field in the table
  RecordBuilder builder_;
};

// Takes the fields of one record in the order of its table, from data of
// at least the record's bytes: the reader of the file checks the size first
// and reports a short record as a fault of the file; bytes past the last
// field are not read. Shorter data, a get of another kind than the next
// field's, a float field into other than its count of values and a get
// past the last field are broken invariants (check.h).
class XfrRecordReader {
 public:
  XfrRecordReader(const XfrRecord& record, const Bytes& data);
  // The next field, an Int32 field of one value.
  std::int32_t get_int32();
  // The next field, a Text field: its count of characters.
  std::string get_text();
  // The next field, a Float field, into values; the field, whose name a
  // message about its values gives.
  const XfrField& get_floats(View<float> values);

 private:
  const XfrField& next(XfrKind kind);
  XfrRecord record_;
  std::size_t next_ = 0;  // index of the next field in the table
  RecordParser parser_;
};

}  // namespace rt
