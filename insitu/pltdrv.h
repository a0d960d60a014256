// PLTDRV: the three plot pages of an insitu case with IECON 2.
//
// The run driver calls it after the economic report; it draws the yearly
// volumes that the economics left in ECOPAR against the year number with
// PRPLOT into the plot file (unit IPLT), which the case input created on
// the first such case of the run.
#pragma once

#include <cstdint>  // std::int32_t

#include "insitu/casctl.h"
#include "insitu/econ/blocks.h"
#include "runtime/units.h"

namespace insitu {

// Writes three pages of four frames to IPLT, each headed by the economic
// TITLE, over the first NLIFE of N points (both at most 50): the pattern
// and project oil and water rates (MBBL per year); the cumulative project
// oil and water (MBBL; no point in a year without production, the sum
// starting again after one) and the pattern and project water-oil ratios
// (no point where the oil is below 0.05); the pattern and project air
// (MMSCF) and water (MBBL) injected. Nothing is drawn when NLIFE is below 1.
void PLTDRV(std::int32_t N, rt::Units& units, const CASCTL& ctl, const ECOPAR& eco);

}  // namespace insitu
