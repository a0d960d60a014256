// The check of an invariant: its one line on standard error in every build
// (this test program is also built with NDEBUG), and the platform's broken
// invariants that go through it (array bounds, units, records).
#include "runtime/check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/array.h"
#include "runtime/units.h"
#include "runtime/xfr.h"
#include "tests/support/invariant.h"
#include "tests/support/run_program.h"

namespace {

TEST(CheckDeathTest, NamesTheProgramTheCheckAndTheValues) {
  // The program is this test program, by the name it was started with.
  EXPECT_DEATH(rt::check(false, "a check", {{"count", 3}}), "^runtime_tests: broken invariant: a check; count = 3\n$");
}

TEST(CheckDeathTest, WritesEveryKindOfValue) {
  // The reals are written with enough digits to tell neighbours apart, nine for a float and
  // seventeen for a double, so 0.1f and 0.1 come out differently. The value -3000000000 does not
  // fit in 32 bits and would show a narrowed integer.
  const struct {
    std::function<void()> fail;
    const char* values;  // as the line writes them
  } cases[] = {
      {[] { rt::fail_check("c"); }, ""},
      {[] { rt::fail_check("c", {{"n", -7}}); }, "n = -7"},
      {[] { rt::fail_check("c", {{"n", std::size_t{40}}, {"m", std::int64_t{-3000000000}}}); }, "n = 40, m = -3000000000"},
      {[] { rt::fail_check("c", {{"x", 0.1f}}); }, "x = 0.100000001"},
      {[] { rt::fail_check("c", {{"x", 0.1}}); }, "x = 0.10000000000000001"},
      {[] { rt::fail_check("c", {{"x", INFINITY}}); }, "x = inf"},
      {[] { rt::fail_check("c", {{"text", "(1X,I4)"}, {"empty", ""}}); }, "text = (1X,I4), empty = "},
  };
  // Each failing call is wrapped in a function so that it runs only inside the death check's child
  // process; the loop itself lives on to the next row.
  for (const auto& c : cases) EXPECT_DEATH(c.fail(), eortest::broken_invariant("c", c.values)) << c.values;
}

TEST(CheckDeathTest, AnIndexOutsideItsArrayNamesTheArrayAndTheBounds) {
  const struct {
    std::function<void()> fail;
    const char* values;
  } cases[] = {
      {[] {
         rt::Array<float, 50> a{"POIL"};
         a(51) = 1;
       },
       "array = POIL, index = 51, low = 1, high = 50"},
      {[] {
         const rt::Array<int, 5> a{"NTL"};
         (void)a(0);
       },
       "array = NTL, index = 0, low = 1, high = 5"},
      {[] {
         // With two subscripts the line reports the one at fault with its own bounds: 2 is within
         // 1 to 3, but 5 is outside 1 to 4.
         rt::Array2<double, 3, 4> a{"GRID"};
         a(2, 5) = 1;
       },
       "array = GRID, index = 5, low = 1, high = 4"},
      {[] {
         // A view from element 3 of 5 covers elements 3, 4 and 5, renumbered 1 to 3, so index 4 is
         // one past its end. The line still carries the array's name.
         rt::Array<int, 5> a{"LIST"};
         (void)a.view().from(3)(4);
       },
       "array = LIST, index = 4, low = 1, high = 3"},
      {[] {
         // An array made without a name is reported as "array". The upper bound here is 6, one
         // more than the 5 elements, so a view may start just past the last element.
         rt::Array<int, 5> a;
         (void)a.view().from(7);
       },
       "array = array, index = 7, low = 1, high = 6"},
  };
  for (const auto& c : cases) {
    EXPECT_DEATH(c.fail(), eortest::broken_invariant("an index within the bounds of its array", c.values))
        << c.values;
  }
}

TEST(CheckDeathTest, AUnitUsedAsItIsNotOpenIsABrokenInvariant) {
  // Each case makes its own file: a case's death leaves its file behind.
  eortest::TempDir dir;
  const std::string xfr[] = {dir.file("a.xfr"), dir.file("b.xfr")};
  const std::string report[] = {dir.file("a.txt"), dir.file("b.txt")};
  // The first two rows use a unit that was never opened; the other four open one and then use it
  // in a way that does not match how it was opened. Those four capture the paths by reference, so
  // the path arrays must outlive the table.
  const struct {
    std::function<void()> fail;
    std::string message;
  } cases[] = {
      {[] {
         rt::Units units("test");
         units.put(6, "(A)", "a line");
       },
       eortest::broken_invariant("a unit that is open", "unit = 6, use = write")},
      {[] {
         rt::Units units("test");
         units.read_record(5);
       },
       eortest::broken_invariant("a unit that is open", "unit = 5, use = read")},
      {[&] {
         rt::Units units("test");
         units.open_xfr_new(15, xfr[0]);
         units.put(15, "(A)", "a line");
       },
       eortest::broken_invariant("a formatted write to a formatted unit", "file = " + xfr[0])},
      {[&] {
         rt::Units units("test");
         units.open_xfr_new(15, xfr[1]);
         units.read_record(15);
       },
       eortest::broken_invariant("a formatted read from a formatted unit", "file = " + xfr[1])},
      {[&] {
         rt::Units units("test");
         units.open_new(6, report[0]);
         units.write_xfr(6, rt::Bytes{1});
       },
       eortest::broken_invariant("an unformatted write to a transfer file open for writing", "file = " + report[0])},
      {[&] {
         rt::Units units("test");
         units.open_new(6, report[1]);
         units.xfr_reader(6);
       },
       eortest::broken_invariant("an unformatted read from a transfer file open for reading", "file = " + report[1])},
  };
  for (const auto& c : cases) EXPECT_DEATH(c.fail(), c.message) << c.message;
}

TEST(CheckDeathTest, AnEmptyRecordIsABrokenInvariant) {
  // The empty braces pass a record of no bytes, and the expected line gives the check without any
  // values.
  EXPECT_DEATH(rt::frame_record({}), eortest::broken_invariant("a record of one byte or more"));
}

}  // namespace
