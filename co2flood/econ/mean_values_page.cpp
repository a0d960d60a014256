// The table PROJECT MEAN VALUES - ESCALATED of the cash flow, in $.
#include "co2flood/econ/cashfl_steps.h"

#include "econlib/money.h"

namespace co2flood {

// Prints one row per year of the economic life without changing the arrays. XPRICE and XGASP are
// printed as stored, so they must hold $ per BBL and per MCF when this is called.
void print_mean_values(const ECODAT& e, const ANNVOL& v, rt::Report& report) {
  report.put("('1',35X,'PROJECT MEAN VALUES - ESCALATED',/,36X,31('-'),/)");
  report.put(
      "(2X,'    ','     OIL  ','     GAS  ','     CO2  ','  TANGIBLE','  INTANGBL',"
      "'   FIXED  ','  VARIABLE','     CO2  ','     WELL ','    WATER ',/,"
      "2X,'    ','    PRICE ','    PRICE ','    PRICE ','   CAPITAL','   CAPITAL',"
      "'  OPN COST','  OPN COST','  TREATING','  WORKOVER','  TREATING',/,"
      "2X,'YEAR','    $/BBL ','    $/MCF ','    $/MCF ','    M$/YR ','    M$/YR ',"
      "'   M$/YR  ','    $/BBL ','    $/MCF ','    M$/YR ','    $/BBL ',/,"
      "2X,'----',10('  --------'))");
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    // Yearly amounts are divided down to M$, so 250000 $ prints as 250, while unit prices and
    // costs stay in $. The water treating cost is the one column read from ECODAT instead of
    // ANNVOL.
    report.put("(2X,I3,3F10.2,1X,3F10.0,2F10.3,F10.0,F10.3)", I, v.XPRICE(I), v.XGASP(I),
               v.XCO2P(I), v.XTANG(I) / econlib::DOLLARS_PER_M, v.XINTG(I) / econlib::DOLLARS_PER_M,
               v.XFIXOP(I) / econlib::DOLLARS_PER_M, v.XVAROP(I), v.XTREAT(I),
               v.XWKOV(I) / econlib::DOLLARS_PER_M, e.WTRTY(I));
  }
}

}  // namespace co2flood
