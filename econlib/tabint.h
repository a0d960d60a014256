// Table lookup of the economics: clamped linear interpolation in a
// one-dimensional table whose abscissa may rise or fall.
//
// The scan is a template so that co2flood's double TABINT (co2flood/tabint.h,
// which also reports where it stopped and whether it clamped) and the
// single-precision TABINT that the in-situ economics call follow the very
// same steps.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"

namespace econlib {

// The value of Y at XV by linear interpolation in the table X(1..N),
// Y(1..N), in the precision Real. The direction is rising when X(N) > X(1),
// otherwise falling (equal ends count as falling); the scan stops at the
// first point not before XV in that direction, so the two points of an
// interpolation always differ. I is the point where the scan stopped;
// IFLAG is 0 when XV lies within the table (ends included) and 1 when the
// value was clamped to the nearer end value. With N below 1 nothing is read:
// the result is 0, I = 0 and IFLAG = 1.
template <class Real>
Real scan_table(rt::View<const Real> X, rt::View<const Real> Y, std::int32_t N, Real XV,
                std::int32_t& I, std::int32_t& IFLAG) {
  IFLAG = 0;
  if (N < 1) {
    I = 0;
    IFLAG = 1;
    return 0;
  }
  const Real S = X(N) > X(1) ? Real(1) : Real(-1);
  for (std::int32_t J = 1; J <= N; ++J) {
    I = J;
    const Real D = S * X(J) - S * XV;
    if (D < 0) continue;
    if (D == 0) return Y(J);
    if (J == 1) {
      IFLAG = 1;
      return Y(1);
    }
    return Y(J) - (X(J) - XV) * (Y(J) - Y(J - 1)) / (X(J) - X(J - 1));
  }
  IFLAG = 1;
  I = N;
  return Y(N);
}

// The single-precision lookup: the value of Y at XV in the table of N
// points, linear between points and the end value beyond either end; 0 with
// N below 1 (nothing is read then).
float TABINT(rt::View<const float> X, rt::View<const float> Y, std::int32_t N, float XV);

}  // namespace econlib
