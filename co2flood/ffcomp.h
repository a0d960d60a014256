// Fractional flow of the three components along a composition path.
//
// CPATH calls FFCOMP after each flash of a path point; the flows of oil and
// CO2 it gives are the rows of the fractional-flow Jacobian whose
// eigenvalues are the path velocities.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "runtime/array.h"

namespace co2flood {

// From the phase split S, C of phase (the caller's latest FLASH), gives the
// normalised saturations SN1 (aqueous, residual SR1) and SN2 (oleic, residual
// SR2) and, when either lies strictly between 0 and 1, the fractional flows
// FC2 of oil and FC3 of CO2 with IFLAG = 0. Phase viscosities follow the
// quarter-power rule over the component viscosities MU; oil in the oleic
// phase flows D (the Koval factor) times slower than CO2. When neither
// normalised saturation lies strictly inside (0, 1), IFLAG = 1 and FC2, FC3
// are left as they were.
void FFCOMP(std::int32_t& IFLAG, double& SN1, double& SN2, double KR1MAX, double KR2MAX,
            double EXP1, double EXP2, double SR1, double SR2, const rt::Array<double, 3>& MU,
            double D, double& FC2, double& FC3, const PHASE& phase);

// The quarter powers MU(i)^0.25 of the component viscosities, the terms of
// the mixing rule; zero or negative viscosities give what std::pow gives.
rt::Array<double, 3> quarter_powers(const rt::Array<double, 3>& MU);

// FFCOMP with the quarter powers of MU worked out once by the caller, for a
// path that calls it at every point with the same viscosities; gives exactly
// what FFCOMP gives.
void FFCOMP(std::int32_t& IFLAG, double& SN1, double& SN2, double KR1MAX, double KR2MAX,
            double EXP1, double EXP2, double SR1, double SR2, const rt::Array<double, 3>& MU,
            const rt::Array<double, 3>& MU_QUARTER, double D, double& FC2, double& FC3, const PHASE& phase);

}  // namespace co2flood
