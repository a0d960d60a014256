// The steps of DISP1D, one function each, for its own files and its tests.
//
// DISP1D (disp1d.cpp) runs them in order on one working record; each step
// reads and writes the combined path of PATHS as the displacement builds it.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "co2flood/cpath.h"
#include "co2flood/disp1d.h"
#include "runtime/array.h"
#include "runtime/report.h"

namespace co2flood {

// Working data of one DISP1D call.
struct DisplacementWork {
  std::int32_t JF = 0;     // intersection point on the fast path (and on the combined path)
  std::int32_t JS = 0;     // intersection point on the slow path
  std::int32_t NPTS = 0;   // points of the combined path
  std::int32_t NSAV = 0;   // points of the combined path when it was saved, before SHOCK
  std::int32_t MS = 0;     // end of the first shock
  std::int32_t ISKA = 0;   // the repeat point of the shock, MS + 1
  double VSH = 0;          // velocity of the first shock
  rt::Array<double, PATHS::NMAX> C3SAV{"C3SAV"};  // CO2 concentrations of the saved path
  rt::Array<double, PATHS::NMAX> F2SAV{"F2SAV"};  // its oil flows
  rt::Array<double, PATHS::NMAX> F3SAV{"F3SAV"};  // its CO2 flows
  double PVWSI = 0;        // slug size, pore volumes
  double C3BMAX = 0;       // cap of the average CO2 concentration (small slug)
  double F3MAX = 0;        // cap of the CO2 flow (small slug)
  double C2SLG = 0;        // average oil concentration when the slug ends
  double C3SLG = 0;        // average CO2 concentration when the slug ends
  double C2INC = 0;        // oil of the mobile oleic phase then
  double C3INC = 0;        // CO2 of the mobile oleic phase then
  double C2ULT = 0;        // average oil concentration left at the end
  double TDU2 = 0;         // time at which the average oil falls to C2ULT
  std::int32_t JLST = 0;   // first point from which no oil is produced
  std::int32_t JSLG = 0;   // first point at or after the end of the slug
};

// The combined path over the fast path's arrays. Point JF becomes
// the intersection (the slow path's values at C3X, its oil concentration
// C2XS), then come the slow points JS - 1 down to 1; the fast points before
// JF stay; NPTS = JF + JS - 1. False, with the message printed whatever
// IOUT, when the intersection has no velocity (its time is then not formed).
bool combine_paths(std::int32_t JF, std::int32_t JS, double C3X, double C2XS, std::int32_t& NPTS,
                   PATHS& p, rt::Report& report);

// The gravity number, the fast and the slow path, their
// intersection, the combined path (saved in w before the shocks) and its
// shocks. False, with IERR = 1 and the message printed, when the case must
// be abandoned.
bool trace_combined_path(RESDAT& res, std::int32_t& IERR, LayerDisplacement& out,
                         DisplacementWork& w, PATHS& paths, PHASE& phase, PathFlows& kept,
                         const CNTRL& cntrl, rt::Report& report);

// The repeat point ISKA = MS + 1 of the shock, with the composition
// and time of MS and the flows of the point behind the shock (the flows MS
// had before SHOCK when MS is the last point). NPTS grows by 1.
void insert_repeat_point(DisplacementWork& w, PATHS& p);

// No negative CO2 concentration; the average concentrations at
// each point's arrival, C1F, S1F and the water flow F1F.
void set_point_values(DisplacementWork& w, PATHS& p);

// The caps of a slug injected before the front arrives,
// applied to every point (the water flow takes what a capped CO2 flow
// leaves), and the combined-path table at IOUT 10.
void correct_small_slug(const RESDAT& res, DisplacementWork& w, PATHS& p, const CNTRL& cntrl,
                        rt::Report& report);

// Twenty points across a large time gap behind the intersection; when
// they do not fit the path arrays a message is printed whatever IOUT and
// the path stays as it is.
void refine_behind_intersection(DisplacementWork& w, PATHS& p, rt::Report& report);

// Dimensionless time never runs backwards along the combined path: a point
// earlier than the one before it takes that time, and the velocity 1 / time
// (0 for time 0). Averages and flows stay.
void keep_time_forward(const DisplacementWork& w, PATHS& p);

// The end of CO2 injection after PVWSI pore volumes: no oil is
// produced once the average oil concentration has fallen by the mobile oil
// of the slug, and the mobile CO2 of the slug is produced along the path
// from there, then no more.
void correct_finite_slug(const RESDAT& res, DisplacementWork& w, PATHS& p, PHASE& phase,
                         const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
