// CPATH: the Koval factor, the stepping and storing rules, the ends of a
// path and its report blocks. Expected values come from an independent
// script of the same path rule (flash, fractional flows, forward-difference
// Jacobian, eigenvalue and eigenvector step) in double precision, with the
// short decimal constants taken as single-precision values.
#include "co2flood/cpath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/co2flood/path_case.h"
#include "tests/co2flood/report_capture.h"

namespace {

using co2flood::CNTRL;
using co2flood::CPATH;
using co2flood::PATHS;
using co2flood::PHASE;
using co2flood::RESDAT;

// One traced path and what it printed.
struct Traced {
  std::int32_t NP = -1;
  std::int32_t IERR = 0;
  double FACT = -9, HFAC = -9, EFAC = -9, YK = 0;
  PATHS paths;
  std::vector<std::string> lines;
};

// The path traced with the flows kept in kept (and kept there).
Traced trace(co2flood::PathFlows& kept, std::int32_t IDIR, double C2, double C3, RESDAT r,
             std::int32_t IOUT, double DGRAV = 0, PHASE phase = co2test::path_phase()) {
  co2test::ReportCapture report;
  Traced t;
  CNTRL cntrl;
  cntrl.IOUT = IOUT;
  t.YK = r.YK;
  CPATH(IDIR, r.IRES, r.NPRINT, t.NP, DGRAV, t.FACT, C2, C3, r.DELC, r, t.HFAC, t.EFAC, t.YK,
        t.IERR, t.paths, phase, kept, cntrl, report);
  t.lines = report.lines();
  return t;
}

// The path traced with no flows kept from before.
Traced trace(std::int32_t IDIR, double C2, double C3, RESDAT r, std::int32_t IOUT,
             double DGRAV = 0) {
  co2flood::PathFlows kept;
  return trace(kept, IDIR, C2, C3, r, IOUT, DGRAV);
}

bool has_line(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines) {
    if (l == text) return true;
  }
  return false;
}

int find_line(const std::vector<std::string>& lines, const std::string& text) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == text) return static_cast<int>(i);
  }
  return -1;
}

struct KovalCase {
  double VDP, HKOV, MU2, YKIN;
  std::int32_t IRES, IDIR;
  double DGRAV;
  double HFAC, EFAC, YK, FACT;  // -9: left as it was
  const char* note;
};

// MU(3) = 0.05 throughout. The path itself starts outside the square and
// ends at once; only the set-up is looked at.
const KovalCase kKovalCases[] = {
    {0.5, 1, 0.8, 0, 2, 1, 0, 3.7527460688284777, 2.2153345513413618, 8.3135880286861958, -9,
     "VDP 0.5, viscosity ratio 16"},
    {0, 1, 2.0, 0, 2, 1, 0, 1, 3.1599000809886388, 3.1599000809886388, -9, "homogeneous: HKOV"},
    {0, 2.5, 2.0, 0, 2, 1, 0, 2.5, 3.1599000809886388, 7.8997502024715969, -9, "HKOV 2.5"},
    {0, 1, 0.05, 0, 2, 1, 0, 1, 1, 1.5, -9, "equal viscosities: K raised to 1.5"},
    {0.5, 1, 0.8, 2.0, 2, 1, 100, -9, -9, 2.0, -9, "K from the deck, 2D: kept"},
    {0.5, 1, 0.8, 2.0, 3, 1, 100, -9, -9, 4.0, 2.0, "K from the deck, 3D: gravity factor 2"},
    {0, 1, 2.0, 0, 3, 1, 10, 1, 3.1599000809886388, 4.5344566237524857, 1.4350000023841858,
     "computed K times the gravity factor"},
    {0, 1, 2.0, 2.0, 3, 1, 0.5, -9, -9, 2.0, 1.0, "a gravity factor below 1 is raised to 1"},
    {0, 1, 2.0, 2.0, 3, 1, 0, -9, -9, 2.0, 1.0, "no gravity number: factor 1"},
    {0, 1, 2.0, 2.0, 3, -1, 100, -9, -9, 2.0, -9, "slow path with a K: nothing changes"},
    {0, 1, 2.0, 1.2, 3, -1, 100, -9, -9, 1.5, -9, "slow path: a small K is still raised"},
    {0, 1, 2.0, 0, 3, -1, 10, 1, 3.1599000809886388, 4.5344566237524857, 1.4350000023841858,
     "slow path without a K computes it, gravity included"},
};

TEST(CpathKoval, FactorsOfTheLayer) {
  for (const KovalCase& c : kKovalCases) {
    RESDAT r = co2test::path_resdat();
    r.VDP = c.VDP;
    r.HKOV = c.HKOV;
    r.MU(2) = c.MU2;
    r.YK = c.YKIN;
    r.IRES = c.IRES;
    const Traced t = trace(c.IDIR, 2.0, 0.0, r, 0, c.DGRAV);
    SCOPED_TRACE(c.note);
    EXPECT_NEAR(t.HFAC, c.HFAC, 1e-12);
    EXPECT_NEAR(t.EFAC, c.EFAC, 1e-12);
    EXPECT_NEAR(t.YK, c.YK, 1e-12);
    EXPECT_NEAR(t.FACT, c.FACT, 1e-12);
  }
}

// A stored point: C2, C3, S(2), velocity, time, oil and CO2 flows.
struct Point {
  int n;
  double C2, C3, S2, DV, DT, F2, F3;
};

const Point kFastPoints[] = {
    {1, 0.59999999999999998, 9.9999999747524271e-07, 0.60202218298152643, 4.2934142828388655,
     0.23291486311886633, 0.84023394285925124, 4.2934262489429668e-06},
    {2, 0.59538981600774354, 0.009001000427474537, 0.60621334540219585, 4.1576822908941402,
     0.24051861831533614, 0.82066565725271334, 0.038051202007739149},
    {3, 0.58957563930105594, 0.01900100090244905, 0.61017395809158215, 3.9893722587392326,
     0.25066600335663625, 0.79691155545025394, 0.078796957450898431},
    {66, 0.012538355522555226, 0.64900103082584337, 0.64726574904333156, 0.50207537052488838,
     1.9917328327708299, 0.0062130716481585864, 0.9898618722960103},
    {67, 0.0027412943979871138, 0.65900103130081789, 0.64719749491386958, 0.49186242691973714,
     2.0330888176648254, 0.0013444965001125654, 0.99483119907662054},
    // The path end: clamped onto C2 = 0, with the velocity and flows of the
    // last point that had them and S(2) of the last flash.
    {68, 0, 0.66200103144331024, 0.64718322941943462, 0.48985767221384635, 2.0414092842123579,
     0.00038243594639708476, 0.99581289815993401},
};

const Point kSlowPoints[] = {
    {1, 9.9999999747524271e-07, 0.34999999999999998, 0.31258761170553689, 0.69602407019531221,
     1.4367319218132624, 6.9602029043461716e-07, 0.7045705372700839},
    {2, 0.0059233868907218193, 0.34549999978626145, 0.31478447194407255, 0.70681691270528146,
     1.4147935370881057, 0.0041547042957978363, 0.70140310497857472},
    {36, 0.37477716727344917, 0.17846665912966903, 0.54715751867731865, 0.93573406120309455,
     1.0686797044817171, 0.37347100455887866, 0.54086909414287976},
    {37, 0.69664378074256739, 0.17796312098247355, 0.88088596095543692, 0.94468724912199553,
     1.0585513892872089, 0.37206166201966134, 0.54086404641013541},
};

TEST(CpathTrace, FastPathOfTheSyntheticLayer) {
  const RESDAT r = co2test::path_resdat();
  const Traced t = trace(+1, r.C2INIT, r.C3INIT, r, 10);
  const PATHS& p = t.paths;
  ASSERT_EQ(t.NP, 68);
  EXPECT_EQ(t.IERR, 0);
  for (const Point& e : kFastPoints) {
    SCOPED_TRACE(e.n);
    EXPECT_NEAR(p.C2F(e.n), e.C2, 1e-11);
    EXPECT_NEAR(p.C3F(e.n), e.C3, 1e-11);
    EXPECT_NEAR(p.S2F(e.n), e.S2, 1e-11);
    EXPECT_NEAR(p.DVF(e.n), e.DV, 1e-9);
    EXPECT_NEAR(p.DTC(e.n), e.DT, 1e-9);
    EXPECT_NEAR(p.F2F(e.n), e.F2, 1e-10);
    EXPECT_NEAR(p.F3F(e.n), e.F3, 1e-10);
  }
  // Steps 10 and 20 are stored points 2 and 3; while the eigenvector ratio
  // stays below 1 each step moves C3 by exactly DELC.
  EXPECT_NEAR(p.C3F(3) - p.C3F(2), 10 * r.DELC, 1e-15);
  // The slow arrays are not touched.
  EXPECT_EQ(p.C2S(1), 0);
  EXPECT_EQ(p.DTS(1), 0);

  const std::vector<std::string>& L = t.lines;
  ASSERT_GE(L.size(), 6u);
  EXPECT_EQ(L[0], "1");
  EXPECT_EQ(L[3], "                    RESULTS SUMMARY - FAST PATH");
  EXPECT_EQ(L[4], "                    ---------------------------");
  EXPECT_EQ(L[5],
            "           C2-OIL     C3-CO2     C(2,2)     C(3,2)    S(OLEIC)    DIM VEL    DIM "
            "TIME     FOIL       FCO2            ");
  const int end = find_line(L, "0***** NORMAL PATH END *****                    ");
  ASSERT_GT(end, 0);
  EXPECT_EQ(L[end - 1],
            "     67     0.0027     0.6590     0.0042     0.9864     0.6472     0.4919       2.03"
            "     0.0013     0.9948");
  EXPECT_EQ(L[end + 1], "       CURRENT OIL CONCENTRATION ...........   -0.0002  FRACTN");
  EXPECT_EQ(L[end + 2], "       CURRENT CO2 CONCENTRATION ...........    0.6620  FRACTN");
  EXPECT_EQ(L[end + 3],
            "     68     0.0000     0.6620     0.0012     0.9894     0.6472     0.4899       2.04"
            "     0.0004     0.9958");
  EXPECT_EQ(static_cast<int>(L.size()), end + 4);
}

TEST(CpathTrace, SlowPathStepsHalfAsFarBackwards) {
  const RESDAT r = co2test::path_resdat();
  const Traced t = trace(-1, r.C2INJ, r.C3INJ, r, 10);
  const PATHS& p = t.paths;
  ASSERT_EQ(t.NP, 37);
  for (const Point& e : kSlowPoints) {
    SCOPED_TRACE(e.n);
    EXPECT_NEAR(p.C2S(e.n), e.C2, 1e-11);
    EXPECT_NEAR(p.C3S(e.n), e.C3, 1e-11);
    EXPECT_NEAR(p.S2S(e.n), e.S2, 1e-11);
    EXPECT_NEAR(p.DVS(e.n), e.DV, 1e-9);
    EXPECT_NEAR(p.DTS(e.n), e.DT, 1e-9);
    EXPECT_NEAR(p.F2S(e.n), e.F2, 1e-10);
    EXPECT_NEAR(p.F3S(e.n), e.F3, 1e-10);
  }
  // Ten steps of -DELC / 2 in C3 between steps 10 and 20.
  EXPECT_NEAR(p.C3S(3) - p.C3S(2), 10 * (-1 * r.DELC / 2), 1e-15);
  EXPECT_EQ(p.C2F(1), 0);
  EXPECT_EQ(t.lines[3], "                    RESULTS SUMMARY - SLOW PATH");
}

// The relative permeability data reach FFCOMP each in its own place: the
// same start as above with curves whose phases differ.
TEST(CpathTrace, FastPathWithDistinctCurvesOfTheTwoPhases) {
  RESDAT r = co2test::path_resdat();
  r.EXPW = 3.0, r.EXPO = 1.5, r.KRWMAX = 0.3, r.KROMAX = 0.8, r.SWC = 0.25, r.SORW = 0.15;
  const Traced t = trace(+1, r.C2INIT, r.C3INIT, r, 0);
  const PATHS& p = t.paths;
  ASSERT_EQ(t.NP, 63);
  const Point expected[] = {
      {1, 0.6, 9.999999974752427e-07, 0.6020221829815264, 4.923899771503509,
       0.20309105514035491, 0.9649232587117539, 4.923934859166772e-06},
      {2, 0.5915822994749333, 0.009001000427474537, 0.6023244459455253, 4.650832354643678,
       0.21501527549182423, 0.9246327361944358, 0.04307501409431088},
      {63, 0.0, 0.61500102921093, 0.5961024511250377, 0.531341232171683, 1.8820297380514361,
       0.00010356730756138018, 0.9976337663413894},
  };
  for (const Point& e : expected) {
    SCOPED_TRACE(e.n);
    EXPECT_NEAR(p.C2F(e.n), e.C2, 1e-11);
    EXPECT_NEAR(p.C3F(e.n), e.C3, 1e-11);
    EXPECT_NEAR(p.S2F(e.n), e.S2, 1e-11);
    EXPECT_NEAR(p.DVF(e.n), e.DV, 1e-9);
    EXPECT_NEAR(p.DTC(e.n), e.DT, 1e-9);
    EXPECT_NEAR(p.F2F(e.n), e.F2, 1e-10);
    EXPECT_NEAR(p.F3F(e.n), e.F3, 1e-10);
  }
}

TEST(CpathTrace, StoredPointsAreInRangeAndTimeIsTheReciprocalVelocity) {
  const RESDAT r = co2test::path_resdat();
  for (std::int32_t IDIR : {+1, -1}) {
    const Traced t = trace(IDIR, IDIR > 0 ? r.C2INIT : r.C2INJ, IDIR > 0 ? r.C3INIT : r.C3INJ, r, 0);
    const PATHS& p = t.paths;
    ASSERT_GT(t.NP, 1);
    for (int n = 1; n <= t.NP; ++n) {
      const double C2 = IDIR > 0 ? p.C2F(n) : p.C2S(n);
      const double C3 = IDIR > 0 ? p.C3F(n) : p.C3S(n);
      const double S2 = IDIR > 0 ? p.S2F(n) : p.S2S(n);
      const double DV = IDIR > 0 ? p.DVF(n) : p.DVS(n);
      const double DT = IDIR > 0 ? p.DTC(n) : p.DTS(n);
      EXPECT_GE(C2, 0);
      EXPECT_LE(C2, 1);
      EXPECT_GE(C3, 0);
      EXPECT_LE(C3, 1);
      EXPECT_GE(S2, 0);
      EXPECT_LE(S2, 1);
      EXPECT_DOUBLE_EQ(DT, 1 / DV);
    }
    EXPECT_TRUE(t.lines.empty());  // nothing below IOUT 10
  }
}

TEST(CpathEnds, TwoHundredAndFirstPointIsPrintedNotStored) {
  RESDAT r = co2test::path_resdat();
  r.NPRINT = 1;  // every step stored: the path passes 200 points at step 201
  const Traced t = trace(+1, r.C2INIT, r.C3INIT, r, 10);
  EXPECT_EQ(t.NP, 200);
  EXPECT_NEAR(t.paths.C2F(200), 0.44300216428311912, 1e-11);
  EXPECT_NEAR(t.paths.C3F(200), 0.19900100945199029, 1e-11);
  const std::vector<std::string>& L = t.lines;
  const int row = find_line(L,
                            "    201     0.4421     0.2000     0.6876     0.3027     0.6394     "
                            "1.7696       0.57     0.4076     0.5672");
  ASSERT_GT(row, 0);
  EXPECT_EQ(L[row + 1], "0");
  EXPECT_EQ(L[row + 2], "");
  EXPECT_EQ(L[row + 3], " ***** NORMAL TERMINATION - C2 OR C3=0");
  EXPECT_EQ(L[row + 4], "       ITERATIONS TO THIS POINT ............     201    IT    ");
  EXPECT_EQ(L[row + 5], "       CURRENT OIL CONCENTRATION ...........    0.4421  FRACTN");
  EXPECT_EQ(L[row + 6], "       CURRENT CO2 CONCENTRATION ...........    0.2000  FRACTN");
  EXPECT_EQ(L[row + 7], "       INCREMENT RATIO .....................  -9.065E-01");
  EXPECT_EQ(static_cast<int>(L.size()), row + 8);
}

// Without CO2 the CO2 flow does not change with the oil concentration
// (A21 = 0): the step has no direction. The point is stored and the path
// terminates, printing the ratio as asterisks.
TEST(CpathEnds, UndefinedStepDirectionTerminatesAfterStoringThePoint) {
  const RESDAT r = co2test::path_resdat();
  const Traced t = trace(+1, 0.6, 0.0, r, 10);
  EXPECT_EQ(t.NP, 1);
  EXPECT_EQ(t.IERR, 0);
  EXPECT_EQ(t.paths.C2F(1), 0.6);
  EXPECT_EQ(t.paths.C3F(1), 0.0);
  EXPECT_GT(t.paths.DVF(1), 0);
  const std::vector<std::string>& L = t.lines;
  EXPECT_TRUE(has_line(L, "       ITERATIONS TO THIS POINT ............       1    IT    "));
  EXPECT_TRUE(has_line(L, "       CURRENT OIL CONCENTRATION ...........    0.6000  FRACTN"));
  EXPECT_TRUE(has_line(L, "       CURRENT CO2 CONCENTRATION ...........    0.0000  FRACTN"));
  EXPECT_EQ(L.back(), "       INCREMENT RATIO .....................************");
}

// Equal-looking data chosen so that the Jacobian's eigenvalues turn complex
// at step 102: the path terminates there without storing the point.
TEST(CpathEnds, ComplexEigenvaluesTerminateWithoutStoring) {
  RESDAT r = co2test::path_resdat();
  r.MU(1) = 5.0, r.MU(2) = 10.0, r.MU(3) = 1.0;
  r.EXPW = 4.0;
  r.YK = 5.0;
  co2test::ReportCapture report;
  PHASE phase = co2test::path_phase();
  phase.KVAL(3) = 0.3;
  CNTRL cntrl;
  cntrl.IOUT = 10;
  Traced t;
  co2flood::PathFlows kept;
  CPATH(+1, r.IRES, r.NPRINT, t.NP, 0.0, t.FACT, 0.3, 0.36, r.DELC, r, t.HFAC, t.EFAC, r.YK, t.IERR,
        t.paths, phase, kept, cntrl, report);
  t.lines = report.lines();
  EXPECT_EQ(t.NP, 11);  // steps 1, 10, ..., 100
  EXPECT_NEAR(t.paths.C2F(11), 0.39900000470224767, 1e-11);
  EXPECT_NEAR(t.paths.C3F(11), 0.37915278224896515, 1e-11);
  EXPECT_TRUE(has_line(t.lines, " ***** NORMAL TERMINATION - C2 OR C3=0"));
  EXPECT_TRUE(has_line(t.lines, "       ITERATIONS TO THIS POINT ............     102    IT    "));
  EXPECT_TRUE(has_line(t.lines, "       CURRENT OIL CONCENTRATION ...........    0.4010  FRACTN"));
  EXPECT_TRUE(has_line(t.lines, "       CURRENT CO2 CONCENTRATION ...........    0.3802  FRACTN"));
  EXPECT_TRUE(has_line(t.lines, "       INCREMENT RATIO .....................   1.777E+00"));
}

// A point whose aqueous saturation lies 5E-8 above its residual: the point
// and its neighbour in C2 are mobile, the neighbour in C3 (which moves more
// water into the oleic phase when CO2 dissolves so well) is not. The point
// is stored and the path returns at once, with no end block and no
// further point.
TEST(CpathEnds, ImmobileLastNeighbourReturnsAfterStoringThePoint) {
  const RESDAT r = co2test::path_resdat();
  co2test::ReportCapture report;
  PHASE phase = co2test::path_phase();
  phase.KVAL(2) = 3.0;
  phase.KVAL(3) = 1000.0;
  CNTRL cntrl;
  cntrl.IOUT = 10;
  Traced t;
  double YK = r.YK;
  co2flood::PathFlows kept;
  CPATH(+1, r.IRES, r.NPRINT, t.NP, 0.0, t.FACT, 0.534866185, 0.3, r.DELC, r, t.HFAC, t.EFAC, YK,
        t.IERR, t.paths, phase, kept, cntrl, report);
  const std::vector<std::string> L = report.lines();
  EXPECT_EQ(t.NP, 1);
  EXPECT_EQ(t.IERR, 0);
  EXPECT_EQ(t.paths.C2F(1), 0.534866185);
  EXPECT_NEAR(t.paths.DVF(1), 0.8400184048967465, 1e-9);
  EXPECT_NEAR(t.paths.F3F(1), 0.6567694067301781, 1e-10);
  ASSERT_EQ(L.size(), 8u);  // page, title block, heading and the one row
  EXPECT_EQ(L[7],
            "      1     0.5349     0.3000     0.6172     0.3749     0.8000     0.8400       1.19"
            "     0.3421     0.6568");
}

struct FirstPointCase {
  double C2, C3;
  std::int32_t IDIR, IOUT;
  double C2stored, C3stored;
  const char* note;
};

const FirstPointCase kFirstPointCases[] = {
    {1.5, 0.1, +1, 0, 1.0, 0.1, "oil concentration above 1"},
    {0.3, -0.2, -1, 0, 0.3, 0.0, "negative CO2 concentration, slow path"},
    {1.0, 0.0, +1, 0, 1.0, 0.0, "pure oil: no two-phase split, flow flag"},
    {0.1, 1.2, +1, 0, 0.1, 1.0, "CO2 concentration above 1"},
    {1.5, 0.1, +1, 10, 1.0, 0.1, "the same at IOUT 10"},
};

const char* const kFirstPointMessage =
    "0***** COMPOSITION PATH ENDS AT ITS FIRST POINT - CASE ABANDONED";

TEST(CpathEnds, PathEndingAtItsFirstPointAbandonsTheCase) {
  const RESDAT r = co2test::path_resdat();
  for (const FirstPointCase& c : kFirstPointCases) {
    const Traced t = trace(c.IDIR, c.C2, c.C3, r, c.IOUT);
    SCOPED_TRACE(c.note);
    EXPECT_EQ(t.IERR, 1);
    EXPECT_EQ(t.NP, 1);
    const PATHS& p = t.paths;
    EXPECT_EQ(c.IDIR > 0 ? p.C2F(1) : p.C2S(1), c.C2stored);
    EXPECT_EQ(c.IDIR > 0 ? p.C3F(1) : p.C3S(1), c.C3stored);
    // No velocity, time or flows of its own.
    EXPECT_EQ(c.IDIR > 0 ? p.DVF(1) : p.DVS(1), 0);
    EXPECT_EQ(c.IDIR > 0 ? p.DTC(1) : p.DTS(1), 0);
    EXPECT_EQ(c.IDIR > 0 ? p.F2F(1) : p.F2S(1), 0);
    EXPECT_EQ(t.lines.back(), kFirstPointMessage);
    if (c.IOUT < 10) {
      EXPECT_EQ(t.lines.size(), 1u);
    }
  }
}

// The flows kept of the paths traced (PathFlows). A path traced again under
// the same properties takes them and must give, bit for bit, what working
// them out gives: the points, the counts, the Koval factors and every
// report line.

// The arrays of paths that CPATH writes, bit for bit.
void expect_same_trace(const Traced& a, const Traced& b) {
  EXPECT_EQ(a.NP, b.NP);
  EXPECT_EQ(a.IERR, b.IERR);
  EXPECT_EQ(std::memcmp(&a.YK, &b.YK, sizeof a.YK), 0);
  EXPECT_EQ(std::memcmp(&a.FACT, &b.FACT, sizeof a.FACT), 0);
  EXPECT_EQ(a.lines, b.lines);
  for (auto array : {&PATHS::C2F, &PATHS::C3F, &PATHS::S2F, &PATHS::DVF, &PATHS::F2F, &PATHS::F3F,
                     &PATHS::DTC, &PATHS::C2S, &PATHS::C3S, &PATHS::S2S, &PATHS::DVS, &PATHS::F2S,
                     &PATHS::F3S, &PATHS::DTS}) {
    EXPECT_EQ(std::memcmp((a.paths.*array).data(), (b.paths.*array).data(), sizeof(a.paths.*array)), 0)
        << (a.paths.*array).name();
  }
}

TEST(CpathKeptFlows, APathTracedAgainGivesWhatWorkingItsFlowsOutGives) {
  const RESDAT r = co2test::path_resdat();
  for (std::int32_t IDIR : {+1, -1}) {
    SCOPED_TRACE(IDIR);
    const double C2 = IDIR > 0 ? r.C2INIT : r.C2INJ;
    const double C3 = IDIR > 0 ? r.C3INIT : r.C3INJ;
    co2flood::PathFlows kept;
    const Traced first = trace(kept, IDIR, C2, C3, r, 10);
    const std::size_t steps = (IDIR > 0 ? kept.fast : kept.slow).size();
    EXPECT_GT(steps, 100u);  // every step of the path
    EXPECT_EQ((IDIR > 0 ? kept.slow : kept.fast).size(), 0u);
    const Traced again = trace(kept, IDIR, C2, C3, r, 10);
    expect_same_trace(again, first);
    EXPECT_EQ((IDIR > 0 ? kept.fast : kept.slow).size(), steps);
  }
}

// Each change of what the flows depend on, and another start, after a path
// kept: the path is what it is with no flows kept.
TEST(CpathKeptFlows, OtherPropertiesOrAnotherStartWorkTheFlowsOutAgain) {
  const RESDAT r = co2test::path_resdat();
  struct Change {
    const char* note;
    void (*apply)(RESDAT&, PHASE&, double& C3);
  };
  const Change changes[] = {
      {"equilibrium ratio of CO2", [](RESDAT&, PHASE& p, double&) { p.KVAL(3) = 4.0; }},
      {"oil viscosity", [](RESDAT& r, PHASE&, double&) { r.MU(2) = 3.0; }},
      {"water exponent", [](RESDAT& r, PHASE&, double&) { r.EXPW = 2.5; }},
      {"residual oil", [](RESDAT& r, PHASE&, double&) { r.SORW = 0.25; }},
      {"K-factor from the deck", [](RESDAT& r, PHASE&, double&) { r.YK = 3.0; }},
      {"CO2 at the start", [](RESDAT&, PHASE&, double& C3) { C3 = 0.01; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.note);
    co2flood::PathFlows kept;
    trace(kept, +1, r.C2INIT, r.C3INIT, r, 10);
    RESDAT changed = r;
    PHASE phase = co2test::path_phase();
    double C3 = r.C3INIT;
    c.apply(changed, phase, C3);
    co2flood::PathFlows none;
    expect_same_trace(trace(kept, +1, r.C2INIT, C3, changed, 10, 0, phase),
                      trace(none, +1, r.C2INIT, C3, changed, 10, 0, phase));
  }
}

// A path that does not keep after one kept takes its steps and is what it is
// with no flows kept; the steps kept stay for the next path.
TEST(CpathKeptFlows, APathThatDoesNotKeepTakesTheStepsKept) {
  const RESDAT r = co2test::path_resdat();
  co2flood::PathFlows kept;
  const Traced first = trace(kept, +1, r.C2INIT, r.C3INIT, r, 10);
  const std::size_t steps = kept.fast.size();
  kept.keeping = false;
  expect_same_trace(trace(kept, +1, r.C2INIT, r.C3INIT, r, 10), first);
  double C3 = 0.01;  // another start: no step kept is taken, none is changed
  co2flood::PathFlows none;
  expect_same_trace(trace(kept, +1, r.C2INIT, C3, r, 10), trace(none, +1, r.C2INIT, C3, r, 10));
  EXPECT_EQ(kept.fast.size(), steps);
  kept.keeping = true;
  expect_same_trace(trace(kept, +1, r.C2INIT, r.C3INIT, r, 10), first);
}

// A path whose first flash steps onto a pole (the mixture and ratios of
// flash_test.cpp): FLASH's line is written on every trace of the path.
TEST(CpathKeptFlows, AFailedFlashIsWrittenAgainOnEveryTrace) {
  const RESDAT r = co2test::path_resdat();
  PHASE phase;
  phase.KVAL(1) = 0;
  phase.KVAL(2) = 3;
  phase.KVAL(3) = 1;
  co2flood::PathFlows kept;
  const Traced first = trace(kept, +1, 0.5, 0.4375, r, 10, 0, phase);
  EXPECT_TRUE(has_line(first.lines, "0***** CONVERGENCE FAILURE IN FLASH   1.000E+00   3.750E-01  -7.500E-01"));
  expect_same_trace(trace(kept, +1, 0.5, 0.4375, r, 10, 0, phase), first);
}

// The kept steps of one direction follow the path step by step.
TEST(PathFlowsPath, KeepsStepsInOrderAndDropsThemFromWhereThePathParts) {
  co2flood::PathFlows::Properties properties{};
  properties.fill(1.0);
  co2flood::PathFlows::Path path;
  path.start(properties, true);
  bool found = true;
  // Steps worked out in place are kept in the order taken.
  path.find(0, 0.5, 0.25, found).flows[0].V = 0.4;
  EXPECT_FALSE(found);
  path.find(1, 0.0, 0.25, found).flows[0].V = 0.3;
  EXPECT_EQ(path.size(), 2u);
  EXPECT_EQ(path.find(0, 0.5, 0.25, found).flows[0].V, 0.4);
  EXPECT_TRUE(found);
  // A step beyond the next one is not kept.
  path.find(3, 0.7, 0.25, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(path.size(), 2u);
  path.start(properties, true);  // the same properties: the steps stay
  EXPECT_EQ(path.size(), 2u);
  // -0.0 equals 0.0 but is another mixture to FLASH, bit for bit: the path
  // parts there, and the new step takes the place of the old one.
  co2flood::PathFlows::Step& step = path.find(1, -0.0, 0.25, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(step.flows[0].V, 0);
  step.flows[0].V = 0.2;
  EXPECT_EQ(path.size(), 2u);
  // A step dropped goes, comes back as it was worked out, and nothing after
  // it is kept.
  EXPECT_EQ(path.drop(1).flows[0].V, 0.2);
  EXPECT_EQ(path.size(), 1u);
  path.find(2, 0.6, 0.25, found);
  EXPECT_EQ(path.size(), 1u);
  properties[12] = 1.5;
  path.start(properties, true);
  EXPECT_EQ(path.size(), 0u);
}

// A path that does not keep takes the steps kept and changes none of them.
TEST(PathFlowsPath, APathThatDoesNotKeepChangesNoStepKept) {
  co2flood::PathFlows::Properties properties{};
  co2flood::PathFlows::Path path;
  path.start(properties, true);
  bool found = true;
  path.find(0, 0.5, 0.25, found).flows[0].V = 0.4;
  path.find(1, 0.4, 0.25, found).flows[0].V = 0.3;
  path.start(properties, false);
  EXPECT_EQ(path.find(0, 0.5, 0.25, found).flows[0].V, 0.4);
  EXPECT_TRUE(found);
  // Another point: a spare step, and the steps kept stay.
  path.find(1, 0.45, 0.25, found).flows[0].V = 0.2;
  EXPECT_FALSE(found);
  EXPECT_EQ(path.size(), 2u);
  // Dropping it gives back the step worked out, not the one kept there.
  EXPECT_EQ(path.drop(1).flows[0].V, 0.2);
  EXPECT_EQ(path.size(), 2u);
  EXPECT_EQ(path.find(1, 0.4, 0.25, found).flows[0].V, 0.3);
  EXPECT_TRUE(found);
  path.find(2, 0.3, 0.25, found);
  EXPECT_EQ(path.size(), 2u);
}

}  // namespace
