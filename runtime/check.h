// The check of an invariant, on in every build.
//
// An invariant is what the code itself guarantees: an index within the
// bounds of its array, a layout that parses, a unit that is open, an
// argument that a caller keeps in its range. A broken one is a programming
// error, never bad input (bad input gets its own message to the user,
// through `Units::fail` or `CardSource::fail`, and exit code 1). Every
// invariant of the three programs and their libraries is checked here, so
// that each fault prints the same one line on standard error and aborts:
//
//     PROGRAM: broken invariant: CHECK; NAME = VALUE, NAME = VALUE
//
// PROGRAM is the name the program was started by (left out with its ": "
// where the C library does not give it), CHECK says what must hold and the
// pairs name the values at fault (none: no "; ").
#pragma once

#include <concepts>          // std::integral, std::floating_point
#include <cstdint>           // std::int64_t
#include <initializer_list>  // std::initializer_list
#include <string>            // std::string
#include <string_view>       // std::string_view

namespace rt {

// A value at fault and the name the code gives it: an integer, a real or a
// text. Neither text is copied: both must outlive the check.
class CheckValue {
 public:
  template <std::integral T>
  CheckValue(std::string_view name, T value)
      : name_(name), kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
  template <std::floating_point T>
  CheckValue(std::string_view name, T value)
      : name_(name), kind_(sizeof(T) <= sizeof(float) ? Kind::Float : Kind::Double), real_(value) {}
  CheckValue(std::string_view name, std::string_view value) : name_(name), kind_(Kind::Text), text_(value) {}

  // "NAME = VALUE", a real with the digits that give its value back exactly.
  std::string text() const;

 private:
  enum class Kind { Integer, Float, Double, Text };
  std::string_view name_;
  Kind kind_;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string_view text_;
};

// Writes the line of a broken invariant (check, and the values at fault)
// on standard error and aborts.
[[noreturn]] void fail_check(std::string_view check, std::initializer_list<CheckValue> values = {});

// Fails through fail_check when holds is false; does nothing otherwise.
inline void check(bool holds, std::string_view what, std::initializer_list<CheckValue> values = {}) {
  if (!holds) [[unlikely]] fail_check(what, values);
}

}  // namespace rt
