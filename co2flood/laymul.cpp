// LAYMUL: layer permeabilities and multipliers from the Dykstra-Parsons
// coefficient among the layers.
//
// Each layer stands for one equal-probability slice of the log-normal
// distribution: its permeability is taken at the slice's mid fractile, and
// its own Dykstra-Parsons coefficient from the permeability at a fractile
// 0.341 of a slice further on (the probability between the median and one
// standard deviation, scaled to the slice).
#include "co2flood/laymul.h"

#include <cmath>

namespace co2flood {

namespace {

// The standard normal deviate of the fractile F by summing the normal density
// from 0 in steps of 0.01 (right end points) until the area reaches
// |0.5 - F|, at most 200 steps; negative for F above 0.5.
double normal_deviate(double F, double C) {
  double T = std::fabs(0.5 - F);  // area wanted between 0 and the deviate
  double Z = 0;
  double A = 0;
  for (int step = 1; step <= 200; ++step) {
    Z = Z + 0.01f;
    A = A + C * std::exp(-Z * Z / 2) * 0.01f;
    if (A >= T) break;
  }
  return F > 0.5 ? -Z : Z;
}

}  // namespace

void LAYMUL(double PERM0, double VDPL, std::int32_t LAYERS, rt::Array<double, 5>& RATEM,
            rt::Array<double, 5>& PVM, rt::Array<double, 5>& PERML, rt::Array<double, 5>& VDPLY,
            rt::Report& report) {
  if (LAYERS <= 1) {
    PERML(1) = PERM0;
    RATEM(1) = 1;
    PVM(1) = 1;
    // A single layer has no spread of its own from this split: with the
    // case's VDP not given it uses the Koval factor HKOV.
    VDPLY(1) = 0;
    return;
  }

  const std::int32_t N = LAYERS;
  rt::Array<double, 5> FR("FR");    // mid fractile of each layer
  rt::Array<double, 5> FRH("FRH");  // fractile shifted by 0.341 / N
  rt::Array<double, 5> K("K");      // raw permeability of each layer, md
  for (std::int32_t i = 1; i <= N; ++i) {
    FR(i) = (i - double(0.5f)) / N;
    FRH(i) = FR(i) + double(0.341f) / N;
  }
  const double SIG = -std::log10(1 - VDPL);  // standard deviation of log10 permeability
  const double L50 = std::log10(PERM0);      // log10 of the median
  const double C = 1 / std::sqrt(double(6.28306f));  // normal density factor

  for (std::int32_t i = 1; i <= N; ++i) {
    double Z1 = normal_deviate(FR(i), C);
    K(i) = std::exp((Z1 * SIG + L50) * 2.303f);
    PERML(i) = K(i);
    double Z2 = normal_deviate(FRH(i), C);
    double K2 = std::exp((Z2 * SIG + L50) * 2.303f);
    VDPLY(i) = (K(i) - K2) / K(i);
  }
  double SUM = 0;
  for (std::int32_t i = 1; i <= N; ++i) SUM = SUM + K(i);

  report.put("('0','LAYER MULTIPLIERS BASED ON VDPL =',F10.4,/,/,'          PERMEABILITY     RATE "
             "    PORE  VOLUME           ',/,'  LAYER    MILLIDARCY   MULTIPLIER   MULTIPLIER      "
             "VDP   ',/,'  -----    ----------   ----------   ----------   ---------')",
             VDPL);
  for (std::int32_t i = 1; i <= N; ++i) {
    RATEM(i) = K(i) / SUM;
    PVM(i) = RATEM(i) * N;
    PERML(i) = PVM(i) * PERM0;
    report.put("(1X,I5,F14.3,1X,3F12.5)", i, PERML(i), RATEM(i), PVM(i), VDPLY(i));
  }
}

}  // namespace co2flood
