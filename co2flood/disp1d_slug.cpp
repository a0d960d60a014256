// DISP1D from the repeat point of the shock on: the average concentrations,
// the small-slug caps, the refinement behind the intersection and the
// finite-slug correction.
#include <algorithm>

#include "co2flood/disp1d_steps.h"
#include "co2flood/flash.h"
#include "co2flood/tabint.h"

namespace co2flood {

namespace {

// The columns follow the argument order of write_point after its point number, so a change to one
// needs the same change to the other.
constexpr const char* COMBINED_HEADING =
    "(7X,'    C2-OIL     C3-CO2    S(WATER)   S(OLEIC)   DIM VEL     DIM TIME     FWATR      FOIL"
    "       FCO2      C2BAR      C3BAR   ',/,7X,'  ---------  ---------  ---------  ---------  "
    "---------   ---------  ---------  ---------  ---------  ---------  --------- ')";

void write_point(const PATHS& p, std::int32_t I, rt::Report& report) {
  report.put("(1X,I6,5F11.4,F11.2,5F11.4)", I, p.C2F(I), p.C3F(I), p.S1F(I),
             p.S2F(I), p.DVF(I), p.DTC(I), p.F1F(I), p.F2F(I), p.F3F(I), p.C2BAR(I), p.C3BAR(I));
}

// A NaN fails both comparisons and comes back unchanged.
double clamp_unit(double v) {
  if (v < 0) return 0;
  if (v > 1) return 1;
  return v;
}

}  // namespace

// Must run before set_point_values, because the averages and water values are not shifted here.
void insert_repeat_point(DisplacementWork& w, PATHS& p) {
  const std::int32_t MS = w.MS;
  w.NPTS = w.NPTS + 1;
  // Runs from the end down so that no point is overwritten before it is copied. With MS = 4 and 10
  // points, points 5 to 10 move to 6 to 11 and slot 5 is free for the repeat point.
  for (std::int32_t I = w.NPTS; I >= MS + 2; --I) {
    p.C2F(I) = p.C2F(I - 1);
    p.C3F(I) = p.C3F(I - 1);
    p.S2F(I) = p.S2F(I - 1);
    p.DVF(I) = p.DVF(I - 1);
    p.DTC(I) = p.DTC(I - 1);
    p.F2F(I) = p.F2F(I - 1);
    p.F3F(I) = p.F3F(I - 1);
  }
  w.ISKA = MS + 1;
  const std::int32_t ISKA = w.ISKA;
  p.C2F(ISKA) = p.C2F(MS);
  p.C3F(ISKA) = p.C3F(MS);
  p.S2F(ISKA) = p.S2F(MS);
  p.DVF(ISKA) = p.DVF(MS);
  p.DTC(ISKA) = p.DTC(MS);
  // MS + 2 now holds what was the first point behind the shock. MS and ISKA thus share one time
  // but differ in flow, which makes the shock a step.
  if (MS + 2 <= w.NPTS) {
    p.F2F(ISKA) = p.F2F(MS + 2);
    p.F3F(ISKA) = p.F3F(MS + 2);
  } else {
    // No point behind the shock: MS with the flows it had before SHOCK.
    p.F2F(ISKA) = w.F2SAV(MS);
    p.F3F(ISKA) = w.F3SAV(MS);
  }
}

void set_point_values(DisplacementWork& w, PATHS& p) {
  const std::int32_t NPTS = w.NPTS;
  for (std::int32_t I = 1; I <= NPTS; ++I) {
    if (p.C3F(I) < 0) p.C3F(I) = 0;
    if (p.DVF(I) != 0) {
      // A balance from the point to the path's end: the flow at NPTS is the reference, so the last
      // point's average is its own concentration. With C2F 0.3, F2F 0.6, end flow 0.5 and DVF 2,
      // C2BAR = 0.3 - 0.1 / 2 = 0.25.
      p.C2BAR(I) = p.C2F(I) - (p.F2F(I) - p.F2F(NPTS)) / p.DVF(I);
      p.C3BAR(I) = p.C3F(I) - (p.F3F(I) - p.F3F(NPTS)) / p.DVF(I);
    } else {
      p.C2BAR(I) = 0;
      p.C3BAR(I) = 0;
    }
    p.C2BAR(I) = clamp_unit(p.C2BAR(I));
    p.C3BAR(I) = clamp_unit(p.C3BAR(I));
    p.C1F(I) = 1 - p.C2F(I) - p.C3F(I);
    p.S1F(I) = 1 - p.S2F(I);
    p.F1F(I) = 1 - p.F2F(I) - p.F3F(I);
  }
}

void correct_small_slug(const RESDAT& res, DisplacementWork& w, PATHS& p, const CNTRL& cntrl,
                        rt::Report& report) {
  const std::int32_t ISKA = w.ISKA;
  w.PVWSI = (1 - res.SWC) * res.SLUG;
  w.C3BMAX = 1.0;
  w.F3MAX = 1.0;
  // The front arrives after injection has ended, so the average CO2 is scaled by the injected
  // share: a slug of 0.2, arrival at 0.5 and an average of 0.4 give a cap of 0.16. Otherwise both
  // caps stay at 1.
  if (p.DTC(ISKA) > w.PVWSI) {
    w.C3BMAX = p.C3BAR(ISKA) * w.PVWSI / p.DTC(ISKA);
    // The CO2 flow of the path as it was before the shocks and the repeat point.
    std::int32_t I = 0;
    std::int32_t IFLAG = 0;
    w.F3MAX = TABINT(w.C3SAV, w.F3SAV, w.NSAV, w.C3BMAX, I, IFLAG);
    if (cntrl.IOUT >= 10) {
      report.put("('0','***** SMALL SLUG CORRECTION',/,/,1X,'PVWSI, DTC(ISKA), C3BAR(ISKA), "
                 "C3BMAX, F3MAX ',/,1X,5F10.5)",
                 w.PVWSI, p.DTC(ISKA), p.C3BAR(ISKA), w.C3BMAX, w.F3MAX);
    }
  }
  if (cntrl.IOUT >= 10) {
    report.put("(/,/,20X,'RESULTS SUMMARY - COMB PATH',/,20X,27('-'))");
    report.put(COMBINED_HEADING);
  }
  for (std::int32_t I = 1; I <= w.NPTS; ++I) {
    // The averages stay those of the front until it arrives.
    if (I < ISKA) {
      // ISKA itself is capped only when the loop reaches it, so the copied CO2 average still has
      // to pass the cap below.
      p.C2BAR(I) = p.C2BAR(ISKA);
      p.C3BAR(I) = p.C3BAR(ISKA);
    }
    p.C2BAR(I) = clamp_unit(p.C2BAR(I));
    if (p.C3BAR(I) > w.C3BMAX) p.C3BAR(I) = w.C3BMAX;
    if (p.F3F(I) > w.F3MAX) {
      p.F3F(I) = w.F3MAX;
      p.F1F(I) = 1 - p.F2F(I) - p.F3F(I);
    }
    if (cntrl.IOUT >= 10) write_point(p, I, report);
  }
}

void refine_behind_intersection(DisplacementWork& w, PATHS& p, rt::Report& report) {
  constexpr std::int32_t NREF = 20;  // points inserted
  const std::int32_t A = w.JF + 1;   // the intersection point (or its repeat)
  const std::int32_t B = w.JF + 2;   // the first slow-path point after it
  if (w.NPTS < B) return;
  // The gap must be at least a tenth of the sum of both times: 1.0 to 1.3 qualifies (0.3 against
  // 0.23), 1.0 to 1.2 does not. The negated test also returns on a NaN time.
  if (!(p.DTC(B) - p.DTC(A) >= 0.1f * (p.DTC(B) + p.DTC(A)))) return;
  if (w.NPTS + NREF > PATHS::NMAX) {
    report.put("('0','***** NO ROOM FOR THE 20 REFINEMENT POINTS - REFINEMENT SKIPPED')");
    return;
  }
  // The divisor 20 has to agree with NREF. From 1.0 to 1.4 the step is 0.02, and the last inserted
  // point lands on 1.4, the time of the old point B.
  const double TINC = (p.DTC(B) - p.DTC(A)) / 20;
  const double DC2B = (p.C2BAR(B) - p.C2BAR(A)) / 20;
  const double DC3B = (p.C3BAR(B) - p.C3BAR(A)) / 20;
  for (std::int32_t I = w.NPTS; I >= B; --I) {
    const std::int32_t J = I + NREF;
    p.C2F(J) = p.C2F(I);
    p.C3F(J) = p.C3F(I);
    p.S1F(J) = p.S1F(I);
    p.S2F(J) = p.S2F(I);
    p.DVF(J) = p.DVF(I);
    p.DTC(J) = p.DTC(I);
    p.F2F(J) = p.F2F(I);
    p.F3F(J) = p.F3F(I);
    p.C2BAR(J) = p.C2BAR(I);
    p.C3BAR(J) = p.C3BAR(I);
    p.F1F(J) = 1 - p.F2F(J) - p.F3F(J);
  }
  w.NPTS = w.NPTS + NREF;
  // Composition, saturations and flows are held at A's values; time and averages alone are
  // interpolated, so the flows change in a step at B's time.
  for (std::int32_t K = 1; K <= NREF; ++K) {
    const std::int32_t J = A + K;
    p.C2F(J) = p.C2F(A);
    p.C3F(J) = p.C3F(A);
    p.S1F(J) = p.S1F(A);
    p.S2F(J) = p.S2F(A);
    p.F2F(J) = p.F2F(A);
    p.F3F(J) = p.F3F(A);
    p.DTC(J) = p.DTC(A) + K * TINC;
    p.DVF(J) = 1 / p.DTC(J);
    p.F1F(J) = 1 - p.F2F(J) - p.F3F(J);
    p.C2BAR(J) = p.C2BAR(A) + K * DC2B;
    p.C3BAR(J) = p.C3BAR(A) + K * DC3B;
  }
}

// One forward pass is enough, since each point is compared with a predecessor already corrected:
// 0.5, 0.4, 0.45 becomes 0.5, 0.5, 0.5. The finite-slug step then looks up by time and integrates
// over widths that are not negative.
void keep_time_forward(const DisplacementWork& w, PATHS& p) {
  for (std::int32_t I = 2; I <= w.NPTS; ++I) {
    if (p.DTC(I) < p.DTC(I - 1)) {
      p.DTC(I) = p.DTC(I - 1);
      p.DVF(I) = p.DTC(I) != 0 ? 1 / p.DTC(I) : 0.0;
    }
  }
}

void correct_finite_slug(const RESDAT& res, DisplacementWork& w, PATHS& p, PHASE& phase,
                         const CNTRL& cntrl, rt::Report& report) {
  const std::int32_t NPTS = w.NPTS;
  std::int32_t IFLAG = 0;
  std::int32_t I = 0;
  // Needs PVWSI from correct_small_slug. The index JSLG found here is where the CO2 integration
  // below starts.
  w.C2SLG = TABINT(p.DTC, p.C2BAR, NPTS, w.PVWSI, w.JSLG, IFLAG);
  w.C3SLG = TABINT(p.DTC, p.C3BAR, NPTS, w.PVWSI, I, IFLAG);
  FLASH(w.C2SLG, w.C3SLG, phase, report);
  // Only the oleic phase above its residual saturation is mobile.
  const double mobile = std::max(0.0, phase.S(2) - res.SORW);
  w.C2INC = mobile * phase.C(2, 2);
  w.C3INC = mobile * phase.C(3, 2);
  w.C2ULT = std::max(0.0, w.C2SLG - w.C2INC);
  // The lookup is reversed, with average oil as abscissa and time as the value.
  w.TDU2 = TABINT(p.C2BAR, p.DTC, NPTS, w.C2ULT, w.JLST, IFLAG);
  if (cntrl.IOUT >= 10) {
    report.put("('1 FINITE SLUG CORRECTION',/,'  ----------------------',/,'   C2SLG',5X,'C3SLG',"
               "4X,'C(2,2)',4X,'C(3,2)',6X,'S(2)',7X,'S2R',5X,'C2INC',5X,'C3INC',5X,'C2ULT',6X,"
               "'TDU2',6X,'JLST',/,'  ',' -----',5X,'-----',4X,'------',4X,'------',6X,'----',7X,"
               "'---',5X,'-----',5X,'-----',5X,'-----',6X,'----',6X,'----',/,10F10.5,I8)",
               w.C2SLG, w.C3SLG, phase.C(2, 2), phase.C(3, 2), phase.S(2), res.SORW, w.C2INC,
               w.C3INC, w.C2ULT, w.TDU2, w.JLST);
  }
  for (std::int32_t J = w.JLST; J <= NPTS; ++J) {
    p.C2BAR(J) = w.C2ULT;
    p.F2F(J) = 0;
    p.F1F(J) = 1 - p.F2F(J) - p.F3F(J);
  }
  if (cntrl.IOUT >= 9) {
    report.put("(/,/,20X,'RESULTS SUMMARY - FINITE SLUG CORRECTION',/,20X,40('-'))");
  }
  if (cntrl.IOUT >= 10) report.put(COMBINED_HEADING);

  // The mobile CO2 of the slug is produced along the path from the slug's end.
  double QCUM = 0;  // CO2 produced since the end of the slug, pore volumes
  double DQ = 0;    // produced over the current interval
  double DTW = 0;   // width of the current interval
  std::int32_t stop = 0;
  for (std::int32_t K = w.JSLG; K <= NPTS - 1; ++K) {
    DTW = p.DTC(K + 1) - p.DTC(K);
    // Trapezoid rule; the repeat point adds nothing where its interval has zero width.
    DQ = (p.F3F(K + 1) + p.F3F(K)) * DTW / 2;
    QCUM = QCUM + DQ;
    if (QCUM > w.C3INC) {
      stop = K;
      break;
    }
    p.C3BAR(K) = std::max(0.0, w.C3SLG - QCUM);
    if (cntrl.IOUT >= 10) write_point(p, K, report);
  }
  // Points count from 1, so 0 means the path ended before the mobile CO2 was used up, and the CO2
  // flows stay as they are.
  if (stop == 0) return;
  p.C3BAR(stop) = std::max(0.0, w.C3SLG - w.C3INC);
  // Spreads what was left before this interval over its width: with C3INC 0.10, QCUM 0.13, DQ 0.05
  // and DTW 0.1, the flow is 0.02 / 0.1 = 0.2.
  p.F3F(stop) = (w.C3INC - (QCUM - DQ)) / DTW;
  for (std::int32_t J = stop; J <= NPTS; ++J) {
    p.C3BAR(J) = p.C3BAR(stop);
    if (J > stop) p.F3F(J) = 0;
    p.F1F(J) = 1 - p.F2F(J) - p.F3F(J);
    if (cntrl.IOUT >= 10) write_point(p, J, report);
  }
}

}  // namespace co2flood
