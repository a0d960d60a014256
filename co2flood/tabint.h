// Table interpolation: clamped linear lookup in a one-dimensional table and
// clamped bilinear lookup in a two-dimensional grid.
//
// Used by the fluid property lookups, the composition paths, the pattern
// prediction and the economics. All are pure functions: they keep nothing
// between calls and change none of their inputs.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"

namespace co2flood {

// The value of Y at XV by linear interpolation in the table X(1..N), Y(1..N),
// whose abscissa may rise or fall (equal ends count as falling). I is the
// point at which the scan stopped; IFLAG is 0 when XV lies within the table
// (ends included) and 1 when the value was clamped to the nearer end. With N
// below 1 nothing is read: the result is 0, I = 0 and IFLAG = 1.
double TABINT(rt::View<const double> X, rt::View<const double> Y, std::int32_t N, double XV,
              std::int32_t& I, std::int32_t& IFLAG);

// The value of the grid Z (element (j-1) x NX + i holds Z(i, j)) at (XV, YV)
// by bilinear interpolation, XV on the axis X(1..NX) and YV on Y(1..NY); each
// axis rises or falls strictly and has at least two points. Outside the grid
// the value at the nearest point of its edge is taken.
double TABIN2(double XV, double YV, std::int32_t NX, std::int32_t NY, rt::View<const double> X,
              rt::View<const double> Y, rt::View<const double> Z);

}  // namespace co2flood
