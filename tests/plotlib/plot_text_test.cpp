// Tests of the label and text helpers of the character plots: number texts
// with their decimals and carries, digit appending, title lengths, mask bits.
#include "plotlib/plot_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plotlib::APPDIG;
using plotlib::BITON;
using plotlib::LENB35;
using plotlib::LENB8;
using plotlib::NUMSTR;

struct NumberCase {
  double x;
  int ndec;
  const char* text;  // left-justified, without the trailing blanks
  const char* note;
};

// Rounding goes in stages: 0.0051 is first cut to 0.005, whose half then rounds up to 0.01. At one
// decimal 9.96 is 99.6 tenths, which rounds to 100 and must carry into the whole part as 10.0. The
// casts from float keep the single precision error, which must not show in the label.
const NumberCase NUMBER_CASES[] = {
    {12, 0, "12", "whole number"},
    {1.0, 1, "1.0", "one decimal asked, none present"},
    {0.04, 2, "0.04", "leading zero kept"},
    {0.1, 2, "0.10", "padded to the decimals asked"},
    {0.1234, 2, "0.12", "rounded to two decimals"},
    {2.5, 0, "2.5", "no decimals asked: the fraction still shows"},
    {0.00006, 5, "0.00010", "four decimals, then padded"},
    {0, 0, "0", "zero"},
    {0, 2, "0.00", "zero with decimals"},
    {34, 0, "34", "top label of a unit scale"},
    {68000000, 0, "68000000", "eight digits fill the text"},
    {123456789, 0, "23456789", "a ninth digit is lost at the front"},
    {0.125, 2, "0.13", "a half rounds up"},
    {1.5, 3, "1.500", "one decimal present, three asked"},
    {0.0004, 2, "0.00", "fraction rounds away"},
    {0.0051, 2, "0.01", "cut to three decimals, then rounded"},
    {static_cast<double>(0.02f), 2, "0.02", "a label value of single precision"},
    {static_cast<double>(0.34f), 2, "0.34", "a label value of single precision"},
    {2.99996, 0, "3", "fraction rounds to a whole: carried"},
    {2.99996, 2, "3.00", "fraction rounds to a whole: carried, zeros kept"},
    {0.996, 2, "1.00", "reduced fraction rounds up to 100: carried"},
    {9.96, 1, "10.0", "reduced fraction rounds up to 10: carried"},
    {0.99999, 4, "1.0000", "carry with four decimals"},
};

TEST(Numstr, TextsOfTheTable) {
  for (const NumberCase& c : NUMBER_CASES) {
    std::string expected = c.text;
    // NUMSTR's text is compared at its full width of eight. resize would also cut a longer entry
    // without notice, so keep the table's texts within eight characters.
    expected.resize(8, ' ');
    EXPECT_EQ(NUMSTR(c.x, c.ndec).str(), expected) << c.x << " with " << c.ndec << ": " << c.note;
  }
}

struct AppendCase {
  const char* before;
  int n, nw, nmin;
  const char* after;
  const char* note;
};

// With 7, 2, 4 the number is first filled in front to 07 and then behind to 0700. When room runs
// out, 123 behind six characters keeps its lowest digits, 23.
const AppendCase APPEND_CASES[] = {
    {"0.", 5, 1, 3, "0.500", "trailing zeros up to NMIN"},
    {"123456", 123, 0, 0, "12345623", "only the lowest digits that fit"},
    {"", 0, 0, 0, "0", "zero is one digit"},
    {"", 0, 3, 0, "000", "zero with leading zeros"},
    {"", 42, 4, 0, "0042", "leading zeros up to NW"},
    {"", 7, 2, 4, "0700", "leading and trailing zeros together"},
    {"", 123456789, 0, 0, "23456789", "a number of nine digits keeps eight"},
    {"1234567", 0, 3, 0, "12345670", "zero fill cut at the end of the text"},
    {"12345678", 9, 0, 0, "12345678", "a full text takes nothing"},
    {"1.", 25, 2, 2, "1.25", "the digits of a fraction"},
};

TEST(Appdig, AppendsBehindTheLastCharacter) {
  for (const AppendCase& c : APPEND_CASES) {
    // APPDIG changes the text in place, so each row starts from a fresh one.
    rt::Text<8> s(c.before);
    APPDIG(c.n, c.nw, c.nmin, s);
    // The expected text passes through rt::Text<8> too, so both sides have the same width and
    // padding.
    EXPECT_EQ(s.str(), rt::Text<8>(c.after).str()) << c.note;
  }
}

// Positions count from 1, so the result is also the length without trailing blanks, and 0 means
// all blank. Leading and inner blanks count, as in "  X" with 3.
TEST(Lenb, LastNonBlankPosition) {
  EXPECT_EQ(LENB35(rt::Text<35>("TIME IN YEARS")), 13);
  EXPECT_EQ(LENB35(rt::Text<35>("")), 0);
  EXPECT_EQ(LENB35(rt::Text<35>("CUMULATIVE PROJECT CO2 INJ IN MMSCF")), 35);
  EXPECT_EQ(LENB35(rt::Text<35>("  X")), 3);
  EXPECT_EQ(LENB8(rt::Text<8>("")), 0);
  EXPECT_EQ(LENB8(rt::Text<8>("A B")), 3);
  EXPECT_EQ(LENB8(rt::Text<8>("12345678")), 8);
}

struct BitCase {
  int m, j;
  bool set;
};

// Bits count from 0 at the lowest: 16 is 2 to the power 4, so bit 4 is set, and (1 << 30) - 1
// fills bits 0 to 29 only. Bit numbers -1 and 32 must give false without a shift by that amount,
// which C++ leaves undefined for a 32-bit int.
const BitCase BIT_CASES[] = {
    {2, 1, true},   {16, 4, true},  {2, 2, false}, {3, 0, true},  {3, 1, true},
    {1 << 30, 30, true}, {(1 << 30) - 1, 30, false}, {30, 0, false},
    {-1, 31, true},  // the sign bit of a mask is its bit 31
    {5, -1, false}, {5, 32, false},  // bit numbers outside the word
};

TEST(Biton, BitsOfAMask) {
  for (const BitCase& c : BIT_CASES) EXPECT_EQ(BITON(c.m, c.j), c.set) << c.m << " bit " << c.j;
  for (int j = 0; j <= 30; ++j) EXPECT_FALSE(BITON(0, j)) << j;
}

}  // namespace
