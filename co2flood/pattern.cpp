// The areal-sweep pattern prediction of one layer.
//
// Point 1 is the start of injection with the initial flows; point 2 is CO2
// breakthrough at the producer, reached when the swept part of the pattern
// has taken the CO2 of the combined path's first point; from point 3 on the
// time steps by DT and each step finds by the TD1 iteration the point of
// the one-dimensional solution that the swept area has reached. The flows
// of that point are blended with the initial flows by the rate at which the
// sweep still grows (FSTL): newly swept rock produces as the reservoir did
// before the flood.
#include "co2flood/pattern.h"

#include <cmath>  // std::abs, std::pow

#include "co2flood/arswp.h"
#include "co2flood/field_units.h"
#include "co2flood/flash.h"
#include "co2flood/pattern_report.h"
#include "co2flood/ratio.h"
#include "co2flood/relprm.h"
#include "co2flood/tabint.h"

namespace co2flood {

namespace {

constexpr std::int32_t NTIME = 200;  // time points of a layer at most

// The value of Y at XV in the combined path's table against DTC, clamped to
// the end values outside it.
double lookup_path(const PATHS& paths, const rt::Array<double, PATHS::NMAX>& Y, std::int32_t NPTS,
                   double XV) {
  std::int32_t I = 0;      // bracket index (not used)
  std::int32_t IFLAG = 0;  // out-of-range flag (not used: the end values hold)
  return TABINT(paths.DTC, Y, NPTS, XV, I, IFLAG);
}

// The oil and water relative permeabilities at the water saturation S(1)
// that the last flash left, with MUNW in the non-wetting place.
void find_relative_permeabilities(const RESDAT& r, const PHASE& phase, double MUNW, double& KRO,
                                  double& KRW) {
  double RATIO = 0, FW = 0, DFW = 0;  // results of RELPRM not used here
  RELPRM(phase.S(1), r.EXPO, r.EXPW, r.KROMAX, r.KRWMAX, r.SORW, r.SWC, MUNW, r.MU(1), RATIO, KRO,
         KRW, FW, DFW);
}

// The injection rates of point I while the slug goes in: the reservoir
// rate split in the WAG ratio, CO2 in MCF/D and water in STB/D.
void set_slug_injection(const RESDAT& r, std::int32_t I, PROFIL& q) {
  q.QCO2IN(I) = r.QINJ / ((r.WAG + 1) * r.BCO2);
  q.QWATIN(I) = r.QINJ * r.WAG / ((r.WAG + 1) * r.BW);
}

// The mobilities of the displaced fluid (the initial composition) and of
// the displacing fluid (the average composition behind the front), their
// ratio and the areal sweep at breakthrough.
void set_mobilities(const RESDAT& r, const PATHS& paths, PHASE& phase, PatternValues& pv,
                    rt::Report& report) {
  double KRO = 0, KRW = 0;  // relative permeabilities of the oleic and aqueous phases
  FLASH(paths.C2F(1), paths.C3F(1), phase, report);
  find_relative_permeabilities(r, phase, r.MU(2), KRO, KRW);
  pv.AMOBR = KRO / r.MU(2) + KRW / r.MU(1);

  FLASH(paths.C2BAR(1), paths.C3BAR(1), phase, report);
  find_relative_permeabilities(r, phase, r.MU(3), KRO, KRW);
  const double mix = phase.C(3, 2) / std::pow(r.MU(3), double(0.25f)) +
                     phase.C(2, 2) / std::pow(r.MU(2), double(0.25f));  // quarter-power sum
  const double square = mix * mix;
  pv.VISOLE = 1 / (square * square);
  pv.AMOBI = KRW / r.MU(1) + KRO / pv.VISOLE;

  pv.AMRAT = pv.AMOBI / pv.AMOBR;
  pv.EBT = find_breakthrough_sweep(pv.AMRAT);
}

// The layer's pore volume, hydrocarbon pore volume and oil in place; RS
// becomes MSCF/STB, the unit of the gas rates of the prediction.
void set_volumes(RESDAT& r, PatternValues& pv) {
  pv.PV = BBL_PER_ACRE_FOOT * r.PHI * r.AREA * r.H;
  pv.HCPV = (1 - r.SWC) * pv.PV;
  pv.OOIP = pv.HCPV / r.BO;
  pv.IOIP = pv.PV * r.S2INIT / r.BO;
  pv.KFLAG = 1;
  convert_rs_to_mscf_per_stb(r);
}

// Point 1, the start of injection, with the initial flows.
void fill_first_point(const RESDAT& r, const PATHS& paths, PROFIL& q, RATPRF& p) {
  q.TIMEYR(1) = 0;
  q.TDIM(1) = 0;
  p.HCPVT(1) = 0;
  p.HCPVC(1) = 0;
  p.HCPVW(1) = 0;
  p.QCO2(1) = 0;
  q.CUMOIL(1) = 0;
  q.CUMWAT(1) = 0;
  q.CUMCO2(1) = 0;
  q.CUMGAS(1) = 0;
  q.CUMCIN(1) = 0;
  q.CUMWIN(1) = 0;
  p.RECO(1) = 0;
  p.RECI(1) = 0;
  set_slug_injection(r, 1, q);
  p.QOIL(1) = paths.F2F(1) * r.QINJ / r.BO;
  p.QWAT(1) = (1 - paths.F3F(1) - paths.F2F(1)) * r.QINJ / r.BW;
  p.QGAS(1) = p.QOIL(1) * r.RS;
  if (p.QOIL(1) <= 0.001f) p.QOIL(1) = 0.001f;
  p.GOR(1) = p.QGAS(1) / p.QOIL(1);
  p.WOR(1) = p.QWAT(1) / p.QOIL(1);
}

// Point 2, CO2 breakthrough at the producer. The rates of point 1
// hold until then. Returns TIMS of the point.
double fill_breakthrough_point(const RESDAT& r, const PATHS& paths, const PatternValues& pv,
                               PROFIL& q, RATPRF& p) {
  const double TIMS = (r.WAG + 1) * paths.C3BAR(1) * pv.EBT;  // injected pore volumes
  q.TDIM(2) = TIMS;
  p.QOIL(2) = p.QOIL(1);
  p.QWAT(2) = p.QWAT(1);
  p.QGAS(2) = p.QGAS(1);
  p.GOR(2) = p.GOR(1);
  p.WOR(2) = p.WOR(1);
  p.QCO2(2) = 0;
  q.CUMCO2(2) = 0;
  const double T2 = TIMS * pv.PV / r.QINJ;  // time of breakthrough, days
  q.CUMOIL(2) = p.QOIL(2) * T2;
  q.CUMWAT(2) = p.QWAT(2) * T2;
  q.CUMGAS(2) = q.CUMOIL(2) * r.RS;
  q.CUMCIN(2) = TIMS * pv.PV / ((r.WAG + 1) * r.BCO2);
  q.CUMWIN(2) = TIMS * pv.PV * r.WAG / ((r.WAG + 1) * r.BW);
  if (T2 > 0) {
    q.QCO2IN(2) = q.CUMCIN(2) / T2;
    q.QWATIN(2) = q.CUMWIN(2) / T2;
  } else {
    // Breakthrough at once (no CO2 behind the first path point): the
    // injection rates are those of the WAG split itself.
    set_slug_injection(r, 2, q);
  }
  p.HCPVC(2) = q.CUMCIN(2) * r.BCO2 / pv.HCPV;
  p.HCPVW(2) = q.CUMWIN(2) * r.BW / pv.HCPV;
  p.HCPVT(2) = p.HCPVC(2) + p.HCPVW(2);
  p.RECO(2) = ratio_or_zero(q.CUMOIL(2), pv.OOIP);
  p.RECI(2) = ratio_or_zero(q.CUMOIL(2), pv.IOIP);
  q.TIMEYR(2) = T2 / DAYS_PER_YEAR;
  return TIMS;
}

// Time point I of the time loop: rates, injection, cumulatives and
// recoveries.
void fill_time_point(std::int32_t I, const RESDAT& r, const PATHS& paths, std::int32_t NPTS,
                     const PatternValues& pv, double STEP, double& TIMSP, PROFIL& q, RATPRF& p,
                     const CNTRL& cntrl, rt::Report& report) {
  const double TIMS = TIMSP + STEP;  // injected pore volumes at the end of the step
  const SweepPass pass = iterate_td1(paths, NPTS, r.WAG, TIMS, STEP, pv.AMRAT, pv.KFLAG);
  TIMSP = TIMS;
  q.TDIM(I) = TIMS;
  q.TIMEYR(I) = TIMS * pv.PV / (r.QINJ * DAYS_PER_YEAR);

  const double FOIL = lookup_path(paths, paths.F2F, NPTS, pass.TD1);
  const double FSOL = lookup_path(paths, paths.F3F, NPTS, pass.TD1);
  const double FSTL = find_sweep_growth(pass, pv.AMRAT, pv.KFLAG);

  p.QOIL(I) = ((1 - FSTL) * FOIL + FSTL * paths.F2F(1)) * r.QINJ / r.BO;
  p.QCO2(I) = ((1 - FSTL) * FSOL + FSTL * paths.F3F(1)) * r.QINJ / r.BCO2;
  const double FWAT = 1 - (FOIL + FSOL);
  if (cntrl.IOUT >= 10) {
    print_iteration_line(I, pass, q.TIMEYR(I), FSTL, FOIL, FSOL, FWAT, report);
  }
  p.QWAT(I) = ((1 - FSTL) * FWAT + FSTL * (1 - paths.F2F(1) - paths.F3F(1))) * r.QINJ / r.BW;
  p.QGAS(I) = p.QOIL(I) * r.RS;
  p.GOR(I) = 0;
  p.WOR(I) = 0;
  if (p.QOIL(I) > 0.001f) {
    p.GOR(I) = p.QGAS(I) / p.QOIL(I);
    p.WOR(I) = p.QWAT(I) / p.QOIL(I);
  }

  if (p.HCPVT(I - 1) >= r.SLUG) {
    // The slug is in: chase water only.
    q.QCO2IN(I) = 0;
    q.QWATIN(I) = r.QINJ / r.BW;
  } else {
    set_slug_injection(r, I, q);
  }

  const double DTY = q.TIMEYR(I) - q.TIMEYR(I - 1);  // length of the step, years
  q.CUMCIN(I) = q.CUMCIN(I - 1) + DTY * q.QCO2IN(I) * DAYS_PER_YEAR;
  p.HCPVC(I) = q.CUMCIN(I) * r.BCO2 / pv.HCPV;
  q.CUMWIN(I) = q.CUMWIN(I - 1) + DTY * q.QWATIN(I) * DAYS_PER_YEAR;
  p.HCPVW(I) = q.CUMWIN(I) * r.BW / pv.HCPV;
  p.HCPVT(I) = p.HCPVC(I) + p.HCPVW(I);
  q.CUMOIL(I) = q.CUMOIL(I - 1) + DTY * (p.QOIL(I - 1) + p.QOIL(I)) * DAYS_PER_YEAR / 2;
  q.CUMWAT(I) = q.CUMWAT(I - 1) + DTY * (p.QWAT(I - 1) + p.QWAT(I)) * DAYS_PER_YEAR / 2;
  q.CUMGAS(I) = q.CUMGAS(I - 1) + DTY * (p.QGAS(I - 1) + p.QGAS(I)) * DAYS_PER_YEAR / 2;
  q.CUMCO2(I) = q.CUMCO2(I - 1) + DTY * (p.QCO2(I - 1) + p.QCO2(I)) * DAYS_PER_YEAR / 2;
  p.RECO(I) = ratio_or_zero(q.CUMOIL(I), pv.OOIP);
  p.RECI(I) = ratio_or_zero(q.CUMOIL(I), pv.IOIP);
}

// The time loop from point 3, one point per time step DT; returns the last
// point computed.
std::int32_t run_time_loop(const RESDAT& r, const PATHS& paths, std::int32_t NPTS,
                           const PatternValues& pv, double TIMSP, PROFIL& q, RATPRF& p,
                           const CNTRL& cntrl, rt::Report& report) {
  const double STEP = r.DT * r.QINJ * DAYS_PER_YEAR / pv.PV;  // pore volumes per time step
  std::int32_t I = 3;
  for (;; ++I) {
    fill_time_point(I, r, paths, NPTS, pv, STEP, TIMSP, q, p, cntrl, report);
    if (p.HCPVT(I) >= r.HCPVMX || q.TIMEYR(I) > 50 || I == NTIME) break;
  }
  return I;
}

// The layer's wrap-up, in two passes over the points: they save the layer's
// series, turn the cumulatives into thousands and print the table rows.
void wrap_up_layer(std::int32_t NPROF, std::int32_t L, std::int32_t IRES, PROFIL& q,
                   const RATPRF& p, ALLLAY& a, const CNTRL& cntrl, rt::Report& report) {
  const bool print = cntrl.IOUT >= 4;
  for (std::int32_t I = 1; I <= NPROF; ++I) {
    a.TLAY(I, L) = q.TIMEYR(I);
    a.QOLAY(I, L) = p.QOIL(I);
    a.QWLAY(I, L) = p.QWAT(I);
    a.QGLAY(I, L) = p.QGAS(I);
    a.QCLAY(I, L) = p.QCO2(I);
    a.QCILAY(I, L) = q.QCO2IN(I);
    a.QWILAY(I, L) = q.QWATIN(I);
    convert_produced_to_thousands(q, I);
    if (print) print_production_row(I, q, p, report);
  }
  if (print) print_injection_heading(IRES, report);
  for (std::int32_t I = 1; I <= NPROF; ++I) {
    convert_injected_to_thousands(q, I);
    if (print) print_injection_row(I, q, p, report);
  }
}

}  // namespace

void convert_rs_to_mscf_per_stb(RESDAT& r) { r.RS = r.RS / 1000; }

void convert_rs_to_scf_per_stb(RESDAT& r) { r.RS = 1000 * r.RS; }

void convert_produced_to_thousands(PROFIL& q, std::int32_t I) {
  q.CUMOIL(I) = q.CUMOIL(I) / 1000;
  q.CUMWAT(I) = q.CUMWAT(I) / 1000;
  q.CUMGAS(I) = q.CUMGAS(I) / 1000;
  q.CUMCO2(I) = q.CUMCO2(I) / 1000;
}

void convert_injected_to_thousands(PROFIL& q, std::int32_t I) {
  q.CUMCIN(I) = q.CUMCIN(I) / 1000;
  q.CUMWIN(I) = q.CUMWIN(I) / 1000;
}

SweepPass iterate_td1(const PATHS& paths, std::int32_t NPTS, double WAG, double TIMS, double STEP,
                      double AMRAT, std::int32_t KFLAG) {
  SweepPass pass;
  pass.TD1 = (WAG + 1) * paths.C3BAR(1) + STEP;
  std::int32_t IGIVUP = 0;  // 1 once the best TD1 seen is taken
  double ERRMIN = 999;      // smallest move of TD1 so far
  double TD1BST = 999;      // the TD1 that gave it
  for (;;) {
    pass.ITER = pass.ITER + 1;
    const double C3B = lookup_path(paths, paths.C3BAR, NPTS, pass.TD1);  // CO2 behind the front
    // No CO2 at TD1: the displaceable volume is taken as unbounded, which
    // gives a full sweep instead of a division by zero.
    pass.TD2 = C3B > 0 ? TIMS / ((WAG + 1) * C3B) : double(1E30f);
    ARSWP(KFLAG, pass.TD2, AMRAT, pass.EA);
    pass.TD1NEW = TIMS / pass.EA;
    if (IGIVUP == 1) return pass;
    const double ERR = std::abs(pass.TD1NEW - pass.TD1);
    if (ERR < 0.001f) return pass;
    if (ERR < ERRMIN) {
      ERRMIN = ERR;
      TD1BST = pass.TD1;
    }
    if (pass.ITER > 100) {
      pass.TD1 = TD1BST;
      IGIVUP = 1;
    } else {
      pass.TD1 = pass.TD1NEW;
    }
  }
}

// A value above 1 comes only where TD2 + 0.001 crosses the 40-PV end of the
// correlation at an adverse mobility ratio.
double find_sweep_growth(const SweepPass& pass, double AMRAT, std::int32_t KFLAG) {
  double EAP = 0;  // areal sweep at TD2 + 0.001
  ARSWP(KFLAG, pass.TD2 + 0.001f, AMRAT, EAP);
  double FSTL = (EAP - pass.EA) / 0.001f;
  if (FSTL < 0.00001f) FSTL = 0;
  if (FSTL > 1) FSTL = 1;
  return FSTL;
}

PatternValues predict_pattern(const LayerDisplacement& disp, std::int32_t L, std::int32_t& NPROF,
                              RESDAT& r, const PATHS& paths, PHASE& phase, const LAYNUM& laynum,
                              PROFIL& q, RATPRF& p, ALLLAY& a, const CNTRL& cntrl,
                              rt::Report& report) {
  const std::int32_t NPTS = disp.NPTS;
  PatternValues pv;
  set_mobilities(r, paths, phase, pv, report);
  set_volumes(r, pv);
  fill_first_point(r, paths, q, p);
  const double TIMSP = fill_breakthrough_point(r, paths, pv, q, p);
  if (cntrl.IOUT >= 10) print_iteration_heading(report);
  NPROF = run_time_loop(r, paths, NPTS, pv, TIMSP, q, p, cntrl, report);

  const LayerSummary summary = form_layer_summary(q, NPROF, pv);
  if (cntrl.IOUT >= 4) print_layer_pages(r, laynum, pv, disp, summary, report);
  wrap_up_layer(NPROF, L, r.IRES, q, p, a, cntrl, report);
  return pv;
}

}  // namespace co2flood
