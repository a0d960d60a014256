// The framed record codec: block framing of the record sizes in use, the
// field encodings, and the faults a reader must catch.
#include "runtime/xfr.h"

#include <gtest/gtest.h>

#include <ostream>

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

}  // namespace
