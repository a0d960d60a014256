// The areal-sweep pattern prediction of one layer: the layer's
// one-dimensional displacement turned into the rates, cumulatives, injected
// pore volumes and recoveries of a flood pattern against time.
//
// The run driver calls `predict_pattern` for each layer of a case whose
// calculation method is above 1, right after the layer's one-dimensional
// displacement. It fills PROFIL and RATPRF (PROFIL ends in thousands, the
// profile the economics read), saves the layer's series in column L of
// ALLLAY, and prints the layer's pattern pages (pattern_report.h).
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "co2flood/disp1d.h"
#include "runtime/report.h"

namespace co2flood {

// The set-up values of the pattern prediction of one layer.
struct PatternValues {
  double AMOBR = 0;        // mobility of the displaced fluid, 1/cp
  double AMOBI = 0;        // mobility of the displacing fluid, 1/cp
  double VISOLE = 0;       // viscosity of the oleic phase of the displacing mixture, cp
  double AMRAT = 0;        // mobility ratio of the flood, AMOBI / AMOBR
  double EBT = 0;          // areal sweep at breakthrough, fraction
  double PV = 0;           // pore volume of the layer's pattern, bbl
  double HCPV = 0;         // hydrocarbon pore volume, RB
  double OOIP = 0;         // original oil in place, STB
  double IOIP = 0;         // oil in place at the start of the CO2 flood, STB
  std::int32_t KFLAG = 0;  // sweep switch handed to ARSWP (1 in the prediction)
};

// The accepted pass of the TD1 iteration of one time step.
struct SweepPass {
  double TD1 = 0;         // dimensionless time of the one-dimensional solution (input of the pass)
  double TD2 = 0;         // injected displaceable pore volumes
  double EA = 0;          // areal sweep at TD2
  double TD1NEW = 0;      // new estimate of TD1
  std::int32_t ITER = 0;  // passes made
};

// Finds, for TIMS injected pore volumes, the point TD1 of the combined path
// (NPTS points of DTC and C3BAR in paths) that the swept part of the pattern
// has reached, by fixed-point passes from TD1 = (WAG + 1) C3BAR(1) + STEP.
// A pass is accepted when it moves TD1 by less than 0.001; after 101 passes
// without that, one more pass is made from the TD1 of the smallest move and
// accepted whatever its error. A C3BAR not above 0 at TD1 gives TD2 = 1E30
// (and so EA = 1).
SweepPass iterate_td1(const PATHS& paths, std::int32_t NPTS, double WAG, double TIMS, double STEP,
                      double AMRAT, std::int32_t KFLAG);

// The rate of growth of the sweep at the accepted pass, (EA at TD2 + 0.001
// less EA) / 0.001: 0 below 0.00001 (falling sweeps included) and at most 1,
// so that blending the initial flows in never turns a rate negative.
double find_sweep_growth(const SweepPass& pass, double AMRAT, std::int32_t KFLAG);

// RS from SCF/STB to MSCF/STB, the unit in which the pattern prediction of
// a layer forms its gas rates (MCF/D) and cumulatives (MCF).
void convert_rs_to_mscf_per_stb(RESDAT& resdat);

// RS from MSCF/STB, as the pattern prediction of a layer leaves it, back to
// SCF/STB, for the next layer of the case.
void convert_rs_to_scf_per_stb(RESDAT& resdat);

// The produced cumulatives of point I of a profile from STB and MCF to
// thousands: CUMOIL and CUMWAT to MSTB, CUMGAS and CUMCO2 to MMSCF.
void convert_produced_to_thousands(PROFIL& profil, std::int32_t I);

// The injected cumulatives of point I of a profile from MCF and STB to
// thousands: CUMCIN to MMSCF, CUMWIN to MSTB.
void convert_injected_to_thousands(PROFIL& profil, std::int32_t I);

// The pattern prediction of layer L from its combined path of disp.NPTS
// points (disp is what DISP1D returned for the layer): set-up, time loop (at
// most 200 points; it ends at the first point from point 3 on with HCPVT at
// HCPVMX or more or a time beyond 50 years), the layer pages (IOUT 4 or
// more; the iteration summary at IOUT 10 or more) and the wrap-up. Leaves RS
// in MSCF/STB and NPROF = the number of time points; returns the set-up
// values.
PatternValues predict_pattern(const LayerDisplacement& disp, std::int32_t L, std::int32_t& NPROF,
                              RESDAT& resdat, const PATHS& paths, PHASE& phase,
                              const LAYNUM& laynum, PROFIL& profil, RATPRF& ratprf,
                              ALLLAY& alllay, const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
