// The echo of the economic data, of the taxes and escalation rates and of
// the investment schedules, printed after the defaults so that it shows
// what the economics uses.
#include <algorithm>  // std::min

#include "co2flood/econ/ecoinp_steps.h"

namespace co2flood {

// Prints the echo in three parts, which ECOINP calls in this order: controls and well costs, then
// taxes and escalation rates, then the investment schedules. The records come in as const
// references, so printing changes none of the economics. ECODEF has to run first, because it puts
// the well costs into the ECOSUM record and replaces inputs at 0 or below by their defaults. Lines
// that would mean nothing for the case, such as loan terms without a loan, are left out or
// replaced.
void print_economic_data(float DEPTH, const rt::Text<4>& CODE, const ECODAT& e, const ECOSUM& s,
                         rt::Report& report) {
  report.put("(/,2X,'ECONOMIC DATA',/,2X,13('-'))");
  report.put(
      "(3X,'NUMBER OF PROJECT YEARS .............',I8,/,"
      "3X,'STATE CODE ..........................',4X,A4,/,"
      "3X,'DISTRICT CODE .......................',I8,/,"
      "3X,'PRINT CONTROL OPTION ................',I8,'   IOUT2',/,"
      "3X,'FEDERAL INCOME TAX OPTION ...........',I8,'   IFIT',/,"
      "3X,'DISCOUNTING METHOD ..................',I8,'   IDISC')",
      e.NYEARS, CODE, e.IDIST, e.IOUT2, e.IFIT, e.IDISC);
  report.put("(3X,'SECONDARY OIL DECLINE FLAG ..........',I8,'   ISO')", e.ISO);
  report.put("(3X,'CO2 PLANT OPTION ....................',I8,'   ICO2')", e.ICO2);
  report.put("(3X,'PROJECT ECONOMIC LIFE METHOD ........',I8,'   IPLIF')", e.IPLIF);
  report.put("(3X,'RESERVOIR DEPTH .....................',F10.1,' FEET ')", DEPTH);
  // One nonzero count prints all four lines, zeros included; counts that add up to 0 print none of
  // them.
  if (e.WPP1 + e.WPP2 + e.WPP3 + e.WPP4 != 0) {
    report.put(
        "(3X,'INJECTORS DRILLED PER PATTERN .......',F10.2,/,"
        "3X,'PRODUCERS DRILLED PER PATTERN .......',F10.2,/,"
        "3X,'CONVTD PRIMARY PRODUCERS PER PAT ....',F10.2,/,"
        "3X,'CONVTD PRODUCERS TO INJECTORS PER PAT',F10.2)",
        e.WPP1, e.WPP2, e.WPP3, e.WPP4);
  }
  // These are the costs as WELCST gave them: ECODEF escalates from 1983 only the pattern totals it
  // builds from them. The last one shows 0 unless WPP4 is above 0, because ECODEF clears CUPOPS
  // otherwise.
  report.put(
      "(3X,'COST TO DRILL INJECTOR ..............',F10.0,' $/WELL   ',/,"
      "3X,'COST TO EQUIP PRODUCER...............',F10.0,' $/WELL   ',/,"
      "3X,'COST TO UPGRADE SECONDARY PRODUCER ..',F10.0,' $/WELL   ',/,"
      "3X,'COST TO CONVERT PROD. TO INJ.........',F10.0,' $/WELL   ',/,"
      "3X,'COST TO UPGRADE TO SEC. OPERATIONS...',F10.0,' $/WELL   ',/)",
      s.CDRINJ, s.CEQPRD, s.CUPSEC, s.CCONV, s.CUPOPS);
  // The uncertainty takes four decimals because its default is 0.001, which F10.2 would show as
  // 0.00.
  report.put(
      "(3X,'WORKING CAPITAL .....................',F10.2,' MONTHS   ',/,"
      "3X,'PROJECT STARTUP COSTS ...............',F10.2,' M$       ',/,"
      "3X,'OIL RATE UNCERTAINTY ................',F10.4,' FRACTION ')",
      e.WCMON, e.STRTUP, e.OILUNC);
  // Without a loan, card E3 is not read and the loan terms get no defaults, so PCTBOR may still
  // hold an earlier case's value. A literal 0 is printed in its place.
  if (e.LOAN == 0) {
    report.put("(3X,'PERCENT OF CAPITAL BORROWED..........',9X,'0',' PERCENT')");
  } else {
    report.put(
        "(3X,'PERCENT OF CAPITAL BORROWED..........',F10.1,'  PERCENT',/,"
        "3X,'INTEREST RATE ON DEBT................',F10.2,'  PERCENT',/,"
        "3X,'FIRST YEAR OF PRINCIPAL REPAYMENT....',I10,/,"
        "3X,'LAST YEAR OF PRINCIPAL REPAYMENT.....',I10)",
        e.PCTBOR, e.DEBTIR, e.IREP1, e.IREP2);
  }
}

void print_taxes_and_escalation(const ECODAT& e, rt::Report& report) {
  report.put(
      "(/,2X,'TAXES AND ESCALATION',/,2X,20('-'),/,"
      "3X,'DISCOUNT RATE .......................',F10.3,'  FRACTION',/,"
      "3X,'INFLATION RATE ......................',F10.3,'  FRACTION',/,"
      "3X,'ROYALTY RATE ........................',F10.3,'  FRACTION',/,"
      "3X,'SEVERANCE TAX RATE ..................',F10.3,'  FRACTION',/,"
      "3X,'FEDERAL INCOME TAX RATE .............',F10.3,'  FRACTION',/,"
      "3X,'INVESTMENT TAX CREDIT ...............',F10.3,'  FRACTION')",
      e.DISC, e.INFL, e.ROY, e.SEV, e.FIT, e.ITC);
  // DEPTIM is a straight-line life only when IACRS is 0; under the five-year schedule it has
  // merely been set to 5.
  if (e.IACRS == 0) {
    report.put("(3X,'DEPRECIATION TIME (STRAIGHT LINE) ...',F10.2,'  YEARS   ')", e.DEPTIM);
  }
  report.put(
      "(3X,'STATE INCOME TAX RATE ...............',F10.3,'  FRACTION',/,"
      "3X,'WINDFALL EXCISE TAX RATE ............',F10.3,'  FRACTION')",
      e.SIT, e.WPTRAT);
  report.put(
      "(3X,'WINDFALL PHASE OUT START DATE .......',F10.0,10X,/,"
      "3X,'WINDFALL PHASE OUT END DATE .........',F10.0,10X,/,"
      "3X,'PROJECT START DATE ..................',F10.0,10X)",
      e.WPTSTA, e.WPTEND, e.STDATE);
  report.put("(3X,'BASE OIL PRICE FOR WINDFALL TAX .....',F10.2,'  $/BBL   ')", e.WPTBAS);
  // The rates are held as fractions; 2P multiplies each F field by 100, so 0.05 prints as 5.000.
  // The factor holds to the end of its own format, so the next one has to repeat it.
  report.put(
      "(2P,3X,'OIL PRICE ESCALATION RATE ...........',F10.3,'  PERCENT ',/,"
      "3X,'GAS PRICE ESCALATION RATE ...........',F10.3,'  PERCENT ',/,"
      "3X,'OPERATING COST ESCALATION RATE ......',F10.3,'  PERCENT ')",
      e.ESCOIL, e.ESCGAS, e.ESCOP);
  report.put(
      "(2P,3X,'CO2 PRICE ESCALATION RATE ...........',F10.3,'  PERCENT ',/,"
      "3X,'CO2 TREAT/RECYCL COST ESCALATION RATE',F10.3,'  PERCENT ')",
      e.ESCCO2, e.ESCTRT);
}

namespace {

// One investment schedule: its title and rows 1..count (at most the 50
// years).
void print_schedule(const char* title, std::int32_t count, const Years& low, const Years& most,
                    const Years& high, rt::Report& report) {
  report.put(
      "(/,/,20X,A,/,/,10X,'YEAR        LOW         MOST LIKELY      HIGH ',/,"
      "10X,'----     ----------     -----------   -----------')",
      title);
  // The count comes from card E2 without a cap, while the arrays hold 50 years: 60 prints rows 1
  // to 50, and a negative count prints the heading alone.
  for (std::int32_t I = 1; I <= std::min(count, NYRMAX); ++I) {
    report.put("(9X,I5,3F15.2)", I, low(I), most(I), high(I));
  }
}

}  // namespace

// ECOINP calls this before build_project, so the amounts are still per pattern. With a count of 0,
// the year-1 investment that ECODEF works out by default is not listed.
void print_investment_schedules(std::int32_t NTANG, std::int32_t NINTG, const ECODAT& e,
                                rt::Report& report) {
  if (NTANG != 0) {
    print_schedule("TANGIBLE INVESTMENT SCHEDULE, $", NTANG, e.PTANL, e.PTANM, e.PTANH, report);
  }
  if (NINTG != 0) {
    print_schedule("INTANGIBLE INVESTMENT SCHEDULE, $", NINTG, e.PINTL, e.PINTM, e.PINTH, report);
  }
}

}  // namespace co2flood
