// FFCOMP: oil and CO2 fractional flows of a two-phase, three-component
// mixture. Corey curves on the normalised saturations, without floors or
// caps: a mixture outside the mobile two-phase range is signalled through
// IFLAG instead, and the path ends there.
#include "co2flood/ffcomp.h"

#include <cmath>

namespace co2flood {

namespace {

// The quarter-power mixing rule: 1 / (sum of C(i,j) / MU(i)^0.25)^4 for
// phase j, from the quarter powers MU(i)^0.25.
double phase_viscosity(const PHASE& phase, const rt::Array<double, 3>& MU_QUARTER, int j) {
  double sum = 0;
  for (int i = 1; i <= 3; ++i) sum = sum + phase.C(i, j) / MU_QUARTER(i);
  const double square = sum * sum;
  return 1 / (square * square);
}

}  // namespace

rt::Array<double, 3> quarter_powers(const rt::Array<double, 3>& MU) {
  rt::Array<double, 3> MU_QUARTER{"MU_QUARTER"};
  for (int i = 1; i <= 3; ++i) MU_QUARTER(i) = std::pow(MU(i), 0.25);
  return MU_QUARTER;
}

void FFCOMP(std::int32_t& IFLAG, double& SN1, double& SN2, double KR1MAX, double KR2MAX,
            double EXP1, double EXP2, double SR1, double SR2, const rt::Array<double, 3>& MU,
            double D, double& FC2, double& FC3, const PHASE& phase) {
  FFCOMP(IFLAG, SN1, SN2, KR1MAX, KR2MAX, EXP1, EXP2, SR1, SR2, MU, quarter_powers(MU), D, FC2, FC3, phase);
}

void FFCOMP(std::int32_t& IFLAG, double& SN1, double& SN2, double KR1MAX, double KR2MAX,
            double EXP1, double EXP2, double SR1, double SR2, const rt::Array<double, 3>& MU,
            const rt::Array<double, 3>& MU_QUARTER, double D, double& FC2, double& FC3, const PHASE& phase) {
  IFLAG = 0;
  const double MUP1 = phase_viscosity(phase, MU_QUARTER, 1);  // aqueous phase viscosity, cp
  const double MUP2 = phase_viscosity(phase, MU_QUARTER, 2);  // oleic phase viscosity, cp

  // Flowing share of oil and CO2 in the oleic phase; dissolved water is
  // weighted by MU(3) / MUP1.
  const double T = MU(3) * phase.C(1, 2) / MUP1 + phase.C(2, 2) / D + phase.C(3, 2);
  const double X2 = phase.C(2, 2) / T / D;
  const double X3 = phase.C(3, 2) / T;

  SN1 = (phase.S(1) - SR1) / (1 - SR2 - SR1);
  SN2 = (phase.S(2) - SR2) / (1 - SR1 - SR2);
  const bool mobile = (SN1 > 0 && SN1 < 1) || (SN2 > 0 && SN2 < 1);
  if (!mobile) {
    IFLAG = 1;
    return;
  }

  const double KR1 = KR1MAX * std::pow(SN1, EXP1);
  const double KR2 = KR2MAX * std::pow(SN2, EXP2);
  const double F = MUP2 * KR1 / (MUP1 * KR2 + MUP2 * KR1);  // aqueous fractional flow
  FC2 = phase.C(2, 1) * F + X2 * (1 - F);
  FC3 = phase.C(3, 1) * F + X3 * (1 - F);
}

}  // namespace co2flood
