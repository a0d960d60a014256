// Tests of the pattern prediction of a layer: the TD1 iteration, the growth
// of the sweep, and a whole layer run on a made-up combined path, checked
// against the volume balances the profile must keep.
#include "co2flood/pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "co2flood/arswp.h"
#include "tests/co2flood/pattern_fixture.h"

namespace {

using co2flood::Flood;
using co2flood::PATHS;
using co2flood::SweepPass;
using co2test::LayerRun;
using co2test::set_path;

// ---------------------------------------------------------------- TD1 iteration

TEST(IterateTd1Test, ConstantCo2BehindTheFrontConvergesOnTheSecondPass) {
  auto paths = std::make_unique<PATHS>();
  set_path(*paths, {0.5, 1.0, 2.0, 3.0}, {0.3, 0.3, 0.3, 0.3});
  // TIMS 0.9, WAG 1: TD2 = 0.9 / (2 x 0.3) = 1.5 on every pass; EA(1.5, M = 2)
  // from the python evaluation of the sweep correlation (arswp_test.cpp).
  const SweepPass pass = co2flood::iterate_td1(*paths, 4, 1.0, 0.9, 0.1, 2.0, 1);
  EXPECT_EQ(pass.ITER, 2);
  EXPECT_DOUBLE_EQ(pass.TD2, 1.5);
  EXPECT_NEAR(pass.EA, 0.8922896873089136, 1e-13);
  EXPECT_NEAR(pass.TD1NEW, 1.0086410420301284, 1e-13);
  EXPECT_DOUBLE_EQ(pass.TD1, pass.TD1NEW);  // the second pass started from the first's estimate
}

TEST(IterateTd1Test, ACycleGivesUpAfter101PassesAndTakesTheBestTd1) {
  // C3BAR 0.6 up to DTC 1.0, 0.01 from 1.1 on. With WAG 1, TIMS 0.5, M 1:
  // from TD1 = 0.5, TD2 = 0.5 / 1.2 is below breakthrough, EA = TD2 and
  // TD1NEW = 1.2; from TD1 = 1.2, TD2 = 25, EA is 1 to 12 digits and TD1NEW
  // is 0.5 again (to 12 digits). Pass 1 starts at 2 x 0.6 + 0.1 = 1.3 (error 0.8), every
  // later pass has error 0.7; the first of them (TD1 = 0.5) is the best.
  auto paths = std::make_unique<PATHS>();
  set_path(*paths, {0.2, 1.0, 1.1, 3.0}, {0.6, 0.6, 0.01, 0.01});
  const SweepPass pass = co2flood::iterate_td1(*paths, 4, 1.0, 0.5, 0.1, 1.0, 1);
  EXPECT_EQ(pass.ITER, 102);
  // EA at 25 PV falls short of 1 by about 1E-12, hence the tolerances.
  EXPECT_NEAR(pass.TD1, 0.5, 1e-11);
  EXPECT_NEAR(pass.TD2, 0.5 / 1.2, 1e-11);
  EXPECT_EQ(pass.EA, pass.TD2);
  EXPECT_NEAR(pass.TD1NEW, 1.2, 1e-11);
}

TEST(IterateTd1Test, NoCo2BehindTheFrontGivesAFullSweep) {
  auto paths = std::make_unique<PATHS>();
  set_path(*paths, {0.5, 1.0}, {0.0, 0.0});
  const SweepPass pass = co2flood::iterate_td1(*paths, 2, 1.0, 0.9, 0.1, 2.0, 1);
  EXPECT_EQ(pass.TD2, double(1E30f));
  EXPECT_EQ(pass.EA, 1.0);
  EXPECT_EQ(pass.TD1NEW, 0.9);
  EXPECT_EQ(pass.ITER, 2);  // pass 1 from 0.1 moves to 0.9, pass 2 stays
}

// ---------------------------------------------------------------- sweep growth

struct GrowthCase {
  double TD2;
  double M;
  double FSTL;
  const char* note;
};

// (EA(TD2 + 0.001) - EA(TD2)) / 0.001 from the same python evaluation of the
// correlation, then the floor at 0.00001 and the cap at 1 by hand.
const GrowthCase GROWTH_CASES[] = {
    {39.9995, 100.0, 1.0, "crosses 40 PV at M 100: 595.5 capped at 1"},
    {1.5, 2.0, 0.10743662189111836, "after breakthrough"},
    {0.5, 2.0, 1.0, "before breakthrough EA = TD2: slope 1"},
    {45.0, 2.0, 0.0, "full sweep"},
    {20.0, 100.0, 0.0, "falling sweep (-0.0036) becomes 0"},
    {3.0, 10.0, 0.051925028539621755, "adverse ratio"},
};

TEST(SweepGrowthTest, IsTheSlopeFlooredAndCapped) {
  for (const GrowthCase& c : GROWTH_CASES) {
    SweepPass pass;
    pass.TD2 = c.TD2;
    co2flood::ARSWP(1, c.TD2, c.M, pass.EA);
    EXPECT_NEAR(co2flood::find_sweep_growth(pass, c.M, 1), c.FSTL, 1e-9) << c.note;
  }
}

// ---------------------------------------------------------------- a whole layer

// Relative closeness for the balances (the values are sums of a few terms).
void expect_close(double a, double b, const std::string& what) {
  EXPECT_NEAR(a, b, 1e-9 * (std::abs(a) + std::abs(b)) + 1e-12) << what;
}

TEST_F(LayerRun, FirstTwoPointsHoldTheInitialFlowsUntilBreakthrough) {
  run(0);
  const auto& q = f->profil;
  const auto& p = f->ratprf;
  // Point 1: oil 0.3 x 500 / 1.2, water 0.7 x 500 / 1.0, gas at RS 0.5 MCF/STB.
  EXPECT_DOUBLE_EQ(p.QOIL(1), 125.0);
  EXPECT_DOUBLE_EQ(p.QWAT(1), 350.0);
  EXPECT_DOUBLE_EQ(p.QGAS(1), 62.5);
  EXPECT_DOUBLE_EQ(p.GOR(1), 0.5);
  EXPECT_DOUBLE_EQ(p.WOR(1), 2.8);
  EXPECT_DOUBLE_EQ(q.QWATIN(1), 250.0);  // 500 x 1 / (2 x 1.0)
  EXPECT_DOUBLE_EQ(q.QCO2IN(1), 500.0);  // 500 / (2 x 0.5)
  EXPECT_EQ(q.TIMEYR(1), 0.0);
  EXPECT_EQ(q.CUMOIL(1), 0.0);
  EXPECT_EQ(q.CUMCIN(1), 0.0);
  EXPECT_EQ(f->resdat.RS, 0.5);

  // Point 2 at TIMS = 2 x 0.15 x EBT; the breakthrough sweep follows the
  // mobility ratio.
  EXPECT_DOUBLE_EQ(pv.AMRAT, pv.AMOBI / pv.AMOBR);
  EXPECT_DOUBLE_EQ(pv.EBT, co2flood::find_breakthrough_sweep(pv.AMRAT));
  EXPECT_DOUBLE_EQ(pv.PV, 1241280.0);
  EXPECT_DOUBLE_EQ(pv.OOIP, 0.8 * 1241280.0 / 1.2);
  EXPECT_DOUBLE_EQ(pv.IOIP, 1241280.0 * 0.55 / 1.2);
  const double TIMS = 2 * 0.15 * pv.EBT;
  const double T2 = TIMS * 1241280.0 / 500;  // days
  EXPECT_DOUBLE_EQ(q.TDIM(2), TIMS);
  EXPECT_DOUBLE_EQ(q.TIMEYR(2), T2 / 365);
  EXPECT_DOUBLE_EQ(p.QOIL(2), 125.0);
  EXPECT_EQ(p.QCO2(2), 0.0);
  EXPECT_NEAR(q.CUMOIL(2), 125.0 * T2 / 1000, 1e-9);
  EXPECT_NEAR(q.CUMGAS(2), 125.0 * T2 * 0.5 / 1000, 1e-9);
  EXPECT_NEAR(q.QCO2IN(2), 500.0, 1e-9);
  EXPECT_NEAR(q.QWATIN(2), 250.0, 1e-9);
  EXPECT_NEAR(p.HCPVT(2), TIMS / 0.8, 1e-12);
}

// The layer of the fixture worked out independently: a python3 script that
// flashes the two mixtures (Newton steps on the Rachford-Rice equation from
// V = 0.5), forms the Corey permeabilities and the mobilities, and then
// steps the time loop with its TD1 iteration, each short decimal constant
// rounded to single precision first. Cumulatives in thousands, as the
// wrap-up leaves them.
struct PointValues {
  int I;
  double TIMEYR, TDIM, QOIL, QWAT, QCO2, QCO2IN, CUMOIL, CUMCO2, CUMWIN, HCPVT, RECI;
};
const PointValues LAYER_POINTS[] = {
    {2, 1.267701727036945, 0.18638467161659128, 125.0, 350.0, 0.0, 500.0, 57.83889129606062, 0.0,
     115.67778259212124, 0.23298083952073909, 0.10166436633632249},
    // TD1 is still short of the path's first time: the initial flows hold.
    {3, 1.7677017270369448, 0.2598974970870733, 125.0, 350.0, 0.0, 500.0, 80.65139129606061, 0.0,
     161.30278259212122, 0.32487187135884166, 0.1417622711384036},
    {4, 2.267701727036945, 0.3334103225575554, 99.00851494644043, 350.0, 62.37956412854298, 500.0,
     101.0921682849233, 5.69213522672955, 206.92778259212125, 0.4167629031969443,
     0.17769135956711535},
    // The slug (0.4 HCPV) was in at point 4: chase water from here.
    {5, 2.767701727036945, 0.40692314802803753, 81.44066655020433, 350.00000000000006,
     104.54240027950965, 0.0, 117.55815609649214, 20.923764478964353, 298.1777825921213,
     0.508653935035047, 0.20663389597217902},
    {9, 4.767701727036946, 0.7009744499099659, 45.30536347992365, 337.4073160445319,
     216.4524955591194, 0.0, 162.71790053297038, 140.22342809012625, 663.1777825921215,
     0.8762180623874574, 0.2860119182538324},
    // The first point at 1.2 HCPV or more is the last.
    {13, 6.767701727036947, 0.9950257517918943, 29.61449924147178, 332.93613854392015,
     263.0529247326274, 0.0, 189.7123952805561, 316.3931243921679, 1028.1777825921216,
     1.2437821897398678, 0.3334605837034311},
};

TEST_F(LayerRun, MatchesAnIndependentEvaluation) {
  run(0);
  EXPECT_NEAR(pv.AMOBR, 0.26802432537325993, 1e-14);
  EXPECT_NEAR(pv.AMOBI, 0.4561904511482285, 1e-14);
  EXPECT_NEAR(pv.VISOLE, 0.49170950490338955, 1e-14);
  EXPECT_NEAR(pv.AMRAT, 1.7020486872336005, 1e-14);
  EXPECT_NEAR(pv.EBT, 0.621282238721971, 1e-14);
  ASSERT_EQ(f->driver.NPROF, 13);
  const auto& q = f->profil;
  const auto& p = f->ratprf;
  for (const PointValues& v : LAYER_POINTS) {
    const int I = v.I;
    const std::string at = "point " + std::to_string(I);
    expect_close(q.TIMEYR(I), v.TIMEYR, "TIMEYR " + at);
    expect_close(q.TDIM(I), v.TDIM, "TDIM " + at);
    expect_close(p.QOIL(I), v.QOIL, "QOIL " + at);
    expect_close(p.QWAT(I), v.QWAT, "QWAT " + at);
    expect_close(p.QCO2(I), v.QCO2, "QCO2 " + at);
    expect_close(q.QCO2IN(I), v.QCO2IN, "QCO2IN " + at);
    expect_close(q.CUMOIL(I), v.CUMOIL, "CUMOIL " + at);
    expect_close(q.CUMCO2(I), v.CUMCO2, "CUMCO2 " + at);
    expect_close(q.CUMWIN(I), v.CUMWIN, "CUMWIN " + at);
    expect_close(p.HCPVT(I), v.HCPVT, "HCPVT " + at);
    expect_close(p.RECI(I), v.RECI, "RECI " + at);
  }
}

TEST_F(LayerRun, EveryPointKeepsTheVolumeBalances) {
  run(0);
  const auto& r = f->resdat;
  const auto& q = f->profil;
  const auto& p = f->ratprf;
  const int N = f->driver.NPROF;
  ASSERT_GE(N, 3);
  for (int I = 2; I <= N; ++I) {
    const std::string at = "point " + std::to_string(I);
    if (I >= 3) {
      expect_close(p.QOIL(I) * r.BO + p.QWAT(I) * r.BW + p.QCO2(I) * r.BCO2, r.QINJ,
                   "voidage " + at);
      expect_close(q.TIMEYR(I) - q.TIMEYR(I - 1), r.DT, "time step " + at);
      const double DTY = q.TIMEYR(I) - q.TIMEYR(I - 1);
      expect_close(q.CUMOIL(I) - q.CUMOIL(I - 1),
                   DTY * (p.QOIL(I - 1) + p.QOIL(I)) * 365 / 2 / 1000, "oil trapezoid " + at);
      expect_close(q.CUMWAT(I) - q.CUMWAT(I - 1),
                   DTY * (p.QWAT(I - 1) + p.QWAT(I)) * 365 / 2 / 1000, "water trapezoid " + at);
      expect_close(q.CUMGAS(I) - q.CUMGAS(I - 1),
                   DTY * (p.QGAS(I - 1) + p.QGAS(I)) * 365 / 2 / 1000, "gas trapezoid " + at);
      expect_close(q.CUMCO2(I) - q.CUMCO2(I - 1),
                   DTY * (p.QCO2(I - 1) + p.QCO2(I)) * 365 / 2 / 1000, "CO2 trapezoid " + at);
      expect_close(q.CUMCIN(I) - q.CUMCIN(I - 1), DTY * q.QCO2IN(I) * 365 / 1000,
                   "CO2 injected " + at);
      expect_close(q.CUMWIN(I) - q.CUMWIN(I - 1), DTY * q.QWATIN(I) * 365 / 1000,
                   "water injected " + at);
      // CO2 goes in while the slug is not yet in at the point before.
      EXPECT_EQ(q.QCO2IN(I) == 0, p.HCPVT(I - 1) >= r.SLUG) << at;
      EXPECT_EQ(p.GOR(I), p.QOIL(I) > 0.001f ? 0.5 : 0.0) << at;
    }
    expect_close(q.QWATIN(I) * r.BW + q.QCO2IN(I) * r.BCO2, r.QINJ, "injection " + at);
    expect_close(p.HCPVT(I), p.HCPVC(I) + p.HCPVW(I), "HCPV sum " + at);
    expect_close(p.HCPVT(I) * (1 - r.SWC), q.TDIM(I), "HCPV and pore volumes " + at);
    for (double v :
         {q.CUMOIL(I), q.CUMWAT(I), q.CUMGAS(I), q.CUMCO2(I), q.CUMCIN(I), q.CUMWIN(I)}) {
      EXPECT_GE(v, 0.0) << at;
    }
    EXPECT_GE(q.CUMOIL(I), q.CUMOIL(I - 1)) << at;
    EXPECT_GE(q.CUMWAT(I), q.CUMWAT(I - 1)) << at;
    EXPECT_GE(q.CUMGAS(I), q.CUMGAS(I - 1)) << at;
    EXPECT_GE(q.CUMCO2(I), q.CUMCO2(I - 1)) << at;
    EXPECT_GE(q.CUMCIN(I), q.CUMCIN(I - 1)) << at;
    EXPECT_GE(q.CUMWIN(I), q.CUMWIN(I - 1)) << at;
    expect_close(p.RECO(I), q.CUMOIL(I) * 1000 / pv.OOIP, "recovery of OOIP " + at);
    expect_close(p.RECI(I), q.CUMOIL(I) * 1000 / pv.IOIP, "recovery of IOIP " + at);
    EXPECT_LE(p.RECI(I), 1.0) << at;
  }
  // The slug of 0.4 HCPV goes in, then chase water up to 1.2 HCPV.
  EXPECT_GT(q.QCO2IN(3), 0.0);
  EXPECT_EQ(q.QCO2IN(N), 0.0);
  EXPECT_GE(p.HCPVT(N), r.HCPVMX);
  EXPECT_LT(p.HCPVT(N - 1), r.HCPVMX);
  EXPECT_LT(q.TIMEYR(N), 50.0);
}

TEST_F(LayerRun, SavesTheLayerSeriesAndItsPointCount) {
  f->driver.NTMAX = 4;
  run(0);
  const int N = f->driver.NPROF;
  const auto& a = f->alllay;
  for (int I = 1; I <= N; ++I) {
    EXPECT_EQ(a.TLAY(I, 1), f->profil.TIMEYR(I));
    EXPECT_EQ(a.QOLAY(I, 1), f->ratprf.QOIL(I));
    EXPECT_EQ(a.QWLAY(I, 1), f->ratprf.QWAT(I));
    EXPECT_EQ(a.QGLAY(I, 1), f->ratprf.QGAS(I));
    EXPECT_EQ(a.QCLAY(I, 1), f->ratprf.QCO2(I));
    EXPECT_EQ(a.QCILAY(I, 1), f->profil.QCO2IN(I));
    EXPECT_EQ(a.QWILAY(I, 1), f->profil.QWATIN(I));
  }
  EXPECT_EQ(f->driver.NTL(1), N);
  EXPECT_EQ(f->driver.NTMAX, N);
}

// Every block the profile and the merge read, element by element.
std::vector<double> dump_profiles(const Flood& f) {
  std::vector<double> out;
  const auto& q = f.profil;
  const auto& p = f.ratprf;
  for (const auto* a :
       {&q.CUMOIL, &q.CUMWAT, &q.CUMCO2, &q.CUMGAS, &q.CUMCIN, &q.CUMWIN, &q.TIMEYR, &q.QCO2IN,
        &q.QWATIN, &q.TDIM,   &p.TYR1D,  &p.QOIL,   &p.QWAT,   &p.GOR,    &p.WOR,    &p.HCPVT,
        &p.HCPVC,  &p.HCPVW,  &p.RECI,   &p.RECO,   &p.QGAS,   &p.QCO2}) {
    for (int i = 1; i <= 1000; ++i) out.push_back((*a)(i));
  }
  for (const auto* a : {&f.alllay.TLAY, &f.alllay.QOLAY, &f.alllay.QWLAY, &f.alllay.QGLAY,
                        &f.alllay.QCLAY, &f.alllay.QCILAY, &f.alllay.QWILAY}) {
    for (int i = 1; i <= 200; ++i) out.push_back((*a)(i, 1));
  }
  out.push_back(f.driver.NPROF);
  out.push_back(f.resdat.RS);
  return out;
}

TEST_F(LayerRun, ThePrintLevelAndMethodChangeNoValue) {
  std::vector<std::vector<double>> dumps;
  // Print levels 0, 3, 4 and 10 with the 2D method, then 10 with the 3D
  // and another method: only the pages differ.
  const int runs_of[][2] = {{0, 2}, {3, 2}, {4, 2}, {10, 2}, {10, 3}, {10, 4}};
  for (const auto& [IOUT, IRES] : runs_of) {
    SetUp();
    f->resdat.IRES = IRES;
    run(IOUT);
    dumps.push_back(dump_profiles(*f));
  }
  for (std::size_t k = 1; k < dumps.size(); ++k) {
    ASSERT_EQ(dumps[k].size(), dumps[0].size());
    for (std::size_t i = 0; i < dumps[0].size(); ++i) {
      ASSERT_EQ(dumps[k][i], dumps[0][i]) << "run " << k << " element " << i;
    }
  }
}

TEST_F(LayerRun, NoOilAtTheFirstPointGivesTheFloorRateAndNoGas) {
  f->paths.F2F(1) = 0;
  run(0);
  EXPECT_EQ(f->ratprf.QOIL(1), double(0.001f));
  EXPECT_EQ(f->ratprf.QGAS(1), 0.0);
  EXPECT_EQ(f->ratprf.GOR(1), 0.0);
  EXPECT_DOUBLE_EQ(f->ratprf.WOR(1), 500.0 / double(0.001f));
}

TEST_F(LayerRun, NoCo2AtTheFirstPointGivesBreakthroughAtOnce) {
  f->paths.C3BAR(1) = 0;
  run(0);
  const auto& q = f->profil;
  EXPECT_EQ(q.TIMEYR(2), 0.0);
  EXPECT_EQ(q.QCO2IN(2), 500.0);  // the WAG split: 500 / (2 x 0.5)
  EXPECT_EQ(q.QWATIN(2), 250.0);
  for (int I = 1; I <= f->driver.NPROF; ++I) {
    EXPECT_TRUE(std::isfinite(q.CUMCIN(I)) && std::isfinite(f->ratprf.QOIL(I))) << I;
  }
}

TEST_F(LayerRun, ASweepJumpAtTheEndOfTheCorrelationKeepsTheRatesPositive) {
  // A very adverse mobility ratio (viscous oil, thin CO2) and a step that
  // lands TD2 just short of 40 PV, where the correlation still gives a
  // sweep well below 1 while 0.001 PV later it gives 1: the growth rate is
  // then 1, and point 3 produces with the initial flows.
  const auto set_adverse_layer = [this] {
    f->resdat.MU(2) = 100;
    f->resdat.MU(3) = 0.02;
    f->resdat.HCPVMX = 100;
    f->resdat.QINJ = 500000;
    for (int i = 1; i <= disp.NPTS; ++i) f->paths.C3BAR(i) = 0.5;
  };
  // TD2 at point 3 = TIMS / (2 x 0.5) = EBT + STEP; EBT comes from the
  // mobility ratio, so a first run finds it.
  set_adverse_layer();
  run(0);
  ASSERT_GT(pv.AMRAT, 50.0);
  const double STEP = 39.9995 - pv.EBT;  // pore volumes in the step to point 3
  SetUp();
  set_adverse_layer();
  f->resdat.DT = STEP * 1241280.0 / (500000 * 365.0);
  run(0);
  const auto& p = f->ratprf;
  double EA = 0;
  co2flood::ARSWP(1, 39.9995, pv.AMRAT, EA);
  ASSERT_LT(EA, 0.99);  // without the cap the growth rate would be above 10
  EXPECT_DOUBLE_EQ(p.QOIL(3), 0.3 * 500000 / 1.2);
  EXPECT_EQ(p.QCO2(3), 0.0);
  EXPECT_DOUBLE_EQ(p.QWAT(3), 0.7 * 500000 / 1.0);
  for (int I = 1; I <= f->driver.NPROF; ++I) {
    EXPECT_GE(p.QOIL(I), 0.0) << I;
    EXPECT_GE(p.QWAT(I), 0.0) << I;
    EXPECT_GE(p.QCO2(I), 0.0) << I;
  }
}

TEST_F(LayerRun, TinyStepsStopAt200Points) {
  f->resdat.DT = 0.001;
  run(0);
  EXPECT_EQ(f->driver.NPROF, 200);
  EXPECT_LT(f->ratprf.HCPVT(200), 1.2);
}

TEST_F(LayerRun, AStepBeyond50YearsIsTheLast) {
  f->resdat.DT = 60;
  f->resdat.QINJ = 5;  // 60 years inject only 0.07 HCPV
  run(0);
  EXPECT_EQ(f->driver.NPROF, 3);
  EXPECT_GT(f->profil.TIMEYR(3), 50.0);
  EXPECT_LT(f->ratprf.HCPVT(3), 1.2);
}

TEST_F(LayerRun, NoInitialOilInPlaceGivesZeroRecoveries) {
  f->resdat.S2INIT = 0;
  run(0);
  for (int I = 1; I <= f->driver.NPROF; ++I) EXPECT_EQ(f->ratprf.RECI(I), 0.0) << I;
  EXPECT_GT(f->ratprf.RECO(f->driver.NPROF), 0.0);
}

TEST_F(LayerRun, TheSecondLayerFillsItsOwnColumn) {
  f->resdat.LAYERS = 2;
  f->driver.L = 2;
  f->laynum.LAYNUM = 2;
  f->driver.NTMAX = 300;
  run(0);
  const int N = f->driver.NPROF;
  EXPECT_EQ(f->driver.NTL(2), N);
  EXPECT_EQ(f->driver.NTL(1), 0);
  EXPECT_EQ(f->driver.NTMAX, 300);
  EXPECT_EQ(f->alllay.QOLAY(1, 2), f->ratprf.QOIL(1));
  EXPECT_EQ(f->alllay.QOLAY(1, 1), 0.0);
}

}  // namespace
