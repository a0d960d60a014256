// The state table both ways: number to code for the echo, code to number
// over the range each model searches.
#include "econlib/stcode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/invariant.h"

namespace {

using econlib::STCODE;

TEST(Stcode, NumberGivesItsCode) {
  const struct {
    std::int32_t number;
    const char* code;
  } cases[] = {
      {1, "  AL"}, {4, "  CA"}, {8, "  DC"},  {9, "  FL"},  {15, "  KS"}, {17, "  LA"},
      {30, "  NM"}, {42, "  TX"}, {49, "  WY"}, {50, "  AK"}, {51, "  HI"}, {52, "  PO"},
      {53, "NONE"},
  };
  for (const auto& c : cases) {
    // The text starts as XXXX, which is no expected code, so a call that left it alone or wrote
    // only part of it would fail.
    rt::Text<4> code("XXXX");
    std::int32_t number = c.number;
    // A number above 0 selects the direction from number to code. The number is input here and
    // must come back unchanged.
    STCODE(code, number, 53);
    EXPECT_EQ(code.view(), c.code) << c.number;
    EXPECT_EQ(number, c.number);
  }
}

TEST(Stcode, NumberBeyondTheTableGivesBlanks) {
  // 54 is the first number past the 53 entries. The text holds a real code beforehand, so the
  // blanks must come from the call.
  for (std::int32_t n : {54, 60, 1000}) {
    rt::Text<4> code("  TX");
    std::int32_t number = n;
    STCODE(code, number, 53);
    EXPECT_EQ(code.view(), "    ") << n;
    EXPECT_EQ(number, n);
  }
}

TEST(Stcode, CodeGivesItsNumberWithinTheSearchedRange) {
  const struct {
    const char* code;
    std::int32_t last;
    std::int32_t number;
    const char* note;
  } cases[] = {
      {"  TX", 53, 42, "a state"},
      {"  AL", 52, 1, "the first entry"},
      {"  PO", 52, 52, "the last entry of the shorter range"},
      {"NONE", 53, 53, "NONE is found by co2flood's range"},
      {"NONE", 52, 0, "and not by insitu's"},
      {"TX  ", 53, 0, "all four characters must match"},
      {"    ", 53, 0, "a blank code"},
  };
  for (const auto& c : cases) {
    rt::Text<4> code(c.code);
    // A number of 0 or below asks for the search by code. Starting from -5 as well shows that a
    // failed search stores 0 and does not just leave the number as it was.
    for (std::int32_t start : {0, -5}) {
      std::int32_t number = start;
      STCODE(code, number, c.last);
      EXPECT_EQ(number, c.number) << c.note;
      EXPECT_EQ(code.view(), c.code) << c.note;
    }
  }
}

TEST(StcodeDeathTest, ASearchRangeOutsideTheTableIsABrokenInvariant) {
  // 0 and 54 are the nearest values on either side of 1..53. EXPECT_DEATH runs the call in a child
  // process, so the loop survives the abort.
  for (std::int32_t last : {0, 54}) {
    rt::Text<4> code("  TX");
    std::int32_t number = 0;
    EXPECT_DEATH(STCODE(code, number, last),
                 eortest::broken_invariant("STCODE's LAST within 1..NSTATE",
                                           "LAST = " + std::to_string(last) + ", NSTATE = 53"))
        << last;
  }
}

}  // namespace
