// The echo of the economic data and of the taxes and escalation rates,
// printed after the defaults so that it shows them.
#include "insitu/econ/ecoinp_steps.h"

namespace insitu {

// ECOINP calls this after ECODEF, so an item left empty on the cards shows its default. DEPTH and
// CODE are passed in because they are not taken from ECOPAR; for a state number outside the table
// CODE arrives without a state code.
void print_economic_data(float DEPTH, const rt::Text<4>& CODE, const ECOPAR& e, rt::Report& report) {
  report.put("(/,2X,'ECONOMIC DATA',/,2X,13('-'))");
  // NYRS is printed as read, not capped: a deck with 60 shows 60, while NLIFE is cap_years(NYRS).
  report.put("(3X,'NUMBER OF PROJECT YEARS .............',I8)", e.NYRS);
  report.put("(3X,'STATE CODE ..........................',4X,A4)", CODE);
  report.put("(3X,'DISTRICT CODE .......................',I8)", e.IDIST);
  report.put("(3X,'FEDERAL INCOME TAX OPTION ...........',I8)", e.IFIT);
  report.put("(3X,'DISCOUNTING METHOD ..................',I8)", e.IDISC);
  report.put("(3X,'DEPRECIATION METHOD .................',I8)", e.IACRS);
  report.put("(3X,'SECONDARY OIL DECLINE DATA FLAG  ....',I8)", e.ISO);
  report.put("(3X,'RESERVOIR DEPTH .....................',F10.1,'  FEET')", DEPTH);
  // A case that gives no wells per pattern has the sum 0 and goes without these four lines.
  if (e.WPP1 + e.WPP2 + e.WPP3 + e.WPP4 != 0) {
    report.put("(3X,'INJECTORS DRILLED PER PATTERN (WPP1).',F10.2)", e.WPP1);
    report.put("(3X,'PRODUCERS DRILLED PER PATTERN (WPP2).',F10.2)", e.WPP2);
    report.put("(3X,'CONVTD PRIMARY PROD PER PAT (WPP3)...',F10.2)", e.WPP3);
    report.put("(3X,'CONVTD PROD TO INJ PER PAT (WPP4) ...',F10.2)", e.WPP4);
  }
  report.put("(3X,'COMPRESSOR CAPITAL COST .............',F10.1,'  $/HP    ')", e.UCOMP);
  report.put("(3X,'WASTE GAS TREATMENT CAPITAL .........',F10.1,'  $/MSCF/D')", e.UWGAS);
  report.put("(3X,'WATER TREATMENT/RECYCLE CAPITAL .....',F10.1,'  $/BBL/D ')", e.UWTRT);
  report.put("(3X,'AIR DIST, VAPOR REC, SURFACE FACIL...',F10.1,'  $/ACRE  ')", e.USURF);
  report.put("(3X,'WELL DRILL/COMP/EQUIP CAPITAL .......',F10.1,'  $/FOOT  ')", e.UWELL);
  report.put("(3X,'CENTRAL PLANT FACILITIES ............',F10.1,'  $/STB/D ')", e.UPLANT);
  report.put("(3X,'NO. OF MONTHS WORKING CAPITAL .......',F10.2,10X)", e.WCMON);
  // Still in thousands of dollars at this point; CASHFL later turns the same member into MM$, so
  // the echo has to come first.
  report.put("(3X,'PROJECT STARTUP COSTS................',F10.1,'  $1000   ')", e.STRTUP);
  report.put("(3X,'OIL RATE UNCERTAINTY ................',F10.4,'  FRACTION')", e.OILUNC);
  // The 0 is a literal because PCTBOR cannot be shown here: without a loan ECOINP clears it and
  // ECODEF then fills in 20 percent. The return also keeps the default interest rate and repayment
  // years off the page.
  if (e.LOAN == 0) {
    report.put("(3X,'PERCENT OF CAPITAL BORROWED .........',9X,'0','  PERCENT ')");
    return;
  }
  report.put("(3X,'PERCENT OF CAPITAL BORROWED .........',F10.3,'  PERCENT ')", e.PCTBOR);
  report.put("(3X,'INTEREST RATE ON DEBT ...............',F10.3,'  PERCENT ')", e.DEBTIR);
  report.put("(3X,'FIRST YEAR OF PRINCIPAL REPAYMENT ...',I10)", e.IREP1);
  report.put("(3X,'LAST YEAR OF PRINCIPAL REPAYMENT ....',I10)", e.IREP2);
}

void print_taxes_and_escalation(const ECOPAR& e, rt::Report& report) {
  report.put("(/,2X,'TAXES AND ESCALATION',/,2X,20('-'))");
  report.put("(3X,'AVERAGE DISCOUNT RATE ...............',F10.3,'  FRACTION')", e.DISC);
  report.put("(3X,'AVERAGE INFLATION RATE ..............',F10.3,'  FRACTION')", e.INFL);
  report.put("(3X,'ROYALTY RATE ........................',F10.3,'  FRACTION')", e.ROY);
  report.put("(3X,'SEVERANCE TAX RATE ..................',F10.3,'  FRACTION')", e.SEV);
  report.put("(3X,'FEDERAL INCOME TAX RATE .............',F10.3,'  FRACTION')", e.FIT);
  report.put("(3X,'INVESTMENT TAX CREDIT ...............',F10.3,'  FRACTION')", e.ITC);
  report.put("(3X,'STATE INCOME TAX RATE ...............',F10.3,'  FRACTION')", e.SIT);
  report.put("(3X,'WINDFALL EXCISE TAX RATE ............',F10.3,'  FRACTION')", e.WPTRAT);
  // The dates are held as floating-point years, so F10.0 prints them without decimals.
  report.put("(3X,'WINDFALL PHASE OUT DATE .............',F10.0,10X)", e.WPTSTA);
  report.put("(3X,'BASE PROJECT START DATE .............',F10.0,10X)", e.STDATE);
  report.put("(3X,'BASE OIL PRICE FOR WINDFALL TAX .....',F10.2,'  $/BBL   ')", e.WPTBAS);
  // Only these three escalation rates are echoed. The gas rate, which ECODEF sets to 0, and the
  // windfall base rate, INFL + 0.02, do not appear.
  report.put("(3X,'OIL PRICE ESCALATION RATE ...........',F10.3,'  FRACTION')", e.ESCOIL);
  report.put("(3X,'OPERATING COSTS ESCALATION RATE .....',F10.3,'  FRACTION')", e.ESCOP);
  report.put("(3X,'DRIVR OPN COST ESCALATION RATE ......',F10.3,'  FRACTION')", e.ESCDRV);
  // DEPTIM is printed for straight-line depreciation only; any other IACRS prints a fixed text of
  // 5.00 years, whatever DEPTIM holds.
  if (e.IACRS == 0) {
    report.put("(3X,'DEPRECIATION TIME (STRAIGHT LINE) ...',F10.2,'  YEARS   ')", e.DEPTIM);
  } else {
    report.put("(3X,'ACRS DEPRECIATION SCHEDULE USED .....     5.00  YEARS   ')");
  }
}

}  // namespace insitu
