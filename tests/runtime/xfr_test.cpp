// The framed record codec: block framing of the record sizes in use, the
// field encodings, and the faults a reader must catch; the table of the
// records of CO2.XFR, its sizes and byte places, and its writer and reader.
#include "runtime/xfr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "runtime/xfr_records.h"
#include "tests/support/invariant.h"

namespace {

rt::Bytes filled(std::size_t n) {
  rt::Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i % 97);
  return b;
}

struct FrameCase {
  std::size_t data;
  std::size_t on_file;
  std::vector<std::uint8_t> lengths;  // the leading length byte of each block
};
std::ostream& operator<<(std::ostream& o, const FrameCase& c) { return o << c.data << " bytes"; }


class Framing : public testing::TestWithParam<FrameCase> {};

TEST_P(Framing, SplitsRecordsInto128ByteBlocks) {
  const FrameCase& c = GetParam();
  rt::Bytes framed = rt::frame_record(filled(c.data));
  ASSERT_EQ(framed.size(), c.on_file);
  std::size_t pos = 0;
  for (std::uint8_t length : c.lengths) {
    std::size_t count = length == 0x81 ? 128 : length;
    EXPECT_EQ(framed[pos], length);
    EXPECT_EQ(framed[pos + count + 1], length);
    pos += count + 2;
  }
  EXPECT_EQ(pos, framed.size());
}

INSTANTIATE_TEST_SUITE_P(
    RecordSizes, Framing,
    testing::Values(FrameCase{1, 3, {0x01}}, FrameCase{64, 66, {0x40}}, FrameCase{128, 130, {0x80}},
                    FrameCase{129, 133, {0x81, 0x01}}, FrameCase{256, 260, {0x81, 0x80}},
                    FrameCase{684, 696, {0x81, 0x81, 0x81, 0x81, 0x81, 0x2C}},
                    FrameCase{600, 610, {0x81, 0x81, 0x81, 0x81, 0x58}}));

rt::Bytes file_of(std::initializer_list<rt::Bytes> records, bool end_mark = true) {
  rt::Bytes file{rt::XFR_FILE_MARK};
  for (const rt::Bytes& r : records) {
    rt::Bytes f = rt::frame_record(r);
    file.insert(file.end(), f.begin(), f.end());
  }
  if (end_mark) file.push_back(rt::XFR_END_MARK);
  return file;
}

TEST(Reader, ReadsBackWhatWasFramed) {
  rt::Bytes a = filled(684), b = filled(600), name = filled(64);
  rt::Bytes file = file_of({name, a, b});
  EXPECT_EQ(file.size(), 1u + 66 + 696 + 610 + 1);
  rt::XfrReader reader(file);
  ASSERT_TRUE(reader.check_mark());
  rt::Bytes data;
  ASSERT_EQ(reader.next(data), rt::XfrReader::Status::Record);
  EXPECT_EQ(data, name);
  ASSERT_EQ(reader.next(data), rt::XfrReader::Status::Record);
  EXPECT_EQ(data, a);
  ASSERT_EQ(reader.next(data), rt::XfrReader::Status::Record);
  EXPECT_EQ(data, b);
  EXPECT_EQ(reader.next(data), rt::XfrReader::Status::End);
}

TEST(Reader, TakesTheEndOfTheFileAtARecordBoundaryAsTheEnd) {
  rt::XfrReader reader(file_of({filled(64)}, false));
  ASSERT_TRUE(reader.check_mark());
  rt::Bytes data;
  ASSERT_EQ(reader.next(data), rt::XfrReader::Status::Record);
  EXPECT_EQ(reader.next(data), rt::XfrReader::Status::End);
}

struct FaultCase {
  const char* note;
  std::size_t byte;   // the byte to change (in a file of record 1 and one record of 684)
  std::uint8_t value;
  const char* message;
};
std::ostream& operator<<(std::ostream& o, const FaultCase& c) { return o << c.note; }


class ReaderFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ReaderFaults, AreFormatErrors) {
  const FaultCase& c = GetParam();
  rt::Bytes file = file_of({filled(64), filled(684)});
  file[c.byte] = c.value;
  rt::XfrReader reader(file);
  rt::Bytes data;
  bool ok = reader.check_mark() && reader.next(data) == rt::XfrReader::Status::Record &&
            reader.next(data) == rt::XfrReader::Status::Record;
  EXPECT_FALSE(ok) << c.note;
  EXPECT_NE(reader.error().find(c.message), std::string::npos) << c.note << ": " << reader.error();
}

// Byte 0 is the file mark, 1 record 1's length, 67 record A's first length,
// 67 + 130 the second block's, 196 the first block's trailing length.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ReaderFaults,
    testing::Values(FaultCase{"a first byte other than 4B", 0, 0x4C, "bad file mark 4C"},
                    FaultCase{"a length byte of 0", 67, 0x00, "bad length byte 00"},
                    FaultCase{"a length byte above 82", 67, 0x90, "bad length byte 90"},
                    FaultCase{"82 inside a record", 197, 0x82, "bad length byte 82"},
                    FaultCase{"a trailing length that differs", 196, 0x80, "trailing length byte 80"}));

TEST(Reader, ACutOffBlockIsAFormatError) {
  rt::Bytes whole = file_of({filled(64), filled(684)}, false);
  // The file without its last 10 bytes (a copy of the front, not a resize:
  // GCC's overflow warning cannot see that a resize here only shrinks).
  rt::Bytes file(whole.begin(), whole.end() - 10);
  rt::XfrReader reader(file);
  rt::Bytes data;
  ASSERT_TRUE(reader.check_mark());
  ASSERT_EQ(reader.next(data), rt::XfrReader::Status::Record);
  EXPECT_EQ(reader.next(data), rt::XfrReader::Status::Error);
  EXPECT_NE(reader.error().find("cut off"), std::string::npos);
}

TEST(Fields, AreLittleEndianAndBlankPadded) {
  rt::RecordBuilder b;
  b.put_int32(12);
  b.put_int32(-2);
  b.put_float(1.5f);
  b.put_text("AB", 4);
  b.put_text("CDEFG", 3);
  rt::Bytes expected{12, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 'A', 'B', ' ', ' ', 'C', 'D', 'E'};
  EXPECT_EQ(b.bytes(), expected);

  rt::RecordParser p(b.bytes());
  EXPECT_EQ(p.get_int32(), 12);
  EXPECT_EQ(p.get_int32(), -2);
  EXPECT_EQ(p.get_float(), 1.5f);
  EXPECT_EQ(p.get_text(4), "AB  ");
  EXPECT_EQ(p.get_text(3), "CDE");
  EXPECT_FALSE(p.failed());
  p.get_int32();  // past the end of the record
  EXPECT_TRUE(p.failed());
}

// The sizes are a fact of the files on disk, which both programs must keep
// to read a CO2.XFR that another build wrote: they stand here, and the code
// and the other tests take them from the table.
TEST(RecordTable, GivesTheSizesOfTheRecordsOnFile) {
  EXPECT_EQ(rt::XFR_NAME_RECORD.bytes(), 64);
  EXPECT_EQ(rt::XFR_RECORD_A.bytes(), 684);
  EXPECT_EQ(rt::XFR_RECORD_B.bytes(), 600);
  EXPECT_EQ(rt::frame_record(rt::Bytes(rt::XFR_RECORD_A.bytes(), 1)).size(), 696u);
  EXPECT_EQ(rt::frame_record(rt::Bytes(rt::XFR_RECORD_B.bytes(), 1)).size(), 610u);
}

float float_at(const rt::Bytes& record, std::size_t at) {
  float v;
  std::memcpy(&v, record.data() + at, 4);  // the test machine is little-endian, as the file is
  return v;
}

// Values that tell the fields and the years apart: field f, year i gives f * 1000 + i.
rt::Array<float, 50> series(int f) {
  rt::Array<float, 50> a{"series"};
  for (int i = 1; i <= 50; ++i) a(i) = static_cast<float>(f * 1000 + i);
  return a;
}

TEST(RecordTable, PutsEachFieldAtItsPlaceInTheRecord) {
  rt::XfrRecordWriter a(rt::XFR_RECORD_A);
  a.put_int32(23);
  a.put_text("WEST FIELD");
  a.put_floats(series(1));
  a.put_floats(series(2));
  a.put_floats(series(3));
  const rt::Bytes& ra = a.bytes();
  ASSERT_EQ(ra.size(), 684u);
  EXPECT_EQ((rt::Bytes{ra.begin(), ra.begin() + 4}), (rt::Bytes{23, 0, 0, 0}));
  EXPECT_EQ(std::string(ra.begin() + 4, ra.begin() + 84), "WEST FIELD" + std::string(70, ' '));
  EXPECT_EQ(float_at(ra, 84), 1001.0f);        // POIL(1)
  EXPECT_EQ(float_at(ra, 84 + 200), 2001.0f);  // PWAT(1)
  EXPECT_EQ(float_at(ra, 680), 3050.0f);       // JOIL(50)

  rt::XfrRecordWriter b(rt::XFR_RECORD_B);
  b.put_floats(series(4));
  b.put_floats(series(5));
  b.put_floats(series(6));
  const rt::Bytes& rb = b.bytes();
  ASSERT_EQ(rb.size(), 600u);
  EXPECT_EQ(float_at(rb, 0), 4001.0f);    // JWAT(1)
  EXPECT_EQ(float_at(rb, 200), 5001.0f);  // PCO2(1)
  EXPECT_EQ(float_at(rb, 596), 6050.0f);  // JCO2(50)

  // The reader takes back what the writer put, and names the float fields.
  rt::Bytes longer = ra;
  longer.push_back(9);  // bytes past the last field are not read
  rt::XfrRecordReader read(rt::XFR_RECORD_A, longer);
  EXPECT_EQ(read.get_int32(), 23);
  EXPECT_EQ(read.get_text(), "WEST FIELD" + std::string(70, ' '));
  const char* names[] = {"POIL", "PWAT", "JOIL"};
  for (int f = 1; f <= 3; ++f) {
    rt::Array<float, 50> values{"values"};
    EXPECT_EQ(read.get_floats(values).name, names[f - 1]);
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(values(i), series(f)(i)) << names[f - 1] << "(" << i << ")";
  }
}

TEST(RecordTableDeathTest, AWriterOrReaderOffItsTableIsABrokenInvariant) {
  const rt::Bytes b(600, 0);
  const struct {
    std::function<void()> fail;
    std::string message;
  } cases[] = {
      {[] { rt::XfrRecordWriter(rt::XFR_RECORD_A).put_text("first is NLIFE"); },
       eortest::broken_invariant("a field taken as the kind its table gives", "record = record A, field = NLIFE")},
      {[] {
         rt::XfrRecordWriter w(rt::XFR_RECORD_B);
         w.put_floats(rt::Array<float, 49>{}.view());
       },
       eortest::broken_invariant("a float field of as many values as its table gives",
                                 "record = record B, field = JWAT, count = 50, values = 49")},
      {[] {
         rt::XfrRecordWriter w(rt::XFR_NAME_RECORD);
         w.put_text("a.plt");
         w.put_text("b.plt");
       },
       eortest::broken_invariant("a field within its record's table", "record = record 1, field = 2, fields = 1")},
      {[] {
         rt::XfrRecordWriter w(rt::XFR_RECORD_A);
         w.put_int32(1);
         (void)w.bytes();
       },
       eortest::broken_invariant("a record whose every field is put",
                                 "record = record A, fields put = 1, fields = 5")},
      {[&b] { rt::XfrRecordReader(rt::XFR_RECORD_A, b); },
       eortest::broken_invariant("record data of at least the record's bytes",
                                 "record = record A, bytes = 600, needed = 684")},
      {[&b] { rt::XfrRecordReader(rt::XFR_RECORD_B, b).get_int32(); },
       eortest::broken_invariant("a field taken as the kind its table gives", "record = record B, field = JWAT")},
  };
  for (const auto& c : cases) EXPECT_DEATH(c.fail(), c.message) << c.message;
}

}  // namespace
