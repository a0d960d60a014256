// Oil and water formation volume factors at reservoir conditions.
#include "insitu/correlations.h"

namespace insitu {

void FVFCOR(const OILPRP& oil, float& T, float P, float& Bo, float& Bw) {
  if (T < 60.0f) T = 60.0f;
  // Coefficients of the Vasquez-Beggs correlation, by oil gravity.
  float K1, K2, K3;
  if (oil.API <= 30.0f) {
    K1 = 4.677E-4f;
    K2 = 1.751E-5f;
    K3 = -1.811E-8f;
  } else {
    K1 = 4.670E-4f;
    K2 = 1.100E-5f;
    K3 = 1.337E-9f;
  }
  Bo = 1.0f + K1 * oil.RS + (K2 + K3 * oil.RS) * (oil.API / oil.GASGRV) * (T - 60.0f);
  Bw = 1.0f + 1.2E-4f * (T - 60.0f) + 1.0E-6f * ((T - 60.0f) * (T - 60.0f)) - 3.33E-6f * P;
}

}  // namespace insitu
