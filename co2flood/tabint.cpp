// Table interpolation (TABINT and TABIN2).
//
// The one-dimensional scan stops at the first point not before XV in the
// table's direction, so the two points of an interpolation always differ
// and the slope is never a division by zero.
#include "co2flood/tabint.h"

#include "econlib/tabint.h"

namespace co2flood {

namespace {

// Where V lies on the axis A(1..N): the first point beyond V in the axis
// direction (0 when V lies at or beyond the last point), so that 1 means
// before the axis.
std::int32_t place_on_axis(rt::View<const double> A, std::int32_t N, double V) {
  const double S = A(2) > A(1) ? 1.0 : -1.0;
  for (std::int32_t i = 1; i <= N; ++i) {
    if ((V - A(i)) * S < 0) return i;
  }
  return 0;
}

}  // namespace

double TABINT(rt::View<const double> X, rt::View<const double> Y, std::int32_t N, double XV,
              std::int32_t& I, std::int32_t& IFLAG) {
  return econlib::scan_table<double>(X, Y, N, XV, I, IFLAG);
}

double TABIN2(double XV, double YV, std::int32_t NX, std::int32_t NY, rt::View<const double> X,
              rt::View<const double> Y, rt::View<const double> Z) {
  auto z = [&](std::int32_t i, std::int32_t j) { return Z((j - 1) * NX + i); };

  // A clamped coordinate uses column (row) c alone; otherwise the interval
  // (IX - 1, IX) with the fraction FX.
  std::int32_t IX = place_on_axis(X, NX, XV);
  bool xclamped = IX <= 1;
  std::int32_t c = IX == 1 ? 1 : NX;
  double FX = 0;
  if (!xclamped) FX = (XV - X(IX - 1)) / (X(IX) - X(IX - 1));

  std::int32_t IY = place_on_axis(Y, NY, YV);
  bool yclamped = IY <= 1;
  std::int32_t r = IY == 1 ? 1 : NY;
  double FY = 0;
  if (!yclamped) FY = (YV - Y(IY - 1)) / (Y(IY) - Y(IY - 1));

  if (xclamped && yclamped) return z(c, r);
  if (xclamped) return z(c, IY - 1) + (z(c, IY) - z(c, IY - 1)) * FY;
  if (yclamped) return z(IX - 1, r) + (z(IX, r) - z(IX - 1, r)) * FX;
  return (1 - FX) * (1 - FY) * z(IX - 1, IY - 1) + (1 - FX) * FY * z(IX - 1, IY) +
         FX * (1 - FY) * z(IX, IY - 1) + FX * FY * z(IX, IY);
}

}  // namespace co2flood
