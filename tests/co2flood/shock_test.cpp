// SHOCK: the first shock by the chord rule, the 999 rule, absorption and
// the second shock, on small synthetic combined paths. Expected values come
// from an independent script of the chord and lookup rules; the chord
// slopes were checked by hand (for instance (0.90 - 0.80) / (0.68 - 0.60) =
// 1.25 for the first shock of the usual path).
#include "co2flood/shock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::CNTRL;
using co2flood::PATHS;
using co2flood::SHOCK;

// The five vectors run in parallel: element i of each describes the same point. They must have
// equal lengths, because make_path takes the number of points from C2 and indexes the others with
// it unchecked. The member order matters too, since the cases fill this struct by position.
struct PathPoints {
  std::vector<double> C2, C3, DV, F2, F3;
};

// A combined path of the given points; each point's time is 1 / velocity.
PATHS make_path(const PathPoints& s) {
  PATHS p;
  for (size_t i = 0; i < s.C2.size(); ++i) {
    // PATHS is indexed from 1 and the vectors from 0, so s.C2[0] becomes point 1, the start from
    // which the chords of the first shock are drawn.
    const int n = int(i) + 1;
    p.C2F(n) = s.C2[i];
    p.C3F(n) = s.C3[i];
    p.DVF(n) = s.DV[i];
    p.F2F(n) = s.F2[i];
    p.F3F(n) = s.F3[i];
    // A velocity of 0 would give an infinite time, so no case uses one. Negative velocities are
    // allowed and give negative times: -0.5 becomes -2.0, as the last case expects.
    p.DTC(n) = 1 / s.DV[i];
  }
  return p;
}

// The usual fast part: oil concentration rising to the intersection at
// point 6, velocities falling; DIFF first below 0 at point 5.
const std::vector<double> kC2 = {0.60, 0.62, 0.64, 0.66, 0.68, 0.70};
const std::vector<double> kC3 = {0.0, 0.02, 0.04, 0.06, 0.08, 0.10};
// DIFF is this velocity minus the chord slope from point 1. At point 4 it is 1.6 - 0.09 / 0.06 =
// 0.1, at point 5 it is 1.1 - 0.10 / 0.08 = -0.15. Changing one value here or in kF2 can therefore
// move the end of the shock in each case built on the fast part.
const std::vector<double> kDV = {3.0, 2.5, 2.0, 1.6, 1.1, 0.9};
const std::vector<double> kF2 = {0.80, 0.84, 0.87, 0.89, 0.90, 0.905};
const std::vector<double> kF3 = {0, 0.05, 0.08, 0.1, 0.11, 0.12};

// The first vector is taken by value, so the shared fast-part constants stay unchanged while each
// case appends its own slow points behind the intersection.
std::vector<double> join(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Input and expected result of one call. JF is the point of the intersection. MS and VSH are the
// end point and velocity of the first shock, or 1 and 0 when there is none; a second shock does
// not alter them and shows up just in the four path vectors, which need one entry for each point
// of the path.
struct ShockCase {
  PathPoints path;
  std::int32_t JF;
  std::int32_t MS;
  double VSH;
  std::vector<double> DVF, DTC, F2F, F3F;  // the whole path afterwards
  const char* note;
};

// Binary rounding of the two differences leaves the quotient slightly below 1.25. The expected
// times carry the same rounding: 1 / V125 is 0.80000000000000082, not 0.8.
const double V125 = 1.2499999999999987;  // (0.90 - 0.80) / (0.68 - 0.60)

// Inside the first shock the points share its velocity and the flows of point 1, while their times
// rise evenly from 0 to 1 / VSH: with MS 5 and 1.25 they are 0, 0.2, 0.4, 0.6 and 0.8. A second
// shock differs: its points take the flows of its last point, and its times run on from the point
// before it, here from 1.1111 in four steps of 0.0222 to 1.2. The report tests pick cases 3, 5 and
// 6 by index, so new cases belong at the end. The vectors used here must stay defined above this
// array, as they are initialized in order of definition.
const ShockCase kShockCases[] = {
    {{join(kC2, {0.65, 0.55}), join(kC3, {0.15, 0.2}), join(kDV, {1.4, 0.7}), join(kF2, {0.7, 0.5}),
      join(kF3, {0.3, 0.5})},
     6, 5, V125,
     {V125, V125, V125, V125, V125, 0.9, V125, 0.7},
     {0, 0.20000000000000021, 0.40000000000000041, 0.60000000000000064, 0.80000000000000082,
      1 / 0.9, 0.80000000000000082, 1 / 0.7},
     {0.8, 0.8, 0.8, 0.8, 0.8, 0.905, 0.8, 0.5},
     {0, 0, 0, 0, 0, 0.12, 0, 0.5},
     "shock ending at point 5; point 7, faster than the shock, is absorbed"},
    {{join(kC2, {0.65}), join(kC3, {0.15}), {3.0, 2.5, 1.2, 1.1, 1.0, 0.9, 0.8}, join(kF2, {0.7}),
      join(kF3, {0.3})},
     6, 6, 1.05,
     {1.05, 1.05, 1.05, 1.05, 1.05, 1.05, 0.8},
     {0, 0.19047619047619047, 0.38095238095238093, 0.5714285714285714, 0.76190476190476186,
      0.95238095238095233, 1.25},
     {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.7},
     {0, 0, 0, 0, 0, 0, 0.3},
     "DIFF falls below 0 at point 3: the shock spans the whole fast part"},
    {{{0.60, 0.58, 0.56, 0.54, 0.52, 0.3}, join(kC3, {0.1}), {3.0, 2.5, 2.0, 1.6, 1.1, 0.9},
      {0.80, 0.78, 0.76, 0.74, 0.72, 0.7}, join(kF3, {0.12})},
     5, 5, 999.0,
     {999, 999, 999, 999, 999, 0.9},
     {0, 0.00025025025025025025, 0.0005005005005005005, 0.00075075075075075074,
      0.001001001001001001, 1 / 0.9},
     {0.8, 0.8, 0.8, 0.8, 0.8, 0.7},
     {0, 0, 0, 0, 0, 0.12},
     "oil concentration falling across the shock: it arrives at 1/999"},
    {{{0.6, 0.5, 0.4}, {0.0, 0.1, 0.2}, {2.0, 1.0, 0.5}, {0.8, 0.5, 0.3}, {0.0, 0.3, 0.5}},
     1, 1, 0,
     {2.0, 1.0, 0.5}, {0.5, 1.0, 2.0}, {0.8, 0.5, 0.3}, {0.0, 0.3, 0.5},
     "intersection at the first point: no shock"},
    {{join({0.60, 0.62, 0.64, 0.66, 0.68}, {0.60}), join({0.0, 0.02, 0.04, 0.06, 0.08}, {0.1}),
      {3.0, 2.5, 2.0, 1.6, 1.1, 0.9}, {0.80, 0.78, 0.76, 0.74, 0.72, 0.7},
      {0, 0.05, 0.08, 0.1, 0.11, 0.12}},
     5, 1, 0,
     {3.0, 2.5, 2.0, 1.6, 1.1, 0.9},
     {1 / 3.0, 1 / 2.5, 1 / 2.0, 1 / 1.6, 1 / 1.1, 1 / 0.9},
     {0.80, 0.78, 0.76, 0.74, 0.72, 0.7},
     {0, 0.05, 0.08, 0.1, 0.11, 0.12},
     "oil flow falling while the oil concentration rises: a negative chord slope, no shock"},
    {{{0.60, 0.62, 0.60, 0.66, 0.68, 0.70, 0.65}, join(kC3, {0.15}), join(kDV, {0.8}),
      join(kF2, {0.7}), join(kF3, {0.3})},
     6, 5, V125,
     {V125, V125, V125, V125, V125, 0.9, 0.8},
     {0, 0.20000000000000021, 0.40000000000000041, 0.60000000000000064, 0.80000000000000082,
      1 / 0.9, 1.25},
     {0.8, 0.8, 0.8, 0.8, 0.8, 0.905, 0.7},
     {0, 0, 0, 0, 0, 0.12, 0.3},
     "point 3 has the initial oil concentration: its chord is skipped"},
    {{join(kC2, {0.50, 0.40, 0.30, 0.20}), join(kC3, {0.15, 0.2, 0.25, 0.3}),
      join(kDV, {0.5, 0.6, 0.7, 0.75}), join(kF2, {0.6, 0.57, 0.5, 0.35}),
      join(kF3, {0.3, 0.4, 0.5, 0.6})},
     6, 5, V125,
     {V125, V125, V125, V125, V125, 0.9, 0.83333333333333337, 0.83333333333333337,
      0.83333333333333337, 0.83333333333333337},
     {0, 0.20000000000000021, 0.40000000000000041, 0.60000000000000064, 0.80000000000000082,
      1.1111111111111112, 1.1333333333333333, 1.1555555555555554, 1.1777777777777776,
      1.1999999999999997},
     {0.8, 0.8, 0.8, 0.8, 0.8, 0.905, 0.35, 0.35, 0.35, 0.35},
     {0, 0, 0, 0, 0, 0.12, 0.6, 0.6, 0.6, 0.6},
     "second shock from point 7 to point 10 with the flows of its end"},
    {{join(kC2, {0.50, 0.40, 0.30}), join(kC3, {0.15, 0.2, 0.25}), join(kDV, {0.5, 0.8, 0.9}),
      join(kF2, {0.6, 0.1, 0.05}), join(kF3, {0.3, 0.4, 0.5})},
     6, 5, V125,
     {V125, V125, V125, V125, V125, 0.9, 0.5, 0.8, 0.9},
     {0, 0.20000000000000021, 0.40000000000000041, 0.60000000000000064, 0.80000000000000082,
      1 / 0.9, 2.0, 1.25, 1 / 0.9},
     {0.8, 0.8, 0.8, 0.8, 0.8, 0.905, 0.6, 0.1, 0.05},
     {0, 0, 0, 0, 0, 0.12, 0.3, 0.4, 0.5},
     "velocities rise behind the intersection but the first DIFF is negative: no second shock"},
    {{join(kC2, {0.50, 0.40, 0.30}), join(kC3, {0.15, 0.2, 0.25}), join(kDV, {-1.0, -0.5, -0.6}),
      join(kF2, {0.6, 0.68, 0.66}), join(kF3, {0.3, 0.4, 0.5})},
     6, 5, V125,
     {V125, V125, V125, V125, V125, 0.9, -1.0, -0.5, -0.6},
     {0, 0.20000000000000021, 0.40000000000000041, 0.60000000000000064, 0.80000000000000082,
      1 / 0.9, -1.0, -2.0, 1 / -0.6},
     {0.8, 0.8, 0.8, 0.8, 0.8, 0.905, 0.6, 0.68, 0.66},
     {0, 0, 0, 0, 0, 0.12, 0.3, 0.4, 0.5},
     "a second shock ending at point 9 would have the negative velocity -0.3: none is made"},
};

TEST(Shock, PlacesTheShocks) {
  for (const ShockCase& c : kShockCases) {
    co2test::ReportCapture report;
    PATHS p = make_path(c.path);
    const std::int32_t NPTS = std::int32_t(c.path.C2.size());
    // Neither -1 is a result any case expects, so the cases without a shock also prove that SHOCK
    // sets MS to 1 and VSH to 0 itself.
    std::int32_t MS = -1;
    double VSH = -1;
    SHOCK(c.JF, NPTS, MS, VSH, p, CNTRL{}, report);
    SCOPED_TRACE(c.note);
    EXPECT_EQ(MS, c.MS);
    EXPECT_NEAR(VSH, c.VSH, 1e-14);
    // The whole path is compared, not just the shock, so a point that should have kept its values,
    // such as point 6 at velocity 0.9 in the first case, is checked as well.
    for (int i = 1; i <= NPTS; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(p.DVF(i), c.DVF[i - 1], 1e-14);
      EXPECT_NEAR(p.DTC(i), c.DTC[i - 1], 1e-14);
      EXPECT_NEAR(p.F2F(i), c.F2F[i - 1], 1e-15);
      EXPECT_NEAR(p.F3F(i), c.F3F[i - 1], 1e-15);
      // Concentrations are never changed.
      EXPECT_EQ(p.C2F(i), c.path.C2[i - 1]);
      EXPECT_EQ(p.C3F(i), c.path.C3[i - 1]);
    }
    // Reading the lines closes unit 6, so this has to come after the call to SHOCK. Each case
    // makes its own capture for the same reason.
    EXPECT_TRUE(report.lines().empty());  // nothing below IOUT 8
  }
}

// Rows start at point 2, as point 1 has no chord to itself, and go on to the intersection even
// though the shock already ends at point 5. CSL2 and CSL3 are the oil and CO2 chord slopes from
// point 1, and DIFF and DIF3 are DVF minus each of them. Row 5: CSL3 = 0.11 / 0.08 = 1.375 and
// DIF3 = 1.1 - 1.375 = -0.275.
const std::vector<std::string> kFirstShockTable = {
    "0",
    "     SHOCK DETERMINATION",
    "     -------------------",
    "         DIFF         C2F         DVF         CSL2        CSL3        DIF3 ",
    "         ----        -----       -----       ------      ------      ------",
    "    2   5.000E-01   6.200E-01   2.500E+00   2.000E+00   2.500E+00   0.000E+00",
    "    3   2.500E-01   6.400E-01   2.000E+00   1.750E+00   2.000E+00   0.000E+00",
    "    4   1.000E-01   6.600E-01   1.600E+00   1.500E+00   1.667E+00  -6.667E-02",
    "    5  -1.500E-01   6.800E-01   1.100E+00   1.250E+00   1.375E+00  -2.750E-01",
    "    6  -1.500E-01   7.000E-01   9.000E-01   1.050E+00   1.200E+00  -3.000E-01",
};
// IC2M is 0 because the oil concentration does not fall anywhere up to the intersection; the fall
// from point 6 to point 7 lies behind it and does not count.
const std::vector<std::string> kFirstShockBlock = {
    "0",
    "",
    " ***** SHOCK LOCATED IN COMBINED PATH ",
    "       PEAK OF F2F.VS.C2F ..................       0    IC2M  ",
    "       STARTING LOCATION OF SHOCK ..........       1    M     ",
    "       ENDING LOCATION OF SHOCK ............       5    MS    ",
    "       CO2 CONCENTRATION AT START ..........    0.0000  FRACTN",
    "       OIL CONCENTRATION AT START ..........    0.6000  FRACTN",
    "       OIL CONCENTRATION AT END OF SHOCK ...    0.6800  FRACTN",
    "       CO2 CONCENTRATION AT END OF SHOCK ...    0.0800  FRACTN",
    "       CORD SLOPE OF SHOCK, DELF2/DELC2 ....   1.250E+00",
    "       CORD SLOPE OF SHOCK, DELF3/DELC3 ....   1.375E+00",
};
const std::vector<std::string> kSecondShockTable = {
    "0",
    "     SECOND SHOCK DETERMINATION",
    "     --------------------------",
    "         DIFF         C2F         DVF        VSHOK",
    "         ----        -----       -----       -----",
    "    1   3.000E-01   4.000E-01   6.000E-01   3.000E-01",
    "    2   2.000E-01   3.000E-01   7.000E-01   5.000E-01",
    "    3  -8.333E-02   2.000E-01   7.500E-01   8.333E-01",
};
// The second block prints the DELF3/DELC3 label without a value.
const std::vector<std::string> kSecondShockBlock = {
    "0",
    "",
    " ***** SHOCK LOCATED IN COMBINED PATH ",
    "       PEAK OF F2F.VS.C2F ..................       0    IC2M  ",
    "       STARTING LOCATION OF SHOCK ..........       7    M     ",
    "       ENDING LOCATION OF SHOCK ............      10    MS    ",
    "       CO2 CONCENTRATION AT START ..........    0.1500  FRACTN",
    "       OIL CONCENTRATION AT START ..........    0.5000  FRACTN",
    "       OIL CONCENTRATION AT END OF SHOCK ...    0.2000  FRACTN",
    "       CO2 CONCENTRATION AT END OF SHOCK ...    0.3000  FRACTN",
    "       CORD SLOPE OF SHOCK, DELF2/DELC2 ....   8.333E-01",
    "       CORD SLOPE OF SHOCK, DELF3/DELC3 ....",
};

// The parts are joined in the order given, which must be the printed order: each table comes
// before the block of its own shock.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<std::string> print_second_shock_case(std::int32_t IOUT) {
  co2test::ReportCapture report;
  // Case 6 is the one expected to form both shocks, so a single run covers both tables and both
  // blocks.
  const ShockCase& c = kShockCases[6];
  PATHS p = make_path(c.path);
  std::int32_t MS = 0;
  double VSH = 0;
  CNTRL cntrl;
  cntrl.IOUT = IOUT;
  SHOCK(c.JF, std::int32_t(c.path.C2.size()), MS, VSH, p, cntrl, report);
  return report.lines();
}

TEST(ShockReport, TablesAtNineBlocksAtEight) {
  // Level 9 adds the tables to the blocks of level 8 instead of replacing them.
  EXPECT_EQ(print_second_shock_case(9),
            concat({kFirstShockTable, kFirstShockBlock, kSecondShockTable, kSecondShockBlock}));
  EXPECT_EQ(print_second_shock_case(8), concat({kFirstShockBlock, kSecondShockBlock}));
  EXPECT_TRUE(print_second_shock_case(7).empty());
}

TEST(ShockReport, SkippedChordPrintsSlopeZeroAndDifferenceOne) {
  co2test::ReportCapture report;
  const ShockCase& c = kShockCases[5];
  PATHS p = make_path(c.path);
  std::int32_t MS = 0;
  double VSH = 0;
  CNTRL cntrl;
  cntrl.IOUT = 9;
  SHOCK(c.JF, 7, MS, VSH, p, cntrl, report);
  const std::vector<std::string> L = report.lines();
  ASSERT_GT(L.size(), 6u);
  // Five heading lines and the row of point 2 come first, so index 6 is point 3. Its oil
  // concentration equals that of point 1, which would make the chord a division by zero. DIFF is
  // printed as 1, not as DVF minus the slope of 0, which would be 2; being positive, it does not
  // end the shock there.
  EXPECT_EQ(L[6], "    3   1.000E+00   6.000E-01   2.000E+00   0.000E+00   2.000E+00   0.000E+00");
  // The peak of the oil concentration is the first point where it falls.
  EXPECT_EQ(L[13], "       PEAK OF F2F.VS.C2F ..................       3    IC2M  ");
}

// The oil concentration falls at point 3 and again at point 5: the peak is
// the first fall. Point 2 is only 0.00005 of CO2 away from the start, too
// close for a CO2 chord (slope 0); point 3, 0.0002 away, has one: 0.003 /
// 0.0002 = 15.
TEST(ShockReport, PeakIsTheFirstFallAndCloseCo2PointsHaveNoCo2Slope) {
  co2test::ReportCapture report;
  // Oil chord slopes from point 1 are 1.5, 1.5, 1.0 and 1.2, so DIFF is 1.0, 0.5, 0.5 and -0.2.
  // The dip at point 3 thus sets the peak without ending the shock, which runs to point 5.
  PATHS p = make_path({{0.60, 0.62, 0.61, 0.66, 0.65},
                       {0.0, 0.00005, 0.0002, 0.05, 0.06},
                       {3.0, 2.5, 2.0, 1.5, 1.0},
                       {0.8, 0.83, 0.815, 0.86, 0.86},
                       {0.0, 0.001, 0.003, 0.1, 0.12}});
  std::int32_t MS = 0;
  double VSH = 0;
  CNTRL cntrl;
  cntrl.IOUT = 9;
  SHOCK(5, 5, MS, VSH, p, cntrl, report);
  EXPECT_EQ(MS, 5);
  EXPECT_NEAR(VSH, (0.86 - 0.8) / (0.65 - 0.60), 1e-14);
  const std::vector<std::string> L = report.lines();
  // Five heading lines, four rows for points 2 to 5 and twelve block lines. The block therefore
  // starts at index 9, which puts the peak at 12 and the two slopes at 19 and 20.
  ASSERT_EQ(L.size(), 5u + 4 + 12);
  // Without a CO2 chord DIF3 is the full velocity, 2.5 - 0. An oil chord that is skipped behaves
  // differently and gives DIFF 1.
  EXPECT_EQ(L[5], "    2   1.000E+00   6.200E-01   2.500E+00   1.500E+00   0.000E+00   2.500E+00");
  EXPECT_EQ(L[6], "    3   5.000E-01   6.100E-01   2.000E+00   1.500E+00   1.500E+01  -1.300E+01");
  EXPECT_EQ(L[8], "    5  -2.000E-01   6.500E-01   1.000E+00   1.200E+00   2.000E+00  -1.000E+00");
  EXPECT_EQ(L[12], "       PEAK OF F2F.VS.C2F ..................       3    IC2M  ");
  EXPECT_EQ(L[19], "       CORD SLOPE OF SHOCK, DELF2/DELC2 ....   1.200E+00");
  EXPECT_EQ(L[20], "       CORD SLOPE OF SHOCK, DELF3/DELC3 ....   2.000E+00");
}

// With JF at 1 there is no later point to draw a chord to, yet the block is still printed, with
// the shock starting and ending at point 1.
TEST(ShockReport, NoShockAtTheFirstPointPrintsTheBlockWithZeroSlopes) {
  co2test::ReportCapture report;
  const ShockCase& c = kShockCases[3];
  PATHS p = make_path(c.path);
  std::int32_t MS = 0;
  double VSH = 0;
  CNTRL cntrl;
  cntrl.IOUT = 8;
  SHOCK(c.JF, 3, MS, VSH, p, cntrl, report);
  const std::vector<std::string> L = report.lines();
  ASSERT_EQ(L.size(), 12u);
  EXPECT_EQ(L[5], "       ENDING LOCATION OF SHOCK ............       1    MS    ");
  EXPECT_EQ(L[10], "       CORD SLOPE OF SHOCK, DELF2/DELC2 ....   0.000E+00");
  EXPECT_EQ(L[11], "       CORD SLOPE OF SHOCK, DELF3/DELC3 ....   0.000E+00");
}

}  // namespace
