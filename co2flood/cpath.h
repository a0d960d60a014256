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
#include "runtime/report.h"

namespace co2flood {

// The flows of the steps of the last fast and of the last slow path that
// CPATH traced, kept for the run (in Flood). The layers of a case, and the
// cases on one fluid, mostly trace the same paths again: a path traced under
// the same properties, bit for bit, whose steps start from the same points
// in the same order takes the flows kept instead of flashing again. The
// flash and the flows depend on nothing else, so the path gives exactly what
// flashing again gives. A step in which a flash failed is not kept, nor
// anything after it: a path flashes again from there and writes FLASH's line
// again. Keeping costs memory a run must touch, so a path keeps its steps
// only while keeping is set: the run driver sets it only for a layer that
// the next layer of its case is likely to follow (the same heterogeneity),
// and a path that does not keep only takes the steps kept.
class PathFlows {
 public:
  // What the flows of a point depend on besides its mixture: the equilibrium
  // ratios, the viscosities, the relative permeability data and the K-factor.
  using Properties = std::array<double, 13>;

  // The flows of one mixture: the oleic fraction V that FLASH found (the
  // split is formed again from it), FFCOMP's flag and its flows (set only
  // when the flag is 0).
  struct Flow {
    double V = 0;
    std::int32_t IFLAG = 0;
    double FC2 = 0;
    double FC3 = 0;
  };

  // The flows of one step of a path from the point (C2, C3): at the point,
  // then, when its flag is 0, at its neighbours (C2 + EPSD, C3) and
  // (C2, C3 + EPSD).
  struct Step {
    double C2 = 0;
    double C3 = 0;
    std::array<Flow, 3> flows;
  };

  // The steps of the paths of one direction, in order.
  class Path {
   public:
    // Starts a path under properties: the steps kept stay when they were
    // found under the same properties, bit for bit, and go otherwise. A
    // path that is not keeping takes the steps kept and changes none.
    void start(const Properties& properties, bool keeping);
    // Step number (0 for the first) of the path, from the point (C2, C3).
    // When the path kept took a step from the same point there, bit for bit,
    // it is the step kept, and found is set. Otherwise the steps kept from
    // there on go (when keeping), found is cleared, and it is a step from
    // that point whose flows are for the caller to work out in place: kept
    // after those before it while keeping and there is room, or a spare one
    // that is not kept (also once kMaxSteps are kept, or after a step
    // dropped). It lasts until the next call. The flows of a step depend on
    // its point and the properties alone, so a step found is right whatever
    // the steps before it were.
    Step& find(std::size_t number, double C2, double C3, bool& found);
    // Drops step number, worked out but not to be kept; returns it (as the
    // spare step, which lasts until the next call).
    Step& drop(std::size_t number);
    std::size_t size() const { return steps_.size(); }

   private:
    // A bound on the memory kept: 1000 steps, a path of 100 points printed
    // every tenth step. The room for them all is taken at once, and only the
    // pages the steps fill are ever touched: a vector that grows touches new
    // memory at every move, and a page first touched costs a run as much as
    // dozens of flashes.
    static constexpr std::size_t kMaxSteps = 1000;
    bool keeping_ = true;
    Properties properties_{};
    std::vector<Step> steps_;
    Step spare_;  // a step that is not kept
  };

  Path fast;  // IDIR +1
  Path slow;  // IDIR -1
  bool keeping = true;  // the paths traced keep their steps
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
           PATHS& paths, PHASE& phase, PathFlows& kept, const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
