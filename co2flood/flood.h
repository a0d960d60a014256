// The program object of co2flood: its units, every named data block and the
// run driver's own variables, held for the whole run.
//
// main() makes one Flood and hands it to FLOOD; the routines take the blocks
// they use from it by reference. Nothing here is re-created per case, so a
// value that a case does not set keeps what an earlier case left.
//
// Only the driver's own files include this header (flood.cpp, main.cpp and
// the all-layer totals, layer_totals.cpp). The values that a routine keeps
// from call to call are declared in that routine's header and held here as
// a member (RdresValues, rdres.h; EcoinpValues, econ/ecoinp.h; the flows of
// the paths traced, PathFlows, cpath.h).
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "co2flood/cpath.h"
#include "co2flood/disp1d.h"
#include "co2flood/econ/blocks.h"
#include "co2flood/econ/ecoinp.h"
#include "co2flood/pattern.h"
#include "co2flood/rdres.h"
#include "runtime/array.h"
#include "runtime/report.h"
#include "runtime/text.h"
#include "runtime/units.h"

namespace co2flood {

// Variables of the run driver (static for the whole run).
struct DriverState {
  rt::Text<64> PLTNAM;     // file names as typed; the plot file name once asked
  bool plot_named = false; // the plot file prompt has been answered (the name may be anything)
  std::int32_t IERR = 0;   // error flag of the layer calculation; 0 at the start of a case
  std::int32_t NPROF = 0;  // number of valid points of the current time series
  // The case's values as RDRES left them, saved before the layer loop.
  double VDP0 = 0, QINJ0 = 0, SLUG0 = 0, PERM0 = 0, HCPVM0 = 0, H0 = 0;
  // Further values the layer loop changes, restored with the others after the case.
  double RS0 = 0, YK0 = 0;
  rt::Array<double, 5> RATEM{"RATEM"};  // injection rate multiplier of each layer
  rt::Array<double, 5> PVM{"PVM"};      // pore volume multiplier of each layer
  rt::Array<double, 5> PERML{"PERML"};  // permeability of each layer, md
  rt::Array<double, 5> VDPLY{"VDPLY"};  // Dykstra-Parsons coefficient within each layer
  std::int32_t L = 0;                   // current layer
  rt::Array<std::int32_t, 5> NTL{"NTL"};  // time points of each layer's pattern series
  std::int32_t NTMAX = 0;                 // the largest NTL of the case
  // What DISP1D gave for the last layer: the combined path's point count,
  // the Koval factors, gravity number and factor, and the layer's volumes.
  LayerDisplacement layer;
};

struct Flood {
  rt::Units units{"co2flood"};
  CNTRL cntrl;
  rt::Report report{units, cntrl.IPRNT};  // every report line goes through it
  LAYNUM laynum;
  RESDAT resdat;
  RESCON rescon;
  const PVTTAB pvttab;
  PHASE phase;
  PATHS paths;
  PathFlows path_flows;
  PROFIL profil;
  RATPRF ratprf;
  ALLLAY alllay;
  DriverState driver;
  RdresValues rdres;
  // The economics.
  ECODAT ecodat;
  ECOAUX ecoaux;
  ANNVOL annvol;
  ANNCF anncf;
  ECOSUM ecosum;
  EcoinpValues ecoinp;
};

// Clears what a case starts from: LAYNUM, the path arrays (all but the oil
// fractional flows of the slow path, F2S, which are kept with the two point
// counts), the time and rate profiles, IOUT, the whole of PHASE and IERR.
// Everything else is set again by RDRES.
void clear_case(Flood& flood);

// The run: prompts for the deck and the report, works through the deck case
// by case and stops the program (it does not return).
[[noreturn]] void FLOOD(Flood& flood);

// The two stretches of the run driver for a pattern case (IRES 2 or 3),
// which work on the driver's own variables.

// The pattern prediction of layer flood.driver.L (pattern.h) from what
// DISP1D returned for the layer; sets driver.NPROF to the layer's time
// points, NTL(L) to the same and raises NTMAX to it; returns the set-up
// values.
PatternValues run_pattern_layer(Flood& flood, const LayerDisplacement& disp);

// The all-layer totals (layer_totals.cpp), after the last layer of a case
// with more than one layer: merges the layers' saved rates (ALLLAY) onto one
// time axis, rebuilds the reservoir's cumulatives, injected pore volumes and
// recoveries from the summed rates, refills PROFIL and RATPRF with the
// all-layer series for the economics and prints the all-layer summary and
// tables. Uses the layers' series of flood.alllay with the counts NTL and
// NTMAX of flood.driver. Replaces PV, HCPV, OOIP and IOIP (the last layer's
// pattern volumes) by the reservoir's, from H0; puts the case's HCPVMX and
// QINJ back into RESDAT (HCPVM0, QINJ0); sets driver.NPROF to the points
// kept: the merged points up to one point past the first whose injected HCPV
// reached HCPVMX. On return PROFIL holds the all-layer time, dimensionless
// time, cumulatives in thousands (MSTB, MMSCF) and injection rates of points
// 1 to NPROF, RATPRF the rates, ratios, injected HCPVs and recoveries (TYR1D
// untouched). The summary prints for IRES 2 and 3, the tables' rows with
// IOUT 3 or more (their headings again for IRES 2 and 3 only); a summary
// ratio whose divisor is not above 0 prints 0.
void total_all_layers(Flood& flood, double& PV, double& HCPV, double& OOIP, double& IOIP);

}  // namespace co2flood
