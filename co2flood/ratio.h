// The ratio of two report values whose divisor may be empty.
//
// The pattern prediction, its layer pages and the all-layer totals form
// recoveries, CO2/oil ratios and the instantaneous WAG ratio with it: a
// layer without oil in place, a point before any oil or CO2 flows, gives 0
// rather than asterisks or a wrong sign.
#pragma once

namespace co2flood {

// num / den, or 0 when den is not above 0.
inline double ratio_or_zero(double num, double den) { return den > 0 ? num / den : 0.0; }

}  // namespace co2flood
