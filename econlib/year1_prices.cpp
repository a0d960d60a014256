// The gravity price factor tables and the year-1 price defaults.
#include "econlib/year1_prices.h"

#include "econlib/stcode.h"
#include "econlib/tabint.h"

namespace econlib {

namespace {

// A gravity price factor table: API degrees falling, the factor at each. The
// values are double; each one converts to the very float that its decimal
// gives, so the single-precision lookup reads the same table.
struct GravityTable {
  double API[5];
  double FACTOR[5];
};

constexpr GravityTable GENERAL = {{40, 30, 20, 10, -16}, {1.0, 0.9383, 0.8383, 0.605, 0.0}};
constexpr GravityTable CALIFORNIA = {{40, 34, 20, 8, -37}, {0.875, 0.855, 0.7617, 0.6017, 0.0}};

template <class Real>
Real look_up(const GravityTable& t, Real API) {
  Real api[5];     // the table in the precision of the lookup
  Real factor[5];
  for (int k = 0; k < 5; ++k) {
    api[k] = static_cast<Real>(t.API[k]);
    factor[k] = static_cast<Real>(t.FACTOR[k]);
  }
  std::int32_t I = 0;
  std::int32_t IFLAG = 0;
  return scan_table<Real>(rt::View<const Real>(api, 5, "GRAVITY API"),
                          rt::View<const Real>(factor, 5, "GRAVITY FACTOR"), 5, API, I, IFLAG);
}

}  // namespace

template <class Real>
Real find_gravity_factor(std::int32_t ISTATE, Real API) {
  if (ISTATE == STATE_NONE) return 1;
  if (ISTATE == STATE_CA) return look_up(CALIFORNIA, API);
  return look_up(GENERAL, API);
}

template float find_gravity_factor<float>(std::int32_t, float);
template double find_gravity_factor<double>(std::int32_t, double);

void fill_year1_prices(std::int32_t ISTATE, float GRVFAC, rt::Array<float, 50>& OILPRL,
                       rt::Array<float, 50>& OILPRM, rt::Array<float, 50>& OILPRH,
                       rt::Array<float, 50>& GASPRL, rt::Array<float, 50>& GASPRM,
                       rt::Array<float, 50>& GASPRH) {
  if (OILPRM(1) <= 0) OILPRM(1) = 30.0f;
  const float OILP0 = OILPRM(1);  // the oil price before its gravity factor, $/bbl
  OILPRM(1) = GRVFAC * OILP0;
  if (ISTATE == STATE_AK) OILPRM(1) = OILPRM(1) - 9.0f;
  OILPRL(1) = 0.8f * OILPRM(1);
  OILPRH(1) = 1.2f * OILPRM(1);
  if (GASPRM(1) <= 0) {
    GASPRM(1) = OILP0 / 6.0f;
    GASPRL(1) = 0.8f * OILP0 / 6.0f;
    GASPRH(1) = 1.2f * GASPRM(1);
  }
}

}  // namespace econlib
