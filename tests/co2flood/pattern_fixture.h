// A made-up layer for the tests of the pattern prediction and its pages:
// the case values, the flash constants and a short combined path, and a run
// of the layer's prediction with its report read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>  // std::unique_ptr
#include <string>  // std::string
#include <vector>  // std::vector

#include "co2flood/flood.h"
#include "co2flood/pattern.h"
#include "tests/support/run_program.h"

namespace co2test {

using co2flood::Flood;
using co2flood::LayerDisplacement;
using co2flood::PATHS;
using co2flood::PatternValues;

// Sets the first n points of the combined path's time, C3BAR, oil and CO2 flows.
inline void set_path(PATHS& p, const std::vector<double>& DTC, const std::vector<double>& C3BAR,
                     const std::vector<double>& F2F = {}, const std::vector<double>& F3F = {}) {
  for (std::size_t k = 0; k < DTC.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    p.DTC(i) = DTC[k];
    p.C3BAR(i) = C3BAR[k];
    if (!F2F.empty()) p.F2F(i) = F2F[k];
    if (!F3F.empty()) p.F3F(i) = F3F[k];
  }
}

// A layer of 40 acres, 20 ft, porosity 0.2 (PV = 1 241 280 bbl) injecting
// 500 RB/D at WAG 1 with a 0.4 HCPV slug up to 1.2 HCPV, on a combined path
// whose CO2 arrives at 0.35 PV.
class LayerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<Flood>();
    co2flood::RESDAT& r = f->resdat;
    r.IRES = 2;
    r.TITLE = rt::Card("PATTERN TEST LAYER");
    r.PHI = 0.2;
    r.AREA = 40;
    r.H = 20;
    r.QINJ = 500;
    r.BO = 1.2;
    r.BW = 1.0;
    r.BCO2 = 0.5;
    r.WAG = 1;
    r.RS = 500;
    r.DT = 0.5;
    r.SLUG = 0.4;
    r.HCPVMX = 1.2;
    r.SWC = 0.2;
    r.SORW = 0.2;
    r.S2INIT = 0.55;
    r.MU(1) = 0.5;
    r.MU(2) = 2.0;
    r.MU(3) = 0.06;
    r.EXPO = 2;
    r.EXPW = 2;
    r.KROMAX = 1;
    r.KRWMAX = 0.2;
    r.YK = 3.5;
    r.LAYERS = 1;
    f->phase.KVAL(1) = 0.01;
    f->phase.KVAL(2) = 100;
    f->phase.KVAL(3) = 10;
    PATHS& p = f->paths;
    set_path(p, {0.35, 0.35, 0.5, 0.8, 1.2, 2.0, 3.0, 5.0},
             {0.15, 0.15, 0.2, 0.25, 0.3, 0.35, 0.38, 0.4},
             {0.3, 0.25, 0.15, 0.08, 0.04, 0.01, 0.0, 0.0},
             {0.0, 0.05, 0.15, 0.25, 0.3, 0.33, 0.333, 0.333});
    p.C2F(1) = 0.6;
    p.C3F(1) = 1e-6;
    p.C2BAR(1) = 0.3;
    f->driver.L = 1;
    disp = {8, 1.8, 1.9, 0.0, 1.0, 1241.28, 993.024, 682.704, {}};
  }

  // Runs the layer at print level IOUT and returns the report's lines.
  std::vector<std::string> run(int IOUT) {
    f->cntrl.IOUT = IOUT;
    const std::string name = "report" + std::to_string(++runs) + ".out";
    f->units.open_new(6, dir.file(name));
    pv = co2flood::run_pattern_layer(*f, disp);
    f->units.close(6);
    return eortest::split_lines(dir.read(name));
  }

  eortest::TempDir dir;
  std::unique_ptr<Flood> f;
  LayerDisplacement disp;
  PatternValues pv;
  int runs = 0;  // reports written so far (each run writes a new file)
};

}  // namespace co2test
