// Composition path tracing: one path of the displacement in the plane of
// oil concentration C2 and CO2 concentration C3.
//
// DISP1D traces the fast path from the initial reservoir composition and the
// slow path from the injected composition; on the fast path CPATH also fixes
// the layer's Koval K-factor.
#pragma once

#include <array>    // std::array
#include <cstddef>  // std::size_t
#include <cstdint>  // std::int32_t
#include <vector>   // std::vector

#include "co2flood/blocks.h"
#include "runtime/array.h"
#include "runtime/units.h"

namespace co2flood {

// The flows at the points of the last fast and of the last slow path that
// CPATH traced, kept for the run (in Flood). The layers of a case, and the
// cases on one fluid, mostly trace the same paths again: a path traced under
// the same properties, bit for bit, that asks for the same mixtures in the
// same order takes the flows kept instead of flashing again. The flash and
// the flows depend on nothing else, so the path gives exactly what flashing
// again gives. A flash whose iteration failed is not kept, nor anything
// after it: a path flashes again from there and writes FLASH's line again.
class PathFlows {
 public:
  // What the flows of a point depend on besides its mixture: the equilibrium
  // ratios, the viscosities, the relative permeability data and the K-factor.
  using Properties = std::array<double, 13>;

  // The flows of one mixture (C2, C3): the oleic fraction V that FLASH
  // found (the split is formed again from it), FFCOMP's flag and its flows
  // (set only when the flag is 0).
  struct Point {
    double C2 = 0;
    double C3 = 0;
    double V = 0;
    std::int32_t IFLAG = 0;
    double FC2 = 0;
    double FC3 = 0;
  };

  // The points of the paths of one direction, in the order asked for.
  class Path {
   public:
    // Starts a path under properties: the points kept stay when they were
    // found under the same properties, bit for bit, and go otherwise.
    void start(const Properties& properties);
    // The point kept for the call-th flow of the path (0 for its first),
    // when the path kept asked for the same mixture there, bit for bit;
    // nullptr otherwise, and the points kept from there on go.
    const Point* find(std::size_t call, double C2, double C3);
    // Keeps point as the call-th flow when the points kept end just before
    // it; nothing once kMaxPoints are kept. The room for them all is taken
    // at once, and only the pages the points fill are ever touched: a vector
    // that grows touches new memory at every move, and a page first touched
    // costs a run as much as dozens of flashes.
    void keep(std::size_t call, const Point& point);
    std::size_t size() const { return points_.size(); }

   private:
    // A bound on the memory kept: the flows of 1000 steps of a path (three
    // flows a step), as many as a path of 100 points printed every tenth step.
    static constexpr std::size_t kMaxPoints = 3000;
    Properties properties_{};
    std::vector<Point> points_;
  };

  Path fast;  // IDIR +1
  Path slow;  // IDIR -1
};

// Traces the path of direction IDIR (+1 fast, from the larger eigenvalue of
// the fractional-flow Jacobian; -1 slow, from the smaller, stepping half as
// far and backwards) from (C2START, C3START) in steps of DELC, storing the
// points of step 1 and of every NPRINT-th step (an NPRINT below 1 counts as
// 1; at most 200, NP of them) into the fast or the slow arrays of paths. The
// viscosities MU, the relative permeability data and VDP, HKOV are those of
// res.
// YK not above 0 is computed from VDP (or HKOV) and the oil/CO2 viscosity
// ratio, setting HFAC and EFAC; with IRES 3 or more the gravity factor FACT
// of DGRAV multiplies it; YK is at least 1.5 on return. The path ends when it
// leaves the unit square or the mixture is not mobile (the point is stored
// clamped onto the square), and terminates on complex eigenvalues, a 201st
// point, an undefined step direction or after 1,000,000 steps. A path that
// ends at its first point prints its message whatever IOUT and sets IERR =
// 1 (never cleared here). Tables and end blocks print when IOUT is 10 or more.
// The flows of the points come from kept where it holds them (see PathFlows),
// and are kept there.
void CPATH(std::int32_t IDIR, std::int32_t IRES, std::int32_t NPRINT, std::int32_t& NP,
           double DGRAV, double& FACT, double C2START, double C3START, double DELC,
           const RESDAT& res, double& HFAC, double& EFAC, double& YK, std::int32_t& IERR,
           PATHS& paths, PHASE& phase, PathFlows& kept, const CNTRL& cntrl, rt::Units& units);

}  // namespace co2flood
