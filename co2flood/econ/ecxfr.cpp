// ECXFR: the record pair of a case in CO2.XFR, for co2plot.
#include "co2flood/econ/ecorpt.h"

#include "runtime/xfr.h"

namespace co2flood {

namespace {

void put_years(rt::RecordBuilder& record, const Years& a) {
  for (int I = 1; I <= NYRMAX; ++I) record.put_float(a(I));
}

}  // namespace

void ECXFR(const ECODAT& e, rt::Units& units) {
  if (!units.is_open(XFR)) return;
  rt::RecordBuilder a;  // 684 bytes
  a.put_int32(e.NLIFE);
  a.put_text(e.TITLE.view(), 80);
  put_years(a, e.POIL);
  put_years(a, e.PWAT);
  put_years(a, e.JOIL);
  units.write_xfr(XFR, a.bytes());
  rt::RecordBuilder b;  // 600 bytes
  put_years(b, e.JWAT);
  put_years(b, e.PCO2);
  put_years(b, e.JCO2);
  units.write_xfr(XFR, b.bytes());
}

}  // namespace co2flood
