// The per-layer pages of the pattern prediction: the TD1 iteration summary,
// the sweep, pattern and oil blocks, and the rows of the production and
// injection tables.
//
// pattern.cpp calls these as the layer's time loop and wrap-up go; each
// routine writes to the report and decides nothing about the print level
// itself.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "co2flood/pattern.h"
#include "runtime/report.h"

namespace co2flood {

// The layer's summary values, formed from the profile still in STB and MCF.
// A ratio whose divisor is not above 0 is 0.
struct LayerSummary {
  double NP = 0;      // oil produced, STB
  double CI = 0;      // CO2 injected, MCF
  double CP = 0;      // CO2 produced, MCF
  double RECOOP = 0;  // recovery of the original oil in place, fraction
  double RECIOP = 0;  // recovery of the oil in place at the start of the CO2 flood, fraction
  double GROSS = 0;   // gross CO2/oil ratio, MCF/STB
  double NET = 0;     // net CO2/oil ratio, MCF/STB
  double OOIP = 0;    // original oil in place, STB
  double IOIP = 0;    // oil in place at the start of the CO2 flood, STB
};

// The summary of the layer at its last time point NPROF.
LayerSummary form_layer_summary(const PROFIL& profil, std::int32_t NPROF, const PatternValues& pv);

// The heading of the TD1 iteration summary (a new page).
void print_iteration_heading(rt::Report& report);

// One line of the iteration summary: step I, its accepted pass, its time in
// years and its fractional flows.
void print_iteration_line(std::int32_t I, const SweepPass& pass, double TIMEYR, double FSTL,
                          double FOIL, double FSOL, double FWAT, rt::Report& report);

// The layer's pages up to the production table heading: the page head (the
// banner with one layer, the layer number with several), the sweep block,
// the pattern block (IRES 2 or 3), the oil block and the production table
// heading (IRES 2 or 3).
void print_layer_pages(const RESDAT& resdat, const LAYNUM& laynum, const PatternValues& pv,
                       const LayerDisplacement& disp, const LayerSummary& summary,
                       rt::Report& report);

// Row I of the production table (cumulatives already in thousands); GOR or
// WOR above 9999.99 prints both ratios in exponent form.
void print_production_row(std::int32_t I, const PROFIL& profil, const RATPRF& ratprf,
                          rt::Report& report);

// The injection table heading (a new page; IRES 2 or 3, nothing otherwise).
void print_injection_heading(std::int32_t IRES, rt::Report& report);

// Row I of the injection table (cumulatives already in thousands), with the
// instantaneous WAG ratio HCPVW / HCPVC (0 while no CO2 is injected).
void print_injection_row(std::int32_t I, const PROFIL& profil, const RATPRF& ratprf,
                         rt::Report& report);

}  // namespace co2flood
