// The loan of the cash flow: what a year's capital borrows, the interest
// of its grace years and its level repayment.
#include <algorithm>  // std::max, std::min
#include <cmath>      // std::pow

#include "insitu/econ/cashfl.h"

namespace insitu {

void add_single_precision_loan(float C, std::int32_t I, std::int32_t NYEARS, const ECOPAR& e, MEANYR& m) {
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
