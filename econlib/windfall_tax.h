// The windfall profits (excise) tax of a project year, which both models'
// cash flows take alike: the tax on the net oil's price above the base
// price, phased out, less a reduction for the related oil. The models
// differ in the precision of the mean oil price and in how a value that
// must be at least 0 is floored (Floor).
#pragma once

namespace econlib {

// How a value that must be at least 0 becomes so.
enum class Floor {
  negative,      // co2flood: a value below 0 becomes 0 (a NaN stays)
  not_positive,  // the in-situ model: a value not above 0 becomes +0 (a NaN too)
};

// The case's terms of the windfall tax.
struct WindfallTerms {
  float WPTRAT;  // windfall tax rate, fraction
  float SEV;     // severance tax rate, fraction
  float ROY;     // royalty rate, fraction
  float WPTSTA;  // phase-out start date, year
  float WPTEND;  // phase-out end date, year
};

// The windfall tax of one year.
struct WindfallTax {
  float WPTDIF = 0;  // windfall price difference, $/bbl
  float WPTAX = 0;   // windfall tax less the reduction, MM$
  float RELCRD = 0;  // reduction of the tax for the related oil, MM$
};

// The windfall tax of a year with the mean oil price XPRICE (MM$/bbl, in
// the precision Real of the model's means), the base price WPTBY ($/bbl),
// the net oil sold NETOIL (bbl), the related oil RELOIL (MB) and the year
// ending YEAR. With P = XPRICE x 1 000 000 ($/bbl): the price difference
// D = P - WPTBY; the remaining limit REM = 0.7 (P - 16.65) less WPTRAT x D;
// the tax NETOIL x D x (1 - SEV) x WPTRAT, MM$, times the phase-out share H
// of YEAR (find_windfall_share); the reduction RELOIL x (1 - ROY) x REM x H,
// MM$ (thousand barrels at $/bbl make M$, a thousandth of the tax's unit);
// and the tax less the reduction. Each of the limit 0.7 (P - 16.65), D,
// REM, the tax, the reduction and the result is at least 0 by floor; the
// arithmetic of P, the limit, D and REM is in Real. The callers take it only
// for a tax rate not 0 and oil above 16 degrees API.
template <class Real>
WindfallTax find_windfall_tax(Real XPRICE, float WPTBY, float NETOIL, float RELOIL, float YEAR,
                              const WindfallTerms& terms, Floor floor);

extern template WindfallTax find_windfall_tax<float>(float, float, float, float, float,
                                                     const WindfallTerms&, Floor);
extern template WindfallTax find_windfall_tax<double>(double, float, float, float, float,
                                                      const WindfallTerms&, Floor);

}  // namespace econlib
