// RDRES on its own, reading cards from the scratch unit: the values it sets
// that the report does not show (NPRINT, ICHK, the compositions), the
// presets and the carry-over between calls.
#include "co2flood/rdres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "co2flood/flash.h"
#include "runtime/convert.h"
#include "tests/co2flood/report_capture.h"

namespace {

using namespace co2flood;

struct Reader {
  RESDAT r;
  CNTRL cntrl;
  RESCON c;
  PHASE phase;
  RdresValues own;
  PVTTAB t;
  co2test::ReportCapture report;

  Reader() { report.units().open_scratch(cntrl.ICARD); }

  // Reads one case made of a title and the cards 2 to 7 given.
  void read(const std::vector<std::string>& cards) {
    rt::Units& units = report.units();
    units.rewind(cntrl.ICARD);
    units.write_record(cntrl.ICARD, "TITLE");
    for (const std::string& card : cards) units.write_record(cntrl.ICARD, card);
    units.rewind(cntrl.ICARD);
    r.NCASE = r.NCASE + 1;
    phase.S.fill(0.0);
    phase.C.fill(0.0);
    phase.KVAL.fill(0.0);
    RDRES(r, c, phase, own, t, cntrl, report);
  }
};

// Cards 2 to 7 of the fluid deck, with card 5 as given.
std::vector<std::string> fluid_cards(const std::string& card5 = ".3 0 0 0 1 0 0") {
  return {"1 0 0 0", "0 0 .2 50 40 10 5000", "0 0 0 0 0 0 35 0", card5, "0 0 0 0 0 0 0",
          "0 0 0 0 0 0"};
}

TEST(Rdres, PrintIntervalFromTheConcentrationStep) {
  struct Case {
    const char* card5;
    std::int32_t nprint;
    const char* note;
  } cases[] = {
      {".3 0 .002 0 1 0 0", 5, "DELC 0.002"},
      {".3 0 0 0 1 0 0", 10, "DELC not given: 0.001"},
      {".3 0 .005 0 1 0 0", 2, "DELC 0.005"},
      {".3 0 .5 0 1 0 0", 1, "a step above 0.01 still prints every point"},
      {".3 0 1E-300 0 1 0 0", INT32_MAX, "a tiny step does not overflow"},
  };
  for (const Case& k : cases) {
    Reader rd;
    rd.read(fluid_cards(k.card5));
    EXPECT_EQ(rd.cntrl.ICHK, 0) << k.note;
    EXPECT_EQ(rd.r.NPRINT, k.nprint) << k.note;
  }
}

TEST(Rdres, DefaultsOfTheCase) {
  Reader rd;
  rd.read(fluid_cards());
  EXPECT_EQ(rd.r.DELC, double(0.001f));
  EXPECT_EQ(rd.r.DT, 0.5);
  EXPECT_EQ(rd.r.SLUG, 1.0);
  EXPECT_EQ(rd.r.HCPVMX, 4.0);
  EXPECT_EQ(rd.r.WAG, 1.0);
  EXPECT_EQ(rd.r.HKOV, 1.0);
  EXPECT_EQ(rd.r.C2INJ, double(1E-6f));
  EXPECT_EQ(rd.phase.KVAL(1), double(0.01f));
  EXPECT_EQ(rd.phase.KVAL(2), 100.0);
  EXPECT_EQ(rd.c.RSWC, rd.own.RSW);
  EXPECT_EQ(rd.r.MU(2), rd.own.VISOIN);
  EXPECT_EQ(rd.r.MU(3), rd.own.VISCIN);
}

TEST(Rdres, InjectedAndInitialCompositions) {
  // From the same script as the fluid deck values: SWINJ 0.7303979011627343,
  // C3INJ 0.31012032596052885, SWI 0.634468639252674.
  Reader rd;
  rd.read(fluid_cards());
  EXPECT_NEAR(rd.r.C3INJ, 0.31012032596052885, 1e-12);
  EXPECT_NEAR(rd.r.C2INIT, 1 - 0.634468639252674, 1e-12);
  EXPECT_EQ(rd.r.C3INIT, double(1E-6f));
  EXPECT_NEAR(rd.r.S1INIT, 0.6371842301143408, 1e-12);
  EXPECT_NEAR(rd.r.S2INIT, 0.3628157698856592, 1e-12);
  EXPECT_NEAR(rd.r.S1INIT + rd.r.S2INIT, 1, 1e-15);
}

TEST(Rdres, SmallWagIsRaisedBeforeTheSearch) {
  Reader low;
  low.read(fluid_cards(".3 0 0 0 0 0 0"));
  Reader five;
  five.read(fluid_cards(".3 0 0 0 .05 0 0"));
  Reader one;
  one.read(fluid_cards(".3 0 0 0 1 0 0"));
  EXPECT_EQ(low.r.WAG, double(0.05f));
  EXPECT_NE(low.r.C3INJ, one.r.C3INJ);
  // 0.05 read as a double lies just below the single-precision limit and is
  // raised to it as well.
  EXPECT_EQ(five.r.WAG, double(0.05f));
  EXPECT_EQ(low.r.C3INJ, five.r.C3INJ);
}

TEST(Rdres, LayeringControls) {
  struct Case {
    const char* card2;
    const char* layers;
    std::int32_t ires, count;
  } cases[] = {
      {"2 0 0 0", "0", 2, 1}, {"2 0 0 0", "9", 2, 5}, {"1 0 0 0", "3", 1, 1},
      {"0 0 0 0", "3", 1, 3}, {"-4 0 0 0", "2", 1, 2},
  };
  for (const Case& k : cases) {
    Reader rd;
    auto cards = fluid_cards();
    cards[0] = k.card2;
    cards[4] = std::string("0 0 0 0 0 0 ") + k.layers;
    rd.read(cards);
    EXPECT_EQ(rd.r.IRES, k.ires) << k.card2 << " / " << k.layers;
    EXPECT_EQ(rd.r.LAYERS, k.count) << k.card2 << " / " << k.layers;
  }
}

TEST(Rdres, ApiZeroFillsNothing) {
  Reader rd;
  auto cards = fluid_cards();
  cards[1] = "0 0 0 50 40 10 5000";
  cards[2] = "0 0 0 0 0 0 0 0";
  rd.read(cards);
  EXPECT_EQ(rd.cntrl.ICHK, 1);
  EXPECT_EQ(rd.c.TEMP, 0);
  EXPECT_EQ(rd.c.PRES, 0);
  EXPECT_EQ(rd.r.BO, 0);
  EXPECT_EQ(rd.r.DELC, 0);
  auto lines = rd.report.lines();
  int checks = 0;
  for (const std::string& l : lines) checks += l.rfind("0     *****", 0) == 0;
  EXPECT_EQ(checks, 1);
}

TEST(Rdres, NegativeApiFillsThePropertiesAndFails) {
  Reader rd;
  auto cards = fluid_cards();
  cards[2] = "0 0 0 0 0 0 -5 0";
  rd.read(cards);
  EXPECT_EQ(rd.cntrl.ICHK, 1);
  EXPECT_NEAR(rd.c.TEMP, 145, 1e-5);
  EXPECT_GT(rd.r.BO, 1);
  EXPECT_EQ(rd.r.DELC, double(0.001f));
  EXPECT_EQ(rd.r.S2INIT, 0);  // no composition for a rejected case
}

TEST(Rdres, LaterChecksNeedCard7Replacements) {
  // SWC + SORW reach 1 only with the card's values replacing the presets.
  Reader rd;
  auto cards = fluid_cards();
  cards[5] = "0 0 0 0 .7 .3";
  rd.read(cards);
  EXPECT_EQ(rd.cntrl.ICHK, 7);
  EXPECT_EQ(rd.r.SWC, 0.7);
  EXPECT_EQ(rd.r.SORW, 0.3);
}

TEST(Rdres, PresetsComeBackAtEveryCallWhileCardSevenValuesCarryOver) {
  // The first case sets every preset item; the second leaves them empty
  // and gets the presets again. Card 7 is not preset: its empty items keep
  // the first case's values, which again replace the curve presets.
  Reader rd;
  auto cards = fluid_cards();
  cards[0] = "2 3 1 -1";
  cards[2] = ".5 0 0 0 0 0 35 0";
  cards[4] = "0 0 0 .4 0 0 0";
  cards[5] = "3 4 .9 .3 .25 .15";
  rd.read(cards);
  ASSERT_EQ(rd.cntrl.ICHK, 0);
  EXPECT_EQ(rd.r.EXPO, 3);
  EXPECT_EQ(rd.r.SORW, 0.15);

  cards[0] = "/";
  cards[2] = ",0 0 0 0 0 35 0";
  cards[4] = "0 0 0,,0 0 0";
  cards[5] = "/";
  rd.read(cards);
  ASSERT_EQ(rd.cntrl.ICHK, 0);
  EXPECT_EQ(rd.r.IRES, 1);
  EXPECT_EQ(rd.cntrl.IOUT, 0);
  EXPECT_EQ(rd.own.ISOL, 0);
  EXPECT_EQ(rd.r.IECON, 0);
  EXPECT_EQ(rd.r.KVKH, 0);
  EXPECT_EQ(rd.r.VDP, 0);
  EXPECT_EQ(rd.r.HKOV, 1);
  EXPECT_EQ(rd.r.EXPO, 3);
  EXPECT_EQ(rd.r.EXPW, 4);
  EXPECT_EQ(rd.r.KROMAX, 0.9);
  EXPECT_EQ(rd.r.KRWMAX, 0.3);
  EXPECT_EQ(rd.r.SWC, 0.25);
  EXPECT_EQ(rd.r.SORW, 0.15);

  // Zeros on card 7 give the presets back.
  cards[5] = "0 0 0 0 0 0";
  rd.read(cards);
  EXPECT_EQ(rd.r.EXPO, 2);
  EXPECT_EQ(rd.r.EXPW, 2);
  EXPECT_EQ(rd.r.KROMAX, 1);
  EXPECT_EQ(rd.r.KRWMAX, double(0.2f));
  EXPECT_EQ(rd.r.SWC, double(0.2f));
  EXPECT_EQ(rd.r.SORW, double(0.2f));
}

TEST(Rdres, SecondCallKeepsReadAndComputedValuesForEmptyItems) {
  Reader rd;
  rd.read(fluid_cards());
  double bo = rd.r.BO;
  double rs = rd.r.RS;
  // Everything of card 4 before API left empty: BO and RS keep the values
  // computed in the first case and are not computed again.
  auto cards = fluid_cards();
  cards[1] = "0 0 .2 50 40 10 8000";
  cards[2] = ",,,,,,35 0";
  rd.read(cards);
  EXPECT_EQ(rd.cntrl.ICHK, 0);
  EXPECT_EQ(rd.r.BO, bo);
  EXPECT_EQ(rd.r.RS, rs);
  // The formation conditions are read again: 0 gives the new depth's values.
  EXPECT_NEAR(rd.c.TEMP, 0.017f * 8000.0 + 60, 1e-9);
}

TEST(Rdres, MissingTitleStopsWithEndOfFile) {
  // Made before the stop, so that this process, not the one that stops,
  // removes the report's directory.
  Reader rd;
  EXPECT_EXIT(
      {
        rd.report.units().rewind(rd.cntrl.ICARD);
        RDRES(rd.r, rd.c, rd.phase, rd.own, rd.t, rd.cntrl, rd.report);
      },
      testing::ExitedWithCode(1), "");
}

}  // namespace
