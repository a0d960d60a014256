// Formatted records: the layout interpreter of every report line.
//
// A layout is an edit-descriptor text such as "(1X,I4,2X,20A4)". It is parsed
// once into a `Layout` and then applied to a list of items, giving the text
// of one or more records (lines without their line end; column 1 of each is
// the carriage-control character as written). `Units::put` is the usual
// caller; the model code never formats numbers itself.
//
// Supported: Iw, Fw.d, Ew.d, Aw, A, nX, Tn, '/', quoted literals ('' is a
// quote inside), repeat counts on descriptors and on groups n(...), and the
// scale factor kP, which holds for the rest of the layout. Rules:
// - Fw.d rounds the exact binary value to d decimals, ties away from zero; a
//   value below zero keeps its minus sign even when it rounds to zero, a
//   negative zero prints without one; the "0" before the point is left out
//   only when the field is exactly one character short for it.
// - Ew.d gives "0.ddddE+ee" ("d.dddE+ee" with 1P); an exponent above 99
//   drops the letter ("0.1234+105").
// - Iw right-justifies; Aw takes the leftmost w characters, or right-justifies
//   a shorter text.
// - A value that does not fit its field, a NaN and an infinity print as w
//   asterisks.
// - Output stops at the first data descriptor with no item left (literals
//   before it are written). Items left after the last descriptor end the
//   record and the layout starts again at its last top-level group (or at its
//   start when it has none).
// A malformed layout, or an item of the wrong kind for its descriptor, is a
// programming error: it fails as a broken invariant (check.h) that names the
// layout and the place.
#pragma once

#include <cstdint>      // std::int32_t
#include <memory>       // std::shared_ptr
#include <span>         // std::span
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "runtime/array.h"
#include "runtime/text.h"

namespace rt {

// One item of an output list.
struct Item {
  enum class Kind { Integer, Single, Double, Text };
  Kind kind;
  std::int32_t integer = 0;  // Kind::Integer
  double real = 0;           // Kind::Single (exactly the float's value) or Kind::Double
  std::string_view text;     // Kind::Text; must outlive the formatting call
};

// Elements first..last (1-based, inclusive) of an array, as items.
template <class T>
struct Slice {
  View<const T> view;
  int first;
  int last;
};
template <class T, int N>
Slice<T> slice(const Array<T, N>& a, int first, int last) {
  return Slice<T>{a.view(), first, last};
}
template <class T>
Slice<T> slice(View<const T> v, int first, int last) {
  return Slice<T>{v, first, last};
}

inline void add_items(std::vector<Item>& out, std::int32_t v) { out.push_back({Item::Kind::Integer, v, 0, {}}); }
inline void add_items(std::vector<Item>& out, float v) { out.push_back({Item::Kind::Single, 0, v, {}}); }
inline void add_items(std::vector<Item>& out, double v) { out.push_back({Item::Kind::Double, 0, v, {}}); }
inline void add_items(std::vector<Item>& out, std::string_view v) { out.push_back({Item::Kind::Text, 0, 0, v}); }
inline void add_items(std::vector<Item>& out, const char* v) { add_items(out, std::string_view(v)); }
inline void add_items(std::vector<Item>& out, const std::string& v) { add_items(out, std::string_view(v)); }
template <int N>
void add_items(std::vector<Item>& out, const Text<N>& v) {
  add_items(out, v.view());
}
// A Words value is N items of 4 characters.
template <int N>
void add_items(std::vector<Item>& out, const Words<N>& v) {
  for (int k = 1; k <= N; ++k) add_items(out, v.word(k));
}
template <class T, int N>
void add_items(std::vector<Item>& out, const Array<T, N>& a) {
  for (int i = 1; i <= N; ++i) add_items(out, a(i));
}
template <class T>
void add_items(std::vector<Item>& out, const Slice<T>& s) {
  for (int i = s.first; i <= s.last; ++i) add_items(out, s.view(i));
}
// Only 32-bit integers, floats, doubles and texts are items: anything else
// (a bool, a 64-bit integer) must be converted by the caller on purpose.
template <class T>
void add_items(std::vector<Item>& out, const T&) = delete;

// The item list of a call, in order.
template <class... Args>
std::vector<Item> make_items(const Args&... args) {
  std::vector<Item> items;
  items.reserve(sizeof...(Args));  // one item each, but for arrays and words
  (add_items(items, args), ...);
  return items;
}

// Takes the records of a layout one at a time, as they are finished.
class RecordSink {
 public:
  // text is the record without its line end; it lasts until record returns.
  virtual void record(std::string_view text) = 0;

 protected:
  ~RecordSink() = default;
};

// A parsed layout; cheap to copy.
class Layout {
 public:
  struct Node;
  // Parses text; aborts on a malformed layout.
  explicit Layout(std::string_view text);
  // Hands the records that the items give under this layout to sink, in order.
  void write(std::span<const Item> items, RecordSink& sink) const;
  // The records that the items give under this layout.
  std::vector<std::string> format(std::span<const Item> items) const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::shared_ptr<const Node> root_;
};

// Parses text and formats items in one call (tests and one-off use).
std::vector<std::string> format_records(std::string_view layout, std::span<const Item> items);

// The text of value in Fw.d with scale factor k (the field of exactly w
// characters, asterisks when it does not fit).
std::string format_fixed(double value, int w, int d, int k = 0);
// The text of value in Ew.d with scale factor k.
std::string format_exponent(double value, int w, int d, int k = 0);
// The text of value in Iw.
std::string format_integer(std::int64_t value, int w);

}  // namespace rt
