// DCFROR: the rate of return and the investment efficiency of insitu's
// mean after-tax cash flow.
//
// CASHFL calls it once per economic case as its last step. The iteration
// and the efficiency are the economics' shared core (econlib/dcfror.h);
// what is insitu's own is the report of a rate that the iteration does not
// find (-1) and the "DCFROR ITERATION" table.
#pragma once

#include <cstdint>  // std::int32_t

#include "insitu/econ/blocks.h"
#include "runtime/report.h"

namespace insitu {

// The rate of return ROR (percent) and the investment efficiency EFF of
// ATCF(1..N) (MM$), with the startup costs STRTUP (MM$) and the capital
// XTANG and XINTG of mean; discounted at end of year, or at mid-year when
// IDISC is above 0, with the rates INFL and DISC. All flows 0: ROR 0 and
// EFF 0. No sign change: 1000 when ATCF(N) is above 0, else ROR 0 and EFF
// 0. Flows that change sign are iterated, and -1 stands for a rate that
// the iteration does not find (no root at a factor of at least 1, or no
// convergence in 20 steps); with IOUT2 above 1 they print the table
// heading and a row per step that did not converge on the report. DCATC,
// PVTAN, DEPTIM, FIT, DCFMN, CUMATC and its value at the life ATLIFE are
// not read. ATCF is not changed.
void DCFROR(std::int32_t N, std::int32_t IOUT2, std::int32_t IDISC, float STRTUP, const Years& DCATC, const Years& ATCF,
            float PVTAN, float DEPTIM, float FIT, float INFL, float DISC, float& EFF, float DCFMN, float ATLIFE,
            const Years& CUMATC, float& ROR, const MEANYR& mean, rt::Report& report);

}  // namespace insitu
