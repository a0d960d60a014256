// The water-saturation searches on the relative permeability curves that
// set a displacement's injected and initial compositions.
//
// Used by the reservoir deck reader for a single-layer case and by the layer
// set-up for each layer of a layered case; each passes its own first step.
#pragma once

#include "co2flood/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// The water saturation at which water and CO2 flow in the injected ratio
// WAG (WAG = 1 / RATIO with the CO2 viscosity MU(3)), searched from SW = SWC
// with the first step DSW; after 5000 rounds the last saturation is taken.
double search_injected_saturation(const RESDAT& resdat, double DSW);

// The water saturation at which the oil fractional flow is FOINIT (oil
// viscosity MU(2)), searched the same way.
double search_initial_saturation(const RESDAT& resdat, double FOINIT, double DSW);

// Sets C3INJ from the injected saturation (a value not above 0 becomes
// 1E-6), C2INIT = 1 - the initial saturation and C3INIT = 1E-6, both
// searched with the first step DSW and the ratios KVAL of phase, and S1INIT,
// S2INIT from a flash of the initial mixture (PHASE keeps that flash).
// C2INJ is the caller's.
void set_start_compositions(RESDAT& resdat, double FOINIT, double DSW, PHASE& phase,
                            rt::Report& report);

}  // namespace co2flood
