// The writer and the reader of the records of CO2.XFR, field by field as
// their table gives them.
#include "runtime/xfr_records.h"

#include "runtime/check.h"

namespace rt {

namespace {

// The next field of record, which the code takes to be of kind; a field
// past the last, or one of another kind, is a broken invariant.
const XfrField& take_field(const XfrRecord& record, std::size_t& next, XfrKind kind) {
  check(next < record.fields.size(), "a field within its record's table",
        {{"record", record.name}, {"field", next + 1}, {"fields", record.fields.size()}});
  const XfrField& field = record.fields[next++];
  check(field.kind == kind, "a field taken as the kind its table gives",
        {{"record", record.name}, {"field", field.name}});
  return field;
}

// A float field takes exactly its count of values.
void check_count(const XfrRecord& record, const XfrField& field, int values) {
  check(values == field.count, "a float field of as many values as its table gives",
        {{"record", record.name}, {"field", field.name}, {"count", field.count}, {"values", values}});
}

}  // namespace

const XfrField& XfrRecordWriter::next(XfrKind kind) { return take_field(record_, next_, kind); }

void XfrRecordWriter::put_int32(std::int32_t value) {
  const XfrField& field = next(XfrKind::Int32);
  check(field.count == 1, "an integer field of one value", {{"record", record_.name}, {"field", field.name}});
  builder_.put_int32(value);
}

void XfrRecordWriter::put_text(std::string_view text) { builder_.put_text(text, next(XfrKind::Text).count); }

void XfrRecordWriter::put_floats(View<const float> values) {
  const XfrField& field = next(XfrKind::Float);
  check_count(record_, field, values.size());
  for (int i = 1; i <= field.count; ++i) builder_.put_float(values(i));
}

const Bytes& XfrRecordWriter::bytes() const {
  check(next_ == record_.fields.size(), "a record whose every field is put",
        {{"record", record_.name}, {"fields put", next_}, {"fields", record_.fields.size()}});
  return builder_.bytes();
}

XfrRecordReader::XfrRecordReader(const XfrRecord& record, const Bytes& data) : record_(record), parser_(data) {
  check(data.size() >= static_cast<std::size_t>(record.bytes()), "record data of at least the record's bytes",
        {{"record", record.name}, {"bytes", data.size()}, {"needed", record.bytes()}});
}

const XfrField& XfrRecordReader::next(XfrKind kind) { return take_field(record_, next_, kind); }

std::int32_t XfrRecordReader::get_int32() {
  const XfrField& field = next(XfrKind::Int32);
  check(field.count == 1, "an integer field of one value", {{"record", record_.name}, {"field", field.name}});
  return parser_.get_int32();
}

std::string XfrRecordReader::get_text() { return parser_.get_text(next(XfrKind::Text).count); }

const XfrField& XfrRecordReader::get_floats(View<float> values) {
  const XfrField& field = next(XfrKind::Float);
  check_count(record_, field, values.size());
  for (int i = 1; i <= field.count; ++i) values(i) = parser_.get_float();
  return field;
}

}  // namespace rt
