// The depreciation of a year's tangible capital by both models' rules: the
// straight line over DEPTIM, the five-year table of the capital's calendar
// year (the nearest whole year in co2flood, the whole part in the in-situ
// model), the years past the project and the limits of the arithmetic.
#include "econlib/depreciation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using econlib::CapitalYear;
using Years = rt::Array<float, 50>;

// The two models: co2flood's capital in double, rounded to the nearest
// year; the in-situ model's in single precision, by its whole year.
enum class Model { co2flood, insitu };

// The depreciation of 1 MM$ spent in project year I by the model's rule.
Years depreciate(Model model, std::int32_t I, float YEAR, std::int32_t IACRS, float DEPTIM,
                 std::int32_t NYEARS, double B = 1) {
  Years DEPREC{"DEPREC"};
  if (model == Model::co2flood) {
    econlib::add_depreciation<double>(B, I, YEAR, IACRS, DEPTIM, NYEARS, CapitalYear::nearest,
                                      DEPREC);
  } else {
    econlib::add_depreciation<float>(static_cast<float>(B), I, YEAR, IACRS, DEPTIM, NYEARS,
                                     CapitalYear::whole_part, DEPREC);
  }
  return DEPREC;
}

const char* name(Model m) { return m == Model::co2flood ? "co2flood" : "insitu"; }

TEST(Depreciation, TheMethodFollowsTheTimeTheDeckGives) {
  const struct {
    float DEPTIM;
    std::int32_t IACRS;
    float time;
    const char* note;
  } cases[] = {
      {7.5f, 0, 7.5f, "a time: straight line over it"},
      {0.5f, 0, 0.5f, "below a year too"},
      {0, 1, 5, "no time: the five-year table"},
      {-2, 1, 5, "a time below 0 is none"},
  };
  for (const auto& c : cases) {
    float DEPTIM = c.DEPTIM;
    std::int32_t IACRS = -1;
    econlib::choose_depreciation(DEPTIM, IACRS);
    EXPECT_EQ(IACRS, c.IACRS) << c.note;
    EXPECT_EQ(DEPTIM, c.time) << c.note;
  }
}

TEST(Depreciation, SchedulesOfBothModels) {
  struct Case {
    Model model;
    std::int32_t I;
    float YEAR;
    std::int32_t IACRS;
    float DEPTIM;
    std::int32_t NYEARS;
    std::vector<double> shares;  // of years I, I+1, ...; every other year 0
    const char* note;
  };
  const double S = 1 / 7.5;
  const std::vector<double> T1985 = {0.18, 0.33, 0.25, 0.16, 0.08};
  const std::vector<double> T1981 = {0.15, 0.22, 0.21, 0.21, 0.21};
  const std::vector<double> T1986 = {0.20, 0.32, 0.24, 0.16, 0.08};
  const std::vector<double> FIFTHS = {0.2, 0.2, 0.2, 0.2, 0.2};
  const Case cases[] = {
      // Straight line: whole years only.
      {Model::insitu, 1, 1985, 0, 7.5f, 10, {S, S, S, S, S, S, S}, "7.5 years: 1/7.5 in 7 years, 93.3 % in all"},
      {Model::insitu, 3, 1987, 0, 7.5f, 10, {S, S, S, S, S, S, S}, "from its own year"},
      {Model::co2flood, 3, 1988, 0, 7.5f, 20, {S, S, S, S, S, S, S}, "1/7.5 in years 3..9, the half year never"},
      {Model::insitu, 6, 1990, 0, 7.5f, 8, {S, S, S}, "the shares after the last project year are lost"},
      {Model::co2flood, 2, 1985, 0, 7.5f, 4, {S, S, S}, "straight shares past NYEARS lost"},
      // The five-year table of the capital's year.
      {Model::insitu, 1, 1985, 1, 5, 10, T1985, "five-year table of 1985"},
      {Model::co2flood, 1, 1985, 1, 5, 20, T1985, "five-year table of 1985"},
      {Model::insitu, 2, 1983, 1, 5, 10, T1981, "table of 1981 to 1984"},
      {Model::co2flood, 1, 1982, 1, 5, 20, T1981, "table of 1981 to 1984"},
      {Model::insitu, 1, 1986.5f, 1, 5, 10, T1986, "table of 1986 and later"},
      {Model::co2flood, 1, 1990, 1, 5, 20, T1986, "table of 1986 and later"},
      {Model::co2flood, 2, 1985, 1, 5, 4, {0.18, 0.33, 0.25}, "table shares past NYEARS lost"},
      // By 1980 the capital goes straight over DEPTIM (5 when not given).
      {Model::insitu, 1, 1980, 1, 5, 10, FIFTHS, "1980 and before: straight line"},
      {Model::co2flood, 1, 1980, 1, 5, 20, FIFTHS, "1980 and before: straight line"},
      // The calendar year of the capital: the nearest whole year or the whole part.
      {Model::co2flood, 1, 1984.6f, 1, 5, 20, T1985, "1984.6 is nearest to 1985"},
      {Model::co2flood, 1, 1985.4f, 1, 5, 20, T1985, "1985.4 is nearest to 1985"},
      {Model::insitu, 1, 1984.6f, 1, 5, 10, T1981, "the whole part of 1984.6 is 1984"},
      {Model::co2flood, 1, 1980.5f, 1, 5, 20, T1981, "1980.5 is nearest to 1981"},
      {Model::insitu, 1, 1980.5f, 1, 5, 10, {}, "after 1980 but its whole year 1980: none"},
      {Model::co2flood, 1, 1980.4f, 1, 5, 20, {}, "after 1980 but nearest to 1980: none"},
      // Beyond the 32-bit integers.
      {Model::insitu, 1, 3e9f, 1, 5, 10, T1986, "a year beyond the 32-bit range"},
      {Model::insitu, 1, 1985, 0, 1e30f, 3, {1e-30, 1e-30, 1e-30}, "a time beyond the 32-bit range"},
      {Model::co2flood, 1, 1988, 0, 1e30f, 20, std::vector<double>(20, 1e-30), "an end beyond the integers is clamped"},
  };
  for (const Case& c : cases) {
    const Years D = depreciate(c.model, c.I, c.YEAR, c.IACRS, c.DEPTIM, c.NYEARS);
    for (int J = 1; J <= 50; ++J) {
      const int k = J - c.I;  // the capital's year of deduction, from 0
      const double want = k >= 0 && k < static_cast<int>(c.shares.size()) ? c.shares[k] : 0;
      EXPECT_NEAR(D(J), want, 2e-7 * want) << name(c.model) << ": " << c.note << ", year " << J;
    }
  }
}

TEST(Depreciation, NothingWithoutCapital) {
  for (Model model : {Model::co2flood, Model::insitu}) {
    for (double B : {0.0, -1.0}) {
      const Years D = depreciate(model, 1, 1985, 1, 5, 10, B);
      for (int J = 1; J <= 10; ++J) EXPECT_EQ(D(J), 0) << name(model) << " " << B;
    }
  }
}

TEST(Depreciation, TheDeductionIsAddedInThePrecisionOfTheCapital) {
  // A year's depreciation adds to what earlier years' capital left: in
  // double for co2flood's capital, then stored as a float.
  const struct {
    double B;
    float DEPTIM;
    bool apart;  // the two precisions round to different floats
    const char* note;
  } cases[] = {
      {1.0 / 3, 3, false, "1/3 MM$ over 3 years: both precisions give the same float"},
      {2.0 / 3, 5, true, "2/3 MM$ over 5 years: a single-precision sum would show in co2flood"},
  };
  for (const auto& c : cases) {
    Years wide{"DEPREC"}, narrow{"DEPREC"};
    wide(1) = narrow(1) = 0.1f;
    econlib::add_depreciation<double>(c.B, 1, 1985, 0, c.DEPTIM, 10, CapitalYear::nearest, wide);
    econlib::add_depreciation<float>(static_cast<float>(c.B), 1, 1985, 0, c.DEPTIM, 10,
                                     CapitalYear::whole_part, narrow);
    EXPECT_EQ(wide(1), static_cast<float>(0.1f + c.B / c.DEPTIM)) << c.note;
    EXPECT_EQ(narrow(1), 0.1f + static_cast<float>(c.B) / c.DEPTIM) << c.note;
    EXPECT_EQ(wide(1) != narrow(1), c.apart) << c.note;
  }
}

}  // namespace
