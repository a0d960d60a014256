// The clearing at the start of every case: what is zeroed and what a case
// keeps from the one before.
#include <gtest/gtest.h>

#include <memory>

#include "co2flood/flood.h"

namespace {

using namespace co2flood;

TEST(ClearCase, ZeroesTheCaseStateAndKeepsTheSlowPathOilFlows) {
  auto f = std::make_unique<Flood>();
  f->laynum.LAYNUM = 3;
  f->cntrl.IOUT = 9;
  f->cntrl.ICHK = 4;
  f->driver.IERR = 1;
  f->paths.NPS = 17;
  f->paths.NPF = 23;
  for (int i = 1; i <= PATHS::NMAX; ++i) {
    f->paths.C2S(i) = 1;
    f->paths.F2S(i) = i;
    f->paths.DTC(i) = 2;
    f->paths.C3BAR(i) = 3;
  }
  for (int i = 1; i <= PROFIL::NMAX; ++i) {
    f->profil.CUMOIL(i) = 1;
    f->profil.TDIM(i) = 2;
    f->ratprf.TYR1D(i) = 3;
    f->ratprf.QCO2(i) = 4;
  }
  f->phase.S(2) = 0.4;
  f->phase.C(3, 2) = 0.9;
  f->phase.KVAL(3) = 16;
  f->resdat.PERM = 55;
  f->alllay.TALL(7) = 5;

  clear_case(*f);

  EXPECT_EQ(f->laynum.LAYNUM, 0);
  EXPECT_EQ(f->cntrl.IOUT, 0);
  EXPECT_EQ(f->driver.IERR, 0);
  EXPECT_EQ(f->paths.NPS, 17);
  EXPECT_EQ(f->paths.NPF, 23);
  for (int i = 1; i <= PATHS::NMAX; ++i) {
    EXPECT_EQ(f->paths.C2S(i), 0);
    EXPECT_EQ(f->paths.F2S(i), i);
    EXPECT_EQ(f->paths.DTC(i), 0);
    EXPECT_EQ(f->paths.C3BAR(i), 0);
  }
  for (int i = 1; i <= PROFIL::NMAX; ++i) {
    EXPECT_EQ(f->profil.CUMOIL(i), 0);
    EXPECT_EQ(f->profil.TDIM(i), 0);
    EXPECT_EQ(f->ratprf.TYR1D(i), 0);
    EXPECT_EQ(f->ratprf.QCO2(i), 0);
  }
  EXPECT_EQ(f->phase.S(2), 0);
  EXPECT_EQ(f->phase.C(3, 2), 0);
  EXPECT_EQ(f->phase.KVAL(3), 0);
  // Not cleared: the check code (RDRES sets it), the case record and the
  // all-layer arrays.
  EXPECT_EQ(f->cntrl.ICHK, 4);
  EXPECT_EQ(f->resdat.PERM, 55);
  EXPECT_EQ(f->alllay.TALL(7), 5);
}

}  // namespace
