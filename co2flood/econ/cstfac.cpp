// CSTFAC: the shared cost factors and the CO2 price factor.
#include "co2flood/econ/cstfac.h"

#include "econlib/cstfac.h"

namespace co2flood {

void CSTFAC(float OILP0, float& F1, float& F2, float& F3, float& F4, float& F5, float& R1,
            std::int32_t ISTATE) {
  econlib::CSTFAC(OILP0, F1, F2, F3, F4, R1, ISTATE);
  F5 = (0.9f * R1 + 0.6f) / 1.5f;
}

}  // namespace co2flood
