// The intersection of two tabulated curves.
//
// DISP1D intersects the fast and the slow composition path with CROSS (CO2
// concentration as abscissa, oil concentration as ordinate) to join them
// into the combined path.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"
#include "runtime/report.h"

namespace co2flood {

// Where curve 1 (X1, Y1, N1 points) and curve 2 (X2, Y2, N2 points) meet:
// the zero of their difference, first over curve 1's abscissas that lie
// within curve 2, then over curve 2's abscissas within curve 1. Gives the
// abscissa XX, both curves' values Y1X, Y2X there and the bracket indices JF
// on curve 1 and JS on curve 2. With no crossing (a curve without points
// included) prints its message, sets IERR = 1 (never cleared here) and leaves
// JF, JS, Y1X and Y2X as they were.
void CROSS(std::int32_t& IERR, std::int32_t N1, std::int32_t N2, std::int32_t& JF,
           std::int32_t& JS, rt::View<const double> X1, rt::View<const double> Y1,
           rt::View<const double> X2, rt::View<const double> Y2, double& XX, double& Y1X,
           double& Y2X, rt::Report& report);

}  // namespace co2flood
