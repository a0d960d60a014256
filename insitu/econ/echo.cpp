// The echo of the economic data and of the taxes and escalation rates,
// printed after the defaults so that it shows them.
#include "insitu/econ/ecoinp_steps.h"

namespace insitu {

void print_economic_data(float DEPTH, const rt::Text<4>& CODE, const ECOPAR& e, rt::Units& units, int p) {
  units.put(p, "(/,2X,'ECONOMIC DATA',/,2X,13('-'))");
  units.put(p, "(3X,'NUMBER OF PROJECT YEARS .............',I8)", e.NYRS);
  units.put(p, "(3X,'STATE CODE ..........................',4X,A4)", CODE);
  units.put(p, "(3X,'DISTRICT CODE .......................',I8)", e.IDIST);
  units.put(p, "(3X,'FEDERAL INCOME TAX OPTION ...........',I8)", e.IFIT);
  units.put(p, "(3X,'DISCOUNTING METHOD ..................',I8)", e.IDISC);
  units.put(p, "(3X,'DEPRECIATION METHOD .................',I8)", e.IACRS);
  units.put(p, "(3X,'SECONDARY OIL DECLINE DATA FLAG  ....',I8)", e.ISO);
  units.put(p, "(3X,'RESERVOIR DEPTH .....................',F10.1,'  FEET')", DEPTH);
  if (e.WPP1 + e.WPP2 + e.WPP3 + e.WPP4 != 0) {
    units.put(p, "(3X,'INJECTORS DRILLED PER PATTERN (WPP1).',F10.2)", e.WPP1);
    units.put(p, "(3X,'PRODUCERS DRILLED PER PATTERN (WPP2).',F10.2)", e.WPP2);
    units.put(p, "(3X,'CONVTD PRIMARY PROD PER PAT (WPP3)...',F10.2)", e.WPP3);
    units.put(p, "(3X,'CONVTD PROD TO INJ PER PAT (WPP4) ...',F10.2)", e.WPP4);
  }
  units.put(p, "(3X,'COMPRESSOR CAPITAL COST .............',F10.1,'  $/HP    ')", e.UCOMP);
  units.put(p, "(3X,'WASTE GAS TREATMENT CAPITAL .........',F10.1,'  $/MSCF/D')", e.UWGAS);
  units.put(p, "(3X,'WATER TREATMENT/RECYCLE CAPITAL .....',F10.1,'  $/BBL/D ')", e.UWTRT);
  units.put(p, "(3X,'AIR DIST, VAPOR REC, SURFACE FACIL...',F10.1,'  $/ACRE  ')", e.USURF);
  units.put(p, "(3X,'WELL DRILL/COMP/EQUIP CAPITAL .......',F10.1,'  $/FOOT  ')", e.UWELL);
  units.put(p, "(3X,'CENTRAL PLANT FACILITIES ............',F10.1,'  $/STB/D ')", e.UPLANT);
  units.put(p, "(3X,'NO. OF MONTHS WORKING CAPITAL .......',F10.2,10X)", e.WCMON);
  units.put(p, "(3X,'PROJECT STARTUP COSTS................',F10.1,'  $1000   ')", e.STRTUP);
  units.put(p, "(3X,'OIL RATE UNCERTAINTY ................',F10.4,'  FRACTION')", e.OILUNC);
  if (e.LOAN == 0) {
    units.put(p, "(3X,'PERCENT OF CAPITAL BORROWED .........',9X,'0','  PERCENT ')");
    return;
  }
  units.put(p, "(3X,'PERCENT OF CAPITAL BORROWED .........',F10.3,'  PERCENT ')", e.PCTBOR);
  units.put(p, "(3X,'INTEREST RATE ON DEBT ...............',F10.3,'  PERCENT ')", e.DEBTIR);
  units.put(p, "(3X,'FIRST YEAR OF PRINCIPAL REPAYMENT ...',I10)", e.IREP1);
  units.put(p, "(3X,'LAST YEAR OF PRINCIPAL REPAYMENT ....',I10)", e.IREP2);
}

void print_taxes_and_escalation(const ECOPAR& e, rt::Units& units, int p) {
  units.put(p, "(/,2X,'TAXES AND ESCALATION',/,2X,20('-'))");
  units.put(p, "(3X,'AVERAGE DISCOUNT RATE ...............',F10.3,'  FRACTION')", e.DISC);
  units.put(p, "(3X,'AVERAGE INFLATION RATE ..............',F10.3,'  FRACTION')", e.INFL);
  units.put(p, "(3X,'ROYALTY RATE ........................',F10.3,'  FRACTION')", e.ROY);
  units.put(p, "(3X,'SEVERANCE TAX RATE ..................',F10.3,'  FRACTION')", e.SEV);
  units.put(p, "(3X,'FEDERAL INCOME TAX RATE .............',F10.3,'  FRACTION')", e.FIT);
  units.put(p, "(3X,'INVESTMENT TAX CREDIT ...............',F10.3,'  FRACTION')", e.ITC);
  units.put(p, "(3X,'STATE INCOME TAX RATE ...............',F10.3,'  FRACTION')", e.SIT);
  units.put(p, "(3X,'WINDFALL EXCISE TAX RATE ............',F10.3,'  FRACTION')", e.WPTRAT);
  units.put(p, "(3X,'WINDFALL PHASE OUT DATE .............',F10.0,10X)", e.WPTSTA);
  units.put(p, "(3X,'BASE PROJECT START DATE .............',F10.0,10X)", e.STDATE);
  units.put(p, "(3X,'BASE OIL PRICE FOR WINDFALL TAX .....',F10.2,'  $/BBL   ')", e.WPTBAS);
  units.put(p, "(3X,'OIL PRICE ESCALATION RATE ...........',F10.3,'  FRACTION')", e.ESCOIL);
  units.put(p, "(3X,'OPERATING COSTS ESCALATION RATE .....',F10.3,'  FRACTION')", e.ESCOP);
  units.put(p, "(3X,'DRIVR OPN COST ESCALATION RATE ......',F10.3,'  FRACTION')", e.ESCDRV);
  if (e.IACRS == 0) {
    units.put(p, "(3X,'DEPRECIATION TIME (STRAIGHT LINE) ...',F10.2,'  YEARS   ')", e.DEPTIM);
  } else {
    units.put(p, "(3X,'ACRS DEPRECIATION SCHEDULE USED .....     5.00  YEARS   ')");
  }
}

}  // namespace insitu
