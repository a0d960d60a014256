// ECORPT: the yearly blocks, the undiscounted results, the present-value
// table and the summary pages of the economic report.
#include "insitu/econ/ecorpt.h"

#include <initializer_list>  // the lists of arrays
#include <string_view>       // std::string_view
#include <vector>            // std::vector

#include "econlib/money.h"
#include "econlib/year_blocks.h"
#include "insitu/banner.h"

namespace insitu {

namespace {

// One row of the yearly blocks: a 40-character label, the decimals of its
// F8.d fields, the yearly values, whether a separator line follows it and
// whether it prints only for a case with a loan.
struct YearRow {
  // The text is written in full by the A field, so it has to be exactly 40 characters, padded with
  // dots; a shorter or longer label would shift the numbers of its row out of their year columns.
  const char* label;
  // Also the index into LAYOUTS in put_year_row, so only 0, 1 and 2 are valid; nothing checks the
  // range.
  int decimals;
  // A reference, not a copy: a row shows what the array holds at print time, so the unit changes
  // that ECORPT makes beforehand appear in the rows.
  const Years& values;
  bool separator;
  bool loan_only;
};

// Writes label and the values of years FIRST..LAST in (2X,A,10F8.d).
void put_year_row(const YearRow& row, const econlib::YearBlock& block, rt::Report& report) {
  // The position in the list is the number of decimals. All three layouts share the width of 8, so
  // rows of different precision line up; at two decimals the field has room for values up to
  // 99999.99.
  static constexpr std::string_view LAYOUTS[] = {"(2X,A,10F8.0)", "(2X,A,10F8.1)", "(2X,A,10F8.2)"};
  // The slice holds one value per year of the block. The last block may have fewer than ten, and
  // the format then ends with the list: 23 years print as 1-10, 11-20 and 21-23, the last with
  // three fields.
  report.put(LAYOUTS[row.decimals], row.label, rt::slice(row.values, block.FIRST, block.LAST));
}

// The line under the headings and the groups of rows: six dashes under
// each year of the block.
void put_separator(const econlib::YearBlock& block, rt::Report& report) {
  // Two items per year, because the format prints each year's line as two A3 fields.
  std::vector<rt::Item> dashes;
  for (std::int32_t J = block.FIRST; J <= block.LAST; ++J) {
    rt::add_items(dashes, "--- ");
    rt::add_items(dashes, "--- ");
  }
  // 42X skips the 2 blanks and the 40-character label of a row; 2X and two A3 fields then fill the
  // same 8 columns as an F8 value, so the dashes end under the last column of the number.
  report.put_items("(42X,10(2X,2A3))", dashes);
}

// One block of the undiscounted mean values.
void print_year_block(const econlib::YearBlock& block, const ECOPAR& e, const MEANYR& m, const ANNCSH& c,
                      rt::Report& report) {
  // The order here is the order on the page. The units in the labels hold only after the
  // conversion in ECORPT: JGAS, XWAT, XAIR and XOIL must already be in thousands and XPRICE in
  // dollars, while the other rows print as they stand.
  const YearRow rows[] = {
      {"YEAR ENDING ............................", 0, c.YEAR, true, false},
      {"GROSS OIL PRODUCTION, MBBL .............", 1, m.XOIL, false, false},
      {"WASTE GAS PRODUCTION, MMSCF ............", 0, e.JGAS, false, false},
      {"ANNUAL WATER PRODUCTION, MBBL ..........", 0, m.XWAT, false, false},
      {"ANNUAL AIR INJECTED, MMSCF .............", 0, m.XAIR, false, false},
      {"OIL PRODUCTION RATE, BBL/D .............", 0, c.QOILD, false, false},
      {"GAS PRODUCTION RATE, MSCF/D ............", 0, c.QGASD, false, false},
      {"WATER PRODUCTION RATE, BBL/D ...........", 0, c.QWATD, false, false},
      {"AIR INJECTION RATE, MSCF/D .............", 0, c.QAIRD, true, false},
      {"NET OIL SOLD (LESS ROYALTY), MBBL ......", 1, c.NETOIL, false, false},
      {"MEAN PRICE OF OIL, $/BBL ...............", 2, m.XPRICE, false, false},
      {"ANNUAL GROSS OIL SALES, MM$ ............", 2, c.OILREV, false, false},
      {"ANNUAL ROYALTY,  MM$ ...................", 2, c.ROYAL, false, false},
      {"ANNUAL NET SALES, MM$ ..................", 2, c.NETREV, true, false},
      {"ANNUAL SEVERANCE TAX,  MM$ .............", 2, c.SEVTAX, false, false},
      {"ANNUAL FIXED OPERATING COST,  MM$ ......", 2, c.FIXCST, false, false},
      {"ANNUAL VARIABLE OPERATING COST, MM$ ....", 2, c.VARCST, false, false},
      {"ANNUAL ELECTRIC DRIVER OP COST, MM$ ....", 2, c.DRVCST, false, false},
      {"ANNUAL COMPR MAINT AND LABOR COST, MM$ .", 2, c.CMNCST, false, false},
      {"ANNUAL TECHNICIAN AND INST COST, MM$ ...", 2, c.TECCST, false, false},
      {"ANNUAL WELL WORKOVER COST, MM$ .........", 2, m.XWKOV, false, false},
      {"ANNUAL PROD WATER TREATING COST, MM$ ...", 2, c.WTRCST, false, false},
      {"ANNUAL PROD WATER DISPOSAL COST, MM$ ...", 2, c.DSPCST, false, false},
      {"ANNUAL OVERHEAD, MM$ ...................", 2, c.OVHD, false, false},
      {"ANNUAL TOTAL OPERATING COST,  MM$ ......", 2, c.OPCOST, false, false},
      {"ANNUAL NET OPERATING INCOME,  MM$ ......", 2, c.NOI, false, false},
      {"CUM NET OPERATING INCOME,  MM$ .........", 2, c.CUMNOI, false, false},
      {"ANNUAL WORKING CAPITAL, MM$ ............", 2, c.WCAP, false, false},
      {"ANNUAL TANGIBLE CAPITAL , MM$ ..........", 2, m.XTANG, false, false},
      {"ANNUAL INTANGIBLE CAPITAL, MM$ .........", 2, m.XINTG, false, false},
      {"ANNUAL DEBT INTEREST COST, MM$ .........", 2, m.DEBTIN, false, true},
      {"ANNUAL NET BORROWING, MM$ ..............", 2, m.BORROW, false, true},
      {"ANNUAL PRINCIPAL REPAYMENT, MM$ ........", 2, m.REPAY, false, true},
      {"ANNUAL UNAMORTIZED LOAN, MM$ ...........", 2, m.UNAMRT, false, true},
      {"CUM CASH FLOW BEFORE TAXES, MM$ ........", 2, c.CUMBTC, true, false},
      {"BASE PRICE OF OIL FOR WPT, $/BBL .......", 2, e.WPTBY, false, false},
      {"ANNUAL WINDFALL PRICE DIFF, $/BBL ......", 2, c.WPTDIF, false, false},
      // Nothing fills the net income limit price: the row shows zeros.
      {"ANNUAL NET INCOME LIMIT PRICE, $/BBL ...", 2, c.NILIM, false, false},
      {"ANNUAL WINDFALL EXCISE TAX,  MM$ .......", 2, c.WPTAX, false, false},
      {"ANNUAL STATE INCOME TAX,  MM$ ..........", 2, c.STTAX, false, false},
      {"ANNUAL INTANGIBLES AND DEPR,  MM$ ......", 2, c.INTDEP, false, false},
      {"ANNUAL INVESTMENT TAX CREDIT, MM$ ......", 2, c.ITCRED, false, false},
      {"ANNUAL NET TAXABLE INCOME,  MM$ ........", 2, c.TAXINC, false, false},
      {"ANNUAL FEDERAL INCOME TAX,  MM$ ........", 2, c.FEDTAX, false, false},
      {"ANNUAL AFTER TAX CASH FLOW,  MM$ .......", 2, c.ATCF, false, false},
      {"CUM CASH FLOW AFTER TAXES, MM$ .........", 2, c.CUMATC, false, false},
  };
  // The carriage control 1 starts a new page, so each block of years has its own page with the
  // full heading.
  report.put("('1')");
  report.put("(60X,'ECONOMIC ANALYSIS OF AN INSITU COMBUSTION PROJECT',/,60X,49('-'))");
  // These are the project years counted from 1; the calendar years come from the first row, YEAR
  // ENDING.
  std::vector<rt::Item> years;  // the project years of the block
  for (std::int32_t J = block.FIRST; J <= block.LAST; ++J) rt::add_items(years, J);
  // The second line spends 1 + 24 + 15 = 40 columns before the first I8, two fewer than a row
  // does, which centres a two-digit year over its six dashes.
  report.put_items("('0','UNDISCOUNTED MEAN VALUES',/,1X,24('-'),15X,10I8)", years);
  for (const YearRow& row : rows) {
    // The test is for exactly 0, so a negative LOAN also prints the loan rows. A skipped row takes
    // its separator with it, which is why the line that closes this group hangs on the cumulative
    // cash flow row, printed in every case.
    if (row.loan_only && e.LOAN == 0) continue;
    put_year_row(row, block, report);
    if (row.separator) put_separator(block, report);
  }
}

// One line of the results: 5X, a 40-character label, the value in its
// field and an 8-character unit text.
struct ResultLine {
  const char* label;
  // The layout is chosen per line because the quantities need different precision; each one must
  // take a text, one number and a text, in the order put_lines passes them.
  std::string_view layout;  // (5X,A,Fw.d,A)
  float value;
  const char* unit;
};

constexpr std::string_view F10_0 = "(5X,A,F10.0,A)";
constexpr std::string_view F10_1 = "(5X,A,F10.1,A)";
constexpr std::string_view F10_2 = "(5X,A,F10.2,A)";
constexpr std::string_view F10_3 = "(5X,A,F10.3,A)";
constexpr const char* MMS = "  MM$   ";

// The list lives only until the call ends, which is enough because the lines are printed at once
// and not kept.
void put_lines(std::initializer_list<ResultLine> lines, rt::Report& report) {
  for (const ResultLine& line : lines) report.put(line.layout, line.label, line.value, line.unit);
}

// The derived totals and ratios of the report.
struct Derived {
  // The zeros are also the printed result of a ratio whose divisor is not above 0, as derive then
  // leaves its field alone.
  float TOC = 0, TCAP = 0, TEXP = 0;     // undiscounted operating cost, capital, project expense
  float TOCP = 0, TCAPP = 0, TEXPP = 0;  // the same as present values
  float DCPB = 0;                        // discounted cost per discounted net oil, $/bbl
  float PI = 0, PE = 0;                  // mean DCF profit to investment and to expense
  float PROFIT = 0;                      // mean DCF profit per discounted net oil, $/bbl
};

// Works from the totals in tot alone, so it does not matter whether it runs before or after the
// unit conversion of the yearly arrays. The totals must be final by then.
Derived derive(const ECOTOT& t) {
  Derived d;
  // Severance tax counts as an operating cost here; the windfall, state and federal taxes do not
  // and are printed on their own lines.
  d.TOC = t.TFIX + t.TVAR + t.TSEV + t.TDRV + t.TCMN + t.TTEC + t.TWKOV + t.TWTR + t.TDSP + t.TOVHD;
  d.TCAP = t.TWC + t.TTAN + t.TINT;
  // Of the loan only the interest enters the expense. The principal stays out, as the capital it
  // pays for is already in TCAP and would count twice.
  d.TEXP = t.TDEBT + d.TOC + d.TCAP;
  // The same ten items as in TOC, so a cost added to one sum must be added to the other, or the
  // two reports disagree on what operating cost means.
  d.TOCP = t.PVFIX + t.PVVAR + t.PVDRV + t.PVCMN + t.PVTEC + t.PVWKOV + t.PVWTR + t.PVDSP + t.PVOVHD + t.PVSEV;
  d.TCAPP = t.PVWC + t.PVTAN + t.PVINT;
  d.TEXPP = t.PVDEBT + d.TOCP + d.TCAPP;
  // MM$ over MBBL is thousands of dollars per barrel, hence the factor 1000: 12 MM$ over 600 MBBL
  // is 0.02, printed as 20 $/bbl. With no net oil sold the division is skipped and 0 is printed.
  if (t.PVNOIL > 0) d.DCPB = d.TEXPP / t.PVNOIL * 1000;
  // Only the divisor is tested: a project that loses money has a negative DCFMN and keeps its
  // negative ratios.
  if (d.TCAPP > 0) d.PI = t.DCFMN / d.TCAPP;
  if (d.TEXPP > 0) d.PE = t.DCFMN / d.TEXPP;
  if (t.PVNOIL > 0) d.PROFIT = t.DCFMN / t.PVNOIL * 1000;
  return d;
}

// The undiscounted mean results, on a new page.
void print_undiscounted_results(const ECOTOT& t, const Derived& d, rt::Report& report) {
  report.put("('1')");
  report.put("(/,4X,'UNDISCOUNTED MEAN RESULTS',/,4X,25('-'))");
  // The lines run from sales through costs, capital and taxes to profit. The three values taken
  // from d are subtotals of lines printed above them, so adding up the whole column would count
  // those amounts twice.
  put_lines(
      {
          {"PROJECT ECONOMIC LIFE ..................", F10_1, t.ELIFE, "  YEARS "},
          {"TOTAL GROSS SALES ......................", F10_3, t.TGROSS, MMS},
          {"TOTAL NET SALES ........................", F10_3, t.TNET, MMS},
          {"TOTAL SEVERANCE TAX ....................", F10_3, t.TSEV, MMS},
          {"TOTAL FIXED OPERATING COST .............", F10_3, t.TFIX, MMS},
          {"TOTAL VARIABLE OPERATING COST ..........", F10_3, t.TVAR, MMS},
          {"TOTAL ELECTRIC DRIVER OP COST ..........", F10_3, t.TDRV, MMS},
          {"TOTAL COMPR MAINT AND LABOR COST .......", F10_3, t.TCMN, MMS},
          {"TOTAL TECHNICIAN AND INSTR COST ........", F10_3, t.TTEC, MMS},
          {"TOTAL WELL WORKOVER COST ...............", F10_3, t.TWKOV, MMS},
          {"TOTAL PROD WATER TREATING COST .........", F10_3, t.TWTR, MMS},
          {"TOTAL PROD WATER DISPOSAL COST .........", F10_3, t.TDSP, MMS},
          {"TOTAL OVERHEAD .........................", F10_3, t.TOVHD, MMS},
          {"TOTAL OPERATING COST ...................", F10_3, d.TOC, MMS},
          {"TOTAL WORKING CAPITAL ..................", F10_3, t.TWC, MMS},
          {"TOTAL TANGIBLE CAPITAL .................", F10_3, t.TTAN, MMS},
          {"TOTAL INTANGIBLE CAPITAL ...............", F10_3, t.TINT, MMS},
          {"TOTAL CAPITAL INVESTMENT ...............", F10_3, d.TCAP, MMS},
          {"TOTAL DEBT INTEREST EXPENSE ............", F10_3, t.TDEBT, MMS},
          {"TOTAL PROJECT EXPENSE ..................", F10_3, d.TEXP, MMS},
          {"TOTAL CASH FLOW BEFORE TAX .............", F10_3, t.TBTCF, MMS},
          {"TOTAL WINDFALL EXCISE TAX ..............", F10_3, t.TWPT, MMS},
          {"TOTAL STATE INCOME TAX .................", F10_3, t.TSIT, MMS},
          {"TOTAL FEDERAL INCOME TAX ...............", F10_3, t.TFIT, MMS},
          {"TOTAL AFTER TAX PROFIT .................", F10_3, t.TATCF, MMS},
          {"TOTAL LOAN AMOUNT ......................", F10_3, t.TLOAN, MMS},
      },
      report);
}

// The present-value table: the cumulative cash flows of the economic life
// (NLIFE years).
void print_present_value_table(const ECOPAR& e, const ANNCSH& c, rt::Report& report) {
  report.put("('0',/,10X,'ECONOMIC ANALYSIS OF AN INSITU COMBUSTION PROJECT ',/,10X,47('-'))");
  // The column heads are spaced by hand to match the field widths of the row format in the loop
  // below; a change to either needs the same change in the other.
  report.put(
      "('0',15X,'PRESNT',21X,'MEAN VALUE CASH FLOW',/,11X,6X,'VALUE',10X,'BEFORE TAX (MM$)',8X,5X,"
      "'AFTER TAX (MM$) ',/,7X,'YEAR',5X,'FACTOR',4X,'ANNUAL',3X,'CONST $',3X,'DISCNTD',4X,'ANNUAL',3X,"
      "'CONST $',3X,'DISCNTD',/,7X,'----',5X,'------',4X,'------',3X,'-------',3X,'-------',4X,'------',3X,"
      "'-------',3X,'-------')");
  // Runs over the economic life NLIFE, not over the NYRS years of the yearly blocks, so the two
  // can differ in length; with NLIFE below 1 only the headings appear. The six money columns are
  // running totals, undiscounted, in constant dollars and discounted, first before and then after
  // tax.
  for (std::int32_t I = 1; I <= e.NLIFE; ++I)
    report.put("(2X,I2,F8.0,F10.4,7F10.2)", I, c.YEAR(I), c.PVFAC(I), c.CUMBTC(I), c.CCBTC(I), c.DCBTC(I), c.CUMATC(I),
               c.CCATC(I), c.DCATC(I));
}

// The summary: the production summary, the mean results and the profitability.
void print_summary(const ECOPAR& e, const ECOTOT& t, const Derived& d, rt::Report& report) {
  // Carriage control 0 skips a line without leaving the page, so the summary stays below the
  // banner printed just before it.
  report.put("('0',3X,'PRODUCTION SUMMARY',/,4X,18('-'))");
  put_lines(
      {
          {"PROJECT ECONOMIC LIFE ..................", F10_1, t.ELIFE, "  YEARS "},
          {"CUMULATIVE OIL PRODUCED ................", F10_0, t.CUMOPR, "  MBBL  "},
          {"CUMULATIVE AIR/OIL RATIO ...............", F10_2, t.AORAT, "  MSCF/B"},
          {"CUMULATIVE NET OIL SOLD ................", F10_0, t.CUMNOS, "  MBBL  "},
          {"PRESENT VALUE OF NET OIL SOLD ..........", F10_0, t.PVNOIL, "  MBBL  "},
      },
      report);
  report.put("('0',3X,'MEAN RESULTS',/,4X,12('-'))");
  // The present-value counterpart of the undiscounted list, with the same subtotals from derive.
  // The loan repayment is shown for information and is not part of TEXPP.
  put_lines(
      {
          {"PRESENT VALUE OF TOTAL GROSS SALES .....", F10_3, t.PVGROS, MMS},
          {"PRESENT VALUE OF TOTAL NET SALES .......", F10_3, t.PVNET, MMS},
          {"TOTAL SEVERANCE TAX (PV) ...............", F10_3, t.PVSEV, MMS},
          {"TOTAL FIXED OPERATING COST (PV) ........", F10_3, t.PVFIX, MMS},
          {"TOTAL VARIABLE OPERATING COST (PV) .....", F10_3, t.PVVAR, MMS},
          {"TOTAL ELECTRIC DRIVER OP COST (PV) .....", F10_3, t.PVDRV, MMS},
          {"TOTAL COMPR MAINT AND LABOR COST (PV) ..", F10_3, t.PVCMN, MMS},
          {"TOTAL TECHNICIAN AND INSTR COST (PV) ...", F10_3, t.PVTEC, MMS},
          {"TOTAL WELL WORKOVER COST (PV) ..........", F10_3, t.PVWKOV, MMS},
          {"TOTAL PROD WATER TREATING COST (PV) ....", F10_3, t.PVWTR, MMS},
          {"TOTAL PROD WATER DISPOSAL COST (PV) ....", F10_3, t.PVDSP, MMS},
          {"TOTAL OVERHEAD (PV) ....................", F10_3, t.PVOVHD, MMS},
          {"TOTAL OPERATING COST (PV) ..............", F10_3, d.TOCP, MMS},
          {"TOTAL WORKING CAPITAL (PV) .............", F10_3, t.PVWC, MMS},
          {"TOTAL TANGIBLE CAPITAL INVESTED (PV) ...", F10_3, t.PVTAN, MMS},
          {"TOTAL INTANGIBLE CAPITAL (PV) ..........", F10_3, t.PVINT, MMS},
          {"TOTAL CAPITAL INVESTMENT (PV) ..........", F10_3, d.TCAPP, MMS},
          {"TOTAL INTEREST EXPENSE (PV) ............", F10_3, t.PVDEBT, MMS},
          {"TOTAL PROJECT EXPENSE (PV) .............", F10_3, d.TEXPP, MMS},
          {"TOTAL LOAN PRINCIPAL REPAYMENT (PV) ....", F10_3, t.PVREPY, MMS},
          {"DISCOUNTED COST PER DISC NET OIL .......", F10_3, d.DCPB, "  $/BBL "},
          {"DISCOUNTED CASH FLOW BEFORE TAX ........", F10_3, t.PVBTC, MMS},
      },
      report);
  report.put("('0',3X,'PROJECT PROFITABILITY (AFTER TAX)',/,4X,21('-'))");
  // DISC is a fraction and is printed in percent, 0.12 as 12.00. The two confidence values lie at
  // unequal distances from the mean: with DCFMN = 10 and SDDCF = 2 they are 10 - 2.44 = 7.56 and
  // 10 + 2.86 = 12.86.
  put_lines(
      {
          {"AVERAGE MONETARY DISCOUNT RATE .........", F10_2, e.DISC * 100, "  PCNT  "},
          {"90 PCNT CONFIDENCE DCF .................", F10_3, t.DCFMN - 1.22f * t.SDDCF, MMS},
          {"MEAN DISCOUNTED CASH FLOW ..............", F10_3, t.DCFMN, MMS},
          {"10 PCNT CONFIDENCE DCF .................", F10_3, t.DCFMN + 1.43f * t.SDDCF, MMS},
          {"STANDARD DEVIATION OF THE MEAN DCF .....", F10_3, t.SDDCF, MMS},
          {"PAYOUT BASED ON AFTER TAX MEAN DCF .....", F10_2, t.PAYOUT, "  YEARS "},
          {"MEAN DCF PROFIT TO INVESTMENT RATIO ....", F10_3, d.PI, "  P/I   "},
          {"MEAN DCF PROFIT TO EXPENSE RATIO .......", F10_3, d.PE, "  P/E   "},
          {"MEAN DCF PROFIT PER DISC NET OIL .......", F10_3, d.PROFIT, "  $/BBL "},
          {"MEAN INVESTMENT EFFICIENCY .............", F10_3, t.EFF, "        "},
          {"MEAN DCF RATE OF RETURN ................", F10_2, t.ROR, "  PCNT  "},
      },
      report);
}

}  // namespace

void ECORPT(ECOPAR& e, MEANYR& m, const ANNCSH& c, const ECOTOT& t, rt::Report& report) {
  const Derived d = derive(t);
  // Everything in this branch, the unit conversion included, is left out of a short report; eco
  // and mean therefore come back in different units depending on IOUT2.
  if (e.IOUT2 > 0) {
    const std::int32_t NYEARS = cap_years(e.NYRS);
    // The arrays are changed in place, so a second call on the same data would scale them again.
    // The loop must come before the blocks are printed, and any code that needs the earlier units
    // must run before ECORPT.
    for (std::int32_t I = 1; I <= NYEARS; ++I) {
      // XPRICE arrives in MM$ per barrel, the unit that gives revenue directly in MM$: 0.00003
      // becomes 30 $/bbl.
      m.XPRICE(I) = m.XPRICE(I) * econlib::DOLLARS_PER_MM;
      m.XGASP(I) = m.XGASP(I) * econlib::DOLLARS_PER_MM;
      // Barrels become MBBL and MCF become MMSCF: 250,000 MCF of waste gas prints as 250. JGAS
      // belongs to eco and the others to mean, which is why both are passed as non-const.
      for (Years* a : {&e.JGAS, &m.XAIR, &m.XWAT, &m.XGAS, &m.XOIL}) (*a)(I) = (*a)(I) / 1000;
    }
    // Uses the same capped year count as the conversion loop, so every year printed has been
    // converted and no index passes the end of the arrays.
    econlib::walk_year_blocks(NYEARS,
                              [&](const econlib::YearBlock& block) { print_year_block(block, e, m, c, report); });
    print_undiscounted_results(t, d, report);
    print_present_value_table(e, c, report);
  }
  // Outside the branch, so a case with IOUT2 at 0 or below still gets its title and summary. The
  // summary reads only totals and DISC, none of the arrays converted above, and so is the same
  // with either setting.
  BANNER(e.TITLE, report);
  print_summary(e, t, d, report);
}

}  // namespace insitu
