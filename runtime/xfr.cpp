// The framed record codec of the plot transfer file.
#include "runtime/xfr.h"

#include <cstdio>
#include <cstring>

#include "runtime/check.h"

namespace rt {

namespace {

// Turns the fields of a record into length-framed blocks and back. RecordBuilder appends fields to
// a byte vector, which frame_record wraps in blocks; XfrReader strips the framing and RecordParser
// takes the fields out in the order they were put. The reader carries its position from call to
// call, so check_mark has to succeed before the first next, which would otherwise take the file
// mark for a length byte.
constexpr std::size_t BLOCK = 128;  // data bytes of a full block

std::string hex(std::uint8_t b) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", b);
  return text;
}

}  // namespace

Bytes frame_record(const Bytes& data) {
  check(!data.empty(), "a record of one byte or more");
  Bytes out;
  std::size_t pos = 0;
  // Strictly greater, so the closing block is never empty: 128 bytes make one block of count 80
  // hex, and 300 bytes make blocks of 128, 128 and 44, 306 bytes framed.
  while (data.size() - pos > BLOCK) {
    out.push_back(XFR_MORE);
    out.insert(out.end(), data.begin() + pos, data.begin() + pos + BLOCK);
    out.push_back(XFR_MORE);
    pos += BLOCK;
  }
  auto count = static_cast<std::uint8_t>(data.size() - pos);
  out.push_back(count);
  out.insert(out.end(), data.begin() + pos, data.end());
  out.push_back(count);
  return out;
}

void RecordBuilder::put_int32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  // Shifts put the low byte first whatever the byte order of the host: 258 is stored as 02 01 00
  // 00.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void RecordBuilder::put_float(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  put_int32(static_cast<std::int32_t>(u));
}

void RecordBuilder::put_text(std::string_view text, int n) {
  for (int i = 0; i < n; ++i) {
    bytes_.push_back(static_cast<std::uint8_t>(i < static_cast<int>(text.size()) ? text[i] : ' '));
  }
}

bool RecordParser::take(int n) {
  // pos_ moves only after a take that succeeded, so the unsigned difference cannot wrap. A failure
  // sticks: later gets fail too, even those that would fit.
  if (failed_ || data_.size() - pos_ < static_cast<std::size_t>(n)) {
    failed_ = true;
    return false;
  }
  return true;
}

std::int32_t RecordParser::get_int32() {
  if (!take(4)) return 0;
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return static_cast<std::int32_t>(u);
}

float RecordParser::get_float() {
  auto u = static_cast<std::uint32_t>(get_int32());
  if (failed_) return 0;
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}

std::string RecordParser::get_text(int n) {
  if (!take(n)) return std::string(static_cast<std::size_t>(n), ' ');
  std::string s(data_.begin() + pos_, data_.begin() + pos_ + n);
  pos_ += n;
  return s;
}

bool XfrReader::check_mark() {
  if (file_.empty() || file_[0] != XFR_FILE_MARK) {
    fault(file_.empty() ? "the file is empty (no file mark)" : "bad file mark " + hex(file_[0]) + " (expected 4B)");
    return false;
  }
  pos_ = 1;
  return true;
}

XfrReader::Status XfrReader::fault(std::string message) {
  error_ = std::move(message);
  return Status::Error;
}

XfrReader::Status XfrReader::next(Bytes& data) {
  data.clear();
  // The end mark, or the end of the file, where a record begins.
  if (pos_ >= file_.size() || file_[pos_] == XFR_END_MARK) return Status::End;
  while (true) {
    if (pos_ >= file_.size()) return fault("record cut off at byte " + std::to_string(pos_));
    std::uint8_t length = file_[pos_];
    // The end mark lies above XFR_MORE, so after a block with more to follow it is a fault, not an
    // end.
    if (length == 0 || length > XFR_MORE) {
      return fault("bad length byte " + hex(length) + " at byte " + std::to_string(pos_));
    }
    std::size_t count = length == XFR_MORE ? BLOCK : length;
    // The 2 counts both length bytes; the trailing one is indexed only after this test.
    if (file_.size() - pos_ < count + 2) return fault("block cut off at byte " + std::to_string(pos_));
    if (file_[pos_ + count + 1] != length) {
      return fault("trailing length byte " + hex(file_[pos_ + count + 1]) + " differs from leading " + hex(length) +
                   " at byte " + std::to_string(pos_));
    }
    data.insert(data.end(), file_.begin() + pos_ + 1, file_.begin() + pos_ + 1 + count);
    pos_ += count + 2;
    if (length != XFR_MORE) return Status::Record;
  }
}

}  // namespace rt
