// The spread of an uncertain item of the economics: how far its LOW and
// HIGH values lie apart, in standard deviations of its mean.
//
// Both models' cash flows take the spread of each uncertain yearly item
// (the project oil, the prices, the operating costs and the capital) from
// its LOW and HIGH schedules, and sum the spreads into the standard
// deviation of the mean discounted cash flow. LOW and HIGH count as the 90
// and 10 percent confidence values, which the summary of the economic
// report puts 1.22 standard deviations below and 1.43 above the mean: 2.65
// standard deviations apart.
#pragma once

#include "econlib/money.h"

namespace econlib {

// (HIGH - LOW) / 2.65, in the unit of LOW and HIGH, in single precision;
// negative when HIGH is below LOW.
inline float find_spread(float LOW, float HIGH) { return (HIGH - LOW) / 2.65f; }

// The spread of an amount of money given in $ (or $ per unit), in MM$ (or
// MM$ per unit): (HIGH - LOW) / 2.65 / 1 000 000, divided in that order.
inline float find_spread_in_millions(float LOW, float HIGH) {
  return find_spread(LOW, HIGH) / DOLLARS_PER_MM;
}

}  // namespace econlib
