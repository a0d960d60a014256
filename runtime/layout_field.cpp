// The field writers of the layouts: Iw, Fw.d, Ew.d and Aw.
//
// Each writer makes the characters of its value and hands them to
// write_padded, the one place that right-justifies a field and fills it with
// asterisks when the characters do not fit (or there are none, as for a NaN).
// Reals are rounded on their exact decimal digits (layout_decimal.h).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "runtime/layout.h"
#include "runtime/layout_decimal.h"
#include "runtime/layout_field.h"

namespace rt {
namespace {

// The field of width columns holding chars right-justified; width asterisks
// when chars is longer or missing.
std::string write_padded(const std::optional<std::string>& chars, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (!chars || chars->size() > w) return std::string(w, '*');
  return std::string(w - chars->size(), ' ') + *chars;
}

[[noreturn]] void fail_field(const char* what, int width, int decimals, int scale) {
  std::fprintf(stderr, "layout error: %s%d.%d with scale factor %d\n", what, width, decimals, scale);
  std::abort();
}

// The "0" that stands alone before the point is the one character a field
// may drop: it goes when the field is exactly one character short for it.
void drop_optional_zero(std::string& chars, std::size_t zero_at, int width) {
  if (chars.size() == static_cast<std::size_t>(width) + 1) chars.erase(zero_at, 1);
}

// Digit i (0-based) of value's digit string, '0' beyond either end.
char digit_at(const Decimal& value, int i) {
  if (i < 0 || i >= static_cast<int>(value.digits.size())) return '0';
  return value.digits[static_cast<std::size_t>(i)];
}

// "E+ee" for -99..99, "+eee" for -999..999, nothing beyond.
std::optional<std::string> write_exponent(int exponent) {
  const int magnitude = std::abs(exponent);
  if (magnitude > 999) return std::nullopt;
  char text[8];
  std::snprintf(text, sizeof text, magnitude <= 99 ? "E%c%02d" : "%c%03d", exponent < 0 ? '-' : '+', magnitude);
  return std::string(text);
}

}  // namespace

std::string format_integer(std::int64_t value, int w) {
  if (w < 1) fail_field("I", w, 0, 0);
  return write_padded(std::to_string(value), w);
}

std::string format_fixed(double value, int w, int d, int k) {
  if (w < 1 || d < 0) fail_field("F", w, d, k);
  if (!std::isfinite(value)) return write_padded(std::nullopt, w);
  Decimal v = exact_decimal(value);
  v.point += k;  // kP: the value times 10^k, as a shift of the point
  round_decimal(v, v.point + d);

  std::string chars = v.negative ? "-" : "";
  const std::size_t zero_at = chars.size();
  if (v.point > 0 && !v.digits.empty()) {
    for (int i = 0; i < v.point; ++i) chars += digit_at(v, i);
  } else {
    chars += '0';
  }
  chars += '.';
  const int first = v.digits.empty() ? 0 : v.point;  // index of the first place after the point
  for (int i = 0; i < d; ++i) chars += v.digits.empty() ? '0' : digit_at(v, first + i);
  // With no decimals the zero is the only digit, and it stays.
  if (d > 0 && (v.point <= 0 || v.digits.empty())) drop_optional_zero(chars, zero_at, w);
  return write_padded(chars, w);
}

std::string format_exponent(double value, int w, int d, int k) {
  // k digits before the point and d-k+1 after it for k > 0; |k| zeros after
  // the point and d+k significant digits for k <= 0.
  const bool scale_fits = k > 0 ? k < d + 2 : k > -d;
  if (w < 1 || d < 0 || !scale_fits) fail_field("E", w, d, k);
  if (!std::isfinite(value)) return write_padded(std::nullopt, w);
  Decimal v = exact_decimal(value);
  const int significant = k > 0 ? d + 1 : d + k;
  round_decimal(v, significant);
  const int exponent = v.digits.empty() ? 0 : v.point - k;

  std::string chars = v.negative ? "-" : "";
  const std::size_t zero_at = chars.size();
  int next = 0;  // the next digit of v to write
  if (k > 0) {
    if (v.digits.empty()) {
      chars += '0';
    } else {
      for (; next < k; ++next) chars += digit_at(v, next);
    }
    chars += '.';
    for (int i = 0; i < d - k + 1; ++i) chars += digit_at(v, next++);
  } else {
    chars += "0.";
    for (int i = 0; i < -k; ++i) chars += '0';
    for (int i = 0; i < d + k; ++i) chars += digit_at(v, next++);
  }
  const std::optional<std::string> tail = write_exponent(exponent);
  if (!tail) return write_padded(std::nullopt, w);
  chars += *tail;
  if (k <= 0) drop_optional_zero(chars, zero_at, w);
  return write_padded(chars, w);
}

std::string format_text(std::string_view text, int width) {
  if (width <= 0) return std::string(text);
  if (text.size() >= static_cast<std::size_t>(width)) return std::string(text.substr(0, static_cast<std::size_t>(width)));
  return write_padded(std::string(text), width);
}

}  // namespace rt
