// The built-in property tables: single-precision values held as doubles,
// grids stored with the temperature index fastest.
#include <gtest/gtest.h>

#include "co2flood/blocks.h"

namespace {

using co2flood::PVTTAB;

TEST(Pvttab, ValuesAreTheSinglePrecisionNumbersWidened) {
  const PVTTAB t;
  EXPECT_EQ(t.VISGRD(1), double(0.01f));
  EXPECT_NE(t.VISGRD(1), 0.01);
  EXPECT_EQ(t.WDGRD(1), double(0.9997277f));
  EXPECT_EQ(t.SOLFAC(2), double(0.82f));
}

TEST(Pvttab, GridsRunTemperatureFastest) {
  const PVTTAB t;
  // Element (j - 1) x NT + i is temperature i at pressure (salinity) j.
  struct Case {
    double value, expect;
    const char* note;
  } cases[] = {
      {t.VISGRD((3 - 1) * 5 + 2), 0.035f, "viscosity at 2000 psia, 150 F"},
      {t.DENGRD((7 - 1) * 5 + 5), 0.682f, "density at 7000 psia, 300 F"},
      {t.SOLGRD((2 - 1) * 5 + 1), 185.0f, "solubility at 1000 psia, 70 F"},
      {t.ZGRD((19 - 1) * 7 + 6), 0.9505f, "Z at 7000 psia, 400 F"},
      {t.ZGRD((7 - 1) * 7 + 1), 0.33f, "Z at 2333 psia, 100 F"},
      {t.WDGRD((15 - 1) * 9 + 9), 1.1492f, "water at 260000 ppm, 212 F"},
      {t.WDGRD((4 - 1) * 9 + 3), 1.0253f, "water at 40000 ppm, 77 F"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expect) << c.note;
  EXPECT_EQ(t.ZPRS(7), 2333);
  EXPECT_EQ(t.WDSAL(15), 260000);
  EXPECT_EQ(t.SOLTMP(1), 70);
  EXPECT_EQ(t.DENPRS(1), 1000);
}

}  // namespace
