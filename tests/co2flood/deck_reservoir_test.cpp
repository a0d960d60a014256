// The reservoir deck as the report shows it: the input summary of the fluid
// deck checked against values worked out independently, the CO2 tables and
// banners by output control and case, the check codes, the layering
// controls, the layer multiplier table, and what one case leaves the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"

namespace {

using co2test::count_starting;
using co2test::find_starting;
using co2test::run_co2flood;
using eortest::read_deck;
using eortest::TempDir;

const std::string BANNER_TOP = "  ******************************************";

// Summary lines of the fluid deck (PHI .2, H 50, AREA 40, PERM 10, DEPTH
// 5000, API 35, FOINIT .3, WAG 1, every other item 0). The values were
// computed by a short python3 script that evaluates the correlations, the
// table interpolations, the two saturation searches and the Newton flash
// step by step (single-precision constants rounded to float, arithmetic in
// double); the raw values are in the comments.
const char* const FLUID_SUMMARY[] = {
    "   FORMATION PRESSURE ..................    2180.0  PSIA    ",  // 2179.9999916553497
    "   FORMATION TEMPERATURE ...............     145.0  DEG.F   ",  // 145.00000461935997
    "   RESERVOIR WATER SALINITY ............    50000.  PPM     ",  // default
    "   PATH CONCENTRATION INCREMENT ........  0.001000  FRACTN",    // default
    "   RESERVOIR INJECTION RATE ............     858.8  BBL/DAY ",  // 858.8345040649083
    "   INJECTED WAG RATIO ..................     1.000  WATR/CO2",
    "   HCPV OF CO2/WATER INJECTED (SLUG) ...    1.0000  HCPV  ",    // default
    "   MAX HCPV INJECTED (SLUG+CHASE WATER)     4.0000  HCPV  ",    // default
    "   INITIAL AQUEOUS PHASE SATN ..........    0.6372  FRACTN",    // 0.6371842301143408
    "   INITIAL OLEIC PHASE SATN ............    0.3628  FRACTN",    // 0.3628157698856592
    "   WATER VISCOSITY .....................    0.4844  CP    ",    // 0.484404689277442
    "   OIL VISCOSITY .......................    0.8204  CP    ",    // 0.8203526069956015
    "   CO2 VISCOSITY .......................    0.0417  CP    ",    // 0.04170799735826271
    "   WATER FORMATION VOLUME FACTOR .......    1.0102  RB/STB",    // 1.0101656010329858
    "   OIL FORMATION VOLUME FACTOR .........    1.2872  RB/STB",    // 1.2871855761638278
    "   CO2 COMPRESSIBILITY FACTOR ..........    0.4300  1/PSI ",    // 0.4299756890419003
    "   CO2 FORMATION VOLUME FACTOR .........    0.6008  RB/MCF",    // 0.6008110758988783
    "   OIL GRAVITY .........................     35.00  DEG.API ",
    "   WATER DENSITY .......................    1.0155  G/CC  ",    // 1.0155402754311402
    "   CO2 DENSITY .........................    0.5637  G/CC  ",    // 0.5637059703122977
    "   CO2 SOLUBILITY IN WATER .............     150.6  SCF/BBL ",  // 150.6499976828694
    "   SOLUTION GAS-OIL RATIO ..............     521.8  SCF/BBL ",  // 521.8092127410332
};

TEST(InputSummary, FluidDeckValues) {
  TempDir dir;
  auto run = run_co2flood(dir, read_deck("co2flood/fluid_case.dat"));
  ASSERT_EQ(run.result.exit_code, 0);
  for (const char* line : FLUID_SUMMARY) EXPECT_EQ(count_starting(run.report, line), 1) << line;
  int controls = find_starting(run.report, "  CASE CONTROLS");
  ASSERT_GE(controls, 0);
  EXPECT_EQ(run.report[controls - 1], "");
  EXPECT_EQ(run.report[controls + 2], "   RESERVOIR CALC METHOD ...............       1    IRES  ");
  EXPECT_EQ(run.report[controls + 3], "   OUTPUT CONTROL ......................       1    IOUT  ");
  EXPECT_EQ(run.report[controls + 5], "   NUMBER OF LAYERS ....................       1    LAYERS");
}

TEST(InputSummary, RelativePermeabilityTableHas21Rows) {
  TempDir dir;
  auto run = run_co2flood(dir, read_deck("co2flood/fluid_case.dat"));
  int head = find_starting(run.report, "               RELATIVE PERMEABILITY TABLE");
  ASSERT_GT(head, 0);
  EXPECT_EQ(run.report[head + 4], "     --------  --------  --------  --------  --------");
  // Rows from SWC to 1 - SORW; values from the same script as above.
  const char* const rows[] = {
      "      0.2000    1.0000    0.0000    0.0000     0.000",
      "      0.2300    0.9025    0.0005    0.0009     0.066",
      "      0.5000    0.2500    0.0500    0.2530     2.520",
      "      0.5900    0.1225    0.0845    0.5388     3.641",
      "      0.8000    0.0000    0.2000    1.0000     0.000",
  };
  EXPECT_EQ(run.report[head + 5], rows[0]);
  EXPECT_EQ(run.report[head + 6], rows[1]);
  EXPECT_EQ(run.report[head + 15], rows[2]);
  EXPECT_EQ(run.report[head + 18], rows[3]);
  EXPECT_EQ(run.report[head + 25], rows[4]);
  EXPECT_EQ(run.report[head + 26], "1");  // the end of the run: nothing else in between
  // The water fractional flow never falls along the table.
  for (int i = head + 6; i <= head + 25; ++i) {
    EXPECT_GE(std::stod(run.report[i].substr(32, 10)), std::stod(run.report[i - 1].substr(32, 10)));
  }
  int curves = find_starting(run.report, "  RELATIVE PERM CURVES");
  EXPECT_EQ(run.report[curves - 3], "1");
  EXPECT_EQ(run.report[curves + 2], "   OIL RELATIVE PERM CURVATURE .........      2.00");
  EXPECT_EQ(run.report[curves + 5], "   WATER RELATIVE PERM END-POINT .......     0.200");
}

TEST(InputSummary, OutputControlOnePrintsTheCo2TablesAndABannerFirst) {
  TempDir dir;
  auto run = run_co2flood(dir, read_deck("co2flood/fluid_case.dat"));
  int visc = find_starting(run.report, "0CO2 VISCOSITY, CP      ");
  int dens = find_starting(run.report, "0CO2 DENSITY, G/CC      ");
  int sol = find_starting(run.report, "0CO2 SOLUBILITY IN WATER, SCF/BBL");
  int controls = find_starting(run.report, "  CASE CONTROLS");
  ASSERT_GT(visc, 0);
  EXPECT_LT(visc, dens);
  EXPECT_LT(dens, sol);
  EXPECT_LT(sol, controls);
  EXPECT_EQ(run.report[visc + 1], " -----------------------");
  EXPECT_EQ(run.report[visc + 2], "     TEMP =   100.0   150.0   200.0   250.0   300.0");
  EXPECT_EQ(run.report[dens + 10], "  7000.0     0.9940  0.9100  0.8310  0.7400  0.6820");
  EXPECT_EQ(run.report[sol + 1], " --------------------------------");
  EXPECT_EQ(run.report[sol + 5], "  1000.0      185.0   150.0   120.0   100.0    85.0");
  // Two banners: one after the title, one again after the tables.
  EXPECT_EQ(count_starting(run.report, BANNER_TOP), 4);
  int second_banner = find_starting(run.report, BANNER_TOP, sol);
  EXPECT_GT(second_banner, sol);
  EXPECT_LT(second_banner, controls);
}

TEST(InputSummary, OutputControlZeroAndLaterCasesPrintNoTables) {
  std::string deck = read_deck("co2flood/fluid_case.dat");
  std::string quiet = deck;
  quiet.replace(quiet.find("0 1 0 0"), 7, "0 0 0 0");
  {
    TempDir dir;
    auto run = run_co2flood(dir, quiet);
    EXPECT_EQ(count_starting(run.report, "0CO2 "), 0);
    EXPECT_EQ(count_starting(run.report, BANNER_TOP), 2);
    EXPECT_EQ(count_starting(run.report, "  CASE CONTROLS"), 1);
  }
  {
    // The second case with IOUT 1 prints neither the tables nor the second banner.
    TempDir dir;
    auto run = run_co2flood(dir, quiet + deck);
    EXPECT_EQ(count_starting(run.report, "0CO2 "), 0);
    EXPECT_EQ(count_starting(run.report, BANNER_TOP), 4);
    EXPECT_EQ(count_starting(run.report, "  CASE CONTROLS"), 2);
  }
}

// A deck of one case with the given cards 2 to 7.
std::string one_case(const std::vector<std::string>& cards) {
  std::string deck = "CHECK CASE\n";
  for (const std::string& c : cards) deck += c + "\n";
  return deck + "END\n";
}

std::string check_line(int code) {
  std::string number = std::to_string(code);
  return "0     ***** REQUIRED RESERVOIR DATA IS MISSING OR IN ERROR - ICHK =" +
         std::string(5 - number.size(), ' ') + number;
}

TEST(Checks, EachFailedCheckPrintsItsLineAndTheCaseIsSkipped) {
  struct Case {
    std::vector<std::string> cards;
    std::vector<int> codes;
    const char* note;
  } cases[] = {
      {{"1 0 0 0", "0 0 0 50 40 0 5000", "0 0 0 0 0 0 30 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0",
        "0 0 0 0 0 0"},
       {2, 3}, "no porosity and no permeability: two lines, rising codes"},
      {{"1 0 0 0", "0 0 0 50 40 10 5000", "0 0 0 0 0 0 0 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0",
        "0 0 0 0 0 0"},
       {1}, "API exactly 0 gives only code 1"},
      {{"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 -5 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0",
        "0 0 0 0 0 0"},
       {1}, "API below 0"},
      {{"1 0 0 0", "0 0 .2 0 40 10 5000", "0 0 0 0 0 0 35 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0",
        "0 0 0 0 0 0"},
       {4}, "no thickness"},
      {{"1 0 0 0", "0 0 .2 50 40 10 0", "0 0 0 0 0 0 35 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0",
        "0 0 0 0 0 0"},
       {5}, "no depth"},
      {{"1 0 0 0", "0 0 .2 50 0 10 5000", "0 0 0 0 0 0 35 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0",
        "0 0 0 0 0 0"},
       {6}, "no area"},
      {{"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0",
        "0 0 0 0 .6 .4"},
       {7}, "irreducible water and residual oil leave no movable oil"},
      {{"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0", ".3 0 0 0 1 0 0", "0 0 0 1 0 0 0",
        "0 0 0 0 0 0"},
       {8}, "VDP of 1 within the layers"},
      {{"2 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 1 2",
        "0 0 0 0 0 0"},
       {9}, "VDPL of 1 among two layers"},
      {{"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0", "1.5 0 0 0 1 0 0",
        "0 0 0 0 0 0 0", "0 0 0 0 0 0"},
       {10}, "an initial oil fractional flow above 1"},
      {{"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 -5 0", "1.5 0 0 0 1 0 0",
        "0 0 0 0 0 0 0", "0 0 0 0 .6 .4"},
       {1}, "the further checks only with API above 0"},
      {{"1 0 0 0", "0 0 0 50 40 10 5000", "0 0 0 0 0 0 35 0", "1.5 0 0 0 1 0 0", "0 0 0 1 0 0 0",
        "0 0 0 0 .6 .4"},
       {2, 7, 8, 10}, "all the lines, ICHK left at the last"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    auto run = run_co2flood(dir, one_case(c.cards));
    EXPECT_EQ(run.result.exit_code, 0) << c.note;
    EXPECT_EQ(count_starting(run.report, "0     *****"), static_cast<int>(c.codes.size())) << c.note;
    int at = 0;
    for (int code : c.codes) {
      int found = find_starting(run.report, check_line(code), at);
      EXPECT_GE(found, at) << c.note << ": code " << code;
      at = found + 1;
    }
    EXPECT_EQ(count_starting(run.report, "  CASE CONTROLS"), 0) << c.note;
    EXPECT_EQ(count_starting(run.report, "0LAYER MULTIPLIERS"), 0) << c.note;
  }
}

TEST(Checks, ValuesJustInsideTheLimitsPass) {
  struct Case {
    std::vector<std::string> cards;
    const char* note;
  } cases[] = {
      {{"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0", "1 0 0 0 1 0 0", "0 0 0 .95 0 0 0",
        "0 0 0 0 .5 .45"},
       "FOINIT 1, VDP .95, SWC + SORW .95"},
      {{"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0", ".3 0 0 0 1 0 0", "0 0 0 0 0 1 1",
        "0 0 0 0 0 0"},
       "VDPL of 1 with a single layer is not used"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    auto run = run_co2flood(dir, one_case(c.cards));
    EXPECT_EQ(count_starting(run.report, "0     *****"), 0) << c.note;
    EXPECT_EQ(count_starting(run.report, "  CASE CONTROLS"), 1) << c.note;
  }
}

TEST(Layering, CountsAndMethodAsTheSummaryShowsThem) {
  struct Case {
    const char* control;
    const char* layers;
    int ires, shown;
  } cases[] = {
      {"2 0 0 0", "0", 2, 1}, {"2 0 0 0", "9", 2, 5}, {"1 0 0 0", "3", 1, 1},
      {"0 0 0 0", "3", 1, 3}, {"3 0 0 0", "-2", 3, 1},
  };
  for (const Case& c : cases) {
    TempDir dir;
    auto run = run_co2flood(dir, one_case({c.control, "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0",
                                           ".3 0 0 0 1 0 0",
                                           std::string("0 0 0 0 0 .5 ") + c.layers, "0 0 0 0 0 0"}));
    std::string ires = std::to_string(c.ires);
    std::string shown = std::to_string(c.shown);
    EXPECT_EQ(count_starting(run.report, "   RESERVOIR CALC METHOD ...............       " + ires +
                                             "    IRES  "),
              1)
        << c.control << " / " << c.layers;
    EXPECT_EQ(count_starting(run.report, "   NUMBER OF LAYERS ....................       " + shown +
                                             "    LAYERS"),
              1)
        << c.control << " / " << c.layers;
    // The multiplier table comes with two or more layers, one row each.
    EXPECT_EQ(count_starting(run.report, "0LAYER MULTIPLIERS BASED ON VDPL =    0.5000"),
              c.shown >= 2 ? 1 : 0);
    if (c.shown >= 2) {
      int head = find_starting(run.report, "0LAYER MULTIPLIERS");
      EXPECT_EQ(run.report[head + 5 + c.shown], "1");
    }
  }
}

TEST(Layering, TwoLayerMultiplierRows) {
  TempDir dir;
  auto run = run_co2flood(dir, read_deck("co2flood/two_layers.dat"));
  int head = find_starting(run.report, "0LAYER MULTIPLIERS BASED ON VDPL =    0.7000");
  ASSERT_GT(head, 0);
  EXPECT_EQ(run.report[head + 5], "     1       167.444      0.83722     1.67444     0.43219");
  EXPECT_EQ(run.report[head + 6], "     2        32.556      0.16278     0.32556     0.58980");
  // The multipliers follow the relative permeability table of the case.
  EXPECT_GT(head, find_starting(run.report, "               RELATIVE PERMEABILITY TABLE"));
}

TEST(CaseCarryOver, LayerValuesDoNotReachTheNextCaseThroughEmptyItems) {
  // The first case has three layers, so the layer loop works on a third of
  // the thickness and on the first layer's permeability, rate, slug and
  // maximum HCPV; the second case leaves those items empty and must get the
  // first case's own values.
  TempDir dir;
  auto run = run_co2flood(dir, read_deck("co2flood/layers_then_empty_items.dat"));
  ASSERT_EQ(run.result.exit_code, 0);
  const char* const kept[] = {
      "   NET THICKNESS (PAY) .................      60.0  FEET    ",
      "   PERMEABILITY ........................     100.0  MD      ",
      "   RESERVOIR INJECTION RATE ............     900.0  BBL/DAY ",
      "   HCPV OF CO2/WATER INJECTED (SLUG) ...    0.5000  HCPV  ",
      "   MAX HCPV INJECTED (SLUG+CHASE WATER)     2.0000  HCPV  ",
      "   SOLUTION GAS-OIL RATIO ..............     400.0  SCF/BBL ",
  };
  for (const char* line : kept) EXPECT_EQ(count_starting(run.report, line), 2) << line;
}

// The summary section of a report: from the case controls to the end of
// the relative permeability table.
std::vector<std::string> summary_of(const std::vector<std::string>& report, int from = 0) {
  int start = find_starting(report, "  CASE CONTROLS", from);
  int head = find_starting(report, "               RELATIVE PERMEABILITY TABLE", start);
  if (start < 0 || head < 0) return {};
  return std::vector<std::string>(report.begin() + start, report.begin() + head + 26);
}

TEST(CaseCarryOver, ARejectedCaseLeavesNoUndefinedPropertyBehind) {
  // A depth of -40000 ft has no pressure or temperature for the gas-oil
  // ratio, the oil viscosity and the CO2 volume factor: they stay unfilled,
  // so the next case's empty items are filled afresh, exactly as for the
  // same case run alone.
  TempDir dir;
  auto run = run_co2flood(dir, read_deck("co2flood/negative_depth_then_valid.dat"));
  ASSERT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(count_starting(run.report, check_line(5)), 1);
  TempDir alone;
  auto reference = run_co2flood(alone, read_deck("co2flood/valid_with_bo.dat"));
  auto after = summary_of(run.report);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after, summary_of(reference.report));
  for (const std::string& line : after) EXPECT_EQ(line.find('*'), std::string::npos) << line;
}

TEST(CaseCarryOver, EmptyItemsKeepThePreviousCaseValues) {
  // BO read in the first case is kept by an empty item of the second;
  // presets (here KVKH) come back at every case.
  std::string first = one_case({"1 0 0 0", "0 0 .2 50 40 10 5000", ".5 0 1.35 0 0 0 35 0",
                                ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0", "0 0 0 0 0 0"});
  std::string second = one_case({"1 0 0 0", "0 0 .2 50 40 10 5000", ",0,,0 0 0 35 0",
                                 ".3 0 0 0 1 0 0", "0 0 0 0 0 0 0", "0 0 0 0 0 0"});
  TempDir dir;
  auto run = run_co2flood(dir, first + second);
  EXPECT_EQ(count_starting(run.report, "   OIL FORMATION VOLUME FACTOR .........    1.3500  RB/STB"), 2);
  EXPECT_EQ(count_starting(run.report, "   VERT/HORIZ PERMEABILITY RATIO .......    0.5000  KV/KH   "), 1);
  EXPECT_EQ(count_starting(run.report, "   VERT/HORIZ PERMEABILITY RATIO .......    0.0000  KV/KH   "), 1);
}

}  // namespace
