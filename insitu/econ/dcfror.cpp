// DCFROR: insitu's report of the shared rate-of-return iteration.
#include "insitu/econ/dcfror.h"

#include "econlib/dcfror.h"

namespace insitu {

void DCFROR(std::int32_t N, std::int32_t IOUT2, std::int32_t IDISC, float STRTUP, const Years& /*DCATC*/,
            const Years& ATCF, float /*PVTAN*/, float /*DEPTIM*/, float /*FIT*/, float INFL, float DISC, float& EFF,
            float /*DCFMN*/, float /*ATLIFE*/, const Years& /*CUMATC*/, float& ROR, const MEANYR& mean,
            rt::Report& report) {
  // A rate the iteration does not find is reported as -1.
  const econlib::DcfrorRules rules{-1.0f, -1.0f};
  const econlib::DcfrorResult r =
      econlib::find_rate_of_return<float>(N, IDISC, ATCF, INFL, DISC, STRTUP, mean.XTANG, mean.XINTG, rules);
  ROR = r.ROR;
  EFF = r.EFF;
  // Flows that change sign print the heading, also when no step is needed
  // or none is taken.
  if (IOUT2 <= 1 || r.NCHANGE == 0) return;
  report.put(
      "('0',/,/,2X,'DCFROR ITERATION',/,2X,16('-'),/,6X,'   ',5X,' OLD',5X,'DCFAT',6X,' NEW',/,6X,'ITR',5X,"
      "'RATE',5X,' $MM ',6X,'RATE',6X,'DCFATP',/,6X,'---',5X,'----',5X,'-----',6X,'----',6X,'------')");
  for (std::int32_t k = 1; k <= r.NROWS; ++k) {
    const econlib::DcfrorRow& row = r.ROWS(k);
    report.put("(3X,I5,F10.4,F10.2,F10.4,2X,F10.3)", row.ITR, row.OLD, row.DCFAT, row.NEW, row.DCFATP);
  }
}

}  // namespace insitu
