// The straight-line and five-year depreciation of a year's tangible capital.
#include "econlib/depreciation.h"

#include <algorithm>  // std::min

#include "runtime/convert.h"

namespace econlib {

namespace {

// The five-year table, a row per span of calendar years, so that a change
// of a year's shares touches one row.
struct FiveYearRow {
  std::int32_t first_year;  // the row holds from this whole year on
  float share[5];           // of the capital, in its first to fifth year
};
constexpr FiveYearRow FIVE_YEAR[] = {
    {1981, {0.15f, 0.22f, 0.21f, 0.21f, 0.21f}},  // 1981 to 1984
    {1985, {0.18f, 0.33f, 0.25f, 0.16f, 0.08f}},  // 1985
    {1986, {0.20f, 0.32f, 0.24f, 0.16f, 0.08f}},  // 1986 and later
};

// The shares of the whole calendar year Y, or none (a null pointer) before
// the table's first year.
const float* find_five_year_shares(std::int32_t Y) {
  const float* shares = nullptr;
  for (const FiveYearRow& row : FIVE_YEAR) {
    if (Y >= row.first_year) shares = row.share;
  }
  return shares;
}

}  // namespace

void choose_depreciation(float& DEPTIM, std::int32_t& IACRS) {
  if (DEPTIM > 0) {
    IACRS = 0;
  } else {
    IACRS = 1;
    DEPTIM = 5.0f;
  }
}

template <class Capital>
void add_depreciation(Capital B, std::int32_t I, float YEAR, std::int32_t IACRS, float DEPTIM,
                      std::int32_t NYEARS, CapitalYear rule, rt::Array<float, 50>& DEPREC) {
  if (!(B > 0)) return;
  if (IACRS == 0 || YEAR <= 1980) {
    const std::int32_t E = std::min(rt::INT(DEPTIM + static_cast<float>(I) - 1), NYEARS);
    for (std::int32_t J = I; J <= E; ++J) DEPREC(J) = static_cast<float>(DEPREC(J) + B / DEPTIM);
    return;
  }
  const std::int32_t Y = rule == CapitalYear::nearest ? rt::INT(YEAR + 0.5f) : rt::INT(YEAR);
  const float* shares = find_five_year_shares(Y);
  if (shares == nullptr) return;
  const std::int32_t E = std::min(I + 4, NYEARS);
  for (std::int32_t J = I; J <= E; ++J) {
    DEPREC(J) = static_cast<float>(DEPREC(J) + shares[J - I] * B);
  }
}

template void add_depreciation<float>(float, std::int32_t, float, std::int32_t, float,
                                      std::int32_t, CapitalYear, rt::Array<float, 50>&);
template void add_depreciation<double>(double, std::int32_t, float, std::int32_t, float,
                                       std::int32_t, CapitalYear, rt::Array<float, 50>&);

}  // namespace econlib
