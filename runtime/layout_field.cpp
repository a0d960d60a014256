// The field writers of the layouts: Iw, Fw.d, Ew.d and Aw.
//
// Each writer works out how many characters its value needs and hands a
// maker of them to write_padded, the one place that right-justifies a field
// and fills it with asterisks when the characters do not fit (or there are
// none, as for a NaN). The characters go straight into the record, with no
// string of their own. Reals take their digits from RoundedDecimal
// (layout_decimal.h), but for the usual F field: its digits are those of a
// whole number (scale_exactly), made straight into the field.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/check.h"
#include "runtime/layout.h"
#include "runtime/layout_field.h"

namespace rt {
namespace {

// The length of a field's characters when there are none (NaN, infinity,
// an exponent of four digits): the field is all asterisks.
constexpr int kNoChars = -1;

// Fills field[0, width) with the length characters that make writes,
// right-justified; width asterisks when length is kNoChars or above width.
template <class Make>
void write_padded(char* field, int width, int length, Make make) {
  const auto w = static_cast<std::size_t>(width);
  if (length == kNoChars || length > width) {
    std::memset(field, '*', w);
    return;
  }
  const std::size_t blanks = w - static_cast<std::size_t>(length);
  std::memset(field, ' ', blanks);
  make(field + blanks);
}

[[noreturn]] void fail_field(const char* what, int width, int decimals, int scale) {
  fail_check("a field of width 1 or more, decimals 0 or more and a scale factor that suits them",
             {{"descriptor", what}, {"width", width}, {"decimals", decimals}, {"scale", scale}});
}

// Writes digits first .. first + count - 1 (0-based) of value's digit
// string at out, '0' beyond either end of it; returns the end.
char* write_digits(char* out, const RoundedDecimal& value, int first, int count) {
  const std::string_view digits = value.digits();
  const int size = static_cast<int>(digits.size());
  const int end = first + count;
  int i = first;
  for (; i < end && i < 0; ++i) *out++ = '0';
  for (; i < end && i < size; ++i) *out++ = digits[static_cast<std::size_t>(i)];
  for (; i < end; ++i) *out++ = '0';
  return out;
}

// The most decimals of an F field made from a whole number; more go the
// exact way (no report has them).
constexpr int kQuickDecimals = 40;

// Writes the Fw.d field of a value whose magnitude rounded to d decimals is
// units / 10^d (d = decimals, at most kQuickDecimals), with a minus sign when
// the value is below zero, also when units is 0. The characters are the
// digits of units, made from the right, with the point before the last d of
// them: the same characters that write_fixed makes from the digits of a
// RoundedDecimal.
void write_fixed_units(char* field, int width, int decimals, bool negative, std::uint64_t units) {
  char text[kQuickDecimals + 22];  // the decimals, the point, the 20 digits of a 64-bit whole number and the sign
  char* const end = text + sizeof text;
  char* first = end;  // the first character made so far
  for (int i = 0; i < decimals; ++i) {
    *--first = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  *--first = '.';
  if (units == 0) {
    // The "0" that stands alone before the point, as in write_fixed.
    const int length = (negative ? 1 : 0) + 2 + decimals;
    if (decimals == 0 || length != width + 1) *--first = '0';
  }
  for (; units != 0; units /= 10) *--first = static_cast<char>('0' + units % 10);
  if (negative) *--first = '-';
  const auto length = static_cast<std::size_t>(end - first);
  write_padded(field, width, static_cast<int>(length), [&](char* out) { std::memcpy(out, first, length); });
}

// Writes "E+ee" for an exponent in -99..99, "+eee" for -999..999 (four
// characters either way) at out.
void write_exponent_text(char* out, int exponent) {
  const int magnitude = std::abs(exponent);
  const char sign = exponent < 0 ? '-' : '+';
  if (magnitude <= 99) {
    out[0] = 'E';
    out[1] = sign;
  } else {
    out[0] = sign;
    out[1] = static_cast<char>('0' + magnitude / 100);
  }
  out[2] = static_cast<char>('0' + magnitude / 10 % 10);
  out[3] = static_cast<char>('0' + magnitude % 10);
}

}  // namespace

void write_integer(char* field, std::int64_t value, int width) {
  if (width < 1) fail_field("I", width, 0, 0);
  char text[24];  // the 20 characters of the longest 64-bit integer, and room
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  const std::string_view chars(text, static_cast<std::size_t>(end - text));
  write_padded(field, width, static_cast<int>(chars.size()), [&](char* out) { chars.copy(out, chars.size()); });
}

void write_fixed(char* field, double value, int width, int decimals, int scale, Rounding rounding) {
  if (width < 1 || decimals < 0) fail_field("F", width, decimals, scale);
  if (!std::isfinite(value)) return write_padded(field, width, kNoChars, [](char*) {});
  // kP: the value times 10^k, so its digits rounded k places further on.
  std::uint64_t units = 0;  // the magnitude in units of the last decimal shown
  if (rounding == Rounding::Quick && decimals <= kQuickDecimals &&
      scale_exactly(std::fabs(value), decimals + scale, units)) {
    return write_fixed_units(field, width, decimals, value < 0, units);
  }
  RoundedDecimal v;
  v.round_places(value, decimals + scale);
  const int point = v.point() + scale;  // the place of the point in the scaled value's digits

  const bool whole = point > 0 && !v.digits().empty();  // digits before the point
  int length = (v.negative() ? 1 : 0) + (whole ? point : 1) + 1 + decimals;
  // The "0" that stands alone before the point is the one character a field
  // may drop: it goes when the field is exactly one character short for it.
  // With no decimals the zero is the only digit, and it stays.
  bool zero = !whole;
  if (zero && decimals > 0 && length == width + 1) {
    zero = false;
    --length;
  }
  write_padded(field, width, length, [&](char* out) {
    if (v.negative()) *out++ = '-';
    if (whole) {
      out = write_digits(out, v, 0, point);
    } else if (zero) {
      *out++ = '0';
    }
    *out++ = '.';
    write_digits(out, v, point, decimals);
  });
}

void write_exponent(char* field, double value, int width, int decimals, int scale, Rounding rounding) {
  // k digits before the point and d-k+1 after it for k > 0; |k| zeros after
  // the point and d+k significant digits for k <= 0.
  const bool scale_fits = scale > 0 ? scale < decimals + 2 : scale > -decimals;
  if (width < 1 || decimals < 0 || !scale_fits) fail_field("E", width, decimals, scale);
  if (!std::isfinite(value)) return write_padded(field, width, kNoChars, [](char*) {});
  RoundedDecimal v;
  v.round_significant(value, scale > 0 ? decimals + 1 : decimals + scale, rounding);
  const bool zero_value = v.digits().empty();
  const int exponent = zero_value ? 0 : v.point() - scale;
  if (std::abs(exponent) > 999) return write_padded(field, width, kNoChars, [](char*) {});

  const int sign = v.negative() ? 1 : 0;
  int length = 0;
  bool zero = true;  // the "0" before the point with a scale factor of 0 or less
  if (scale > 0) {
    length = sign + (zero_value ? 1 : scale) + 1 + (decimals - scale + 1) + 4;
  } else {
    length = sign + 2 + decimals + 4;
    if (length == width + 1) {
      zero = false;
      --length;
    }
  }
  write_padded(field, width, length, [&](char* out) {
    if (v.negative()) *out++ = '-';
    if (scale > 0) {
      out = write_digits(out, v, 0, zero_value ? 1 : scale);  // a zero shows one "0" before the point
      *out++ = '.';
      out = write_digits(out, v, scale, decimals - scale + 1);
    } else {
      if (zero) *out++ = '0';
      *out++ = '.';
      out = write_digits(out, v, scale, decimals);  // the |k| zeros, then d+k digits
    }
    write_exponent_text(out, exponent);
  });
}

void write_text(char* field, std::string_view text, int width) {
  const std::string_view shown = text.substr(0, static_cast<std::size_t>(width));  // at most the leftmost width
  write_padded(field, width, static_cast<int>(shown.size()), [&](char* out) { shown.copy(out, shown.size()); });
}

std::string format_integer(std::int64_t value, int w) {
  std::string field(static_cast<std::size_t>(std::max(w, 0)), ' ');
  write_integer(field.data(), value, w);
  return field;
}

std::string format_fixed(double value, int w, int d, int k) {
  std::string field(static_cast<std::size_t>(std::max(w, 0)), ' ');
  write_fixed(field.data(), value, w, d, k);
  return field;
}

std::string format_exponent(double value, int w, int d, int k) {
  std::string field(static_cast<std::size_t>(std::max(w, 0)), ' ');
  write_exponent(field.data(), value, w, d, k);
  return field;
}

}  // namespace rt
