// One-dimensional displacement of a layer.
//
// The run driver calls DISP1D once per layer: the fast and the slow
// composition path, their intersection, the combined path with its shocks,
// the average concentrations, the small- and finite-slug corrections, and
// the one-dimensional summary and production table. The pattern prediction
// reads the combined path that it leaves in PATHS.
#pragma once

#include <cstdint>      // std::int32_t
#include <string_view>  // std::string_view

#include "co2flood/blocks.h"
#include "co2flood/cpath.h"
#include "runtime/report.h"

namespace co2flood {

// What DISP1D gives back for the layer besides PATHS, the Koval K-factor
// (YK of RESDAT) and the work columns of RATPRF.
struct LayerDisplacement {
  std::int32_t NPTS = 0;  // points of the combined path
  double HFAC = 0;        // Koval heterogeneity factor H (kept when YK came from the deck)
  double EFAC = 0;        // Koval effective viscosity factor E (idem)
  double DGRAV = 0;       // gravity number of the layer
  double FACT = 0;        // gravity factor (set with IRES 3 or more)
  double PVOL = 0;        // pore volume, thousand bbl
  double OHCPV = 0;       // original hydrocarbon pore volume, thousand RB
  double IHCPV = 0;       // initial hydrocarbon pore volume, thousand RB
  // Why the case was abandoned, in a user's words ("the composition paths
  // do not intersect"); empty while the layer goes on.
  std::string_view abandoned;
};

// Solves the displacement of the layer whose values res holds (the driver's
// layer values; YK is in and out). Sets IERR = 1 (never cleared here) and
// out.abandoned, and returns with a message when the case must be
// abandoned: a path that ends at its first point, paths that do not
// intersect, a combined path that would pass 200 points, or a zero velocity
// at the intersection. Otherwise fills the combined path of paths with
// out.NPTS points and prints the tables that IOUT asks for. The paths take
// the flows kept of the paths traced before (CPATH) and keep theirs.
void DISP1D(RESDAT& res, std::int32_t& IERR, LayerDisplacement& out, PATHS& paths,
            RATPRF& ratprf, PHASE& phase, PathFlows& kept, const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
