// The report pages of the all-layer totals: the summary, the production
// table and the injection table of a layered pattern case.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// The values of the all-layer summary, in the units they print in.
struct AllLayerSummary {
  double OOIP = 0;          // original oil in place, M.STB
  double IOIP = 0;          // oil in place at the start of the CO2 flood, M.STB
  double oil = 0;           // total oil production, M.STB
  double RECO = 0;          // recovery of the original oil in place, fraction
  double RECI = 0;          // recovery of the oil in place at the start of the flood
  double co2_injected = 0;  // total CO2 injected, MMSCF
  double co2_produced = 0;  // total CO2 produced, MMSCF
  double gross = 0;         // gross CO2/oil ratio, MCF/STB
  double net = 0;           // net CO2/oil ratio, MCF/STB
};

// The summary page: a new page with the "3D" (IRES 3) or "2D" (IRES 2)
// title; nothing for any other IRES.
void print_all_layer_summary(std::int32_t IRES, const AllLayerSummary& s, rt::Report& report);

// The production table's heading (same page) for IRES 3 or 2; nothing for
// any other IRES.
void print_all_layer_production_heading(std::int32_t IRES, rt::Report& report);

// Row I of the production table from ALLLAY, PROFIL (cumulatives in
// thousands) and RATPRF; a ratio too large for its field prints asterisks.
void print_all_layer_production_row(std::int32_t I, const ALLLAY& a, const PROFIL& p,
                                    const RATPRF& r, rt::Report& report);

// The injection table's heading on a new page for IRES 3 or 2; nothing
// for any other IRES.
void print_all_layer_injection_heading(std::int32_t IRES, rt::Report& report);

// Row I of the injection table; WAGINS is the instantaneous WAG ratio of
// the point, the cumulatives of PROFIL are in thousands.
void print_all_layer_injection_row(std::int32_t I, double WAGINS, const ALLLAY& a,
                                   const PROFIL& p, const RATPRF& r, rt::Report& report);

}  // namespace co2flood
