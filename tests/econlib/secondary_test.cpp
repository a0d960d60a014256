// The secondary oil schedule, the related oil and the windfall base price.
#include "econlib/secondary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Years = rt::Array<float, 50>;

// Covers the yearly schedule of secondary oil, the related oil formed from it and the project's
// oil, and the base price, dates and yearly share of the windfall tax. Several of the functions
// change their float arguments in place, filling in defaults or turning percent into a fraction,
// so the tests check the arguments after the call as well as the arrays. Secondary carries those
// arguments and the schedule out of the helper.
struct Secondary {
  float SECDCL, SECBAS, SECRAT;
  Years SECOIL{"SECOIL"};
};

Secondary secondary_oil(float SECDCL, float SECBAS, float SECRAT, float STDATE, int NLIFE) {
  Secondary s{SECDCL, SECBAS, SECRAT};
  // No schedule gives -1, so a year that still holds it was not written.
  s.SECOIL.fill(-1);
  econlib::fill_secondary_oil(s.SECDCL, s.SECBAS, s.SECRAT, STDATE, NLIFE, s.SECOIL);
  return s;
}

TEST(SecondaryOil, DefaultDeclineFromTheBaseRate) {
  // 15 % a year: the 1979 rate of 100 declined over 6 years, then mid-year.
  const Secondary s = secondary_oil(0, 100, 0, 1985, 10);
  // A decline of 0 counts as not given, and the default comes back as a fraction, not in percent.
  EXPECT_FLOAT_EQ(s.SECDCL, 0.15f);
  const double start = 100 * std::pow(0.85, 6);  // 37.71495...
  EXPECT_NEAR(s.SECRAT, start, 1e-4);
  for (int I = 1; I <= 10; ++I) {
    // The half year puts the rate at mid-year: year 1 is 0.85 ** 0.5 x 37.715 = 34.77.
    EXPECT_NEAR(s.SECOIL(I), std::pow(0.85, I - 0.5) * start, 1e-4) << I;
  }
  // Years past the life are left alone.
  EXPECT_EQ(s.SECOIL(11), -1);
}

TEST(SecondaryOil, AGivenStartRateDeclinesAtTheGivenRate) {
  const Secondary s = secondary_oil(20, 100, 10, 1985, 5);
  EXPECT_FLOAT_EQ(s.SECDCL, 0.2f);
  // A start rate that is given is kept, so neither the base of 100 nor the years since 1979 enter
  // the schedule; year 1 is 0.8 ** 0.5 x 10 = 8.94.
  EXPECT_EQ(s.SECRAT, 10);
  for (int I = 1; I <= 5; ++I) EXPECT_NEAR(s.SECOIL(I), std::pow(0.8, I - 0.5) * 10, 1e-5) << I;
}

TEST(SecondaryOil, NoBaseRateMeansNoSecondaryOil) {
  const Secondary s = secondary_oil(20, 0, 10, 1985, 5);
  EXPECT_EQ(s.SECBAS, 0);
  // The missing base overrides the start rate of 10 that was given.
  EXPECT_EQ(s.SECRAT, 0);
  for (int I = 1; I <= 5; ++I) EXPECT_EQ(s.SECOIL(I), 0) << I;
}

TEST(SecondaryOil, DeclineOfAHundredPercentOrMoreLeavesNothing) {
  // A decline base of 0 (or below, at 150 %): before 1979 the power would
  // be infinite, after it 0; the secondary oil is 0 either way.
  for (float decline : {100.0f, 150.0f}) {
    for (float start : {1975.0f, 1985.0f}) {
      for (float rate : {0.0f, 10.0f}) {
        const Secondary s = secondary_oil(decline, 100, rate, start, 20);
        // At 150 % the base would be -0.5, and a negative number to the power I - 0.5 is not a
        // number, so the decline has to stop at 1.
        EXPECT_EQ(s.SECDCL, 1) << decline;
        // Only a start rate derived from the base has to be 0; for a given one the test asks no
        // more than a finite value.
        if (rate == 0) {
          EXPECT_EQ(s.SECRAT, 0) << decline << " " << start;
        }
        EXPECT_TRUE(std::isfinite(s.SECRAT));
        for (int I = 1; I <= 20; ++I) {
          EXPECT_EQ(s.SECOIL(I), 0) << decline << " " << start << " year " << I;
        }
      }
    }
  }
}

TEST(SecondaryOil, NoYearsFillsNothing) {
  const Secondary s = secondary_oil(0, 100, 0, 1985, 0);
  EXPECT_EQ(s.SECOIL(1), -1);
}

TEST(RelatedOil, SecondaryRateFallsFromItsStartLevel) {
  const struct {
    float STDATE;
    // For 1985 the rate is 28 + 15 - 30 = 13, and the next drop of 30 would pass 0, so it stays
    // there. For 1979 it is 100 + 15 - 30 = 85, then 55, 25 and 0 instead of -5.
    float rate[4];  // the secondary rate taken off in years 1..4
    const char* note;
  } cases[] = {
      {1985, {13, 0, 0, 0}, "28 % of the base left, plus half a year's 30, less 30"},
      {1979, {85, 55, 25, 0}, "the whole base at the start"},
      {1975, {85, 55, 25, 0}, "before 1979 the base is not exceeded"},
      {1990, {0, 0, 0, 0}, "nothing of the base left"},
  };
  for (const auto& c : cases) {
    Years SECOIL{"SECOIL"}, JOIL{"JOIL"}, RELOIL{"RELOIL"};
    for (int I = 1; I <= 4; ++I) {
      SECOIL(I) = 40;
      JOIL(I) = 100 * I;
    }
    // The 999 must not survive: SECRAT is set from the base and ends as the rate of the last year.
    float SECRAT = 999;
    econlib::fill_related_oil(100, c.STDATE, 4, SECOIL, JOIL, SECRAT, RELOIL);
    for (int I = 1; I <= 4; ++I) {
      EXPECT_NEAR(RELOIL(I), 40 + 100 * I - c.rate[I - 1], 1e-3) << c.note << " year " << I;
    }
    EXPECT_NEAR(SECRAT, c.rate[3], 1e-4) << c.note;
  }
}

TEST(RelatedOil, NeverBelowZero) {
  Years SECOIL{"SECOIL"}, JOIL{"JOIL"}, RELOIL{"RELOIL"};
  JOIL(1) = 5;
  RELOIL.fill(-1);
  float SECRAT = 0;
  econlib::fill_related_oil(100, 1985, 3, SECOIL, JOIL, SECRAT, RELOIL);
  EXPECT_EQ(RELOIL(1), 0);  // 0 + 5 - 13
  EXPECT_EQ(RELOIL(2), 0);
  EXPECT_EQ(RELOIL(3), 0);
  EXPECT_EQ(RELOIL(4), -1);  // past the life
}

TEST(WindfallBase, The1983PriceInflatedToTheStart) {
  float WPTBAS = 0;
  econlib::fill_windfall_base(WPTBAS, 0.05f, 1985);
  EXPECT_NEAR(WPTBAS, 25.434675, 1e-4);  // 23.07 x 1.05 ** 2
  // A base below 0 counts as not given. Without inflation the 1983 price stands whatever the start
  // year.
  WPTBAS = -3;
  econlib::fill_windfall_base(WPTBAS, 0, 1990);
  EXPECT_FLOAT_EQ(WPTBAS, 23.07f);
  WPTBAS = 30;
  econlib::fill_windfall_base(WPTBAS, 0.05f, 1985);
  EXPECT_EQ(WPTBAS, 30);
}

TEST(WindfallBase, TheDatesAndTheBaseOfYear1) {
  const struct {
    float WPTSTA, WPTEND, WPTBAS;
    float start, end, base;
    const char* note;
  } cases[] = {
      {0, 0, 0, 1991, 1993, 23.07f * 1.05f * 1.05f, "nothing given"},
      {1988, 1990, 0, 1988, 1990, 23.07f * 1.05f * 1.05f, "given dates"},
      {-1, 2000, 30, 1991, 2000, 30, "a start below 0 is none; a given base"},
  };
  for (const auto& c : cases) {
    float WPTSTA = c.WPTSTA, WPTEND = c.WPTEND, WPTBAS = c.WPTBAS;
    rt::Array<float, 50> WPTBY{"WPTBY"};
    econlib::fill_windfall_defaults(WPTSTA, WPTEND, WPTBAS, 0.05f, 1985, WPTBY);
    EXPECT_EQ(WPTSTA, c.start) << c.note;
    EXPECT_EQ(WPTEND, c.end) << c.note;
    EXPECT_NEAR(WPTBAS, c.base, 1e-4) << c.note;
    // Year 1 must get the base after its default is filled in; the later years are left at 0.
    EXPECT_EQ(WPTBY(1), WPTBAS) << c.note;
    EXPECT_EQ(WPTBY(2), 0) << c.note;
  }
}

TEST(WindfallShare, PhaseOutFrom1991To1993) {
  struct Case {
    float YEAR, WPTSTA, WPTEND;
    // From WPTSTA on the share is (WPTEND - YEAR) / (WPTEND - WPTSTA + 1), not below 0: 1992 gives
    // 1 / 3. At 1990.5 this would be 2.5 / 3, but the phase-out has not begun, so the share is 1.
    // With 1991 and 1989 as dates the divisor would be -1, which is why reversed dates need a case
    // of their own.
    float share;
    const char* note;
  };
  const Case cases[] = {
      {1985, 1991, 1993, 1, "before the phase-out"},
      {1990, 1991, 1993, 1, ""},
      {1990.5f, 1991, 1993, 1, "a year ending half a year before it"},
      {1991, 1991, 1993, 2.0f / 3, "its first year"},
      {1992, 1991, 1993, 1.0f / 3, ""},
      {1993, 1991, 1993, 0, "its last year"},
      {1999, 1991, 1993, 0, "after it"},
      {1992, 1993, 1991, 1, "an end before the start keeps the tax whole"},
      {1995, 1991, 1989, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(econlib::find_windfall_share(c.YEAR, c.WPTSTA, c.WPTEND), c.share)
        << c.YEAR << " " << c.note;
  }
}

}  // namespace
