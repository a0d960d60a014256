// The MAJOR PROJECT COSTS page and the most-likely capital schedule
// (project capital before escalation).
#include "co2flood/econ/ecoinp_steps.h"

#include "econlib/money.h"

namespace co2flood {

void print_major_costs(std::int32_t IPIPYR, const ECODAT& e, const EcoinpWork& w,
                       const ANNCF& anncf, rt::Report& report) {
  report.put("('1',1X,'MAJOR PROJECT COSTS',/,2X,19('-'))");
  // A year of 10 or more does not fit I1 and prints as an asterisk.
  report.put("(3X,'PIPELINE CAPITAL COST ...............',F10.1,'  M$-YR',I1)", e.PIPCST, IPIPYR);
  report.put("(3X,'CAPITAL FOR CO2 RECYCLE PLANT .......',F10.1,'  M$-YR',I1)", e.PLTCAP, e.IPLTYR);
  report.put("(3X,'PIPELINE FIXED OPERATING COST .......',F10.1,'  M$/YR  ')", e.PIPFOP);
  report.put("(3X,'CO2 PLANT FIXED OPERATING COST ......',F10.1,'  M$/YR   ')", e.PLTFOP);
  report.put("(/,/,/,25X,'PROJECT CAPITAL SCHEDULE - MOST LIKELY',/,25X,38('-'),/)");
  report.put(
      "(9X,'-- PATTERN $ --',4X,'PATTERNS','  PURCHASD','  PURCHASD',2X,"
      "'--- PROJECT M$ ---',/,"
      "2X,'YEAR','  TANGIBLE','  INTANGBL','  INITIATD','  CO2 MMCF','  CO2 COST',"
      "'  TANGIBLE','  INTANGBL',/,2X,'----',7(2X,8('-')))");
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    report.put("(2X,I3,1X,2F10.0,F9.1,F11.1,3F10.0)", I, e.PTANM(I), e.PINTM(I), e.PATINI(I),
               w.PURCO2(I), anncf.CO2CST(I), e.JTANM(I) / econlib::DOLLARS_PER_M,
               e.JINTM(I) / econlib::DOLLARS_PER_M);
  }
}

}  // namespace co2flood
