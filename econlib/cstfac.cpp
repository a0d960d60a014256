// CSTFAC: cost factors from the oil price level.
#include "econlib/cstfac.h"

#include "econlib/stcode.h"

namespace econlib {

void CSTFAC(float P, float& F1, float& F2, float& F3, float& F4, float& R1, std::int32_t ISTATE) {
  float R = (P - 30.0f) / 30.0f;
  if (ISTATE == STATE_NONE) R = 0;
  F1 = 1 + 0.4f * R;
  F2 = 1 + 0.3f * R;
  F3 = 1 + 0.2f * R;
  F4 = 1 + R;
  R1 = 1 + R;
}

}  // namespace econlib
