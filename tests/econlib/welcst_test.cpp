// The well costs of a pattern by state group, with the district rules of
// Texas, New Mexico and Louisiana and district 100. The expected values are
// the formulas worked out in double precision at each depth.
#include "econlib/welcst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

using econlib::WELCST;

// The seven results of WELCST in the order of its arguments. The rows below and the return of
// well_costs fill this struct by position, so moving a field would silently pair costs with the
// wrong names.
struct Costs {
  double CDRINJ, CEQPRD, CUPSEC, CCONV, CUPOPS, CFIXOP, CFIXAD;
};

// One row of the table test. It has no field for the parameter or the gas price, so each row runs
// with the defaults of well_costs, 0 and 5.
struct WellCase {
  std::int32_t state, district;
  float depth;
  Costs expect;
  const char* note;
};

// Runs WELCST once and widens its float results to double. With offpar at its default of 0 the
// extra terms of the PO group vanish: CUPSEC stays at 650000 and CFIXAD at 0.
Costs well_costs(std::int32_t state, std::int32_t district, float depth, float offpar = 0,
                 float gasp = 5) {
  float c[7];
  // No expected cost is negative, so a result that WELCST failed to set stays at -1 and is caught,
  // even where 0 is expected.
  for (float& v : c) v = -1;
  WELCST(state, district, depth, offpar, gasp, c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
  return {c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
}

// Compares all seven costs and names the one that is off. The three arrays run in parallel and
// must keep the same order.
void expect_costs(const Costs& got, const Costs& want, const char* note) {
  const double g[] = {got.CDRINJ, got.CEQPRD, got.CUPSEC, got.CCONV, got.CUPOPS, got.CFIXOP, got.CFIXAD};
  const double w[] = {want.CDRINJ, want.CEQPRD, want.CUPSEC, want.CCONV, want.CUPOPS, want.CFIXOP, want.CFIXAD};
  const char* names[] = {"CDRINJ", "CEQPRD", "CUPSEC", "CCONV", "CUPOPS", "CFIXOP", "CFIXAD"};
  // The tolerance is relative plus a small absolute part. An expected 300058.577 may be off by
  // about 0.601, while an expected 0 leaves only 0.001.
  for (int k = 0; k < 7; ++k) {
    // Single-precision arithmetic: a few units in the seventh digit.
    EXPECT_NEAR(g[k], w[k], 2e-6 * std::fabs(w[k]) + 1e-3) << note << ": " << names[k];
  }
}

// The drilling formula and the cost set are chosen separately: Texas districts 40 and 41 share the
// drilling cost 300058.577 but equip a producer for 109114 and 105864. The Texas rows sit on both
// sides of the limits at 41 and 70. Rows at several depths check the slopes as well: CEQPRD of
// cost set 2 is 68100.4, 105864 and 162509.4 at 3000, 5000 and 8000 ft, all on 18.8818 D + 11455.
// PO has its own test below.
TEST(Welcst, EachStateGroupAndDistrictRule) {
  // Drilling formula / cost set in the notes: drilling 5 with costs 6 and so
  // on.
  const WellCase cases[] = {
      {42, 10, 5000, {300058.577, 109114.000, 124910.000, 35284.000, 33921.012, 46751.000, 0.000},
       "TX district below 41: drilling 5, costs 6"},
      {42, 40, 5000, {300058.577, 109114.000, 124910.000, 35284.000, 33921.012, 46751.000, 0.000},
       "TX district 40: drilling 5, costs 6"},
      {42, -3, 5000, {300058.577, 109114.000, 124910.000, 35284.000, 33921.012, 46751.000, 0.000},
       "TX negative district: drilling 5, costs 6"},
      {42, 41, 5000, {300058.577, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "TX district 41: drilling 5, costs 2"},
      {42, 55, 5000, {300058.577, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "TX district 55: drilling 5, costs 2"},
      {42, 69, 5000, {300058.577, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "TX district 69: drilling 5, costs 2"},
      {42, 70, 5000, {247800.171, 105461.000, 127260.000, 35358.000, 21634.250, 36235.000, 0.000},
       "TX district 70: drilling 1, costs 1"},
      {42, 90, 5000, {247800.171, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "TX district 90: drilling 1, costs 2"},
      {42, 100, 5000, {266518.636, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "TX district 100: drilling 2, costs 2"},
      {30, 1, 5000, {247800.171, 106824.000, 126280.000, 36785.000, 28871.812, 41379.000, 0.000},
       "NM district 1: drilling 1, costs 4"},
      {30, 2, 5000, {247800.171, 105461.000, 127260.000, 35358.000, 21634.250, 36235.000, 0.000},
       "NM district 2: drilling 1, costs 1"},
      {30, 100, 5000, {266518.636, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "NM district 100: drilling 2, costs 2"},
      {53, 100, 5000, {266518.636, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "NONE district 100: drilling 2, costs 2"},
      {53, 8, 5000, {247800.171, 105461.000, 127260.000, 35358.000, 21634.250, 36235.000, 0.000},
       "NONE: drilling 1, costs 1"},
      {0, 100, 5000, {266518.636, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "state 0 district 100: drilling 2, costs 2"},
      {0, 5, 5000, {247800.171, 105461.000, 127260.000, 35358.000, 21634.250, 36235.000, 0.000},
       "state 0: drilling 1, costs 1"},
      {60, 5, 5000, {247800.171, 105461.000, 127260.000, 35358.000, 21634.250, 36235.000, 0.000},
       "state 60: drilling 1, costs 1"},
      {15, 0, 5000, {266518.636, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "KS: drilling 2, costs 2"},
      {26, 0, 3000, {130333.883, 68100.400, 77441.000, 23715.000, 21762.555, 28871.000, 0.000},
       "NE: drilling 2, costs 2"},
      {35, 7, 8000, {626783.372, 162509.400, 187626.000, 53155.000, 31058.803, 54981.000, 0.000},
       "OK: drilling 2, costs 2"},
      {4, 0, 5000, {524230.578, 163097.500, 184815.000, 37179.000, 44782.383, 58378.000, 0.000},
       "CA: drilling 3, costs 3"},
      {50, 0, 8000, {1045711.915, 250375.000, 285216.000, 55332.000, 50000.234, 85564.000, 0.000},
       "AK: drilling 3, costs 3"},
      {51, 0, 3000, {276536.866, 104912.500, 117881.000, 25077.000, 40276.227, 40254.000, 0.000},
       "HI: drilling 3, costs 3"},
      {2, 0, 5000, {379066.428, 106824.000, 126280.000, 36785.000, 28871.812, 41379.000, 0.000},
       "AZ: drilling 4, costs 4"},
      {49, 0, 8000, {730099.899, 161549.400, 194983.000, 55112.000, 32811.638, 54531.000, 0.000},
       "WY: drilling 4, costs 4"},
      {1, 0, 5000, {300058.577, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "AL: drilling 5, costs 2"},
      {9, 0, 5000, {300058.577, 117997.500, 133630.000, 36030.000, 37495.887, 49555.000, 0.000},
       "FL: drilling 5, costs 5"},
      {17, 2, 5000, {300058.577, 117997.500, 133630.000, 36030.000, 37495.887, 49555.000, 0.000},
       "LA district 2: drilling 5, costs 5"},
      {17, 3, 5000, {300058.577, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "LA district 3: drilling 5, costs 2"},
      {39, 2, 3000, {141167.047, 68100.400, 77441.000, 23715.000, 21762.555, 28871.000, 0.000},
       "SC district 2: drilling 5, costs 2"},
      {37, 0, 5000, {253630.830, 105864.000, 121515.000, 35491.000, 25512.112, 39315.000, 0.000},
       "PA: drilling 6, costs 2"},
      {8, 0, 3000, {121115.295, 68100.400, 77441.000, 23715.000, 21762.555, 28871.000, 0.000},
       "DC: drilling 6, costs 2"},
      {48, 0, 8000, {623387.513, 162509.400, 187626.000, 53155.000, 31058.803, 54981.000, 0.000},
       "WI: drilling 6, costs 2"},
  };
  for (const WellCase& c : cases) expect_costs(well_costs(c.state, c.district, c.depth), c.expect, c.note);
}

TEST(Welcst, EveryStateTakesTheFormulasOfItsGroup) {
  // The groups of states by number; each state costs what the first state
  // of its group costs, at every depth and district (groups 2, 3, 4 and 6
  // ignore the district). The Gulf group follows its first member, AL, but
  // for FL and for LA district 2, which the table above covers.
  const struct {
    const char* note;
    // Sized for the largest group, which fills all 25 places. The shorter lists are padded with
    // zeros by the initialization.
    std::int32_t states[25];
  } groups[] = {
      {"KS, NE, OK", {15, 26, 35}},
      {"CA, NV, OR, WA, AK, HI", {4, 27, 36, 46, 50, 51}},
      {"AZ, CO, ID, MT, ND, SD, UT, WY", {2, 5, 11, 25, 33, 40, 43, 49}},
      {"AL, AR, GA, MS, SC", {1, 3, 10, 23, 39}},
      {"CT .. WI", {6,  7,  8,  12, 13, 14, 16, 18, 19, 20, 21, 22, 24,
                    28, 29, 31, 32, 34, 37, 38, 41, 44, 45, 47, 48}},
  };
  int states = 0;
  for (const auto& g : groups) {
    for (std::int32_t state : g.states) {
      // A 0 is padding and ends a shorter list. State 0 therefore cannot be a member of a group
      // here; the table above covers it.
      if (state == 0) break;
      // Counted so that a state left out of the lists shows up in the total below.
      ++states;
      // Two depths, because two different formulas could cross at one of them.
      for (float depth : {2000.0f, 7000.0f}) {
        // Both sides get the same district, so a district rule shared by a whole group passes and
        // one that only a single member follows fails.
        for (std::int32_t district : {1, 2, 10, 100}) {
          const Costs got = well_costs(state, district, depth);
          const Costs want = well_costs(g.states[0], district, depth);
          // Exact equality is right here: the same formula on the same inputs gives the same bits,
          // and a tolerance could hide a slightly different coefficient.
          EXPECT_EQ(got.CDRINJ, want.CDRINJ) << g.note << ": state " << state;
          EXPECT_EQ(got.CEQPRD, want.CEQPRD) << g.note << ": state " << state;
          EXPECT_EQ(got.CUPOPS, want.CUPOPS) << g.note << ": state " << state;
          EXPECT_EQ(got.CFIXOP, want.CFIXOP) << g.note << ": state " << state;
        }
      }
    }
  }
  // With NM, TX, FL, LA and PO these are all 52 states.
  EXPECT_EQ(states, 47);
  // The groups differ from each other.
  for (std::size_t a = 0; a < std::size(groups); ++a) {
    // Starting at a + 1 takes each pair of groups once, 10 pairs for the 5 groups. The drilling
    // cost has to tell them apart, since KS, AL and PA share cost set 2 and equip a producer for
    // the same 105864.
    for (std::size_t b = a + 1; b < std::size(groups); ++b) {
      EXPECT_NE(well_costs(groups[a].states[0], 10, 5000).CDRINJ,
                well_costs(groups[b].states[0], 10, 5000).CDRINJ)
          << groups[a].note << " / " << groups[b].note;
    }
  }
}

// The tolerance of 0.01 is much tighter than the 0.22 or so that the table allows at this size. It
// leaves room for about one step of a float, which is 1/128 here.
TEST(Welcst, TexasDistrict10At5000FeetEquipsAProducerFor109114) {
  // 19.4718 x 5000 + 11755.
  EXPECT_NEAR(well_costs(42, 10, 5000).CEQPRD, 109114.0, 0.01);
}

// At 5000 ft drilling is 760750 - 281635.5 + 458492 = 937606.5 and conversion 109125 + 171366 =
// 280491. CUPSEC and CFIXOP do not vary with depth, and the zeros for CEQPRD and CUPOPS must be
// written by WELCST, as the results start at -1.
TEST(Welcst, PoGroupHasItsOwnFormulas) {
  // Drilling 0.03043 D**2 - 56.3271 D + 458492; conversion 21.825 D + 171366.
  expect_costs(well_costs(52, 0, 5000), {937606.5, 0, 650000, 280491, 0, 169000, 0}, "PO at 5000 ft");
  // District 100 moves NONE and state 0 to drilling 2, but must not do so for PO.
  expect_costs(well_costs(52, 100, 3000), {563380.7, 0, 650000, 236841, 0, 169000, 0},
               "PO ignores the district");
  // With the parameter 2 and gas at 5 $/MSCF: 650000 + 460000 - 11200 and
  // 8080 x 5 x 2 + 40200 x 2.
  expect_costs(well_costs(52, 0, 5000, 2, 5), {937606.5, 0, 1098800, 280491, 0, 169000, 161200},
               "PO with its parameter");
}

TEST(Welcst, OnlyPoHasAnAdditionalFixedCostAndTheGasPriceMattersNowhereElse) {
  // The range runs past both ends of the state table, so numbers that name no state are held to
  // the same rule.
  for (std::int32_t state = -1; state <= 60; ++state) {
    if (state == 52) continue;
    // The parameter is 3, not the default 0, so that a PO term reaching another state would show:
    // at a gas price of 5 it would add 8080 x 5 x 3 + 40200 x 3 = 241800 to CFIXAD.
    const Costs a = well_costs(state, 10, 6000, 3, 5);
    // Only the gas price differs from the call before, tenfold, so any difference in the costs
    // comes from it.
    const Costs b = well_costs(state, 10, 6000, 3, 50);
    EXPECT_EQ(a.CFIXAD, 0) << state;
    EXPECT_EQ(a.CDRINJ, b.CDRINJ) << state;
    EXPECT_EQ(a.CEQPRD, b.CEQPRD) << state;
    EXPECT_EQ(a.CUPOPS, b.CUPOPS) << state;
  }
}

}  // namespace
