// DISP1D from the repeat point on, on small synthetic combined paths: the
// repeat point, the average concentrations, the small-slug caps, the
// refinement, the forward-running time and the finite-slug correction.
// Expected values were worked out by hand from the material-balance and
// interpolation rules, the finite-slug ones with an independent script of
// the flash and of the CO2 walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "co2flood/disp1d_steps.h"
#include "tests/co2flood/path_case.h"
#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::CNTRL;
using co2flood::DisplacementWork;
using co2flood::PATHS;
using co2flood::PHASE;
using co2flood::RESDAT;

// Points 1..n with values that tell them apart: C2F = 0.1 i, DTC = i, ...
void number_points(PATHS& p, int n) {
  for (int i = 1; i <= n; ++i) {
    p.C2F(i) = 0.1 * i;
    p.C3F(i) = 0.01 * i;
    p.S2F(i) = 0.3 + 0.01 * i;
    p.DVF(i) = 1.0 / i;
    p.DTC(i) = i;
    p.F2F(i) = 0.02 * i;
    p.F3F(i) = 0.05 * i;
  }
}

TEST(RepeatPoint, TakesTheFlowsOfThePointBehindTheShock) {
  PATHS p;
  number_points(p, 5);
  DisplacementWork w;
  w.NPTS = 5;
  w.MS = 3;
  co2flood::insert_repeat_point(w, p);
  EXPECT_EQ(w.NPTS, 6);
  EXPECT_EQ(w.ISKA, 4);
  // The repeat point: the composition and time of MS, the flows of old point 4.
  EXPECT_EQ(p.C2F(4), 0.1 * 3);
  EXPECT_EQ(p.C3F(4), 0.01 * 3);
  EXPECT_EQ(p.S2F(4), 0.3 + 0.01 * 3);
  EXPECT_EQ(p.DVF(4), 1.0 / 3);
  EXPECT_EQ(p.DTC(4), 3);
  EXPECT_EQ(p.F2F(4), 0.02 * 4);
  EXPECT_EQ(p.F3F(4), 0.05 * 4);
  // Old points 4 and 5 moved up by one; MS and the points before it stay.
  for (int old = 4; old <= 5; ++old) {
    EXPECT_EQ(p.C2F(old + 1), 0.1 * old);
    EXPECT_EQ(p.DTC(old + 1), old);
    EXPECT_EQ(p.F3F(old + 1), 0.05 * old);
  }
  EXPECT_EQ(p.F2F(3), 0.02 * 3);
  EXPECT_EQ(p.DTC(3), 3);
}

TEST(RepeatPoint, ShockEndingAtTheLastPointTakesItsFlowsBeforeTheShock) {
  PATHS p;
  number_points(p, 5);
  DisplacementWork w;
  w.NPTS = 5;
  w.MS = 5;
  w.F2SAV(5) = 0.77;
  w.F3SAV(5) = 0.11;
  co2flood::insert_repeat_point(w, p);
  EXPECT_EQ(w.NPTS, 6);
  EXPECT_EQ(w.ISKA, 6);
  EXPECT_EQ(p.C2F(6), p.C2F(5));
  EXPECT_EQ(p.DTC(6), p.DTC(5));
  EXPECT_EQ(p.F2F(6), 0.77);
  EXPECT_EQ(p.F3F(6), 0.11);
}

TEST(PointValues, AveragesAtArrivalAndWaterValues) {
  PATHS p;
  // C2F, C3F, S2F, DVF, F2F, F3F of four points; the last is the injected state.
  const double v[4][6] = {{0.5, -0.01, 0.4, 2.0, 0.4, 0.0},
                          {0.3, 0.2, 0.5, 0.1, 0.2, 0.5},
                          {0.2, 0.3, 0.45, 0.0, 0.1, 0.6},
                          {0.0, 0.4, 0.3, 0.5, 0.0, 0.8}};
  for (int i = 1; i <= 4; ++i) {
    p.C2F(i) = v[i - 1][0], p.C3F(i) = v[i - 1][1], p.S2F(i) = v[i - 1][2];
    p.DVF(i) = v[i - 1][3], p.F2F(i) = v[i - 1][4], p.F3F(i) = v[i - 1][5];
  }
  DisplacementWork w;
  w.NPTS = 4;
  co2flood::set_point_values(w, p);
  EXPECT_EQ(p.C3F(1), 0);  // a negative CO2 concentration becomes 0
  EXPECT_NEAR(p.C2BAR(1), 0.5 - (0.4 - 0.0) / 2.0, 1e-15);
  EXPECT_NEAR(p.C3BAR(1), 0.0 - (0.0 - 0.8) / 2.0, 1e-15);
  EXPECT_EQ(p.C2BAR(2), 0);  // 0.3 - 0.2 / 0.1 limited to 0
  EXPECT_EQ(p.C3BAR(2), 1);  // 0.2 + 0.3 / 0.1 limited to 1
  EXPECT_EQ(p.C2BAR(3), 0);  // no velocity: no averages
  EXPECT_EQ(p.C3BAR(3), 0);
  EXPECT_EQ(p.C2BAR(4), 0.0);
  EXPECT_EQ(p.C3BAR(4), 0.4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(p.C1F(i), 1 - p.C2F(i) - p.C3F(i));
    EXPECT_DOUBLE_EQ(p.S1F(i), 1 - p.S2F(i));
    EXPECT_DOUBLE_EQ(p.F1F(i), 1 - p.F2F(i) - p.F3F(i));
  }
}

// After the point values: four points, the repeat point ISKA = 2 at time 0.5.
struct SlugPath {
  PATHS p;
  DisplacementWork w;
  SlugPath() {
    const double DTC[] = {0, 0.5, 0.5, 1.0}, F2[] = {0.3, 0.2, 0.1, 0.0},
                 F3[] = {0.0, 0.6, 0.5, 0.7}, C2B[] = {0.9, 0.4, 0.3, 0.0},
                 C3B[] = {0.9, 0.3, 0.2, 0.1};
    for (int i = 1; i <= 4; ++i) {
      p.DTC(i) = DTC[i - 1], p.F2F(i) = F2[i - 1], p.F3F(i) = F3[i - 1];
      p.F1F(i) = 1 - p.F2F(i) - p.F3F(i);
      p.C2BAR(i) = C2B[i - 1], p.C3BAR(i) = C3B[i - 1];
    }
    w.NPTS = 4;
    w.ISKA = 2;
    // The path before the shocks: CO2 flow against CO2 concentration.
    w.NSAV = 3;
    const double C3S[] = {0.0, 0.1, 0.2}, F3S[] = {0.0, 0.4, 0.6};
    for (int i = 1; i <= 3; ++i) w.C3SAV(i) = C3S[i - 1], w.F3SAV(i) = F3S[i - 1];
  }
};

TEST(SmallSlug, SlugInjectedBeforeTheFrontCapsTheCo2) {
  SlugPath s;
  RESDAT r = co2test::path_resdat();  // SWC 0.2
  r.SLUG = 0.25;
  co2test::ReportCapture report;
  co2flood::correct_small_slug(r, s.w, s.p, CNTRL{}, report);
  const double PVWSI = (1 - r.SWC) * 0.25;
  EXPECT_EQ(s.w.PVWSI, PVWSI);
  EXPECT_NEAR(s.w.C3BMAX, 0.3 * PVWSI / 0.5, 1e-15);
  EXPECT_NEAR(s.w.F3MAX, 0.4 + (s.w.C3BMAX - 0.1) * 2, 1e-14);  // on the saved path
  // Point 1 takes the averages of the repeat point, then all are capped.
  EXPECT_NEAR(s.p.C3BAR(1), s.w.C3BMAX, 1e-15);
  EXPECT_EQ(s.p.C2BAR(1), 0.4);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_LE(s.p.C3BAR(i), s.w.C3BMAX);
  }
  EXPECT_EQ(s.p.F3F(1), 0.0);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_NEAR(s.p.F3F(i), s.w.F3MAX, 1e-15);
    // The water flow takes what the capped CO2 flow leaves.
    EXPECT_NEAR(s.p.F1F(i) + s.p.F2F(i) + s.p.F3F(i), 1.0, 1e-15);
  }
  EXPECT_TRUE(report.lines().empty());
}

TEST(SmallSlug, SlugLargerThanTheFrontTimeCapsNothing) {
  SlugPath s;
  RESDAT r = co2test::path_resdat();
  r.SLUG = 1.0;  // 0.8 pore volumes, after the front at 0.5
  co2test::ReportCapture report;
  CNTRL cntrl;
  cntrl.IOUT = 10;
  co2flood::correct_small_slug(r, s.w, s.p, cntrl, report);
  EXPECT_EQ(s.w.C3BMAX, 1.0);
  EXPECT_EQ(s.w.F3MAX, 1.0);
  EXPECT_EQ(s.p.F3F(4), 0.7);
  EXPECT_EQ(s.p.C3BAR(1), 0.3);  // the front's averages until it arrives
  const std::vector<std::string> L = report.lines();
  ASSERT_EQ(L.size(), 10u);  // no small-slug block: the title, the heading and 4 rows
  EXPECT_EQ(L[2], "                    RESULTS SUMMARY - COMB PATH");
  EXPECT_EQ(L[6],
            "      1     0.0000     0.0000     0.0000     0.0000     0.0000       0.00     0.7000"
            "     0.3000     0.0000     0.4000     0.3000");
}

TEST(SmallSlug, BlockOfTheCapsAtTen) {
  SlugPath s;
  RESDAT r = co2test::path_resdat();
  r.SLUG = 0.25;
  co2test::ReportCapture report;
  CNTRL cntrl;
  cntrl.IOUT = 10;
  co2flood::correct_small_slug(r, s.w, s.p, cntrl, report);
  const std::vector<std::string> L = report.lines();
  ASSERT_GE(L.size(), 4u);
  EXPECT_EQ(L[0], "0***** SMALL SLUG CORRECTION");
  EXPECT_EQ(L[1], "");
  EXPECT_EQ(L[2], " PVWSI, DTC(ISKA), C3BAR(ISKA), C3BMAX, F3MAX ");
  EXPECT_EQ(L[3], "    0.20000   0.50000   0.30000   0.12000   0.44000");
}

// A path of NPTS points with the intersection repeat at JF + 1 = 3 and the
// first slow point at 4, one time unit later.
PATHS gap_path(int NPTS, double DTC4) {
  PATHS p;
  for (int i = 1; i <= NPTS; ++i) {
    p.C2F(i) = 0.1 * i, p.C3F(i) = 0.01 * i, p.S1F(i) = 0.6, p.S2F(i) = 0.4;
    p.DTC(i) = i <= 3 ? 1.0 : DTC4 + (i - 4);
    p.DVF(i) = 1 / p.DTC(i);
    p.F2F(i) = 0.3 - 0.01 * i, p.F3F(i) = 0.5, p.F1F(i) = -9;
    p.C2BAR(i) = 0.5 - 0.02 * i, p.C3BAR(i) = 0.02 * i;
  }
  return p;
}

TEST(Refinement, TwentyPointsAcrossALargeGap) {
  PATHS p = gap_path(5, 2.0);
  DisplacementWork w;
  w.JF = 2;
  w.NPTS = 5;
  co2test::ReportCapture report;
  co2flood::refine_behind_intersection(w, p, report);
  ASSERT_EQ(w.NPTS, 25);
  for (int K = 1; K <= 20; ++K) {
    const int J = 3 + K;
    SCOPED_TRACE(J);
    EXPECT_EQ(p.C2F(J), p.C2F(3));  // the composition of the intersection
    EXPECT_EQ(p.F3F(J), p.F3F(3));
    EXPECT_NEAR(p.DTC(J), 1.0 + K * 0.05, 1e-15);
    EXPECT_NEAR(p.DVF(J), 1 / p.DTC(J), 1e-15);
    EXPECT_NEAR(p.C2BAR(J), p.C2BAR(3) + K * (-0.02 / 20), 1e-15);
    EXPECT_NEAR(p.C3BAR(J), p.C3BAR(3) + K * (0.02 / 20), 1e-15);
    EXPECT_DOUBLE_EQ(p.F1F(J), 1 - p.F2F(J) - p.F3F(J));
  }
  // Old points 4 and 5 are now 24 and 25, their water flow recomputed.
  EXPECT_EQ(p.DTC(24), 2.0);
  EXPECT_EQ(p.C2F(25), 0.1 * 5);
  EXPECT_EQ(p.C2BAR(25), 0.5 - 0.02 * 5);
  EXPECT_DOUBLE_EQ(p.F1F(25), 1 - (0.3 - 0.01 * 5) - 0.5);
  EXPECT_EQ(p.F1F(3), -9);  // the intersection point itself is not touched
  EXPECT_TRUE(report.lines().empty());
}

TEST(Refinement, SmallGapInsertsNothing) {
  PATHS p = gap_path(5, 1.2);  // 0.2 is below 10% of 1.0 + 1.2
  DisplacementWork w;
  w.JF = 2;
  w.NPTS = 5;
  co2test::ReportCapture report;
  co2flood::refine_behind_intersection(w, p, report);
  EXPECT_EQ(w.NPTS, 5);
  EXPECT_EQ(p.DTC(4), 1.2);
}

// A gap of 0.25 against times summing to 2.25 (11%) is refined.
TEST(Refinement, GapJustOverTenPercentOfTheTimesIsRefined) {
  PATHS p = gap_path(5, 1.25);
  DisplacementWork w;
  w.JF = 2;
  w.NPTS = 5;
  co2test::ReportCapture report;
  co2flood::refine_behind_intersection(w, p, report);
  EXPECT_EQ(w.NPTS, 25);
  EXPECT_NEAR(p.DTC(4), 1.0 + 0.25 / 20, 1e-15);
  EXPECT_EQ(p.DTC(24), 1.25);
}

TEST(Refinement, NoRoomPrintsItsLineWhateverTheOutputControl) {
  PATHS p = gap_path(181, 2.0);
  DisplacementWork w;
  w.JF = 2;
  w.NPTS = 181;
  co2test::ReportCapture report;
  co2flood::refine_behind_intersection(w, p, report);
  EXPECT_EQ(w.NPTS, 181);
  EXPECT_EQ(p.DTC(4), 2.0);
  const std::vector<std::string> expected = {
      "0***** NO ROOM FOR THE 20 REFINEMENT POINTS - REFINEMENT SKIPPED"};
  EXPECT_EQ(report.lines(), expected);
  // One point fewer leaves room for the 20.
  PATHS q = gap_path(180, 2.0);
  w.NPTS = 180;
  co2flood::refine_behind_intersection(w, q, report);
  EXPECT_EQ(w.NPTS, 200);
}

TEST(ForwardTime, EarlierPointsTakeThePreviousTime) {
  PATHS p;
  const double DTC[] = {0, 0.5, 0.4, 0.6, 0.3}, DVF[] = {9, 2, 2.5, 1 / 0.6, 1 / 0.3};
  for (int i = 1; i <= 5; ++i) p.DTC(i) = DTC[i - 1], p.DVF(i) = DVF[i - 1], p.F2F(i) = 0.1 * i;
  DisplacementWork w;
  w.NPTS = 5;
  co2flood::keep_time_forward(w, p);
  const double after[] = {0, 0.5, 0.5, 0.6, 0.6};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.DTC(i), after[i - 1]);
  EXPECT_EQ(p.DVF(1), 9);  // unchanged points keep their velocity
  EXPECT_EQ(p.DVF(3), 2.0);
  EXPECT_EQ(p.DVF(5), 1 / 0.6);
  EXPECT_EQ(p.F2F(5), 0.5);  // flows stay
}

TEST(ForwardTime, NegativeTimeAfterTimeZeroGetsVelocityZero) {
  PATHS p;
  p.DTC(1) = 0, p.DTC(2) = -0.2, p.DVF(2) = -5;
  DisplacementWork w;
  w.NPTS = 2;
  co2flood::keep_time_forward(w, p);
  EXPECT_EQ(p.DTC(2), 0);
  EXPECT_EQ(p.DVF(2), 0);
}

// Eleven points 0.1 apart in time; the average oil falls by 0.05 and the
// average CO2 rises by 0.03 per point; oil flow 0.2 and CO2 flow 0.5.
struct WalkPath {
  PATHS p;
  DisplacementWork w;
  explicit WalkPath(double PVWSI) {
    for (int i = 1; i <= 11; ++i) {
      p.DTC(i) = 0.1 * (i - 1);
      p.C2BAR(i) = 0.5 - 0.05 * (i - 1);
      p.C3BAR(i) = 0.03 * (i - 1);
      p.F2F(i) = 0.2, p.F3F(i) = 0.5, p.F1F(i) = 0.3;
    }
    w.NPTS = 11;
    w.PVWSI = PVWSI;
  }
};

TEST(FiniteSlug, MobileOilAndCo2OfTheSlugAreProducedThenNoMore) {
  WalkPath s(0.35);
  PHASE phase = co2test::path_phase();
  const RESDAT r = co2test::path_resdat();  // SORW 0.2
  co2test::ReportCapture report;
  co2flood::correct_finite_slug(r, s.w, s.p, phase, CNTRL{}, report);
  const DisplacementWork& w = s.w;
  EXPECT_NEAR(w.C2SLG, 0.325, 1e-15);
  EXPECT_EQ(w.JSLG, 5);
  EXPECT_NEAR(w.C3SLG, 0.105, 1e-15);
  EXPECT_NEAR(w.C2INC, 0.16860484587924146, 1e-13);
  EXPECT_NEAR(w.C3INC, 0.051070627371826813, 1e-13);
  EXPECT_NEAR(w.C2ULT, 0.15639515412075855, 1e-13);
  EXPECT_NEAR(w.TDU2, 0.6872096917584829, 1e-13);
  EXPECT_EQ(w.JLST, 8);
  const PATHS& p = s.p;
  for (int i = 1; i <= 11; ++i) {
    SCOPED_TRACE(i);
    // No oil from JLST on.
    EXPECT_EQ(p.F2F(i), i >= 8 ? 0.0 : 0.2);
    if (i >= 8) {
      EXPECT_EQ(p.C2BAR(i), w.C2ULT);
    }
  }
  // The walk: 0.05 of CO2 per interval from point 5; the second interval
  // passes C3INC, so point 6 produces the rest and nothing follows.
  EXPECT_NEAR(p.C3BAR(5), 0.105 - 0.05, 1e-15);
  EXPECT_NEAR(p.F3F(6), (0.051070627371826813 - 0.05) / 0.1, 1e-12);
  for (int i = 6; i <= 11; ++i) {
    EXPECT_NEAR(p.C3BAR(i), 0.105 - 0.051070627371826813, 1e-13);
    if (i > 6) {
      EXPECT_EQ(p.F3F(i), 0);
    }
    EXPECT_NEAR(p.F1F(i) + p.F2F(i) + p.F3F(i), 1.0, 1e-15);
  }
  EXPECT_EQ(p.F3F(4), 0.5);  // before the slug's end nothing changes
  EXPECT_EQ(p.C3BAR(4), 0.03 * 3);
  EXPECT_TRUE(report.lines().empty());
}

TEST(FiniteSlug, ImmobileOleicPhaseGivesNoNegativeIncrements) {
  WalkPath s(0.35);
  for (int i = 1; i <= 11; ++i) s.p.C2BAR(i) = 0.05, s.p.C3BAR(i) = 0.02;  // little oleic phase
  PHASE phase = co2test::path_phase();
  const RESDAT r = co2test::path_resdat();
  co2test::ReportCapture report;
  co2flood::correct_finite_slug(r, s.w, s.p, phase, CNTRL{}, report);
  ASSERT_LT(phase.S(2), r.SORW);
  EXPECT_EQ(s.w.C2INC, 0);
  EXPECT_EQ(s.w.C3INC, 0);
  EXPECT_EQ(s.w.C2ULT, 0.05);
  for (int i = 1; i <= 11; ++i) {
    EXPECT_GE(s.p.F3F(i), 0);
    EXPECT_FALSE(std::isnan(s.p.F3F(i)));
    EXPECT_GE(s.p.C3BAR(i), 0);
  }
  EXPECT_EQ(s.p.F3F(s.w.JSLG), 0);  // the first interval already passes nothing
}

// With a CO2 flow of 0.1 each interval produces 0.01: the average CO2 falls
// by 0.01 a point from the slug's end at point 5 until the sixth interval
// (point 10) passes C3INC = 0.05107...; point 10 produces the rest.
TEST(FiniteSlug, WalkOverSeveralIntervalsLowersTheAverageCo2StepByStep) {
  WalkPath s(0.35);
  for (int i = 1; i <= 11; ++i) s.p.F3F(i) = 0.1;
  PHASE phase = co2test::path_phase();
  const RESDAT r = co2test::path_resdat();
  co2test::ReportCapture report;
  co2flood::correct_finite_slug(r, s.w, s.p, phase, CNTRL{}, report);
  const double C3INC = 0.051070627371826813;
  ASSERT_NEAR(s.w.C3INC, C3INC, 1e-13);
  ASSERT_EQ(s.w.JSLG, 5);
  for (int i = 5; i <= 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.p.C3BAR(i), 0.105 - 0.01 * (i - 4), 1e-13);
    EXPECT_EQ(s.p.F3F(i), 0.1);
  }
  EXPECT_NEAR(s.p.F3F(10), (C3INC - 0.05) / 0.1, 1e-11);
  EXPECT_EQ(s.p.F3F(11), 0);
  EXPECT_NEAR(s.p.C3BAR(10), 0.105 - C3INC, 1e-13);
  EXPECT_NEAR(s.p.C3BAR(11), 0.105 - C3INC, 1e-13);
}

TEST(FiniteSlug, WalkReachingTheLastPointChangesNothingMore) {
  WalkPath s(0.85);  // only 0.15 pore volumes of path left: 0.075 of CO2 at most
  for (int i = 1; i <= 11; ++i) s.p.F3F(i) = 0.1;
  PHASE phase = co2test::path_phase();
  const RESDAT r = co2test::path_resdat();
  co2test::ReportCapture report;
  co2flood::correct_finite_slug(r, s.w, s.p, phase, CNTRL{}, report);
  ASSERT_GT(s.w.C3INC, 0.015);  // more than the 0.01 + 0.005 the walk can produce
  EXPECT_EQ(s.w.JSLG, 10);
  EXPECT_NEAR(s.p.C3BAR(10), s.w.C3SLG - 0.01, 1e-15);
  EXPECT_EQ(s.p.C3BAR(11), 0.3);  // the last point is not a walk interval
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(s.p.F3F(i), 0.1);
}

TEST(FiniteSlug, PrintLevels) {
  for (int IOUT : {8, 9, 10}) {
    WalkPath s(0.35);
    PHASE phase = co2test::path_phase();
    const RESDAT r = co2test::path_resdat();
    co2test::ReportCapture report;
    CNTRL cntrl;
    cntrl.IOUT = IOUT;
    co2flood::correct_finite_slug(r, s.w, s.p, phase, cntrl, report);
    const std::vector<std::string> L = report.lines();
    SCOPED_TRACE(IOUT);
    if (IOUT == 8) {
      EXPECT_TRUE(L.empty());
    } else if (IOUT == 9) {
      const std::vector<std::string> title = {
          "", "", "                    RESULTS SUMMARY - FINITE SLUG CORRECTION",
          "                    ----------------------------------------"};
      EXPECT_EQ(L, title);
    } else {
      ASSERT_EQ(L.size(), 5u + 4 + 2 + 7);  // block, title, heading, walk rows 5 and 6..11
      EXPECT_EQ(L[0], "1 FINITE SLUG CORRECTION");
      EXPECT_EQ(L[1], "  ----------------------");
      EXPECT_EQ(L[2],
                "   C2SLG     C3SLG    C(2,2)    C(3,2)      S(2)       S2R     C2INC     C3INC"
                "     C2ULT      TDU2      JLST");
      EXPECT_EQ(L[4],
                "   0.32500   0.10500   0.76001   0.23021   0.42185   0.20000   0.16860   0.05107"
                "   0.15640   0.68721       8");
      EXPECT_EQ(L[11].substr(0, 7), "      5");
      EXPECT_EQ(L[12].substr(0, 7), "      6");
      EXPECT_EQ(L[17].substr(0, 7), "     11");
    }
  }
}

}  // namespace
