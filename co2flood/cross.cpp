// CROSS: the intersection of two tabulated curves by the zero of their
// difference, looked up with the same clamped interpolation as the paths.
#include "co2flood/cross.h"

#include "co2flood/blocks.h"  // PATHS::NMAX, the most points of a path
#include "co2flood/tabint.h"

namespace co2flood {

namespace {

// The differences DY = curve A - curve B at curve A's abscissas that lie
// within curve B, and the abscissa XX where DY crosses zero; false when that
// lookup is flagged (no pair kept counts as flagged).
bool find_zero(std::int32_t NA, rt::View<const double> XA, rt::View<const double> YA,
               std::int32_t NB, rt::View<const double> XB, rt::View<const double> YB,
               double sign, double& XX) {
  rt::Array<double, PATHS::NMAX> DY("DY");  // differences of the ordinates
  rt::Array<double, PATHS::NMAX> XD("XD");  // their abscissas
  std::int32_t count = 0;
  std::int32_t I = 0;
  std::int32_t IFLAG = 0;
  for (std::int32_t i = 1; i <= NA; ++i) {
    const double XV = XA(i);
    const double YAV = TABINT(XA, YA, NA, XV, I, IFLAG);
    const double YBV = TABINT(XB, YB, NB, XV, I, IFLAG);
    if (IFLAG != 0) continue;
    count = count + 1;
    DY(count) = sign * (YAV - YBV);
    XD(count) = XV;
  }
  XX = TABINT(DY, XD, count, 0.0, I, IFLAG);
  return IFLAG == 0;
}

}  // namespace

void CROSS(std::int32_t& IERR, std::int32_t N1, std::int32_t N2, std::int32_t& JF,
           std::int32_t& JS, rt::View<const double> X1, rt::View<const double> Y1,
           rt::View<const double> X2, rt::View<const double> Y2, double& XX, double& Y1X,
           double& Y2X, rt::Report& report) {
  // Both passes take the difference curve 1 - curve 2.
  if (!find_zero(N1, X1, Y1, N2, X2, Y2, 1.0, XX) && !find_zero(N2, X2, Y2, N1, X1, Y1, -1.0, XX)) {
    report.put("('0','***** ERROR IN CROSS ---- NO INTERSECTION FOUND',/)");
    IERR = 1;
    return;
  }
  std::int32_t IFLAG = 0;
  Y1X = TABINT(X1, Y1, N1, XX, JF, IFLAG);
  Y2X = TABINT(X2, Y2, N2, XX, JS, IFLAG);
}

}  // namespace co2flood
