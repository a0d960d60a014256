// Burn performance: the relations every computed burn table keeps, its
// stopping rule, and the cases it rejects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "insitu/perfrm.h"
#include "tests/insitu/report_lines.h"

namespace {

using insitu::PERFTB;
using insitu::RESPAT;

// A reservoir as the case checks leave it (burn-zone thickness in H).
struct Reservoir {
  float H = 20, PERM = 500, PHI = 0.3f, VISO = 10, BO = 1, BW = 1, SOI = 0.6f;
  float AREA = 100, WELLS = 10, QAIRIN = 0, WAR = 0, EVMAX = 0;
  float DEPTH = 1000, PI = 500;
  const char* note = "";
};

struct Burn {
  insitu_test::ReportUnit report;
  insitu::CASCTL ctl;
  RESPAT res;
  PERFTB tab;
  std::vector<std::string> lines;
  std::string rejected;  // what PERFRM returns: the reason of a rejection

  explicit Burn(const Reservoir& r) {
    res.DEPTH = r.DEPTH;
    res.PI = r.PI;
    res.H = r.H;
    res.PERM = r.PERM;
    res.PHI = r.PHI;
    res.VISO = r.VISO;
    res.BO = r.BO;
    res.BW = r.BW;
    res.SOI = r.SOI;
    res.AREA = r.AREA;
    res.WELLS = r.WELLS;
    res.QAIRIN = r.QAIRIN;
    res.WAR = r.WAR;
    res.EVMAX = r.EVMAX;
    rejected = insitu::PERFRM(res, tab, ctl, report);
    lines = report.lines();
  }
};

// Cases that are computed: the relations below hold for each of them.
const Reservoir COMPUTED[] = {
    {.note = "heavy oil, dry burn"},
    {.VISO = 53.8f, .WAR = 1, .note = "wet burn"},
    {.H = 10, .PHI = 0.2f, .VISO = 5000, .SOI = 0.2f, .QAIRIN = 20000, .note = "fuel exceeds the early oil"},
    {.QAIRIN = 100000, .note = "burns out in the first quarter year"},
    {.QAIRIN = 10, .EVMAX = 1, .note = "low rate: all 200 rows"},
    {.H = 50, .WELLS = 3, .WAR = 0.5f, .EVMAX = 0.8f, .note = "large pattern, long burn"},
};

TEST(BURNPF, TablesKeepTheirRelations) {
  for (const Reservoir& r : COMPUTED) {
    SCOPED_TRACE(r.note);
    Burn b(r);
    const PERFTB& t = b.tab;
    const int NT = b.ctl.NT;
    ASSERT_GE(NT, 2);
    ASSERT_LE(NT, 200);
    EXPECT_EQ(b.ctl.IERR, 0);
    EXPECT_TRUE(b.lines.empty());
    EXPECT_EQ(b.rejected, "");

    // Times: 0, quarter years up to 1, then half years.
    for (int I = 1; I <= NT; ++I) {
      double expected = I <= 5 ? (I - 1) * 0.25 : 1.0 + (I - 5) * 0.5;
      EXPECT_EQ(t.TIMEYR(I), expected) << "row " << I;
    }
    // Row 1 is time 0 with every value 0; rows beyond NT stay 0.
    for (int I = 1; I <= 200; ++I) {
      if (I > 1 && I <= NT) continue;
      for (const insitu::Table* c : {&t.CUMOIL, &t.CUMAIR, &t.CUMWAT, &t.QO, &t.QAINJ, &t.TIMEYR, &t.FBURN, &t.RECOV})
        ASSERT_EQ((*c)(I), 0.0f) << c->name() << " row " << I;
    }

    for (int I = 2; I <= NT; ++I) {
      SCOPED_TRACE("row " + std::to_string(I));
      double dt = t.TIMEYR(I) - t.TIMEYR(I - 1);
      // The air rate ramps up over the first year.
      double qa = t.TIMEYR(I) < 1 ? t.TIMEYR(I) * b.res.QAIR : b.res.QAIR;
      EXPECT_NEAR(t.QAINJ(I), qa, 1e-5 * qa);
      // Water goes in half the days: WAR x qa / 2.
      EXPECT_NEAR(t.QWINJ(I), b.res.WAR * qa / 2, 1e-5 * qa);

      for (const insitu::Table* c : {&t.CUMAIR, &t.CUMWIN, &t.CUMINJ, &t.FUEL, &t.CUMGAS, &t.CUMWAT})
        EXPECT_GE((*c)(I), (*c)(I - 1)) << c->name() << " falls";

      struct Rate {
        const insitu::Table& rate;
        const insitu::Table& cum;
      };
      for (const Rate& q : {Rate{t.QAINJ, t.CUMAIR}, Rate{t.QWINJ, t.CUMWIN}, Rate{t.QO, t.CUMOIL},
                            Rate{t.QGAS, t.CUMGAS}, Rate{t.QWAT, t.CUMWAT}}) {
        double expected = (double(q.cum(I)) - q.cum(I - 1)) * 1000 / (dt * 365.25);
        double slack = 1e-5 * std::abs(expected) + 2e-7 * std::abs(q.cum(I)) * 1000 / (dt * 365.25);
        EXPECT_NEAR(q.rate(I), expected, slack) << q.rate.name();
      }

      EXPECT_NEAR(t.RECOV(I), double(t.CUMOIL(I)) / b.res.OIP, 1e-6 * std::abs(t.RECOV(I)) + 1e-9);
      EXPECT_NEAR(t.CUMINJ(I), double(t.CUMAIR(I)) + t.CUMWIN(I), 1e-6 * t.CUMINJ(I));
      EXPECT_NEAR(t.FUEL(I), t.CUMAIR(I) / 70.0, 1e-6 * t.FUEL(I));
      if (t.CUMOIL(I) > 0) {
        EXPECT_NEAR(t.AIROIL(I), double(t.CUMAIR(I)) / t.CUMOIL(I), 1e-5 * t.AIROIL(I));
      } else {
        EXPECT_EQ(t.AIROIL(I), 0.0f);
      }
      EXPECT_GT(t.FBURN(I), t.FBURN(I - 1));
      EXPECT_LE(t.RECOV(I), 1.0f);
    }
    // The loop stops at the first row that burns EVMAX of the pattern.
    if (NT < 200) {
      EXPECT_GE(t.FBURN(NT), b.res.EVMAX);
    }
    for (int I = 2; I < NT; ++I) EXPECT_LT(t.FBURN(I), b.res.EVMAX);
  }
}

TEST(BURNPF, StoppingRule) {
  Burn quick({.QAIRIN = 100000});
  EXPECT_EQ(quick.ctl.NT, 2);

  Burn slow({.QAIRIN = 10, .EVMAX = 1});
  EXPECT_EQ(slow.ctl.NT, 200);
  EXPECT_EQ(slow.tab.TIMEYR(200), 98.5f);
}

TEST(BURNPF, WaterInjection) {
  Burn dry({.WAR = 0});
  for (int I = 1; I <= dry.ctl.NT; ++I) {
    EXPECT_EQ(dry.tab.CUMWIN(I), 0.0f);
    EXPECT_EQ(dry.tab.QWINJ(I), 0.0f);
    EXPECT_EQ(dry.tab.CUMINJ(I), dry.tab.CUMAIR(I));
  }
  Burn wet({.VISO = 53.8f, .WAR = 1});
  ASSERT_GT(wet.ctl.NT, 5);
  EXPECT_NEAR(wet.tab.QWINJ(6), wet.res.QAIR / 2, 1e-3);
}

TEST(BURNPF, EarlyFuelMakesNegativeOil) {
  Burn b({.H = 10, .PHI = 0.2f, .VISO = 5000, .SOI = 0.2f, .QAIRIN = 20000});
  ASSERT_GE(b.ctl.NT, 2);
  EXPECT_LT(b.tab.CUMOIL(2), 0.0f);
  EXPECT_LT(b.tab.QO(2), 0.0f);
  EXPECT_LT(b.tab.RECOV(2), 0.0f);
  EXPECT_EQ(b.tab.AIROIL(2), 0.0f);
}

// Recovery constants and design values from which no burn table can be
// formed: the case is rejected with one line, before or during the loop,
// and the reason that standard error gives.
TEST(BURNPF, RejectsCasesWithoutAFiniteBurn) {
  const struct {
    Reservoir r;
    const char* line;
    const char* reason;
  } rows[] = {
      {{.H = 400, .VISO = 10000, .SOI = 0.5f}, "     ***** RECOVERY CONSTANT E NOT POSITIVE *****",
       "the recovery constant E is not positive"},
      {{.VISO = 10, .WAR = 3}, "     ***** AIR REQUIREMENT NOT POSITIVE *****", "the air requirement is not positive"},
      {{.SOI = 0}, "     ***** NO OIL IN PLACE IN THE PATTERN *****", "the pattern holds no oil in place"},
      {{.PHI = 1}, "     ***** POROSITY NOT BELOW 1 *****", "the porosity is not below 1"},
      {{.WELLS = 1e-37f}, "     ***** AIR INJECTION RATE NOT FINITE *****", "the air injection rate is not finite"},
      {{.QAIRIN = 3e19f}, "     ***** DISCHARGE PRESSURE NOT FINITE *****", "the discharge pressure is not finite"},
      {{.BO = 1e-36f}, "     ***** PATTERN OIL IN PLACE NOT FINITE *****", "the pattern oil in place is not finite"},
      // 400 acre-ft x 7758 / 3E38 x (1 - 0.99999988) is below the smallest normal float.
      {{.PHI = 0.9999999f, .BO = 3e38f}, "     ***** RECOVERY CONSTANT G NOT FINITE *****",
       "the recovery constant G is not finite"},
      {{.BW = 1e-36f}, "     ***** CUMULATIVE WATER NOT FINITE AT TIME STEP   2 *****",
       "the cumulative water is not finite at time step 2"},
  };
  for (const auto& row : rows) {
    Burn b(row.r);
    ASSERT_EQ(b.lines.size(), 1u) << row.line;
    EXPECT_EQ(b.lines[0], row.line);
    EXPECT_EQ(b.rejected, row.reason);
    EXPECT_EQ(b.ctl.IERR, 1) << row.line;
    EXPECT_EQ(b.ctl.NT, 0) << row.line;
    EXPECT_EQ(b.res.PD, 0.0f) << row.line;
    EXPECT_EQ(b.res.HP, 0.0f) << row.line;
    EXPECT_EQ(b.res.OIP, 0.0f) << row.line;
    EXPECT_EQ(b.res.AF, 70.0f) << row.line;
    for (float v : {b.res.QAIR, b.res.PINJ, b.res.PATAREA, b.res.NPAT, b.res.AR, b.res.EVMAX, b.res.WAR})
      EXPECT_TRUE(std::isfinite(v)) << row.line;
    for (int I = 1; I <= 200; ++I) {
      EXPECT_EQ(b.tab.CUMWAT(I), 0.0f) << row.line;
      EXPECT_EQ(b.tab.TIMEYR(I), 0.0f) << row.line;
      EXPECT_EQ(b.tab.QWAT(I), 0.0f) << row.line;
    }
  }
}

TEST(BURNPF, RejectedCaseKeepsItsAirRequirement) {
  Burn b({.VISO = 10, .WAR = 3});
  // 0.2 + 0.073 log10(10) - 0.1 x 3
  EXPECT_NEAR(b.res.AR, -0.027, 1e-6);
  EXPECT_EQ(b.res.PATAREA, 20.0f);
}

}  // namespace
