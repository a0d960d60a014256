// A synthetic layer for the tests of the composition paths: the equilibrium
// ratios of a CO2 solubility of 150 SCF/BBL, viscosities 0.5 / 2.0 / 0.05
// cp (water, oil, CO2) and the preset relative permeability curves.
#pragma once

#include "co2flood/blocks.h"

namespace co2test {

inline co2flood::PHASE path_phase() {
  co2flood::PHASE p;
  p.KVAL(1) = 0.01f;
  p.KVAL(2) = 100.0;
  p.KVAL(3) = (1 + 0.00042f * 150.0) / (0.00042f * 150.0);
  return p;
}

inline co2flood::RESDAT path_resdat() {
  co2flood::RESDAT r;
  r.IRES = 1;
  r.NPRINT = 10;
  r.DELC = 0.001f;
  r.MU(1) = 0.5;
  r.MU(2) = 2.0;
  r.MU(3) = 0.05;
  r.EXPW = 2.0;
  r.EXPO = 2.0;
  r.KRWMAX = 0.2f;
  r.KROMAX = 1.0;
  r.SWC = 0.2f;
  r.SORW = 0.2f;
  r.VDP = 0;
  r.HKOV = 1.0;
  r.YK = 0;
  r.C2INIT = 0.6;
  r.C3INIT = 1E-6f;
  r.C2INJ = 1E-6f;
  r.C3INJ = 0.35;
  return r;
}

}  // namespace co2test
