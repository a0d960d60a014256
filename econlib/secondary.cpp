// The secondary oil, the related oil and the windfall base price.
#include "econlib/secondary.h"

#include <algorithm>  // std::max
#include <cmath>      // std::pow

namespace econlib {

namespace {

// base ** exponent for a decline base in 0..1, with a zero base under a
// negative exponent taken as 0 rather than an infinity.
float decline_power(float base, float exponent) {
  if (base == 0 && exponent < 0) return 0;
  return std::pow(base, exponent);
}

}  // namespace

void fill_secondary_oil(float& SECDCL, float& SECBAS, float& SECRAT, float STDATE,
                        std::int32_t NLIFE, rt::View<float> SECOIL) {
  if (SECDCL <= 0) SECDCL = 15.0f;
  SECDCL = SECDCL / 100;
  // A decline of 100 % or more leaves nothing after the first instant.
  if (SECDCL > 1) SECDCL = 1;
  if (SECBAS <= 0) {
    SECBAS = 0;
    SECRAT = 0;
  }
  if (SECRAT <= 0) SECRAT = decline_power(1 - SECDCL, STDATE - 1979) * SECBAS;
  for (std::int32_t I = 1; I <= NLIFE; ++I) {
    SECOIL(I) = decline_power(1 - SECDCL, static_cast<float>(I) - 0.5f) * SECRAT;
  }
}

void fill_related_oil(float SECBAS, float STDATE, std::int32_t NLIFE,
                      rt::View<const float> SECOIL, rt::View<const float> JOIL, float& SECRAT,
                      rt::View<float> RELOIL) {
  float DECFAC = 1 - 0.12f * (STDATE - 1979);  // fraction of the base rate left at the start
  if (DECFAC < 0) DECFAC = 0;
  if (DECFAC > 1) DECFAC = 1;
  SECRAT = SECBAS * DECFAC;
  const float DECL = 0.3f * SECBAS;  // yearly decline of the secondary rate, MB/yr
  SECRAT = SECRAT + DECL / 2;
  for (std::int32_t I = 1; I <= NLIFE; ++I) {
    SECRAT = SECRAT - DECL;
    if (SECRAT <= 0) SECRAT = 0;
    RELOIL(I) = SECOIL(I) + JOIL(I) - SECRAT;
    if (RELOIL(I) <= 0) RELOIL(I) = 0;
  }
}

void fill_windfall_base(float& WPTBAS, float INFL, float STDATE) {
  if (WPTBAS <= 0) WPTBAS = 23.07f * std::pow(1 + INFL, STDATE - 1983);
}

void fill_windfall_defaults(float& WPTSTA, float& WPTEND, float& WPTBAS, float INFL, float STDATE,
                            rt::Array<float, 50>& WPTBY) {
  if (WPTSTA <= 0) WPTSTA = 1991.0f;
  if (WPTEND <= 0) WPTEND = 1993.0f;
  fill_windfall_base(WPTBAS, INFL, STDATE);
  WPTBY(1) = WPTBAS;
}

float find_windfall_share(float YEAR, float WPTSTA, float WPTEND) {
  const float D = WPTEND - WPTSTA + 1;  // years of the phase-out
  if (YEAR < WPTSTA || !(D > 0)) return 1.0f;
  return std::max(0.0f, (WPTEND - YEAR) / D);
}

}  // namespace econlib
