// ECXFR: the record pair of a case in CO2.XFR, for co2plot, field by field
// as the table of the file's records (runtime/xfr_records.h) gives them.
#include "co2flood/econ/ecorpt.h"

#include "runtime/xfr_records.h"

namespace co2flood {

void ECXFR(const ECODAT& e, rt::Units& units) {
  if (!units.is_open(XFR)) return;
  rt::XfrRecordWriter a(rt::XFR_RECORD_A);
  a.put_int32(e.NLIFE);
  a.put_text(e.TITLE.view());
  a.put_floats(e.POIL);
  a.put_floats(e.PWAT);
  a.put_floats(e.JOIL);
  units.write_xfr(XFR, a.bytes());
  rt::XfrRecordWriter b(rt::XFR_RECORD_B);
  b.put_floats(e.JWAT);
  b.put_floats(e.PCO2);
  b.put_floats(e.JCO2);
  units.write_xfr(XFR, b.bytes());
}

}  // namespace co2flood
