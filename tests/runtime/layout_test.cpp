// Tests of the layout interpreter: the field writers (Iw, Fw.d, Ew.d with
// and without a scale factor), the record rules (columns, X, T, '/',
// literals, groups, reversion, stopping) and the aborts on a bad layout.
//
// Every expected text was worked out by hand from the exact binary value of
// the item (the digits in the notes come from python3's decimal module,
// Decimal(x) of the double or float), not by running this code.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/layout.h"
#include "runtime/text.h"
#include "tests/support/invariant.h"

namespace {

using rt::make_items;

// The cast is needed because the string constructor counts in size_t; a negative n would turn into
// a huge count and throw. To reach column c a caller asks for c - 1 blanks, so T10 is matched by
// blanks(9).
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// ---------------------------------------------------------------------------
// Field writers on their own: one row per value, width, decimals, scale.

struct RealCase {
  // Held as a double even when a row gives a float literal: the widening is exact, so the float's
  // own rounding error stays in the value.
  double value;
  // The whole field, with sign, point and exponent counted in it.
  int w;
  // Digits after the point for F; for E it also sets how many significant digits are shown,
  // together with the scale factor. It may be 0, and the point is still written.
  int d;
  // Scale factor, 0 for none. For F it multiplies the printed number by 10 to the power k; for E
  // it only moves digits between the number and the exponent, so the value stays the same.
  int k;
  // The complete field with its leading blanks, so its length must equal w; an asterisk row has w
  // asterisks.
  const char* expected;
  const char* note;
};

// Uses EXPECT rather than ASSERT so that one failing row does not hide the rows after it.
void check_fixed(const std::vector<RealCase>& cases) {
  for (const RealCase& c : cases) {
    // The stream shows the value with its default six significant digits, so 1234.5678 appears as
    // 1234.57 in a failure message; the note is where the exact value belongs.
    EXPECT_EQ(rt::format_fixed(c.value, c.w, c.d, c.k), c.expected)
        << "F" << c.w << "." << c.d << " scale " << c.k << " of " << c.value << ": " << c.note;
  }
}

// Takes the same rows as check_fixed but sends them to the E writer, where k changes the form of
// the number and not its size.
void check_exponent(const std::vector<RealCase>& cases) {
  for (const RealCase& c : cases) {
    EXPECT_EQ(rt::format_exponent(c.value, c.w, c.d, c.k), c.expected)
        << "E" << c.w << "." << c.d << " scale " << c.k << " of " << c.value << ": " << c.note;
  }
}

// The decision must come from the exact binary value. A writer that computed 2.675 * 100 in double
// arithmetic would get exactly 267.5 and print 2.68, since the product itself rounds up to the
// tie; the row demands 2.67.
TEST(FixedRounding, ExactValueTiesAwayFromZero) {
  check_fixed({
      {0.125, 5, 2, 0, " 0.13", "exact tie goes away from zero"},
      {-0.125, 5, 2, 0, "-0.13", "negative tie goes away from zero"},
      {2.675, 5, 2, 0, " 2.67", "double is 2.67499999999999982..., below the tie"},
      {0.5, 3, 0, 0, " 1.", "tie at zero decimals"},
      {1.5, 4, 0, 0, "  2.", "tie rounds up, not to even"},
      {2.5, 4, 0, 0, "  3.", "tie rounds up, not to even"},
      {123.0, 6, 0, 0, "  123.", "the point always shows"},
      {-0.005, 5, 2, 0, "-0.01", "double is -0.00500000000000000010..., just past the tie"},
      {0.015, 5, 2, 0, " 0.01", "double is 0.01499999999999999944..."},
      {0.045, 5, 2, 0, " 0.04", "double is 0.04499999999999999833..."},
      {9.995, 4, 2, 0, "9.99", "double is 9.99499999999999921..."},
      {99.5, 4, 0, 0, "100.", "rounding adds a digit and still fits"},
      {0.1, 12, 10, 0, "0.1000000000", "double 0.1 is 0.10000000000000000555..."},
      {0.3, 22, 20, 0, "0.29999999999999998890", "double 0.3 is 0.29999999999999998889776..."},
      {1e22, 25, 1, 0, "10000000000000000000000.0", "large whole double, exact"},
      {1e23, 26, 1, 0, " 99999999999999991611392.0", "1e23 is not exact as a double"},
      {5e-324, 10, 3, 0, "     0.000", "smallest subnormal"},
      {1234.5678, 10, 2, 0, "   1234.57", "ordinary value"},
      {-1234.5678, 10, 1, 0, "   -1234.6", "ordinary negative value"},
  });
}

// 0.045 shows why the widening matters: as a double it lies below the tie and prints 0.04, as a
// float it lies above it and prints 0.05. Passing a float through a short decimal text on its way
// to the writer would lose that difference.
TEST(FixedRounding, SingleItemsShowTheFloatsExactValue) {
  // A float item reaches the writer widened exactly, so its own binary value
  // is what gets rounded.
  check_fixed({
      {0.1f, 12, 10, 0, "0.1000000015", "0.1f is 0.100000001490116119..."},
      {0.1f, 20, 17, 0, " 0.10000000149011612", "0.1f to 17 decimals"},
      {0.045f, 5, 2, 0, " 0.05", "0.045f is 0.04500000178813934..., above the tie"},
      {2.675f, 5, 2, 0, " 2.67", "2.675f is 2.67499995231628417..."},
      {1.005f, 5, 2, 0, " 1.00", "1.005f is 1.00499999523162841..."},
      {0.035f, 5, 2, 0, " 0.04", "0.035f is 0.03500000014901161..."},
      {0.125f, 5, 2, 0, " 0.13", "0.125f is exact: a tie"},
      {12345.67f, 10, 1, 0, "   12345.7", "12345.67f is 12345.669921875"},
      {9876.55f, 10, 1, 0, "    9876.5", "9876.55f is 9876.5498046875"},
  });
}

// The zero before the point is the one optional character. F4.2 of -0.25 needs a minus, a point
// and two decimals, which fill the 4 columns, so the zero goes; at 3 columns nothing more may be
// given up, and the minus is not sacrificed to make the number fit.
TEST(FixedLeadingZero, WrittenWhenThereIsRoomDroppedWhenOneShort) {
  check_fixed({
      {0.25, 5, 2, 0, " 0.25", "room for the zero"},
      {0.25, 4, 2, 0, "0.25", "exactly room for the zero"},
      {0.25, 3, 2, 0, ".25", "one short: the zero goes"},
      {0.25, 2, 2, 0, "**", "two short: asterisks"},
      {-0.25, 5, 2, 0, "-0.25", "negative with room"},
      {-0.25, 4, 2, 0, "-.25", "negative one short"},
      {-0.25, 3, 2, 0, "***", "negative two short"},
      {0.0, 4, 2, 0, "0.00", "zero with room"},
      {0.0, 3, 2, 0, ".00", "zero one short"},
      {0.3, 2, 0, 0, "0.", "with no decimals the zero is the only digit and stays"},
      {0.3, 1, 0, 0, "*", "no decimals and no room for the zero"},
      {0.5, 2, 0, 0, "1.", "rounds up to a whole digit"},
  });
}

// The minus is decided from the value before rounding: -0.001 is below zero and keeps it though
// its digits are all 0. Negative zero is not below zero, so a test of the sign bit instead of a
// comparison would break the first row.
TEST(FixedSign, NegativeZeroAndValuesRoundingToZero) {
  check_fixed({
      {-0.0, 5, 2, 0, " 0.00", "negative zero prints without sign"},
      {-0.001, 5, 2, 0, "-0.00", "below zero keeps its minus"},
      {-0.004, 5, 2, 0, "-0.00", "below zero keeps its minus"},
      {-0.001, 4, 2, 0, "-.00", "minus kept, zero dropped when one short"},
      {-0.0449, 6, 1, 0, "  -0.0", "rounds to zero at one decimal"},
      {-0.3, 3, 0, 0, "-0.", "rounds to zero at no decimals"},
  });
}

// Width is judged on the rounded text, not on the value: 9.996 has one digit before the point, but
// as 10.00 it needs 5 columns and fails in 4. The non-finite rows are 8 wide, enough for the
// letters NaN, and still demand asterisks.
TEST(FixedAsterisks, TooWideNanAndInfinity) {
  const double inf = std::numeric_limits<double>::infinity();
  check_fixed({
      {12345.6, 7, 2, 0, "*******", "needs 8 columns"},
      {12345.6, 8, 2, 0, "12345.60", "exactly 8 columns"},
      {-1.0, 4, 2, 0, "****", "the minus makes it too wide"},
      {9.996, 4, 2, 0, "****", "rounding to 10.00 makes it too wide"},
      {1e300, 10, 2, 0, "**********", "huge value"},
      {std::nan(""), 8, 3, 0, "********", "NaN"},
      {inf, 8, 3, 0, "********", "infinity"},
      {-inf, 8, 3, 0, "********", "minus infinity"},
  });
}

// The shift comes before the rounding. With k = 2, 0.0049 becomes 0.49 and keeps both digits;
// rounding to two decimals first would leave 0.00. The shift must also be exact, or 0.125 times 10
// might miss the tie at 1.25 that gives 1.3.
TEST(FixedScale, ValueTimesPowerOfTen) {
  check_fixed({
      {0.05, 10, 3, 2, "     5.000", "2P,F10.3 prints 0.05 as 5.000"},
      {123.0, 8, 3, -1, "  12.300", "negative scale divides"},
      {0.125, 6, 1, 2, "  12.5", "shift is exact"},
      {0.125, 5, 1, 1, "  1.3", "tie after the shift goes away from zero"},
      {0.1f, 7, 3, 2, " 10.000", "0.1f is 0.1000000015 before the shift"},
      {0.0049, 6, 2, 2, "  0.49", "small value brought up"},
      {-0.0, 6, 2, 3, "  0.00", "zero stays zero under a scale factor"},
  });
}

// The number is written as a fraction between 0.1 and 1, so 123456 is 0.123456 times 10 to the
// 6th. The exponent takes 4 columns, so with 3 decimals the least width is 8, plus one for a minus
// and one for the optional zero. When 0.99996 rounds up to 1.000, the digits become 0.100 and the
// exponent goes up by one.
TEST(ExponentPlain, ZeroPointDigits) {
  const double inf = std::numeric_limits<double>::infinity();
  check_exponent({
      {123456.0, 12, 3, 0, "   0.123E+06", "plain E"},
      {0.0, 9, 3, 0, "0.000E+00", "zero"},
      {0.0, 10, 3, 0, " 0.000E+00", "zero with room"},
      {-0.0, 10, 3, 0, " 0.000E+00", "negative zero prints without sign"},
      {1234.5, 8, 2, 0, "0.12E+04", "E8.2"},
      {1.25, 8, 2, 0, "0.13E+01", "exact tie goes away from zero"},
      {2.675, 10, 3, 0, " 0.267E+01", "2.675 is below the tie as a double"},
      {9.9996, 10, 3, 0, " 0.100E+02", "carry into the exponent"},
      {0.5, 9, 3, 0, "0.500E+00", "room for the zero"},
      {0.5, 8, 3, 0, ".500E+00", "one short: the zero goes"},
      {0.5, 7, 3, 0, "*******", "two short"},
      {-0.00123, 10, 3, 0, "-0.123E-02", "negative with room"},
      {-0.00123, 9, 3, 0, "-.123E-02", "negative one short"},
      {1e-5, 10, 3, 0, " 0.100E-04", "negative exponent"},
      {std::nan(""), 10, 3, 0, "**********", "NaN"},
      {-inf, 10, 3, 0, "**********", "minus infinity"},
  });
}

// The exponent part stays 4 columns wide, E+06 or +105, so the width rules do not change when the
// letter goes. What counts is the printed exponent: 1e-100 is written as 0.1 times 10 to the -99th
// and therefore still has its letter.
TEST(ExponentPlain, ExponentsBeyondNinetyNineDropTheLetter) {
  check_exponent({
      {1.234e104, 10, 4, 0, "0.1234+105", "1.234e104 is 1.2339999...e104 as a double"},
      {-1.234e104, 11, 4, 0, "-0.1234+105", "negative"},
      {-1.234e104, 10, 4, 0, "-.1234+105", "negative one short"},
      {-1.234e104, 9, 4, 0, "*********", "negative two short"},
      {1e-100, 10, 3, 0, " 0.100E-99", "exponent -99 keeps the letter"},
      {1e-101, 10, 3, 0, " 0.100-100", "exponent -100 drops it"},
      {1e300, 10, 3, 0, " 0.100+301", "large exponent"},
      {5e-324, 10, 3, 0, " 0.494-323", "smallest subnormal is 4.9406564...e-324"},
  });
}

// A positive k puts k digits before the point and d - k + 1 after it, and lowers the exponent by
// k: 123456 with k = 2 and d = 3 gives 12.35 and exponent 6 - 2 = 4. A negative k puts -k zeros
// after the point, leaves d + k digits and raises the exponent: 123 with k = -1 gives 0.012 and
// exponent 3 + 1 = 4. With 1P the digit before the point is significant and cannot be dropped.
TEST(ExponentScaled, DigitsBeforeThePoint) {
  check_exponent({
      {123456.0, 12, 3, 1, "   1.235E+05", "1P,E12.3 of 123456"},
      {123400.0, 12, 3, 1, "   1.234E+05", "1P,E12.3 prints 1.234E+05"},
      {1.0, 12, 3, 1, "   1.000E+00", "one"},
      {0.0012345, 12, 3, 1, "   1.234E-03", "0.0012345 is 0.00123449999... as a double"},
      {-98765.4321, 12, 3, 1, "  -9.877E+04", "negative"},
      {9.9996, 10, 3, 1, " 1.000E+01", "carry into the exponent"},
      {0.0, 10, 3, 1, " 0.000E+00", "zero"},
      {1.234e104, 10, 3, 1, " 1.234+104", "three-digit exponent"},
      {123456.0, 12, 3, 2, "   12.35E+04", "2P: two digits before the point"},
      {123.0, 10, 3, -1, " 0.012E+04", "-1P: a zero after the point, two digits"},
      {1.0, 9, 3, 1, "1.000E+00", "no optional zero with 1P: exactly fits"},
      {-1.0, 9, 3, 1, "*********", "no zero to drop with 1P"},
  });
}

// The minus counts as a column, so -42 needs 3. A number that does not fit is replaced whole by w
// asterisks, never cut to its last digits.
TEST(IntegerField, RightJustifiedOrAsterisks) {
  struct Case {
    // Wide enough that the smallest 32-bit integer can be written as the negation of 2147483648,
    // which does not itself fit in 32 bits.
    long long value;
    int w;
    const char* expected;
    const char* note;
  };
  const std::vector<Case> cases = {
      {42, 5, "   42", "right-justified"},
      {-42, 3, "-42", "negative exactly fits"},
      {-42, 2, "**", "minus makes it too wide"},
      {0, 1, "0", "zero"},
      {99999, 5, "99999", "widest that fits"},
      {100000, 5, "*****", "one digit too many"},
      {-2147483648LL, 11, "-2147483648", "smallest 32-bit integer"},
      {-2147483648LL, 10, "**********", "smallest 32-bit integer, too wide"},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::format_integer(c.value, c.w), c.expected) << c.note;
}

// ---------------------------------------------------------------------------
// Whole layouts: one row per layout and item list.

struct LayoutCase {
  // The full layout text with its outer parentheses, as the interpreter receives it.
  const char* layout;
  // Empty for layouts made only of literals and positioning; otherwise built by make_items, which
  // keeps the C++ type of the arguments as the kind of item.
  std::vector<rt::Item> items;
  // One string for each record, without line ends. Blanks at the end count, so a trailing X that
  // wrongly added blanks would show here.
  std::vector<std::string> expected;
  const char* note;
};

// Each row is parsed and formatted afresh, so no scale factor or column position can carry over
// from one row to the next.
void check_layouts(const std::vector<LayoutCase>& cases) {
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(rt::format_records(c.layout, c.items), c.expected) << c.layout << ": " << c.note;
  }
}

// Fields are laid end to end with no gap between them: 1X, I4, F8.2 and E10.3 make 1 + 4 + 8 + 10
// = 23 columns. Text in Aw is padded on the left when short and cut on the right when long, so 2A2
// with AB and C gives AB followed by a blank and C.
TEST(LayoutFields, DescriptorsTakeTheirItems) {
  check_layouts({
      {"(1X,I4)", make_items(5), {"    5"}, "column 1 blank, then I4"},
      {"(1X,I4,F8.2,E10.3)", make_items(-7, 2.5, 123456.0), {"   -7    2.50 0.123E+06"}, "I, F and E in a row"},
      {"(A4)", make_items("ABCD"), {"ABCD"}, "A4 of four characters"},
      {"(A4)", make_items("AB"), {"  AB"}, "shorter text right-justified"},
      {"(A4)", make_items("ABCDEF"), {"ABCD"}, "longer text: leftmost characters"},
      {"(A3)", make_items(""), {"   "}, "empty text"},
      {"(A,'|')", make_items("HELLO  "), {"HELLO  |"}, "bare A: the whole text, blanks kept"},
      {"(1X,4F6.1)", make_items(1.0f, 2.0f, 3.0f, 4.0f), {"    1.0   2.0   3.0   4.0"}, "repeat count on F"},
      {"(2A2)", make_items("AB", "C"), {"AB C"}, "repeat count on A"},
      {"( 1X , I4 , F6.2 )", make_items(5, 1.0), {"    5  1.00"}, "blanks outside literals ignored"},
      {"(1X,F8.3)", make_items(1.0 / 3.0), {"    0.333"}, "double item"},
  });
}

// The current column and the length of the record are separate. X and T only move the column;
// blanks appear when a later character is written beyond the end. In the T300 row A and C fill
// columns 1 and 2, 297 blanks fill 3 to 299, and B stands at 300. Moving back neither shortens the
// record nor clears what is passed over.
TEST(LayoutColumns, SkipAndTab) {
  check_layouts({
      {"(1X,'A',3X,'B')", {}, {" A   B"}, "X leaves blanks"},
      {"(I4,5X)", make_items(5), {"   5"}, "a trailing X adds nothing"},
      {"(T10,'X')", {}, {blanks(9) + "X"}, "T10 puts the next character at column 10"},
      {"(T5,'ABC',T2,'Z')", {}, {" Z  ABC"}, "T moves back and writes into the gap"},
      {"('ABCDEF',T2,'x')", {}, {"AxCDEF"}, "T back overwrites, length kept"},
      {"('ABCDEF',T1,2X,'z')", {}, {"ABzDEF"}, "X after T back moves without blanking"},
      {"('AB',T10)", {}, {"AB"}, "a T past the end with nothing after adds nothing"},
      {"(T3,I2,T1,I1)", make_items(42, 7), {"7 42"}, "fields at tabbed columns"},
      {"(/,/,T40,'1D SUMMARY')", {}, {"", "", blanks(39) + "1D SUMMARY"}, "T40 in a heading"},
      // A record longer than a line-printer line moves to larger storage.
      {"('A',T300,'B',T2,'C',/,T5,'D')", {}, {"AC" + blanks(297) + "B", blanks(4) + "D"},
       "a record of 300 columns, written into after it grew, then a short one"},
  });
}

// The record is 1 + 60 * 10 = 601 columns, so it outgrows its first storage while fields are still
// being added; what was written before must survive. The short record after the slash checks that
// nothing of the long one is left over.
TEST(LayoutColumns, ARecordOfMoreThanALinePrinterLine) {
  rt::Array<double, 60> values;
  values.fill(1.5);
  // Starts with the one blank that 1X leaves before the first field.
  std::string row = " ";
  // Each piece is one F10.2 field: six blanks and the four characters of 1.50.
  for (int i = 0; i < 60; ++i) row += "      1.50";
  // The array is passed as a single argument but supplies 60 items, one for each element.
  EXPECT_EQ(rt::format_records("(1X,60F10.2,/,'A')", make_items(values)),
            (std::vector<std::string>{row, "A"}));
}

// A slash closes the current record, even an empty one, and the end of the layout closes the last.
// So n slashes give n + 1 records: two before 2X,'A' make three, and one after 'A' makes two.
TEST(LayoutRecords, SlashEndsTheRecord) {
  check_layouts({
      {"(/,/,2X,'A')", {}, {"", "", "  A"}, "leading slashes give empty records"},
      {"('A',/)", {}, {"A", ""}, "a trailing slash gives an empty record"},
      {"('A'/'B')", {}, {"A", "B"}, "no commas needed around a slash"},
      {"(1X,I3,/,1X,I3)", make_items(1, 2), {"   1", "   2"}, "one item per record"},
      {"('X',/,5X,T3,'Y')", {}, {"X", "  Y"}, "column starts again at 1 after a slash"},
  });
}

// Inside a literal only the quote that opened it has a meaning: doubled it stands for itself,
// single it ends the text. In '''' the outer two delimit and the inner pair gives one quote.
// Counts of nested groups multiply: 2(1X,2('ab')) writes 2 * (1 + 2 * 2) = 10 characters.
TEST(LayoutLiterals, QuotesAndGroups) {
  // In the row with AB"C the two expected strings have no comma between them, so C++ joins them
  // into one; two literals in a layout continue the same record.
  check_layouts({
      {"('IT''S')", {}, {"IT'S"}, "doubled quote is one quote"},
      {"('''')", {}, {"'"}, "a literal of one quote"},
      {"('KOVAL \"H\" FACTOR')", {}, {"KOVAL \"H\" FACTOR"}, "double quotes inside a single-quoted literal"},
      {"(2X,\"YEAR\",\"    $/BBL \")", {}, {"  YEAR    $/BBL "}, "double-quoted literals"},
      {"(\"AB\"\"C\",\"it's\")", {}, {"AB\"C" "it's"}, "doubled double quote; single quote inside"},
      {"('A, (B) /C')", {}, {"A, (B) /C"}, "commas, parentheses and slashes in a literal"},
      {"(1X,15('-'))", {}, {" ---------------"}, "repeated literal group"},
      {"(2(1X,2('ab')))", {}, {" abab abab"}, "nested groups"},
      {"(2(I2,'x'))", make_items(1, 2), {" 1x 2x"}, "group with items"},
      {"()", {}, {""}, "empty layout gives one empty record"},
  });
}

// Output stops at the first data descriptor that finds the items used up, and everything before it
// has taken effect. In the last row ABCD is cut to ABC, the second turn of the group takes GHI and
// J, and the third turn moves over 2X and then stops at A3, so the record ends at column 42 + 16 =
// 58.
TEST(LayoutStopping, FirstDataDescriptorWithoutAnItem) {
  check_layouts({
      {"(1X,I4)", {}, {""}, "no items: one record, the 1X adds nothing"},
      {"(1X,'A=',I3,' B=',I3)", make_items(1), {" A=  1 B="}, "literal before the empty descriptor is written"},
      {"(1X,I3,/,'NEXT',I3,'END')", make_items(1), {"   1", "NEXT"}, "slash and literal before it are done"},
      {"(1X,I3,'END')", make_items(1), {"   1END"}, "literal after the last item"},
      {"(1X,3I4)", make_items(1, 2), {"    1   2"}, "stops inside a repeat count"},
      {"(42X,10(2X,2A3))", make_items("ABCD", "EF", "GHI", "J"), {blanks(42) + "  ABC EF  GHI  J"},
       "stops inside a repeated group; the 2X before it adds nothing"},
  });
}

// When items remain at the closing parenthesis, the record ends and the layout resumes at its last
// top-level group, or at its start if it has none. In the row with 14 items, the first pass takes
// 1 + 2 * (1 + 3) = 9 and writes the point; the second starts at 2(I1,3(I1)), takes the remaining
// 5 and stops at the next I1, so no second point is written.
TEST(LayoutReversion, ItemsLeftAfterTheLastDescriptor) {
  check_layouts({
      {"(1X,3I4)", make_items(1, 2, 3, 4, 5, 6, 7), {"    1   2   3", "    4   5   6", "    7"},
       "no group: starts again at the start"},
      {"(1X,3I4)", make_items(1, 2, 3, 4, 5, 6), {"    1   2   3", "    4   5   6"},
       "items used up exactly at the end: no extra record"},
      {"(1X,'H',2(I3))", make_items(1, 2, 3, 4, 5), {" H  1  2", "  3  4", "  5"},
       "starts again at the last group, with its repeat count"},
      {"('T',I2,2(' a',I2))", make_items(1, 2, 3, 4, 5, 6), {"T 1 a 2 a 3", " a 4 a 5", " a 6 a"},
       "the literal before the empty descriptor is written on the last record"},
      {"(1X,I2,2(1X,I1),'!')", make_items(1, 2, 3, 4, 5, 6, 7), {"  1 2 3!", " 4 5!", " 6 7!"},
       "what follows the last group is part of each new pass"},
      {"(I1,2(I1,3(I1)),'.')", make_items(1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4), {"123456789.", "01234"},
       "the last top-level group, not the inner one"},
      {"(1X,1P,E10.3,(F6.1))", make_items(1.0, 2.0, 3.0), {"  1.000E+00  20.0", "  30.0"},
       "scale factor holds after reversion"},
  });
}

TEST(LayoutScale, HoldsForTheRestOfTheLayout) {
  check_layouts({
      {"(1X,1P,E12.3,E12.3)", make_items(123456.0, 0.5), {"    1.235E+05   5.000E-01"}, "1P holds for the next E"},
      {"(1P,E10.3,F8.3)", make_items(1.0, 1.0), {" 1.000E+00  10.000"}, "1P also scales a later F"},
      {"(1P,E10.3,0P,F8.3)", make_items(1.0, 1.0), {" 1.000E+00   1.000"}, "0P resets it"},
      {"(1X,1PE12.3)", make_items(123456.0), {"    1.235E+05"}, "no comma after kP"},
      {"(2P, F10.3)", make_items(0.05), {"     5.000"}, "2P with a blank after the comma"},
      {"(-1P,F8.3)", make_items(123.0), {"  12.300"}, "negative scale factor"},
      {"(1X,I4,1P,6E12.3)", make_items(2, 0.0012345, 1.0, -98765.4321),
       {"    2   1.234E-03   1.000E+00  -9.877E+04"}, "integer, then scaled E fields"},
  });
}

// Whole records put together from the rules above. A leading 0 or 1 is plain text to the
// interpreter and comes out unchanged in column 1, not as extra line spacing or a new page. An
// item too wide for its field spoils only that field: the others on the row keep their columns.
TEST(LayoutReports, LayoutsOfTheReports) {
  check_layouts({
      {"('0',5X,'***** REQUIRED RESERVOIR DATA IS MISSING ','OR IN ERROR - ICHK =',I5)", make_items(3),
       {"0     ***** REQUIRED RESERVOIR DATA IS MISSING OR IN ERROR - ICHK =    3"}, "check message"},
      {"('1',/,10X,'INPUT DECK ECHO',/,10X,15('-'))", {}, {"1", blanks(10) + "INPUT DECK ECHO", blanks(10) + "---------------"},
       "echo banner"},
      {"(1X,I5,F14.3,1X,3F12.5)", make_items(1, 167.4444, 0.123456, -2.5, 1000000.0),
       {"     1       167.444      0.12346    -2.50000************"},
       "0.123456 is 0.12345599999... as a double; 1000000.00000 needs 13 columns"},
      {"(5X,'TEMP =',15F8.1)", make_items(100.0f, 150.0f, 200.0f), {"     TEMP =   100.0   150.0   200.0"},
       "table heading row"},
      {"(3X,'ORIGINAL OIL IN PLACE ...............',F10.1,'  M.STB   ',/,3X,'INITIAL OIL IN PLACE AT THE          ',/,3X,"
       "'START OF CO2 FLOOD ..................',F10.1,'  M.STB   ')",
       make_items(12345.67f, 9876.55f),
       {"   ORIGINAL OIL IN PLACE ...............   12345.7  M.STB   ",
        "   INITIAL OIL IN PLACE AT THE          ",
        "   START OF CO2 FLOOD ..................    9876.5  M.STB   "},
       "summary lines; 9876.55f is 9876.5498046875"},
      {"(60X,\"ECONOMIC ANALYSIS OF AN INSITU COMBUSTION PROJECT\",/,60X,49(\"-\"))", {},
       {blanks(60) + "ECONOMIC ANALYSIS OF AN INSITU COMBUSTION PROJECT", blanks(60) + std::string(49, '-')},
       "double-quoted banner"},
      {"(1X,F5.2,F6.2,4F8.1,1X,4F9.2,2(2X,E8.2),3X,2F10.4)",
       make_items(0.25f, 12.5f, 1.0f, 2.0f, 3.0f, 4.0f, 0.5f, 1.5f, 2.5f, 3.5f, 1234.5f, 0.0f, 0.5f, 0.75f),
       {"  0.25 12.50     1.0     2.0     3.0     4.0      0.50     1.50     2.50     3.50  0.12E+04  0.00E+00   "
        "    0.5000    0.7500"},
       "a full row of a per-layer table"},
  });
}

// The card has to supply twenty items of 4 characters: as a single text item, A4 would show TEST
// and stop there. The record is 1 + 4 + 2 + 80 columns, and the 9 characters of the title leave 71
// blanks, which are kept.
TEST(LayoutReports, CardEchoTakesTheWordsOfACard) {
  const rt::Card card("TEST DECK");
  const std::vector<rt::Item> items = make_items(3, card);
  EXPECT_EQ(rt::format_records("(1X,I4,2X,20A4)", items),
            std::vector<std::string>{"    3  TEST DECK" + blanks(71)});
}

// Formatting must leave the parsed layout as it was: the second call starts again at the opening
// parenthesis with its own items, and text() still returns the layout as given.
TEST(LayoutReports, ParsedOnceFormattedTwice) {
  const rt::Layout layout("(1X,I4)");
  EXPECT_EQ(layout.format(make_items(1)), std::vector<std::string>{"    1"});
  EXPECT_EQ(layout.format(make_items(2)), std::vector<std::string>{"    2"});
  EXPECT_EQ(layout.text(), "(1X,I4)");
}

// ---------------------------------------------------------------------------
// Programming errors fail as broken invariants that name the layout, the
// column and the fault.

struct BadLayout {
  const char* layout;
  // Counted from 1 over the whole layout text, blanks included. Where something is missing at the
  // end it is one past the last character: the layout (1X,I4 has 6 characters and is reported at
  // 7. An unterminated literal is reported at its opening quote.
  int column;
  // The exact wording of the message, so rewording a fault in the interpreter means changing it
  // here as well.
  const char* fault;
};

// The line of the broken layout invariant for c.
std::string bad_layout_line(const BadLayout& c) {
  // EXPECT_DEATH uses the result as a pattern to be found in the standard error of the child
  // process. The parts must stand in the order in which the invariant prints them: layout, column,
  // fault.
  return eortest::broken_invariant("a well-formed layout that suits its items",
                                   std::string("layout = ") + c.layout + ", column = " + std::to_string(c.column) +
                                       ", fault = " + c.fault);
}

// The suite name ends in DeathTest so that GoogleTest runs it before the ordinary suites, as it
// does for tests that start child processes.
TEST(LayoutErrorsDeathTest, MalformedLayoutsAbort) {
  const std::vector<BadLayout> cases = {
      {"1X,I4", 1, "a layout must start with '('"},
      {"(1X,I4", 7, "missing ')'"},
      {"(1X,Q4)", 5, "unknown descriptor"},
      {"(1X,I)", 6, "missing width"},
      {"(F10)", 5, "missing '.' and decimals"},
      {"(E10.)", 6, "missing decimals"},
      {"(1X,'ABC)", 5, "unterminated literal"},
      {"(1X,,I4)", 5, "empty item"},
      {"(1X,I4,)", 8, "empty item"},
      {"(1X,I4) X", 9, "text after the closing parenthesis"},
      {"(0I4)", 2, "a repeat count of 0"},
      {"(I0)", 3, "width must be at least 1"},
      {"(T0,'A')", 3, "column of T must be at least 1"},
      {"(X)", 2, "X needs a count of at least 1"},
      {"(3T5)", 2, "a count before T"},
      {"(I4 I4)", 5, "expected ',' or ')'"},
      {"(-2X)", 4, "a signed number must be a scale factor kP"},
      {"(P,F5.1)", 2, "missing scale factor"},
      {"(I99999999)", 3, "number too large"},
  };
  for (const BadLayout& c : cases) {
    // No items are passed, so these faults must be found by parsing the whole layout first. In
    // (1X,I4,) formatting would stop at I4 for want of an item and never reach the empty item at
    // column 8.
    EXPECT_DEATH(rt::format_records(c.layout, {}), bad_layout_line(c)) << c.layout;
  }
}

// These layouts are well formed and fail only when an item meets its descriptor. The column is
// that of the descriptor, and items are numbered from 1 through the whole list. Nothing is
// converted to fit, not even an integer for an F field.
TEST(LayoutErrorsDeathTest, ItemOfTheWrongKindAborts) {
  EXPECT_DEATH(rt::format_records("(1X,I4)", make_items(1.5)),
               bad_layout_line({"(1X,I4)", 5, "item 1 is a double-precision real, which this descriptor cannot take"}));
  EXPECT_DEATH(rt::format_records("(I4,F8.2)", make_items(1, 2)),
               bad_layout_line({"(I4,F8.2)", 5, "item 2 is an integer, which this descriptor cannot take"}));
  EXPECT_DEATH(rt::format_records("(E10.3)", make_items("TEXT")),
               bad_layout_line({"(E10.3)", 2, "item 1 is a text, which this descriptor cannot take"}));
  // The f suffix matters: it makes the item single precision, which the message names differently
  // from the double 1.5 in the first case.
  EXPECT_DEATH(rt::format_records("(A4)", make_items(1.5f)),
               bad_layout_line({"(A4)", 2, "item 1 is a single-precision real, which this descriptor cannot take"}));
}

// Reversion needs a data descriptor in the part it goes back to; without one it would produce
// records forever and use up no item.
TEST(LayoutErrorsDeathTest, ItemsLeftWithNothingToTakeThemAbort) {
  const char* fault = "items are left but the layout has no data descriptor for them";
  EXPECT_DEATH(rt::format_records("('ABC')", make_items(1)), bad_layout_line({"('ABC')", 2, fault}));
  // I3 takes the first item, then the layout goes back to the group 2('x') at column 5. The I3
  // before that group is out of reach, so the second item has no taker.
  EXPECT_DEATH(rt::format_records("(I3,2('x'))", make_items(1, 2)), bad_layout_line({"(I3,2('x'))", 5, fault}));
}

// With 3 decimals, k = 5 would leave 3 - 5 + 1 = -1 digits after the point, and k = -3 would fill
// all three decimals with zeros and leave no significant digit. The column reported is that of the
// E, not of the scale factor.
TEST(LayoutErrorsDeathTest, ScaleFactorThatDoesNotSuitAnEAborts) {
  EXPECT_DEATH(rt::format_records("(5P,E10.3)", make_items(1.0)),
               bad_layout_line({"(5P,E10.3)", 5, "scale factor 5 does not suit this E"}));
  EXPECT_DEATH(rt::format_records("(-3P,E10.3)", make_items(1.0)),
               bad_layout_line({"(-3P,E10.3)", 6, "scale factor -3 does not suit this E"}));
}

}  // namespace
