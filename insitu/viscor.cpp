// Oil viscosity at reservoir temperature from the dead-oil viscosities.
#include <cmath>

#include "insitu/correlations.h"

namespace insitu {

float sum_inverse_powers(const rt::Array<float, 6>& k, float x) {
  return k(1) * x + k(2) + k(3) / x + k(4) / (x * x) + k(5) / (x * x * x) + k(6) / (x * x * x * x);
}

void VISCOR(const OILPRP& oil, float T, float& VISO) {
  if (T <= 0.0f) return;
  float V = oil.A * std::pow(T / 100.0f, 1.345f * std::log(oil.B / oil.A));  // dead-oil viscosity at T, cp
  float F1, F2;  // live-oil correction: VISO = F1 x V^F2
  if (oil.RS < 20.0f) {
    F1 = 1.0f - 0.0025f * oil.RS;
    F2 = 1.0f - 0.00175f * oil.RS;
  } else if (oil.RS < 100.0f) {
    F1 = sum_inverse_powers(oil.F1LOW, oil.RS);
    F2 = sum_inverse_powers(oil.F2LOW, oil.RS);
  } else {
    F1 = sum_inverse_powers(oil.F1HIGH, oil.RS);
    F2 = sum_inverse_powers(oil.F2HIGH, oil.RS);
  }
  VISO = F1 * std::pow(V, F2);
  if (VISO < 0.2f) VISO = 0.2f;
}

}  // namespace insitu
