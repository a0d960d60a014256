// The windfall tax of a project year.
#include "econlib/windfall_tax.h"

#include "econlib/money.h"
#include "econlib/secondary.h"

namespace econlib {

namespace {

// x, or 0 where floor says so.
template <class T>
T at_least_zero(T x, Floor floor) {
  if (floor == Floor::negative) return x < 0 ? T(0) : x;
  return x > 0 ? x : T(0);
}

}  // namespace

template <class Real>
WindfallTax find_windfall_tax(Real XPRICE, float WPTBY, float NETOIL, float RELOIL, float YEAR,
                              const WindfallTerms& t, Floor floor) {
  const Real P = XPRICE * DOLLARS_PER_MM;  // oil price, $/bbl
  // The net income limit price, the price difference and the limit left
  // after the tax, $/bbl.
  const Real LIM = at_least_zero<Real>(0.7f * (P - 16.65f), floor);
  const Real D = at_least_zero<Real>(P - WPTBY, floor);
  const Real REM = at_least_zero<Real>(LIM - t.WPTRAT * D, floor);
  WindfallTax w;
  w.WPTDIF = static_cast<float>(D);
  w.WPTAX = static_cast<float>(NETOIL * D * (1 - t.SEV) * t.WPTRAT / DOLLARS_PER_MM);
  w.WPTAX = at_least_zero(w.WPTAX, floor);
  const float H = find_windfall_share(YEAR, t.WPTSTA, t.WPTEND);  // share left by the phase-out
  w.WPTAX = H * w.WPTAX;
  w.RELCRD = static_cast<float>(RELOIL * (1 - t.ROY) * REM * H / M_PER_MM);
  w.RELCRD = at_least_zero(w.RELCRD, floor);
  w.WPTAX = at_least_zero(w.WPTAX - w.RELCRD, floor);
  return w;
}

template WindfallTax find_windfall_tax<float>(float, float, float, float, float,
                                              const WindfallTerms&, Floor);
template WindfallTax find_windfall_tax<double>(double, float, float, float, float,
                                               const WindfallTerms&, Floor);

}  // namespace econlib
