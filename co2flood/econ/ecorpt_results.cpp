// The undiscounted results of the economic report with the table of
// cumulative cash flows, and its summary of the project's production,
// present values and profitability.
#include "co2flood/banner.h"
#include "co2flood/econ/ecorpt_steps.h"
#include "co2flood/ratio.h"

namespace co2flood {

namespace {

// num / den as a single-precision report value, 0 when den is not above 0.
float ratio_of(double num, double den) { return static_cast<float>(ratio_or_zero(num, den)); }

}  // namespace

// Prints the totals as ECOSUM holds them and derives only three figures itself: operating cost,
// capital and project expense. None of the three is stored, and print_summary forms its own from
// the present values, so a change to what counts as expense has to be made in both functions.
// Nothing in the blocks is changed, as they come in by const reference.
void print_undiscounted_results(const ECODAT& e, const ANNCF& c, const ECOSUM& s,
                                rt::Report& report) {
  // The '1' in the carriage-control column starts a new page; the formats that follow open with a
  // slash or plain spacing and continue on it.
  report.put("('1')");
  report.put(
      "(/,4X,'UNDISCOUNTED MEAN RESULTS',/,4X,25('-'),/,"
      "5X,'TOTAL GROSS SALES ......................',F12.3,' MM$    ',/,"
      "5X,'TOTAL NET SALES ........................',F12.3,' MM$    ',/,"
      "5X,'TOTAL SEVERANCE/PRODUCTION TAX .........',F12.3,' MM$    ',/,"
      "5X,'TOTAL FIXED OPERATING COST .............',F12.3,' MM$    ',/,"
      "5X,'TOTAL VARIABLE OPERATING COST ..........',F12.3,' MM$    ',/,"
      "5X,'TOTAL CO2 PURCHASED COST ...............',F12.3,' MM$    ',/,"
      "5X,'TOTAL CO2 TREATING COST ................',F12.3,' MM$    ',/,"
      "5X,'TOTAL WELL WORKOVER COST ...............',F12.3,' MM$    ',/,"
      "5X,'TOTAL PROD WATER TREATING COST .........',F12.3,' MM$    ')",
      s.TGROSS, s.TNET, s.TSEV, s.TFIX, s.TVAR, s.TCO2, s.TTRT, s.TWKOV, s.TWTR);
  // Severance tax counts as an operating cost here, overhead does not.
  const float operating = s.TSEV + s.TFIX + s.TVAR + s.TCO2 + s.TTRT + s.TWKOV + s.TWTR;
  // Working capital counts as investment here, beside tangible and intangible capital. With 2, 10
  // and 8 MM$ the capital is 20 MM$.
  const float capital = s.TWC + s.TTAN + s.TINT;
  // Debt interest enters the expense, but overhead, the income and windfall taxes and the loan
  // amount do not; they are printed only as lines of their own. With capital 20, interest 3 and
  // operating cost 27 the expense is 50 MM$.
  const float expense = capital + s.TDEBT + operating;
  // The values are matched to the F12.3 fields by position, so the derived operating, capital and
  // expense figures must stay in the argument list exactly where their labels stand. A line added
  // to the format needs its value at the same place.
  report.put(
      "(5X,'TOTAL OVERHEAD .........................',F12.3,' MM$    ',/,"
      "5X,'TOTAL OPERATING COST ...................',F12.3,' MM$    ',/,"
      "5X,'TOTAL WORKING CAPITAL ..................',F12.3,' MM$    ',/,"
      "5X,'TOTAL TANGIBLE CAPITAL .................',F12.3,' MM$    ',/,"
      "5X,'TOTAL INTANGIBLE CAPITAL ...............',F12.3,' MM$    ',/,"
      "5X,'TOTAL CAPITAL INVESTMENT ...............',F12.3,' MM$    ',/,"
      "5X,'TOTAL DEBT INTEREST EXPENSE ............',F12.3,' MM$    ',/,"
      "5X,'TOTAL PROJECT EXPENSE ..................',F12.3,' MM$    ',/,"
      "5X,'TOTAL CASH FLOW BEFORE TAX .............',F12.3,' MM$    ',/,"
      "5X,'TOTAL WINDFALL PROFITS TAX .............',F12.3,' MM$    ',/,"
      "5X,'TOTAL STATE INCOME TAX .................',F12.3,' MM$    ',/,"
      "5X,'TOTAL FEDERAL INCOME TAX ...............',F12.3,' MM$    ',/,"
      "5X,'TOTAL AFTER TAX PROFIT .................',F12.3,' MM$    ',/,"
      "5X,'TOTAL LOAN AMOUNT ......................',F12.3,' MM$    ')",
      s.TOVHD, operating, s.TWC, s.TTAN, s.TINT, capital, s.TDEBT, expense, s.TBTCF, s.TWPT, s.TSIT,
      s.TFIT, s.TATCF, s.TLOAN);
  report.put("('0',/,10X,'ECONOMIC ANALYSIS OF A CO2 FLOODING PROJECT',/,10X,43('-'))");
  report.put(
      "(1X,15X,'PRESNT',21X,'MEAN VALUE CASH FLOW',/,"
      "11X,6X,'VALUE',10X,'BEFORE TAX (MM$)',8X,5X,'AFTER TAX (MM$) ',/,"
      "7X,'YEAR',5X,'FACTOR',4X,'ANNUAL',3X,'CONST $',3X,'DISCNTD',4X,'ANNUAL',3X,"
      "'CONST $',3X,'DISCNTD',/,"
      "7X,'----',5X,'------',4X,'------',3X,'-------',3X,'-------',4X,'------',3X,"
      "'-------',3X,'-------')");
  // Every money column is cumulative; the first before-tax one is before
  // debt service.
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    // PVFAC is the factor of the single year, while the six money columns are running sums, so the
    // last row shows the position at the end of the economic life. The order is annual,
    // constant-dollar and discounted, first before tax and then after tax, as in the heading.
    report.put("(2X,I2,F8.0,F10.4,7F10.2)", I, c.YEAR(I), c.PVFAC(I), c.CUMBTC(I), c.CCBTC(I),
               c.DCBTC(I), c.CUMATC(I), c.CCATC(I), c.DCATC(I));
  }
}

// Works from the present-value totals where print_undiscounted_results takes the plain ones, and
// adds ratios per barrel, per investment and per expense. Each ratio goes through ratio_of, so a
// case that sells no oil or has no capital prints 0 there instead of dividing by zero.
void print_summary(const ECODAT& e, const ECOSUM& s, rt::Report& report) {
  // The formats below only space down with '0' and none starts a page, so the heading has to come
  // first.
  BANNER(e.TITLE, report);
  // MMSCF over MBBL is already MSCF/BBL, so no factor is needed: 5000 MMSCF for 1000 MBBL gives
  // 5.0.
  const float gross_ratio = ratio_of(s.CUMCI, s.CUMOSL);  // CO2 per oil sold, MSCF/BBL
  // Produced CO2 is taken off before dividing: with 2000 of the 5000 MMSCF produced again the
  // ratio is 3.0. It turns negative when more is produced than CUMCI holds, since only the divisor
  // is checked.
  const float net_ratio = ratio_of(s.CUMCI - s.CUMCP, s.CUMOSL);
  // Present values of the operating cost (severance included), the capital
  // and the whole project expense.
  const float operating = s.PVSEV + s.PVFIX + s.PVVAR + s.PVCO2 + s.PVTRT + s.PVWKOV + s.PVWTR;
  const float capital = s.PVWC + s.PVTAN + s.PVINT;
  // Interest is included, but the repaid principal (PVREPY) and the overhead are not; both appear
  // only on their own lines. This sum is the basis of the cost per barrel and of the profit to
  // expense ratio below.
  const float expense = capital + s.PVDEBT + operating;
  // MM$ over MBBL is thousands of dollars per barrel, hence the 1000: 30 MM$ over 2000 MBBL is
  // 0.015, printed as 15 $/BBL. Cost and oil are both discounted, so PVNOIL must not be replaced
  // by the undiscounted CUMNOS.
  const float cost_per_barrel = ratio_of(expense, s.PVNOIL) * 1000;  // $/BBL
  report.put(
      "('0   ','PRODUCTION SUMMARY',/,4X,18('-'),/,"
      "5X,'PROJECT ECONOMIC LIFE ..................',F10.1,'  YEARS ',/,"
      "5X,'CUMULATIVE GROSS OIL SOLD ..............',F10.0,'  MBBL  ',/,"
      "5X,'CUMULATIVE GROSS GAS SOLD ..............',F10.0,'  MMSCF ',/,"
      "5X,'CUMULATIVE CO2 PURCHASED ...............',F10.0,'  MMSCF ',/,"
      "5X,'CUMULATIVE CO2 PRODUCED ................',F10.0,'  MMCSF ',/,"
      "5X,'CUMULATIVE CO2/OIL RATIO (GROSS) .......',F10.3,'  MSCF/B',/,"
      "5X,'CUMULATIVE CO2/OIL RATIO (NET) .........',F10.3,'  MSCF/B',/,"
      "5X,'CUMULATIVE NET OIL SOLD ................',F10.0,'  MBBL  ',/,"
      "5X,'PRESENT VALUE OF NET OIL SOLD ..........',F10.0,'  MBBL  ')",
      s.ELIFE, s.CUMOSL, s.CUMGSL, s.CUMCI, s.CUMCP, gross_ratio, net_ratio, s.CUMNOS, s.PVNOIL);
  report.put(
      "('0   ','MEAN RESULTS',/,4X,12('-'),/,"
      "5X,'PRESENT VALUE OF TOTAL GROSS SALES .....',F12.3,' MM$    ',/,"
      "5X,'PRESENT VALUE OF TOTAL NET SALES .......',F12.3,' MM$    ',/,"
      "5X,'TOTAL SEVERANCE TAX (PV) ...............',F12.3,' MM$    ',/,"
      "5X,'TOTAL FIXED OPERATING COST (PV) ........',F12.3,' MM$    ',/,"
      "5X,'TOTAL VARIABLE OPERATING COST (PV) .....',F12.3,' MM$    ',/,"
      "5X,'TOTAL CO2 PURCHASED COST (PV) ..........',F12.3,' MM$    ',/,"
      "5X,'TOTAL CO2 TREATING COST (PV) ...........',F12.3,' MM$    ',/,"
      "5X,'TOTAL WELL WORKOVER COST (PV) ..........',F12.3,' MM$    ',/,"
      "5X,'TOTAL PROD WATER TREATING COST (PV) ....',F12.3,' MM$    ')",
      s.PVGROS, s.PVNET, s.PVSEV, s.PVFIX, s.PVVAR, s.PVCO2, s.PVTRT, s.PVWKOV, s.PVWTR);
  report.put(
      "(5X,'TOTAL OVERHEAD (PV) ....................',F12.3,' MM$    ',/,"
      "5X,'TOTAL OPERATING COST (PV) ..............',F12.3,' MM$    ',/,"
      "5X,'TOTAL WORKING CAPITAL (PV) .............',F12.3,' MM$    ',/,"
      "5X,'TOTAL TANGIBLE CAPITAL INVESTED (PV) ...',F12.3,' MM$    ',/,"
      "5X,'TOTAL INTANGIBLE CAPITAL (PV) ..........',F12.3,' MM$    ',/,"
      "5X,'TOTAL CAPITAL INVESTMENT (PV) ..........',F12.3,' MM$    ',/,"
      "5X,'TOTAL INTEREST EXPENSE (PV) ............',F12.3,' MM$    ',/,"
      "5X,'TOTAL PROJECT EXPENSE (PV) .............',F12.3,' MM$    ',/,"
      "5X,'TOTAL LOAN PRINCIPAL REPAYMENT (PV) ....',F12.3,' MM$',/,"
      "5X,'DISCOUNTED COST PER DISC NET OIL .......',F12.3,'  $/BBL ',/,"
      "5X,'DISCOUNTED CASH FLOW BEFORE TAX ........',F12.3,' MM$')",
      s.PVOVHD, operating, s.PVWC, s.PVTAN, s.PVINT, capital, s.PVDEBT, expense, s.PVREPY,
      cost_per_barrel, s.PVBTC);
  // The confidence values of the mean discounted cash flow and the profit ratios.
  const float low = static_cast<float>(s.DCFMN - 1.22f * s.SDDCF);   // 90 percent
  // The two factors differ, so the range is not symmetric about the mean: a mean of 10 MM$ with a
  // deviation of 4 gives 5.12 and 15.72. The low value can be negative although the mean is
  // positive.
  const float high = static_cast<float>(s.DCFMN + 1.43f * s.SDDCF);  // 10 percent
  // The divisor is the discounted capital with working capital included. A mean of 10 MM$ on 40
  // MM$ gives 0.25, and a negative mean gives a negative ratio.
  const float per_investment = ratio_of(s.DCFMN, capital);
  const float per_expense = ratio_of(s.DCFMN, expense);
  const float per_barrel = ratio_of(s.DCFMN, s.PVNOIL) * 1000;  // $/BBL
  // DISC is a fraction and is scaled to percent here, 0.12 printing as 12.00, whereas ROR is
  // printed as stored and so has to arrive in percent.
  report.put(
      "('0   ','PROJECT PROFITABILITY (AFTER TAX)',/,4X,21('-'),/,"
      "5X,'AVERAGE MONETARY DISCOUNT RATE .........',F11.2,'   PCNT ',/,"
      "5X,'90 PCNT CONFIDENCE DCF .................',F12.3,'  MM$   ',/,"
      "5X,'MEAN DISCOUNTED CASH FLOW ..............',F12.3,'  MM$   ',/,"
      "5X,'10 PCNT CONFIDENCE DCF .................',F12.3,'  MM$   ',/,"
      "5X,'STANDARD DEVIATION OF THE MEAN DCF .....',F12.3,'  MM$   ',/,"
      "5X,'PAYOUT BASED ON AFTER TAX MEAN DCF .....',F11.2,'   YEARS',/,"
      "5X,'MEAN DCF PROFIT TO INVESTMENT RATIO ....',F12.3,'  P/I   ',/,"
      "5X,'MEAN DCF PROFIT TO EXPENSE RATIO .......',F12.3,'  P/E   ',/,"
      "5X,'MEAN DCF PROFIT PER DISC NET OIL .......',F12.3,'  $/BBL ',/,"
      "5X,'MEAN INVESTMENT EFFICIENCY..............',F12.3,/,"
      "5X,'ACTUAL OIL PRICE .......................',F11.2,'   $/BBL',/,"
      "5X,'MEAN DCF RATE OF RETURN ................',F11.2,'   PCNT ')",
      e.DISC * 100, low, s.DCFMN, high, s.SDDCF, s.PAYOUT, per_investment, per_expense, per_barrel,
      s.EFF, s.OILACT, s.ROR);
}

}  // namespace co2flood
