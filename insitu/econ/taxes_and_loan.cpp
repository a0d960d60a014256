// The yearly items of the cash flow with rules of their own: the
// depreciation schedules and the loan.
#include <algorithm>  // std::max, std::min
#include <cmath>      // std::pow

#include "insitu/econ/cashfl.h"
#include "runtime/convert.h"

namespace insitu {

namespace {

// The five-year depreciation table: the shares of a year's tangible capital
// in its first to fifth year, by the whole calendar year of its spending.
struct DepreciationRow {
  std::int32_t first_year;  // the row holds from this whole year on
  float share[5];
};
constexpr DepreciationRow FIVE_YEAR[] = {
    {1981, {0.15f, 0.22f, 0.21f, 0.21f, 0.21f}},  // 1981 to 1984
    {1985, {0.18f, 0.33f, 0.25f, 0.16f, 0.08f}},  // 1985
    {1986, {0.20f, 0.32f, 0.24f, 0.16f, 0.08f}},  // 1986 and later
};

// The row of the whole year Y, or none before 1981.
const DepreciationRow* find_depreciation_row(std::int32_t Y) {
  const DepreciationRow* row = nullptr;
  for (const DepreciationRow& r : FIVE_YEAR)
    if (Y >= r.first_year) row = &r;
  return row;
}

}  // namespace

void add_depreciation(float B, std::int32_t I, float YEAR, std::int32_t IACRS, float DEPTIM, std::int32_t NYEARS,
                      Years& DEPREC) {
  if (!(B > 0)) return;
  if (IACRS == 0 || YEAR <= 1980) {
    const std::int32_t E = std::min(rt::INT(DEPTIM + static_cast<float>(I) - 1), NYEARS);
    for (std::int32_t J = I; J <= E; ++J) DEPREC(J) += B / DEPTIM;
    return;
  }
  const DepreciationRow* row = find_depreciation_row(rt::INT(YEAR));
  if (row == nullptr) return;
  const std::int32_t E = std::min(I + 4, NYEARS);
  for (std::int32_t J = I; J <= E; ++J) DEPREC(J) += row->share[J - I] * B;
}

void add_loan(float C, std::int32_t I, std::int32_t NYEARS, const ECOPAR& e, MEANYR& m) {
  float Q = C * e.PCTBOR / 100;  // the balance of the loan, MM$
  if (!(Q > 0.001f)) return;
  m.BORROW(I) += Q;
  // Grace years: the interest is borrowed in the next year. Past year 50
  // nothing can be stored, and no payment falls there either.
  for (std::int32_t J = I; J < e.IREP1 && J <= NYRMAX; ++J) {
    if (J < NYRMAX) m.BORROW(J + 1) += e.DEBTIR * Q / 100;
    Q = Q * (1 + e.DEBTIR / 100);
    m.UNAMRT(J) += Q;
  }
  const std::int32_t S = std::max(e.IREP1, I);  // first year of repayment
  if (e.IREP2 < S) return;
  const std::int32_t E = std::min(e.IREP2, NYEARS);
  const float r = e.DEBTIR / 100;
  const float N = static_cast<float>(e.IREP2 - S + 1);  // payments
  // The level payment; where 1 + r is 1 in single precision the formula
  // has no value, and the principal over the payments is its limit.
  const float denominator = 1 - 1 / std::pow(1 + r, N);
  const float A = denominator > 0 ? r / denominator * Q : Q / N;
  for (std::int32_t J = S; J <= E; ++J) {
    const float G = e.DEBTIR * Q / 100;  // interest of the year
    m.DEBTIN(J) += G;
    m.REPAY(J) += A - G;
    if (!(m.REPAY(J) > 0)) m.REPAY(J) = 0.0f;
    Q = Q - A + G;
    m.UNAMRT(J) += Q;
  }
}

}  // namespace insitu
