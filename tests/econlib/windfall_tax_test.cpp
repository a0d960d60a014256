// The windfall tax of a project year in both models' precisions and floors:
// the price difference, the tax phased out, the reduction for the related
// oil in MM$, and what each floor makes of a price that is not a number.
#include "econlib/windfall_tax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using econlib::Floor;
using econlib::WindfallTax;
using econlib::WindfallTerms;

// The tax of both models for the same year: co2flood's mean price in double
// with negative values floored, the in-situ model's in single precision with
// every value not above 0 floored.
struct BothModels {
  WindfallTax co2flood, insitu;
};

BothModels windfall(float price, float WPTBY, float NETOIL, float RELOIL, float YEAR,
                    const WindfallTerms& terms) {
  const double wide = static_cast<double>(price) / 1e6;  // MM$/bbl
  const float narrow = price / 1000000;
  return {econlib::find_windfall_tax<double>(wide, WPTBY, NETOIL, RELOIL, YEAR, terms,
                                             Floor::negative),
          econlib::find_windfall_tax<float>(narrow, WPTBY, NETOIL, RELOIL, YEAR, terms,
                                            Floor::not_positive)};
}

TEST(WindfallTax, TaxPhaseOutAndRelatedOilOfBothModels) {
  // Phased out from 1991 to 1993: the years ending 1991, 1992 and 1993 keep
  // 2/3, 1/3 and 0 of the tax.
  const WindfallTerms co2 = {0.5f, 0.1f, 0.2f, 1991, 1993};  // WPTRAT, SEV, ROY, WPTSTA, WPTEND
  const WindfallTerms ins = {0.5f, 0.05f, 0.125f, 1991, 1993};
  const struct {
    float price, WPTBY, NETOIL, RELOIL, YEAR;
    const WindfallTerms& terms;
    double WPTDIF, WPTAX, RELCRD;
    const char* note;
  } cases[] = {
      // 20 $/bbl against a base of 10: the tax of the net oil's 10 $/bbl at
      // 50 % less severance.
      {20, 10, 80000, 0, 1986, co2, 10, 0.36, 0, "before the phase-out"},
      {20, 10, 80000, 0, 1991, co2, 10, 0.24, 0, "2/3 in the year ending 1991"},
      {20, 10, 80000, 0, 1992, co2, 10, 0.12, 0, "1/3 in 1992"},
      {20, 10, 80000, 0, 1993, co2, 10, 0, 0, "none in 1993"},
      // 40 $/bbl against 35: the limit price 0.7 x (40 - 16.65) = 16.345
      // $/bbl less the tax's 0.5 x 5 leaves 13.845 $/bbl. 10 MB of related
      // oil, 80 % of it net, take 10 000 x 0.8 x 13.845 $ = 0.11076 MM$ off a
      // tax of 80 000 x 5 x 0.9 x 0.5 $ = 0.18 MM$, both phased out alike.
      // (Taken as M$ the reduction would wipe out the tax.)
      {40, 35, 80000, 10, 1986, co2, 5, 0.18 - 0.11076, 0.11076, "the related oil's reduction"},
      {40, 35, 80000, 10, 1991, co2, 5, (0.18 - 0.11076) * 2 / 3, 0.11076 * 2 / 3, "both phased out"},
      // 87.5 % of 10 MB net: 10 000 x 0.875 x 13.845 $ = 0.1211437 MM$ off
      // the tax on 87 500 bbl of net oil.
      {40, 35, 87500, 10, 1986, ins, 5, 87500 * 5 * 0.95 * 0.5 / 1e6 - 0.1211437, 0.1211437,
       "the in-situ model's rates"},
      {40, 35, 20000, 10, 1986, ins, 5, 0, 0.1211437, "a reduction above the tax leaves none"},
      // 30 $/bbl against 35: the whole limit 0.7 x (30 - 16.65) = 9.345 $/bbl
      // is left, and its reduction of 10 000 x 0.8 x 9.345 $ finds no tax.
      {30, 35, 80000, 10, 1986, co2, 0, 0, 0.07476, "a price below the base: no tax"},
      {10, 5, 80000, 10, 1986, co2, 5, 0.18, 0, "a price below 16.65 leaves no limit to reduce"},
  };
  for (const auto& c : cases) {
    const BothModels w = windfall(c.price, c.WPTBY, c.NETOIL, c.RELOIL, c.YEAR, c.terms);
    const struct {
      const char* model;
      const WindfallTax& tax;
    } models[] = {{"co2flood", w.co2flood}, {"insitu", w.insitu}};
    for (const auto& m : models) {
      EXPECT_NEAR(m.tax.WPTDIF, c.WPTDIF, 2e-5) << m.model << ": " << c.note;
      EXPECT_NEAR(m.tax.WPTAX, c.WPTAX, 1e-6) << m.model << ": " << c.note;
      EXPECT_NEAR(m.tax.RELCRD, c.RELCRD, 1e-6) << m.model << ": " << c.note;
    }
  }
}

TEST(WindfallTax, TheFloorsDifferOnlyWhereAValueIsNotANumber) {
  const WindfallTerms terms = {0.5f, 0.1f, 0.2f, 1991, 1993};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const WindfallTax kept =
      econlib::find_windfall_tax<double>(nan, 10, 80000, 10, 1986, terms, Floor::negative);
  EXPECT_TRUE(std::isnan(kept.WPTDIF));
  EXPECT_TRUE(std::isnan(kept.WPTAX));
  EXPECT_TRUE(std::isnan(kept.RELCRD));
  const WindfallTax floored = econlib::find_windfall_tax<float>(
      static_cast<float>(nan), 10, 80000, 10, 1986, terms, Floor::not_positive);
  EXPECT_EQ(floored.WPTDIF, 0);
  EXPECT_EQ(floored.WPTAX, 0);
  EXPECT_EQ(floored.RELCRD, 0);
  // Below 0 both floors give 0.
  for (Floor floor : {Floor::negative, Floor::not_positive}) {
    const WindfallTax low = econlib::find_windfall_tax<double>(5e-6, 10, 80000, 10, 1986, terms, floor);
    EXPECT_EQ(low.WPTDIF, 0);
    EXPECT_EQ(low.WPTAX, 0);
    EXPECT_EQ(low.RELCRD, 0);
  }
}

TEST(WindfallTax, ThePriceDifferenceIsWorkedOutInThePrecisionOfThePrice) {
  // A mean price of 38.03 $/bbl held in double, against the float it rounds
  // to: co2flood's difference comes from the double.
  const WindfallTerms terms = {0.5f, 0.1f, 0.2f, 1991, 1993};
  const double XPRICE = 38.03e-6;
  const WindfallTax w =
      econlib::find_windfall_tax<double>(XPRICE, 23.07f, 1, 0, 1986, terms, Floor::negative);
  EXPECT_EQ(w.WPTDIF, static_cast<float>(XPRICE * 1000000 - 23.07f));
  const WindfallTax f = econlib::find_windfall_tax<float>(static_cast<float>(XPRICE), 23.07f, 1, 0,
                                                          1986, terms, Floor::not_positive);
  EXPECT_EQ(f.WPTDIF, static_cast<float>(XPRICE) * 1000000 - 23.07f);
}

}  // namespace
