// Areal sweep of a flood pattern: the sweep efficiency against the injected
// displaceable pore volumes, and the sweep at breakthrough against the
// mobility ratio.
//
// The pattern prediction (pattern.cpp) calls both for every layer of a case
// with a pattern calculation method.
#pragma once

#include <cstdint>  // std::int32_t

namespace co2flood {

// The areal sweep efficiency EA of a pattern that has taken VPD displaceable
// pore volumes at mobility ratio M. With KFLAG 0 or below EA is 1; below the
// breakthrough volume (1 + 0.4 M) / (1 + M) EA is VPD itself; above 40 pore
// volumes EA is 1; in between it follows the sweep correlation. EA is always
// confined to [0, 1].
void ARSWP(std::int32_t KFLAG, double VPD, double M, double& EA);

// The areal sweep at breakthrough for mobility ratio AMRAT, by linear
// interpolation in the breakthrough table: 0.95 at a ratio of 0.1 or below,
// 0.40 at 1000 or above.
double find_breakthrough_sweep(double AMRAT);

}  // namespace co2flood
