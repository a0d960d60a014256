// DCFROR: co2flood's rate of return on the shared core, and the table of
// its Newton steps.
#include "co2flood/econ/cashfl.h"

#include "econlib/dcfror.h"

namespace co2flood {

void DCFROR(std::int32_t N, std::int32_t IOUT2, std::int32_t IDISC, float& EFF, const Years& ATCF,
            float INFL, float DISC, float& ROR, float STRTUP, const ANNVOL& annvol,
            rt::Report& report) {
  // co2flood's rules are the core's defaults: the last factor of an
  // iteration that does not converge, the floor X = 1.0 where no root is.
  const econlib::DcfrorResult r = econlib::find_rate_of_return<double>(
      N, IDISC, ATCF, INFL, DISC, STRTUP, annvol.XTANG, annvol.XINTG, econlib::DcfrorRules{});
  ROR = r.ROR;
  EFF = r.EFF;
  // The heading comes with the first step that did not converge.
  if (IOUT2 <= 1 || r.NROWS == 0) return;
  report.put(
      "('0',/,/,2X,'DCFROR ITERATION',/,2X,16('-'),/,"
      "6X,'   ',5X,' OLD',5X,'DCFAT',6X,' NEW',/,"
      "6X,'ITR',5X,'RATE',5X,' $MM ',6X,'RATE',4X,'DCFATP',/,"
      "6X,'---',5X,'----',5X,'-----',6X,'----',4X,'------')");
  for (std::int32_t k = 1; k <= r.NROWS; ++k) {
    const econlib::DcfrorRow& row = r.ROWS(k);
    report.put("(3X,I5,F10.4,F10.2,F10.4,F10.4)", row.ITR, row.OLD, row.DCFAT, row.NEW, row.DCFATP);
  }
}

}  // namespace co2flood
