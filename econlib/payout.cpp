// The payout time of a project.
#include "econlib/payout.h"

#include <algorithm>  // std::min

namespace econlib {

float find_payout(std::int32_t P, std::int32_t LIFE, std::int32_t NYEARS, float STRTUP,
                  const rt::Array<float, 50>& DCATC, float none) {
  if (P >= LIFE) return none;
  // The cumulative at the end of year P.
  const float before = P == 0 ? std::min(-STRTUP, 0.0f) : DCATC(P);
  const float PAYOUT = static_cast<float>(P) + before / (before - DCATC(P + 1));
  return PAYOUT >= static_cast<float>(NYEARS) ? none : PAYOUT;
}

}  // namespace econlib
