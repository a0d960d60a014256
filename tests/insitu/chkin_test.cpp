// Case checks: missing inputs and their substitutes, defaults, burn zones,
// saturations, and the values that the data leave without a meaning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "insitu/rdcase.h"
#include "tests/insitu/report_lines.h"

namespace {

using insitu::NETPAY;
using insitu::OILPRP;
using insitu::RESPAT;

// The inputs of a case as the cards give them.
struct CaseInput {
  // The defaults form a case that passes the checks, so a test names only the inputs it changes.
  // Oil and water saturations add up to 1, and 20 ft of pay stays one burn zone.
  float DEPTH = 1000, PI = 500, TI = 100;
  float H = 20, PERM = 500, PHI = 0.3f;
  float SOI = 0.6f, SGI = 0, SWI = 0.4f;
  float API = 20, VISO = 10, BO = 1, BW = 1;
  float AREA = 100, WELLS = 10, HBZMAX = 0;
};

// Runs the checks once, on construction, and keeps what they leave behind. CHKIN writes
// substitutes and results over the inputs, so res and oil hold the values after the checks, not
// those of the cards.
struct Checked {
  insitu_test::ReportUnit report;
  insitu::CASCTL ctl;
  RESPAT res;
  OILPRP oil;
  NETPAY pay;
  std::vector<std::string> lines;

  explicit Checked(const CaseInput& in) {
    res.DEPTH = in.DEPTH;
    res.PI = in.PI;
    res.TI = in.TI;
    res.H = in.H;
    res.PERM = in.PERM;
    res.PHI = in.PHI;
    res.SOI = in.SOI;
    res.SGI = in.SGI;
    res.SWI = in.SWI;
    // Gravity goes into the oil properties; the other inputs go into the reservoir pattern.
    oil.API = in.API;
    res.VISO = in.VISO;
    res.BO = in.BO;
    res.BW = in.BW;
    res.AREA = in.AREA;
    res.WELLS = in.WELLS;
    res.HBZMAX = in.HBZMAX;
    insitu::CHKIN(res, oil, pay, ctl, report);
    // The lines are read only after CHKIN has printed them.
    lines = report.lines();
  }
};

TEST(CHKIN, MissingDepthGivesTheDefaultsFromItsSubstitute) {
  // PI and TI are zero too, so their defaults must be worked out from the substitute depth and not
  // from the 0 given.
  Checked c({.DEPTH = 0, .PI = 0, .TI = 0});
  EXPECT_EQ(c.res.DEPTH, 100000.0f);
  EXPECT_FLOAT_EQ(c.res.TI, 1170.0f);     // 0.011 x 100000 + 70
  EXPECT_FLOAT_EQ(c.res.PI, 21664.7f);    // 0.2165 x 100000 + 14.7
  EXPECT_EQ(c.ctl.IERR, 4);
  EXPECT_EQ(c.lines, std::vector<std::string>{"     ***** REQUIRED FORMATION DEPTH NOT INPUT *****"});
}

TEST(CHKIN, ZeroPermeabilityAndGravityAreMissingButNegativeOnesPass) {
  // Two inputs are missing and each prints its line, but IERR has room for one code only.
  Checked zero({.PERM = 0, .API = 0});
  EXPECT_EQ(zero.res.PERM, 100000.0f);
  EXPECT_EQ(zero.oil.API, 100000.0f);
  EXPECT_EQ(zero.ctl.IERR, 6);
  EXPECT_EQ(zero.lines.size(), 2u);

  // Only an exact 0 counts as missing: negative values stay as given and raise no code.
  Checked negative({.PERM = -5, .API = -2});
  EXPECT_EQ(negative.res.PERM, -5.0f);
  EXPECT_EQ(negative.oil.API, -2.0f);
  EXPECT_EQ(negative.ctl.IERR, 0);
  EXPECT_TRUE(negative.lines.empty());
}

TEST(CHKIN, BurnZones) {
  // The zone count is the pay over the maximum thickness, rounded up: 400 / 150 = 2.67 gives 3
  // zones of 133.33 ft, and 10.001 / 2.5 = 4.0004 gives 5 of 2.0002 ft.
  const struct {
    float h, hbzmax;
    int nbz;
    float zone, hbzmax_after;
    const char* note;
  } rows[] = {
      {400, 0, 3, 400.0f / 3, 150, "0 takes 150 ft"},
      {400, 1, 3, 400.0f / 3, 150, "1 takes 150 ft"},
      {400, -1, 1, 400, -1, "negative: one zone"},
      {100, 150, 1, 100, 150, "pay below the maximum"},
      {10, 2.5f, 4, 2.5f, 2.5f, "exactly four zones"},
      {10.001f, 2.5f, 5, 10.001f / 5, 2.5f, "just over four: five"},
  };
  for (const auto& r : rows) {
    Checked c({.H = r.h, .HBZMAX = r.hbzmax});
    EXPECT_EQ(c.ctl.NBZ, r.nbz) << r.note;
    // H becomes the thickness of one zone, while HNET keeps the whole pay.
    EXPECT_FLOAT_EQ(c.res.H, r.zone) << r.note;
    EXPECT_EQ(c.pay.HNET, r.h) << r.note;
    EXPECT_EQ(c.res.HBZMAX, r.hbzmax_after) << r.note;
    EXPECT_EQ(c.ctl.IERR, 0) << r.note;
  }
}

TEST(CHKIN, SaturationDefaults) {
  // With neither oil nor water given, water fills the pores and the gas given is dropped. No oil
  // in place is a valid result here.
  Checked none({.SOI = 0, .SGI = 0.1f, .SWI = 0});
  EXPECT_EQ(none.res.SWI, 1.0f);
  EXPECT_EQ(none.res.SOI, 0.0f);
  EXPECT_EQ(none.res.SGI, 0.0f);
  EXPECT_EQ(none.res.OOIP, 0.0f);

  // With no gas, the missing saturation is what the other leaves of 1.
  Checked oil_only({.SOI = 0.7f, .SWI = 0});
  EXPECT_FLOAT_EQ(oil_only.res.SWI, 0.3f);
  Checked water_only({.SOI = 0, .SWI = 0.25f});
  EXPECT_FLOAT_EQ(water_only.res.SOI, 0.75f);
}

TEST(CHKIN, ViscosityIsTakenBeforeTheTemperatureIsRaised) {
  // 60 deg API: 1.63848 cp at 40 deg F (python3, single-precision steps);
  // at 60 deg F it would be lower.
  Checked c({.TI = 40, .API = 60, .VISO = 0, .BO = 0, .BW = 0});
  EXPECT_NEAR(c.res.VISO, 1.63848, 2e-5);
  EXPECT_EQ(c.res.TI, 60.0f);
  EXPECT_NEAR(c.res.BO, 1.0467, 1e-6);            // 1 + 100 x 4.670E-4 at 60 deg F
  // At 60 deg F the temperature terms vanish and only the pressure term is left: 1 - 0.001665 =
  // 0.998335.
  EXPECT_NEAR(c.res.BW, 1.0 - 3.33e-6 * 500, 1e-6);
}

TEST(CHKIN, PoreVolumeAndOilInPlace) {
  Checked c({});
  // 100 acres x 20 ft x 0.3 x 43560 / 5.614 / 10^6 and x 0.6 / 1.0
  EXPECT_NEAR(c.res.PV, 100 * 20 * 0.3 * 43560 / 5.614 / 1e6, 1e-5);
  // With the numbers above, PV is 4.6555 and the oil in place 2.7933.
  EXPECT_NEAR(c.res.OOIP, c.res.PV * 0.6, 1e-5);
}

// Data that leave a value of the case without a finite or positive meaning
// reject it with code 10: one line a failed check, the value left at 0.
TEST(CHKIN, RejectsValuesWithoutAMeaning) {
  // A formation volume factor that overflows is left at 0, which then fails the check for a
  // positive value as well. Such rows therefore expect two lines for one factor.
  const struct {
    CaseInput in;
    std::vector<std::string> lines;
    const char* note;
  } rows[] = {
      {{.H = 1e30f, .HBZMAX = 2},
       {"     ***** NUMBER OF BURN ZONES TOO LARGE *****"},
       "5E29 zones"},
      {{.TI = 200, .API = -1000, .BO = 0},
       {"     ***** OIL FORMATION VOLUME FACTOR NOT POSITIVE *****"},
       "negative gravity: Bo = 1.0468 - 2.75"},
      {{.PI = 1e6f, .BW = 0},
       {"     ***** WATER FORMATION VOLUME FACTOR NOT POSITIVE *****"},
       "Bw = 1 - 3.33"},
      {{.TI = 1e20f, .BW = 0},
       {"     ***** WATER FORMATION VOLUME FACTOR FROM CORRELATION NOT FINITE *****",
        "     ***** WATER FORMATION VOLUME FACTOR NOT POSITIVE *****"},
       "(T - 60)^2 overflows"},
      {{.TI = 150, .API = 3e38f, .VISO = 0, .BO = 0},
       {"     ***** OIL VISCOSITY FROM CORRELATION NOT FINITE *****",
        "     ***** OIL FORMATION VOLUME FACTOR FROM CORRELATION NOT FINITE *****",
        "     ***** OIL FORMATION VOLUME FACTOR NOT POSITIVE *****"},
       "gravity beyond any oil"},
      {{.AREA = 1e38f}, {"     ***** INITIAL PORE VOLUME NOT FINITE *****"}, "1E38 acres"},
      {{.BO = 1e-39f}, {"     ***** INITIAL OIL IN PLACE NOT FINITE *****"}, "a vanishing Bo"},
  };
  for (const auto& r : rows) {
    Checked c(r.in);
    // Comparing the whole vector fixes the number and order of the lines, not just their presence.
    EXPECT_EQ(c.lines, r.lines) << r.note;
    EXPECT_EQ(c.ctl.IERR, 10) << r.note;
    for (float v : {c.res.H, c.res.VISO, c.res.BO, c.res.BW, c.res.PV, c.res.OOIP, c.res.TI, c.res.PI})
      EXPECT_TRUE(std::isfinite(v)) << r.note;
  }
  Checked zones({.H = 1e30f, .HBZMAX = 2});
  // The count falls back to one zone, as 5E29 does not fit an integer.
  EXPECT_EQ(zones.ctl.NBZ, 1);
  Checked area({.AREA = 1e38f});
  EXPECT_EQ(area.res.PV, 0.0f);
  // Oil in place follows the pore volume to 0 without a line of its own.
  EXPECT_EQ(area.res.OOIP, 0.0f);
  Checked oil({.TI = 150, .API = 3e38f, .VISO = 0, .BO = 0});
  EXPECT_EQ(oil.res.VISO, 0.0f);
  EXPECT_EQ(oil.res.BO, 0.0f);
  EXPECT_EQ(oil.res.OOIP, 0.0f);
  Checked water({.TI = 1e20f, .BW = 0});
  EXPECT_EQ(water.res.BW, 0.0f);
  // A Bo that was given survives the rejection of Bw.
  EXPECT_EQ(water.res.BO, 1.0f);
}

TEST(CHKIN, LastFailingCheckLeavesItsCode) {
  // Seven missing inputs print seven lines, and each failing check overwrites the code before it,
  // so the 4 of the depth does not survive.
  Checked c({.DEPTH = 0, .H = 0, .PERM = 0, .PHI = 0, .API = 0, .AREA = 0, .WELLS = 0});
  EXPECT_EQ(c.ctl.IERR, 9);
  EXPECT_EQ(c.lines.size(), 7u);
  // The substitute for the well count is 1, not the 100000 used for depth, permeability and
  // gravity.
  EXPECT_EQ(c.res.WELLS, 1.0f);
}

}  // namespace
