// The payout time of a project from its discounted cumulative after-tax
// cash flow, which both models' cash flows find alike; each reports its own
// value for a project that does not pay out.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"

namespace econlib {

// The payout time, years, from the last year P (0..LIFE) whose discounted
// cumulative DCATC (MM$) is not above 0: P plus the part of the next year up
// to where the cumulative, linear between the two year ends, reaches 0. Year
// 0 holds minus the startup costs STRTUP (MM$), so that a project with
// nothing to pay back (STRTUP not above 0) pays out at once. none (co2flood
// 999, the in-situ model 999.99) when P is LIFE, the project not paid out
// within its economic life, or when the payout falls at NYEARS or later.
float find_payout(std::int32_t P, std::int32_t LIFE, std::int32_t NYEARS, float STRTUP,
                  const rt::Array<float, 50>& DCATC, float none);

}  // namespace econlib
