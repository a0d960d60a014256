// SHOCK: the shocks of the combined composition path.
//
// The first shock runs from the initial state (point 1) to the first point
// behind it whose velocity is no longer above the chord slope of the oil
// flow; the second starts just behind the intersection where the
// velocities rise again. A chord over an exactly zero difference of oil
// concentrations has no slope: its point gets slope 0 and a difference of
// 1, so that it ends neither search.
#include "co2flood/shock.h"

#include <cmath>

#include "co2flood/tabint.h"

namespace co2flood {

namespace {

constexpr const char* LOCATION_BLOCK =
    "('0',/,/,1X,'***** SHOCK LOCATED IN COMBINED PATH ',/,7X,"
    "'PEAK OF F2F.VS.C2F ..................',I8,2X,'  IC2M  ',/,7X,"
    "'STARTING LOCATION OF SHOCK ..........',I8,2X,'  M     ',/,7X,"
    "'ENDING LOCATION OF SHOCK ............',I8,2X,'  MS    ',/,7X,"
    "'CO2 CONCENTRATION AT START ..........',F10.4,'  FRACTN',/,7X,"
    "'OIL CONCENTRATION AT START ..........',F10.4,'  FRACTN',/,7X,"
    "'OIL CONCENTRATION AT END OF SHOCK ...',F10.4,'  FRACTN',/,7X,"
    "'CO2 CONCENTRATION AT END OF SHOCK ...',F10.4,'  FRACTN',/,7X,"
    "'CORD SLOPE OF SHOCK, DELF2/DELC2 ....',1P,E12.3,/,7X,"
    "'CORD SLOPE OF SHOCK, DELF3/DELC3 ....',E12.3)";

// Slope of the oil flow from point from to point to; false (slope 0) when
// the oil concentrations are equal.
bool oil_chord(const PATHS& p, int from, int to, double& slope) {
  const double DC2 = p.C2F(to) - p.C2F(from);
  if (DC2 == 0) {
    slope = 0;
    return false;
  }
  slope = (p.F2F(to) - p.F2F(from)) / DC2;
  return true;
}

// Slope of the CO2 flow from point 1, 0 over a CO2 difference of 0.0001 or less.
double co2_chord(const PATHS& p, int to) {
  const double DC3 = p.C3F(to) - p.C3F(1);
  if (DC3 > 0.0001f) return (p.F3F(to) - p.F3F(1)) / DC3;
  return 0;
}

bool usable_velocity(double v) { return std::isfinite(v) && v > 0; }

// The second shock behind the intersection (steps after a first shock).
void second_shock(std::int32_t JF, std::int32_t NPTS, std::int32_t IC2M, PATHS& p,
                  const CNTRL& cntrl, rt::Report& report) {
  if (NPTS < JF + 2 || !(p.DVF(JF + 1) < p.DVF(JF + 2))) return;
  const std::int32_t M2 = JF + 1;
  if (cntrl.IOUT >= 9) {
    report.put("('0',/,5X,'SECOND SHOCK DETERMINATION',/,5X,26('-'),/,5X,4X,'DIFF ',3X,4X,' C2F "
               "',3X,4X,' DVF ',3X,4X,'VSHOK',/,5X,4X,'---- ',3X,4X,'-----',3X,4X,'-----',3X,4X,"
               "'-----')");
  }
  rt::Array<double, PATHS::NMAX> DIFF("DIFF");  // velocity less chord slope
  std::int32_t K = 0;
  double VSHOK = 0;  // chord slope of the oil flow from M2
  for (std::int32_t I = JF + 2; I <= NPTS; ++I) {
    K = K + 1;
    if (oil_chord(p, M2, I, VSHOK)) {
      DIFF(K) = p.DVF(I) - VSHOK;
    } else {
      DIFF(K) = 1.0;
    }
    if (cntrl.IOUT >= 9) {
      report.put("(1X,I4,1P,6E12.3)", K, DIFF(K), p.C2F(I), p.DVF(I), VSHOK);
    }
    if (DIFF(K) < 0) break;
  }
  std::int32_t K0 = 0;
  std::int32_t IFLAG = 0;
  TABINT(DIFF, p.C2F, K, 0.0, K0, IFLAG);
  if (IFLAG != 0) return;

  const std::int32_t MS2 = M2 + K0;
  oil_chord(p, M2, MS2, VSHOK);
  if (!usable_velocity(VSHOK)) return;
  if (cntrl.IOUT >= 8) {
    // The DELF3/DELC3 line gets its label only.
    report.put(LOCATION_BLOCK, IC2M, M2, MS2, p.C3F(M2), p.C2F(M2), p.C2F(MS2),
               p.C3F(MS2), VSHOK);
  }
  for (std::int32_t I = JF + 1; I <= MS2; ++I) {
    p.F2F(I) = p.F2F(MS2);
    p.F3F(I) = p.F3F(MS2);
    p.DVF(I) = VSHOK;
    p.DTC(I) = p.DTC(I - 1) + (1 / VSHOK - p.DTC(JF)) / (MS2 - JF);
  }
}

}  // namespace

void SHOCK(std::int32_t JF, std::int32_t NPTS, std::int32_t& MS, double& VSH, PATHS& p,
           const CNTRL& cntrl, rt::Report& report) {
  VSH = 0;
  std::int32_t IC2M = 0;  // first point past the peak of the oil concentration
  if (cntrl.IOUT >= 9) {
    report.put("('0',/,5X,'SHOCK DETERMINATION',/,5X,19('-'),/,5X,4X,'DIFF ',3X,4X,' C2F ',3X,4X,"
               "' DVF ',3X,4X,' CSL2 ',2X,4X,' CSL3 ',2X,4X,' DIF3 ',/,5X,4X,'---- ',3X,4X,"
               "'-----',3X,4X,'-----',3X,4X,'------',2X,4X,'------',2X,4X,'------')");
  }
  rt::Array<double, PATHS::NMAX> DIFF("DIFF");  // velocity less the oil chord slope
  rt::Array<double, PATHS::NMAX> DIF3("DIF3");  // velocity less the CO2 chord slope
  double CSL2 = 0;  // chord slope of the oil flow from point 1
  double CSL3 = 0;  // chord slope of the CO2 flow from point 1
  for (std::int32_t I = 2; I <= JF; ++I) {
    if (oil_chord(p, 1, I, CSL2)) {
      DIFF(I) = p.DVF(I) - CSL2;
    } else {
      DIFF(I) = 1.0;
    }
    CSL3 = co2_chord(p, I);
    DIF3(I) = p.DVF(I) - CSL3;
    if (IC2M == 0 && p.C2F(I) < p.C2F(I - 1)) IC2M = I;
    if (cntrl.IOUT >= 9) {
      report.put("(1X,I4,1P,6E12.3)", I, DIFF(I), p.C2F(I), p.DVF(I), CSL2, CSL3,
                 DIF3(I));
    }
  }
  // The search cannot end before point 3.
  DIFF(1) = 1.0;
  DIFF(2) = 1.0;
  std::int32_t IFLAG = 0;
  TABINT(DIFF, p.C2F, JF, 0.0, MS, IFLAG);
  if (MS <= 3) MS = JF;
  if (MS != 1) {
    oil_chord(p, 1, MS, CSL2);
    CSL3 = co2_chord(p, MS);
    VSH = CSL2;
  }
  if (cntrl.IOUT >= 8) {
    report.put(LOCATION_BLOCK, IC2M, 1, MS, p.C3F(1), p.C2F(1), p.C2F(MS), p.C3F(MS),
               CSL2, CSL3);
  }
  // An oil concentration falling across the shock lets it arrive at once.
  if (p.C2F(MS) < p.C2F(1)) VSH = 999.0;
  if (!usable_velocity(VSH)) {
    MS = 1;
    VSH = 0;
  }
  if (MS == 1) return;

  for (std::int32_t I = 1; I <= MS; ++I) {
    p.F2F(I) = p.F2F(1);
    p.F3F(I) = p.F3F(1);
    p.DVF(I) = VSH;
    p.DTC(I) = (I - 1) * (1 / VSH) / (MS - 1);
  }
  // Points behind the shock that would overtake it travel with it.
  for (std::int32_t I = MS; I <= NPTS; ++I) {
    if (p.DVF(I) > VSH) {
      p.DVF(I) = VSH;
      p.DTC(I) = 1 / VSH;
      p.F2F(I) = p.F2F(MS);
      p.F3F(I) = p.F3F(MS);
    }
  }
  second_shock(JF, NPTS, IC2M, p, cntrl, report);
}

}  // namespace co2flood
