// DISP1D's first steps on the synthetic layer: the two paths, their
// intersection, the combined path and its shocks, and the ways the case is
// abandoned. Expected values come from an independent script of the path,
// intersection and shock rules in double precision.
#include "co2flood/disp1d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "co2flood/disp1d_steps.h"
#include "tests/co2flood/path_case.h"
#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::CNTRL;
using co2flood::DisplacementWork;
using co2flood::LayerDisplacement;
using co2flood::PATHS;
using co2flood::PHASE;
using co2flood::RESDAT;

RESDAT layer() {
  RESDAT r = co2test::path_resdat();
  r.RHOW = 1.0;
  r.RHOCO2 = 0.7;
  r.KVKH = 0.5;
  r.AREA = 40;
  r.PERM = 10;
  r.QINJ = 500;
  return r;
}

struct Traced {
  bool ok = false;
  std::int32_t IERR = 0;
  LayerDisplacement out;
  DisplacementWork w;
  PATHS paths;
  RESDAT res;
  std::vector<std::string> lines;
};

Traced trace(RESDAT r, std::int32_t IOUT) {
  co2test::ReportCapture report;
  Traced t;
  PHASE phase = co2test::path_phase();
  CNTRL cntrl;
  cntrl.IOUT = IOUT;
  co2flood::PathFlows kept;
  t.ok = co2flood::trace_combined_path(r, t.IERR, t.out, t.w, t.paths, phase, kept, cntrl, report);
  t.res = r;
  t.lines = report.lines();
  return t;
}

struct CombinedPoint {
  int n;
  double C2, C3, DV, F2, F3, DT;
};

// After the shocks: the first shock spans the fast part (points 1 to 19)
// and arrives at 1/999, since the oil concentration falls across it; the
// second runs from point 20 to point 28.
const CombinedPoint kCombined[] = {
    {1, 0.59999999999999998, 9.9999999747524271e-07, 999, 0.84023394285925124,
     4.2934262489429668e-06, 0},
    {2, 0.59538981600774354, 0.009001000427474537, 999, 0.84023394285925124,
     4.2934262489429668e-06, 5.5611166722277836e-05},
    {19, 0.46161991975110783, 0.17833079962498588, 999, 0.84023394285925124,
     4.2934262489429668e-06, 0.001001001001001001},
    {20, 0.37477716727344917, 0.17846665912966903, 1.1258083936007937, 0.20459846561995648,
     0.58445764123120547, 0.09958429164390098},
    {28, 0.22477603040254787, 0.21549999361159278, 1.1258083936007937, 0.20459846561995648,
     0.58445764123120547, 0.8882506167871006},
    {29, 0.21327708879664017, 0.22049999384908003, 1.1009325580583011, 0.19183326600463685,
     0.59002975408495995, 0.9083208527901887},
    {55, 9.9999999747524271e-07, 0.34999999999999998, 0.69602407019531221,
     6.9602029043461716e-07, 0.7045705372700839, 1.4367319218132624},
};

TEST(Disp1dPaths, CombinedPathOfTheSyntheticLayer) {
  const Traced t = trace(layer(), 0);
  ASSERT_TRUE(t.ok);
  EXPECT_EQ(t.IERR, 0);
  EXPECT_EQ(t.out.abandoned, "");
  EXPECT_NEAR(t.out.DGRAV, 6.0650402069091811, 1e-13);
  EXPECT_NEAR(t.res.YK, 3.1599000809886388, 1e-12);  // fixed by the fast path, kept by the slow
  EXPECT_EQ(t.paths.NPF, 68);
  EXPECT_EQ(t.paths.NPS, 37);
  EXPECT_EQ(t.w.JF, 19);
  EXPECT_EQ(t.w.JS, 37);
  EXPECT_EQ(t.w.NPTS, 19 + 37 - 1);
  EXPECT_EQ(t.w.MS, 19);
  EXPECT_EQ(t.w.VSH, 999.0);
  const PATHS& p = t.paths;
  for (const CombinedPoint& e : kCombined) {
    SCOPED_TRACE(e.n);
    EXPECT_NEAR(p.C2F(e.n), e.C2, 1e-11);
    EXPECT_NEAR(p.C3F(e.n), e.C3, 1e-11);
    EXPECT_NEAR(p.DVF(e.n), e.DV, 1e-9);
    EXPECT_NEAR(p.F2F(e.n), e.F2, 1e-10);
    EXPECT_NEAR(p.F3F(e.n), e.F3, 1e-10);
    EXPECT_NEAR(p.DTC(e.n), e.DT, 1e-9);
  }
  // The intersection takes the slow path's saturation there; the last
  // point is the injected state, the slow path's first point.
  EXPECT_NEAR(p.S2F(19), 0.6372007082928639, 1e-11);
  EXPECT_EQ(p.S2F(55), p.S2S(1));
  EXPECT_EQ(p.C2F(20), p.C2S(36));
  // The flows as they were before the shocks.
  EXPECT_EQ(t.w.NSAV, 55);
  EXPECT_NEAR(t.w.F3SAV(19), 0.54086773221533913, 1e-10);
  EXPECT_NEAR(t.w.F2SAV(19), 0.37309075019210747, 1e-10);
  EXPECT_EQ(t.w.F3SAV(55), p.F3S(1));
  EXPECT_EQ(t.w.C3SAV(19), p.C3F(19));
}

TEST(Disp1dPaths, CombinedBlockAtTen) {
  const Traced t = trace(layer(), 10);
  ASSERT_TRUE(t.ok);
  const std::vector<std::string> block = {
      "1",
      "     COMBINED FAST/SLOW PATH",
      "     -----------------------",
      "       FAST PATH INTERSECT POINT ...........      19    JF    ",
      "       SLOW PATH INTERSECT POINT ...........      37    JS    ",
      "       OIL CONCENTRATION AT INTERSECTION ...    0.4616  FAST  ",
      "       OIL CONCENTRATION AT INTERSECTION ...    0.4616  SLOW  ",
      "       CO2 CONCENTRATION AT INTERSECTION ...    0.1783  FRACTN",
  };
  const auto at = std::search(t.lines.begin(), t.lines.end(), block.begin(), block.end());
  ASSERT_NE(at, t.lines.end());
  // Both path tables come before it, the shock tables after it.
  EXPECT_NE(std::find(t.lines.begin(), at, "                    RESULTS SUMMARY - SLOW PATH"), at);
  EXPECT_NE(std::find(at, t.lines.end(), "     SHOCK DETERMINATION"), t.lines.end());
}

TEST(Disp1dPaths, NothingPrintsBelowEight) {
  EXPECT_TRUE(trace(layer(), 7).lines.empty());
}

TEST(Disp1dPaths, CombinedPathPastTwoHundredPointsAbandonsTheCase) {
  RESDAT r = layer();
  r.NPRINT = 2;  // intersection at JF 91 and JS 178
  const Traced t = trace(r, 0);
  EXPECT_FALSE(t.ok);
  EXPECT_EQ(t.IERR, 1);
  EXPECT_EQ(t.out.abandoned, "the combined path exceeds 200 points");
  EXPECT_EQ(t.w.JF + t.w.JS, 269);
  const std::vector<std::string> expected = {
      "0***** COMBINED PATH EXCEEDS 200 POINTS - CASE ABANDONED"};
  EXPECT_EQ(t.lines, expected);
  // Nothing of the combined path was written: the fast path is as traced.
  EXPECT_EQ(t.paths.NPF, 200);
  EXPECT_GT(t.paths.C3F(t.w.JF + 1), t.paths.C3F(t.w.JF));
  EXPECT_EQ(t.w.NPTS, 0);
}

// The limit itself, with a storage interval of 2 and path increments that
// put the intersection at JF 67 with JS 133 (the combined path and its
// repeat point fill the 200 elements exactly) or with JS 134 (one point
// more: abandoned).
TEST(Disp1dPaths, CombinedPathOfExactlyTwoHundredPointsRuns) {
  RESDAT r = layer();
  r.IRES = 2;  // no summary page at IOUT 0
  r.NPRINT = 2;
  r.DELC = 0.0013652;
  r.PHI = 0.2, r.H = 50, r.BO = 1.2, r.BW = 1.0, r.BCO2 = 0.5;
  r.WAG = 1.0, r.SLUG = 0.4, r.HCPVMX = 1.2, r.S2INIT = 0.6;
  co2test::ReportCapture report;
  PHASE phase = co2test::path_phase();
  std::int32_t IERR = 0;
  LayerDisplacement out;
  PATHS paths;
  co2flood::RATPRF ratprf;
  co2flood::PathFlows kept;
  co2flood::DISP1D(r, IERR, out, paths, ratprf, phase, kept, CNTRL{}, report);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(out.NPTS, 200);
  // The last point is still the injected state.
  EXPECT_EQ(paths.C3F(200), paths.C3S(1));
  EXPECT_EQ(paths.F3F(200), 0);  // after the finite slug
  // The gap behind the intersection would need 20 more points.
  const std::vector<std::string> expected = {
      "0***** NO ROOM FOR THE 20 REFINEMENT POINTS - REFINEMENT SKIPPED"};
  EXPECT_EQ(report.lines(), expected);

  r.DELC = 0.00136;
  r.YK = 0;
  const Traced t = trace(r, 0);
  EXPECT_FALSE(t.ok);
  EXPECT_EQ(t.w.JF, 67);
  EXPECT_EQ(t.w.JS, 134);
  EXPECT_EQ(t.lines, std::vector<std::string>{
                         "0***** COMBINED PATH EXCEEDS 200 POINTS - CASE ABANDONED"});
}

TEST(Disp1dPaths, FastPathEndingAtItsFirstPointStopsBeforeTheSlowPath) {
  RESDAT r = layer();
  r.C2INIT = 1.2;
  const Traced t = trace(r, 0);
  EXPECT_FALSE(t.ok);
  EXPECT_EQ(t.IERR, 1);
  EXPECT_EQ(t.out.abandoned, "the fast composition path ends at its first point");
  EXPECT_EQ(t.paths.NPS, 0);
  const std::vector<std::string> expected = {
      "0***** COMPOSITION PATH ENDS AT ITS FIRST POINT - CASE ABANDONED"};
  EXPECT_EQ(t.lines, expected);
}

TEST(Disp1dPaths, SlowPathEndingAtItsFirstPointAbandonsTheCase) {
  RESDAT r = layer();
  r.C2INJ = 0.0;
  r.C3INJ = 0.9;  // no two-phase split: the flow test fails at once
  const Traced t = trace(r, 0);
  EXPECT_FALSE(t.ok);
  EXPECT_EQ(t.IERR, 1);
  EXPECT_EQ(t.out.abandoned, "the slow composition path ends at its first point");
  EXPECT_EQ(t.paths.NPF, 68);
  EXPECT_EQ(t.paths.NPS, 1);
  const std::vector<std::string> expected = {
      "0***** COMPOSITION PATH ENDS AT ITS FIRST POINT - CASE ABANDONED"};
  EXPECT_EQ(t.lines, expected);
}

}  // namespace

namespace {

// A slow path of three points whose velocity is 0 where the fast path meets it.
TEST(Disp1dPaths, ZeroVelocityAtTheIntersectionAbandonsTheCase) {
  co2test::ReportCapture report;
  PATHS p;
  p.NPS = 3;
  const double C3[] = {0.30, 0.20, 0.10}, DV[] = {0.5, 0.0, 0.7};
  for (int i = 1; i <= 3; ++i) {
    p.C3S(i) = C3[i - 1];
    p.DVS(i) = DV[i - 1];
    p.C2S(i) = 0.1 * i;
  }
  p.DTC(2) = -5;  // the fast path's time at the intersection point
  std::int32_t NPTS = -1;
  EXPECT_FALSE(co2flood::combine_paths(2, 2, 0.20, 0.15, NPTS, p, report));
  EXPECT_EQ(p.DTC(2), -5);
  EXPECT_EQ(NPTS, -1);
  const std::vector<std::string> expected = {
      "0***** ZERO VELOCITY AT THE PATH INTERSECTION - CASE ABANDONED"};
  EXPECT_EQ(report.lines(), expected);
}

TEST(Disp1dPaths, CombinedPathRunsBackAlongTheSlowPath) {
  co2test::ReportCapture report;
  PATHS p;
  p.NPS = 3;
  for (int i = 1; i <= 3; ++i) {
    p.C2S(i) = 0.1 * i, p.C3S(i) = 0.4 - 0.1 * i, p.S2S(i) = 0.5 + 0.01 * i;
    p.DVS(i) = 1.0 / i, p.DTS(i) = i, p.F2S(i) = 0.2 * i, p.F3S(i) = 0.6 - 0.1 * i;
  }
  std::int32_t NPTS = 0;
  // The fast path meets the slow one halfway between slow points 2 and 3.
  ASSERT_TRUE(co2flood::combine_paths(4, 3, 0.15, 0.25, NPTS, p, report));
  EXPECT_EQ(NPTS, 6);
  EXPECT_NEAR(p.DVF(4), (0.5 + 1.0 / 3) / 2, 1e-15);
  EXPECT_NEAR(p.DTC(4), 1 / p.DVF(4), 1e-15);
  EXPECT_NEAR(p.F2F(4), 0.5, 1e-15);
  EXPECT_NEAR(p.F3F(4), 0.35, 1e-15);
  EXPECT_NEAR(p.S2F(4), 0.525, 1e-15);
  EXPECT_EQ(p.C2F(4), 0.25);
  EXPECT_EQ(p.C3F(4), 0.15);
  // Points 5 and 6 are slow points 2 and 1.
  EXPECT_EQ(p.C2F(5), p.C2S(2));
  EXPECT_EQ(p.DTC(5), 2);
  EXPECT_EQ(p.F3F(6), p.F3S(1));
  EXPECT_EQ(p.DVF(6), 1.0);
}

}  // namespace
