// Number and text helpers of the character plots: label texts, title
// lengths and mask bits.
#include "plotlib/plot_text.h"

#include <cstdint>

#include "runtime/convert.h"

namespace plotlib {

namespace {

constexpr int TEXT_LENGTH = 8;  // characters of a label text

std::int32_t power_of_ten(std::int32_t n) {
  std::int32_t p = 1;
  for (std::int32_t k = 0; k < n; ++k) p *= 10;
  return p;
}

}  // namespace

rt::Text<8> NUMSTR(double X, std::int32_t NDEC) {
  std::int32_t ip = rt::INT(X);                      // integer part
  std::int32_t f = rt::NINT((X - ip) * 10000.0);     // fraction in ten-thousandths
  if (f >= 10000 && ip < INT32_MAX) {
    ip += 1;
    f = 0;
  }
  std::int32_t nd = NDEC;  // decimals to show
  if (f != 0) {
    nd = 4;
    while (f % 10 == 0) {
      f /= 10;
      nd -= 1;
    }
  }
  if (f != 0 && NDEC != 0 && NDEC < nd) {
    while (nd > NDEC + 1) {
      f /= 10;
      nd -= 1;
    }
    f = rt::NINT(f / 10.0);
    nd = NDEC;
    if (f >= power_of_ten(NDEC) && ip < INT32_MAX) {
      ip += 1;
      f = 0;
    }
  }
  rt::Text<8> text;
  APPDIG(ip, 0, 0, text);
  if (nd != 0) {
    std::int32_t used = LENB8(text);
    if (used < TEXT_LENGTH) text.c[used] = '.';
    APPDIG(f, nd, NDEC, text);
  }
  return text;
}

void APPDIG(std::int32_t N, std::int32_t NW, std::int32_t NMIN, rt::Text<8>& S) {
  // The digits are collected least significant first, as they come off N;
  // the zeros behind the number therefore go in front of them.
  char w[3 * TEXT_LENGTH];
  int length = 0;
  if (N == 0) w[length++] = '0';
  while (N > 0 && length < TEXT_LENGTH) {
    w[length++] = static_cast<char>('0' + N % 10);
    N /= 10;
  }
  while (length < NW && length < TEXT_LENGTH) w[length++] = '0';
  if (NMIN != 0 && length < NMIN && NMIN <= TEXT_LENGTH) {
    int shift = NMIN - length;
    for (int k = length - 1; k >= 0; --k) w[k + shift] = w[k];
    for (int k = 0; k < shift; ++k) w[k] = '0';
    length = NMIN;
  }
  std::int32_t used = LENB8(S);
  int room = TEXT_LENGTH - used;
  int take = length < room ? length : room;  // the least significant characters
  for (int k = 0; k < take; ++k) S.c[used + k] = w[take - 1 - k];
}

std::int32_t LENB8(const rt::Text<8>& S) { return static_cast<std::int32_t>(S.trimmed().size()); }

std::int32_t LENB35(const rt::Text<35>& S) { return static_cast<std::int32_t>(S.trimmed().size()); }

bool BITON(std::int32_t M, std::int32_t J) {
  if (J < 0 || J > 31) return false;
  return ((static_cast<std::uint32_t>(M) >> J) & 1u) != 0;
}

}  // namespace plotlib
