// DISP1D: the one-dimensional displacement of a layer, and its first steps:
// the gravity number, the two composition paths, their intersection and the
// combined path with its shocks.
#include "co2flood/disp1d.h"

#include "co2flood/cpath.h"
#include "co2flood/cross.h"
#include "co2flood/disp1d_steps.h"
#include "co2flood/report1d.h"
#include "co2flood/shock.h"
#include "co2flood/tabint.h"

namespace co2flood {

bool combine_paths(std::int32_t JF, std::int32_t JS, double C3X, double C2XS, std::int32_t& NPTS,
                   PATHS& p, rt::Report& report) {
  std::int32_t I = 0;
  std::int32_t IFLAG = 0;
  p.S2F(JF) = TABINT(p.C3S, p.S2S, p.NPS, C3X, I, IFLAG);
  p.DVF(JF) = TABINT(p.C3S, p.DVS, p.NPS, C3X, I, IFLAG);
  p.F2F(JF) = TABINT(p.C3S, p.F2S, p.NPS, C3X, I, IFLAG);
  p.F3F(JF) = TABINT(p.C3S, p.F3S, p.NPS, C3X, I, IFLAG);
  p.C2F(JF) = C2XS;
  p.C3F(JF) = C3X;
  if (p.DVF(JF) == 0) {
    report.put("('0','***** ZERO VELOCITY AT THE PATH INTERSECTION - CASE ABANDONED')");
    return false;
  }
  p.DTC(JF) = 1 / p.DVF(JF);
  NPTS = JF + JS - 1;
  for (std::int32_t K = 1; K <= JS - 1; ++K) {
    const std::int32_t to = JF + K;  // point of the combined path
    const std::int32_t from = JS - K;  // point of the slow path
    p.C2F(to) = p.C2S(from);
    p.C3F(to) = p.C3S(from);
    p.S2F(to) = p.S2S(from);
    p.DVF(to) = p.DVS(from);
    p.DTC(to) = p.DTS(from);
    p.F2F(to) = p.F2S(from);
    p.F3F(to) = p.F3S(from);
  }
  return true;
}

bool trace_combined_path(RESDAT& res, std::int32_t& IERR, LayerDisplacement& out,
                         DisplacementWork& w, PATHS& paths, PHASE& phase, PathFlows& kept,
                         const CNTRL& cntrl, rt::Report& report) {
  out.DGRAV = 2.5271f * (res.RHOW - res.RHOCO2) * res.KVKH * res.AREA * res.PERM /
              (res.MU(3) * res.QINJ);

  out.abandoned = {};
  CPATH(+1, res.IRES, res.NPRINT, paths.NPF, out.DGRAV, out.FACT, res.C2INIT, res.C3INIT,
        res.DELC, res, out.HFAC, out.EFAC, res.YK, IERR, paths, phase, kept, cntrl, report);
  if (IERR != 0) {
    out.abandoned = "the fast composition path ends at its first point";
    return false;
  }
  CPATH(-1, res.IRES, res.NPRINT, paths.NPS, out.DGRAV, out.FACT, res.C2INJ, res.C3INJ,
        res.DELC, res, out.HFAC, out.EFAC, res.YK, IERR, paths, phase, kept, cntrl, report);
  if (IERR != 0) {
    out.abandoned = "the slow composition path ends at its first point";
    return false;
  }

  double C3X = 0;   // CO2 concentration at the intersection
  double C2XF = 0;  // oil concentration there, fast side
  double C2XS = 0;  // oil concentration there, slow side
  CROSS(IERR, paths.NPF, paths.NPS, w.JF, w.JS, paths.C3F, paths.C2F, paths.C3S, paths.C2S, C3X,
        C2XF, C2XS, report);
  if (IERR != 0) {
    out.abandoned = "the composition paths do not intersect";
    return false;
  }
  if (cntrl.IOUT >= 10) {
    report.put("('1',/,5X,'COMBINED FAST/SLOW PATH',/,5X,23('-'),/,7X,"
               "'FAST PATH INTERSECT POINT ...........',I8,2X,'  JF    ',/,7X,"
               "'SLOW PATH INTERSECT POINT ...........',I8,2X,'  JS    ',/,7X,"
               "'OIL CONCENTRATION AT INTERSECTION ...',F10.4,'  FAST  ',/,7X,"
               "'OIL CONCENTRATION AT INTERSECTION ...',F10.4,'  SLOW  ',/,7X,"
               "'CO2 CONCENTRATION AT INTERSECTION ...',F10.4,'  FRACTN')",
               w.JF, w.JS, C2XF, C2XS, C3X);
  }
  // The combined path and its repeat point must fit the path arrays.
  if (w.JF + w.JS > PATHS::NMAX) {
    report.put("('0','***** COMBINED PATH EXCEEDS 200 POINTS - CASE ABANDONED')");
    IERR = 1;
    out.abandoned = "the combined path exceeds 200 points";
    return false;
  }
  if (!combine_paths(w.JF, w.JS, C3X, C2XS, w.NPTS, paths, report)) {
    IERR = 1;
    out.abandoned = "the velocity at the path intersection is zero";
    return false;
  }
  // The path before the shocks: the small-slug cap looks up its CO2 flows,
  // the repeat point may need its flows.
  w.NSAV = w.NPTS;
  for (std::int32_t I = 1; I <= w.NPTS; ++I) {
    w.C3SAV(I) = paths.C3F(I);
    w.F2SAV(I) = paths.F2F(I);
    w.F3SAV(I) = paths.F3F(I);
  }
  SHOCK(w.JF, w.NPTS, w.MS, w.VSH, paths, cntrl, report);
  return true;
}

void DISP1D(RESDAT& res, std::int32_t& IERR, LayerDisplacement& out, PATHS& paths,
            RATPRF& ratprf, PHASE& phase, PathFlows& kept, const CNTRL& cntrl, rt::Report& report) {
  DisplacementWork w;
  if (!trace_combined_path(res, IERR, out, w, paths, phase, kept, cntrl, report)) return;
  insert_repeat_point(w, paths);
  set_point_values(w, paths);
  correct_small_slug(res, w, paths, cntrl, report);
  refine_behind_intersection(w, paths, report);
  keep_time_forward(w, paths);
  correct_finite_slug(res, w, paths, phase, cntrl, report);
  out.NPTS = w.NPTS;
  write_1d_summary(res, w.NPTS, out, paths, ratprf, cntrl, report);
}

}  // namespace co2flood
