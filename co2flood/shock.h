// The shocks of the combined composition path.
//
// DISP1D replaces the parts of the combined path that would need
// multi-valued solutions by shocks with SHOCK, right after joining the fast
// and the slow path.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// Places the shocks on the combined path of paths (points 1..NPTS, the
// intersection at JF): the first shock from the initial state by the chord
// rule among points 1..JF, ending at MS with velocity VSH (MS = 1, VSH = 0
// when there is none, also for a velocity that is not finite and positive),
// the absorption of later points faster than it, and a second shock just
// behind the intersection when the velocities rise again there. Rewrites
// DVF, DTC, F2F and F3F. Shock tables print at IOUT 9, location blocks at 8.
void SHOCK(std::int32_t JF, std::int32_t NPTS, std::int32_t& MS, double& VSH, PATHS& paths,
           const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
