// Oil property correlations: formation volume factors and oil viscosity.
//
// The case checks call them for a case that leaves BO, BW or VISO at 0. Both
// read the oil properties of OILPRP (API, RS, the gas gravity, the dead-oil
// viscosities A and B and the preset coefficient sets). Single precision.
#pragma once

#include "insitu/respat.h"

namespace insitu {

// Sets T to 60 when below 60, then returns in Bo the oil formation volume
// factor (Vasquez-Beggs below the bubble point, RS of OILPRP) and in Bw the
// water formation volume factor at T deg F and P psia.
void FVFCOR(const OILPRP& oil, float& T, float P, float& Bo, float& Bw);

// Sets VISO to the oil viscosity (cp) at T deg F: the dead-oil viscosity
// interpolated log-log between A at 100 and B at 210 deg F, corrected for
// the dissolved gas, and never below 0.2. Leaves VISO unchanged when T <= 0.
void VISCOR(const OILPRP& oil, float T, float& VISO);

// The sum k1 x + k2 + k3 / x + k4 / x^2 + k5 / x^3 + k6 / x^4 of a preset
// set of six coefficients; x = 0 gives a non-finite result.
float sum_inverse_powers(const rt::Array<float, 6>& k, float x);

}  // namespace insitu
