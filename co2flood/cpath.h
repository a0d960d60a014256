// Composition path tracing: one path of the displacement in the plane of
// oil concentration C2 and CO2 concentration C3.
//
// DISP1D traces the fast path from the initial reservoir composition and the
// slow path from the injected composition; on the fast path CPATH also fixes
// the layer's Koval K-factor.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "runtime/array.h"
#include "runtime/units.h"

namespace co2flood {

// Traces the path of direction IDIR (+1 fast, from the larger eigenvalue of
// the fractional-flow Jacobian; -1 slow, from the smaller, stepping half as
// far and backwards) from (C2START, C3START) in steps of DELC, storing the
// points of step 1 and of every NPRINT-th step (at most 200, NP of them)
// into the fast or the slow arrays of paths. The viscosities MU, the
// relative permeability data and VDP, HKOV are those of res.
// YK not above 0 is computed from VDP (or HKOV) and the oil/CO2 viscosity
// ratio, setting HFAC and EFAC; with IRES 3 or more the gravity factor FACT
// of DGRAV multiplies it; YK is at least 1.5 on return. The path ends when it
// leaves the unit square or the mixture is not mobile (the point is stored
// clamped onto the square), and terminates on complex eigenvalues, a 201st
// point, an undefined step direction or after 1,000,000 steps. A path that
// ends at its first point prints its message whatever IOUT and sets IERR =
// 1 (never cleared here). Tables and end blocks print when IOUT is 10 or more.
void CPATH(std::int32_t IDIR, std::int32_t IRES, std::int32_t NPRINT, std::int32_t& NP,
           double DGRAV, double& FACT, double C2START, double C3START, double DELC,
           const RESDAT& res, double& HFAC, double& EFAC, double& YK, std::int32_t& IERR,
           PATHS& paths, PHASE& phase, const CNTRL& cntrl, rt::Units& units);

}  // namespace co2flood
