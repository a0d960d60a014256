// The echo of the year-1 prices and costs (the PRICES AND COSTS page) and
// of the capital schedules per pattern.
#include <algorithm>  // std::min

#include "insitu/econ/ecoinp_steps.h"

namespace insitu {

namespace {

// One capital schedule under its title.
void print_schedule(const char* title, std::int32_t count, const Years& low, const Years& most, const Years& high,
                    rt::Report& report) {
  report.put(
      "(/,/,20X,A,/,/,10X,'YEAR        LOW         MOST LIKELY       HIGH ',/,"
      "10X,'----     ----------     -----------   -----------')",
      title);
  // The rows stop at NYRMAX, the last year a schedule holds, because count is the number from card
  // E2 and may be larger: a count of 60 prints 50 rows. A negative count prints the headings and
  // no row.
  for (std::int32_t I = 1; I <= std::min(count, NYRMAX); ++I) report.put("(9X,I5,3F15.2)", I, low(I), most(I), high(I));
}

}  // namespace

// Shows element 1 of each array, so ECOINP calls it after ECODEF has put the year-1 defaults
// there. F3 multiplies the operating costs in the printout only: e stays unscaled, and later steps
// must apply F3 themselves. The oil price is printed without it.
void print_prices_and_costs(float F3, const ECOPAR& e, rt::Report& report) {
  report.put(
      "('1',/,/,2X,'PRICES AND COSTS',36X,'  LOW  ','  MOST-LIKELY','    HIGH  ',/,"
      "2X,16('-'),36X,'-------','  -----------','  --------')");
  report.put("(3X,'OIL PRICE ...........................','  $/BBL   ',3F11.2)", e.OILPRL(1), e.OILPRM(1), e.OILPRH(1));
  // With the default 20000 and F3 = 1.1 the middle column shows 22000.
  report.put("(3X,'FIXED OPERATING COST PER PATTERN ....','  $/YR    ',3F11.0)", F3 * e.FIXOPL(1), F3 * e.FIXOPM(1),
             F3 * e.FIXOPH(1));
  report.put("(3X,'VARIABLE OPERATING COST .............','  $/BBL   ',3F11.3)", F3 * e.VAROPL(1), F3 * e.VAROPM(1),
             F3 * e.VAROPH(1));
  report.put("(3X,'ELECTRIC DRIVER OPERATING COST ......','  $/KWHR  ',3F11.3)", F3 * e.DRVL(1), F3 * e.DRVM(1),
             F3 * e.DRVH(1));
  // From here on a cost has one value instead of three; 11X skips the LOW column so that it stands
  // under MOST-LIKELY.
  report.put("(3X,'WELL WORKOVER COST PER PATTERN ......','  $/YR    ',11X,F11.0)", F3 * e.WOVER(1));
  report.put("(3X,'PROD WATER TREATING COST ............','  $/BBL   ',11X,F11.3)", F3 * e.WTRTY(1));
  report.put("(3X,'PROD WATER DISPOSAL COST ............','  $/BBL   ',11X,F11.3)", F3 * e.WDSPY(1));
  report.put("(3X,'COMPR MAINT AND LABOR COST ..........','  $/MCF   ',11X,F11.3)", F3 * e.CMNTY(1));
  report.put("(3X,'TECHNICIAN AND INSTRUMENT COST ......','  $/MCF   ',11X,F11.3)", F3 * e.TECHY(1));
}

// A count of 0 leaves its table out even though ECODEF may have put a default investment in year
// 1.
void print_capital_schedules(std::int32_t NTANG, std::int32_t NINTG, const ECOPAR& e, rt::Report& report) {
  if (NTANG != 0) print_schedule("TANGIBLE CAPITAL INVESTMENT SCHEDULE, $", NTANG, e.PTANL, e.PTANM, e.PTANH, report);
  if (NINTG != 0) print_schedule("INTANGIBLE CAPITAL INVESTMENT SCHEDULE, $", NINTG, e.PINTL, e.PINTM, e.PINTH, report);
}

}  // namespace insitu
