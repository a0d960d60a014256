// ECORPT: the order of the economic report, and its yearly blocks.
#include "co2flood/econ/ecorpt.h"

#include "co2flood/econ/ecorpt_steps.h"
#include "econlib/money.h"
#include "econlib/year_blocks.h"

namespace co2flood {

namespace {

// One row of the yearly blocks: a 37-character label and a yearly series
// printed F9.0 or F9.2, with a separator line after it where the table has
// one.
struct YearlyRow {
  const char* label;
  bool whole;                   // F9.0, else F9.2
  // Exactly one of the two pointers is set, by the constructor that matches the element type;
  // print_block tests this one to choose. They point at the caller's series, so a row must not
  // outlive the records it was built from.
  const Years* single = nullptr;
  const YearsD* twice = nullptr;
  bool separator = false;
  // Here d is the number of decimals, but only 0 is told apart: any other value prints as F9.2.
  YearlyRow(const char* l, int d, const Years& a, bool s = false)
      : label(l), whole(d == 0), single(&a), separator(s) {}
  YearlyRow(const char* l, int d, const YearsD& a, bool s = false)
      : label(l), whole(d == 0), twice(&a), separator(s) {}
};

constexpr bool SEPARATOR = true;

// Prints one page for the years FIRST to LAST of the block. A block may hold at most 10 years, the
// size of the two arrays below and the repeat count in the layouts. Prices and volumes must
// already be in the units the labels name, since nothing is converted here.
void print_block(const econlib::YearBlock& b, const ECODAT& e, const ANNVOL& v, const ANNCF& c,
                 rt::Report& report) {
  // The rows, in the order of the table.
  const YearlyRow rows[] = {
      {"YEAR ENDING .........................", 0, c.YEAR, SEPARATOR},
      {"ANNUAL OIL PRODUCTION, MBBL .........", 2, v.XOIL},
      {"ANNUAL GAS PRODUCTION, MMSCF ........", 2, v.XGAS},
      {"ANNUAL WATER PRODUCTION, MBBL .......", 0, v.XWAT},
      {"ANNUAL CO2 PRODUCTION, MMSCF ........", 0, e.JCO2P},
      {"ANNUAL CO2 PURCHASED, MMSCF .........", 0, v.XCO2},
      {"OIL PRODUCTION RATE, BBL/D ..........", 0, c.QOILD},
      {"GAS PRODUCTION RATE, MSCF/D .........", 0, c.QGASD},
      {"WATER PRODUCTION RATE, BBL/D ........", 0, c.QWATD},
      {"CO2 PURCHASE RATE, MSCF/D ...........", 0, c.QCO2D, SEPARATOR},
      {"NET OIL SOLD (LESS ROYALTY), MBBL ...", 2, c.NETOIL},
      {"NET GAS SOLD (LESS ROYALTY), MMSCF ..", 2, c.NETGAS},
      {"MEAN PRICE OF OIL, $/BBL ............", 2, v.XPRICE},
      {"MEAN PRICE OF GAS, $/MSCF ...........", 2, v.XGASP},
      {"ANNUAL GROSS OIL SALES,MM$ ..........", 2, c.OILREV},
      {"ANNUAL GROSS GAS SALES,MM$ ..........", 2, c.GASREV},
      {"ANNUAL TOTAL GROSS SALES,MM$ ........", 2, c.GROSS},
      {"ANNUAL ROYALTY, MM$ .................", 2, c.ROYAL},
      {"ANNUAL NET SALES,MM$ ................", 2, c.NETREV, SEPARATOR},
      {"ANNUAL SEVERANCE TAX/PRODUCTION, MM$ ", 2, c.SEVTAX},
      {"ANNUAL FIXED OPERATING COST, MM$ ....", 2, c.FIXCST},
      {"ANNUAL VARIABLE OPERATING COST,MM$ ..", 2, c.VARCST},
      {"ANNUAL CO2 PURCHASE COST,MM$ ........", 2, c.CO2CST},
      {"ANNUAL CO2 PLANT OPERATING COST,MM$ .", 2, c.PLTCST},
      {"ANNUAL WELL WORKOVER COST,MM$ .......", 2, v.XWKOV},
      {"ANNUAL PROD WATER TREATING COST,MM$ .", 2, c.WTRCST},
      {"ANNUAL OVERHEAD, MM$ ................", 2, c.OVHD},
      {"ANNUAL TOTAL OPERATING COST, MM$ ....", 2, c.OPCOST},
      {"ANNUAL NET OPERATING INCOME, MM$ ....", 2, c.NOI},
      {"CUM NET OPERATING INCOME,  MM$ ......", 2, c.CUMNOI},
      {"ANNUAL WORKING CAPITAL, MM$ .........", 2, c.WCAP},
      {"ANNUAL TANGIBLE CAPITAL, MM$ ........", 2, v.XTANG},
      {"ANNUAL INTANGIBLE CAPITAL, MM$ ......", 2, v.XINTG},
      {"ANNUAL DEBT INTEREST COST, MM$ ......", 2, v.DEBTIN},
      {"CUM CASH FLOW BEFORE TAXES, MM$ .....", 2, c.CUMBTC, SEPARATOR},
      {"BASE PRICE OF OIL FOR WPT, $/BBL ....", 2, e.WPTBY},
      {"ANNUAL WINDFALL PRICE DIFF, $/BBL ...", 2, c.WPTDIF},
      // Nothing fills the limit price: it prints zeros.
      {"ANNUAL NET INCOME LIMIT PRICE, $/BBL ", 2, c.NILIM},
      {"ANNUAL WINDFALL PROFITS TAX, MM$ ....", 2, c.WPTAX},
      {"ANNUAL STATE INCOME TAX, MM$ ........", 2, c.STTAX},
      {"ANNUAL INTANGIBLES AND DEPR, MM$ ....", 2, c.INTDEP},
      {"ANNUAL NET TAXABLE INCOME, MM$ ......", 2, c.TAXINC},
      {"ANNUAL INVESTMENT TAX CREDIT,MM$ ....", 2, c.ITCRED},
      {"ANNUAL FEDERAL INCOME TAX, MM$ ......", 2, c.FEDTAX},
      {"ANNUAL AFTER TAX CASH FLOW,  MM$ ....", 2, c.ATCF},
      {"ANNUAL NEW BORROWING, MM$ ...........", 2, v.BORROW},
      {"ANNUAL PRINCIPAL REPAYMENT, MM$ .....", 2, v.REPAY},
      {"ANNUAL UNAMORTIZED LOAN, MM$ ........", 2, v.UNAMRT},
      {"CUM CASH FLOW AFTER TAXES, MM$ ......", 2, c.CUMATC},
  };
  // The block's year numbers, and per year 9 hyphens under its column.
  rt::Array<std::int32_t, 10> years{"years"};
  rt::Array<rt::Text<9>, 10> rules{"rules"};
  // A block with FIRST 11 and LAST 13 gives a count of 3 and the headings 11, 12 and 13. These are
  // project years; calendar years come from the YEAR ENDING row.
  const std::int32_t count = b.LAST - b.FIRST + 1;  // years in the block, 0 when none
  for (std::int32_t k = 1; k <= count; ++k) {
    years(k) = b.FIRST + k - 1;
    rules(k) = rt::Text<9>("---------");
  }
  // The 1 in the first column is the Fortran carriage control for a new page, so each block starts
  // on its own.
  report.put("('1')");
  report.put("(60X,'ECONOMIC ANALYSIS OF A CO2 FLOODING PROJECT',/,60X,43('-'))");
  report.put("('0','UNDISCOUNTED MEAN VALUES',/,1X,24('-'),12X,10I9)", rt::slice(years, 1, count));
  for (const YearlyRow& row : rows) {
    // A block shorter than 10 years needs no layout of its own: a Fortran format stops at the
    // first field that has no value left.
    const char* layout = row.whole ? "(2X,A,10F9.0)" : "(2X,A,10F9.2)";
    if (row.single != nullptr) {
      report.put(layout, row.label, rt::slice(*row.single, b.FIRST, b.LAST));
    } else {
      report.put(layout, row.label, rt::slice(*row.twice, b.FIRST, b.LAST));
    }
    // The 39 blanks are the 2 of the row layout plus the 37 of the label, which puts the hyphens
    // right under the values. A label of another length would shift its row against them.
    if (row.separator) report.put("(39X,10A9)", rt::slice(rules, 1, count));
  }
}

}  // namespace

// Expects the scaling done by ECORPT: called on unscaled records, it would print barrels under an
// MBBL label.
void print_yearly_blocks(const ECODAT& e, const ANNVOL& v, const ANNCF& c, rt::Report& report) {
  econlib::walk_year_blocks(e.NYEARS,
                            [&](const econlib::YearBlock& b) { print_block(b, e, v, c, report); });
}

// IOUT2 sets how much is printed: below 1 only the summary, at 1 also the yearly blocks, from 2
// also the undiscounted results. From 1 up, the call changes e and v in place, so a second call on
// the same records would scale them twice.
void ECORPT(ECODAT& e, ANNVOL& v, const ANNCF& c, const ECOSUM& s, rt::Report& report) {
  if (e.IOUT2 >= 1) {
    // Prices back in $, volumes in thousands.
    for (std::int32_t I = 1; I <= e.NYEARS; ++I) {
      // A price of 30 $/bbl is held as 0.00003 MM$ and becomes 30 again.
      v.XPRICE(I) = v.XPRICE(I) * econlib::DOLLARS_PER_MM;
      v.XGASP(I) = v.XGASP(I) * econlib::DOLLARS_PER_MM;
      // After the escalation step volumes are in barrels and MCF, so 250,000 bbl becomes 250 MBBL
      // and 250,000 MCF becomes 250 MMSCF.
      for (YearsD* a : {&v.XOIL, &v.XGAS, &v.XWAT, &v.XCO2}) (*a)(I) = (*a)(I) / 1000;
      e.JCO2P(I) = e.JCO2P(I) / 1000;
    }
    print_yearly_blocks(e, v, c, report);
  }
  // Both calls below get e after the scaling, so JCO2P is in thousands there when IOUT2 is 1 or
  // more and unscaled when it is less.
  if (e.IOUT2 >= 2) print_undiscounted_results(e, c, s, report);
  print_summary(e, s, report);
}

}  // namespace co2flood
