// The merge of the layers' time series onto one rising time axis.
//
// Each layer of a layered pattern case has its own time points; the
// all-layer totals (layer_totals.cpp) merge the layers' rates with LAYSUM,
// which asks NXTLAY for the layer whose next point comes first.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "runtime/array.h"

namespace co2flood {

using LayerSeries = rt::Array2<double, ALLLAY::NPT, ALLLAY::NLAY>;  // point I of layer L at (I, L)
using MergedSeries = rt::Array<double, ALLLAY::NALL>;

// The layer (1..NL) whose next point IPT(L) + 1 has the smallest time in T,
// the lowest layer number on a tie; 0 when no layer has a point after its
// current one (a layer at NTL(L) is never looked past) or every next time
// is 1E32 or more.
void NXTLAY(std::int32_t NL, const rt::Array<std::int32_t, 5>& NTL,
            const rt::Array<std::int32_t, 5>& IPT, const LayerSeries& T, std::int32_t& LMIN);

// Merges the NL layers of T (layer L has NTL(L) points, times rising, the
// first points at a common time) onto the rising axis TM, and sums into YM
// the values of Y that every layer holds at each merged time: a layer gives
// the value of its latest point at or before the time, and its last value
// once it has ended. Equal times of several layers become one merged point.
// N is the capacity on entry (at most 1000; NL x the largest NTL is always
// enough) and the number of merged points on return; it is 1 when no layer
// has a second point. TM and YM are zero from N + 1 to the entry capacity.
void LAYSUM(std::int32_t NL, const rt::Array<std::int32_t, 5>& NTL, std::int32_t& N,
            MergedSeries& YM, const LayerSeries& Y, MergedSeries& TM, const LayerSeries& T);

}  // namespace co2flood
