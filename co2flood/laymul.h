// Layer multipliers: the split of a log-normal permeability distribution
// into equal-probability layers.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"
#include "runtime/report.h"

namespace co2flood {

// For LAYERS = N >= 2 layers of a distribution with median PERM0 (md) and
// Dykstra-Parsons coefficient VDPL (0 <= VDPL < 1): the permeability PERML
// of each layer (most permeable first; their mean is PERM0), its share
// RATEM of the injection rate (the shares sum to 1), its pore-volume
// multiplier PVM = N x RATEM and its Dykstra-Parsons coefficient VDPLY; and
// prints the table of them. With LAYERS <= 1 the single layer gets PERM0,
// multipliers 1 and VDPLY(1) = 0, and nothing is printed.
void LAYMUL(double PERM0, double VDPL, std::int32_t LAYERS, rt::Array<double, 5>& RATEM,
            rt::Array<double, 5>& PVM, rt::Array<double, 5>& PERML, rt::Array<double, 5>& VDPLY,
            rt::Report& report);

}  // namespace co2flood
