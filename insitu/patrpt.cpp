// The pattern report.
#include "insitu/patrpt.h"

#include <string>

namespace insitu {

namespace {

// Column headings of the recovery table, one line each.
constexpr const char* RECOVERY_HEADINGS[] = {
    "  TIME  OIL RATE  CUM OIL  CUM WASTE CUM WATER  CUM AIR   CUM WATER  CUM RATIO  FRAC PAT   OIL RECV           ",
    " YEARS    STB/D  PROD,MSTB GAS,MMSCF PROD,MSTB INJ,MMSCF   INJ,MSTB   AIR/OIL  VOL BURNED  FRACTION           ",
    " -----  -------- --------- --------- --------- ---------  ---------  ---------  --------   --------           ",
};

// Column headings of the production/injection table.
constexpr const char* PRODUCTION_HEADINGS[] = {
    "  TIME    OIL    WASTE GAS  WATER PROD  AIR INJ  WAT INJ   CUM OIL   RECOVERY   ",
    " YEARS   STB/D     MSCF/D     STB/D     MSCF/D    STB/D      MBBL    FRACTION   ",
    " -----  -------  ---------  ---------  --------  -------  ---------  --------   ",
};

}  // namespace

// Prints what PERFRM left in the blocks and changes none of them. Records go out in call order, so
// the order of the statements is the page layout, and NT bounds the rows of both tables.
void PATRPT(const RESPAT& res, const PERFTB& tab, const CASCTL& ctl, rt::Report& report) {
  float recovery = 0.0f;  // recovery of the last row, fraction
  // Rows count from 1, so with NT at 0 there is no last row to read and the 0 set above stands.
  if (ctl.NT > 0) recovery = tab.RECOV(ctl.NT);

  report.put("('1')");
  report.put("(2X,'PATTERN REPORT',/,2X,'--------------')");
  // This pressure belongs to the design air rate. When QAIRIN is above 0, PERFRM replaces QAIR
  // afterwards, so the next line can show a different rate.
  report.put("(3X,'INJECTION PRESSURE ................',F10.1,'  PSIA    ')", res.PINJ);
  report.put("(3X,'AIR INJECTION RATE ................',F10.1,'  MSCF/D  ')", res.QAIR);
  // Four decimals because the ratio is small: VISO 100 and WAR 0 give 0.2 + 0.073 * 2 = 0.346.
  report.put("(3X,'AIR REQUIREMENT ...................',F10.4,'  MSCF/FT3')", res.AR);
  report.put("(3X,'AIR / FUEL RATIO ..................',F10.1,'  MSCF/STB')", res.AF);
  report.put("(3X,'WATER / AIR RATIO .................',F10.1,'  STB/MSCF')", res.WAR);
  report.put("(3X,'MAXIMUM VOLUME SWEPT ..............',F10.4,'  FRACTN')", res.EVMAX);
  report.put("(3X,'DISCHARGE PRESSURE ................',F10.1,'  PSIA    ')", res.PD);
  report.put("(3X,'COMPRESSOR HORSEPOWER .............',F10.1,'  HP      ')", res.HP);
  report.put("(3X,'INITIAL OIL IN PLACE/BURN ZONE ....',F10.1,'  MSTB    ')", res.OIP);
  report.put("(3X,'PATTERN AREA ......................',F10.2,'  ACRES ')", res.PATAREA);
  report.put("(3X,'OIL RECOVERY ......................',F10.4,'  FRACTN')", recovery);
  report.write_record("");
  report.write_record("");

  // RDCASE does not clamp IWRIT, so a negative value skips this table just as 0 does.
  if (ctl.IWRIT > 0) {
    report.put("(25X,A,/,25X,A)", "COMBUSTION PATTERN RECOVERY REPORT (FOR ONE BURN ZONE)", std::string(54, '-'));
    for (const char* heading : RECOVERY_HEADINGS) report.put("(5X,A)", heading);
    for (int I = 1; I <= ctl.NT; ++I)
      report.put("(1X,I3,F7.2,F9.1,F10.0,1X,2F10.0,F9.0,1X,F10.0,F10.2,1X,F10.4,1X,F10.4)", I, tab.TIMEYR(I),
                 tab.QO(I), tab.CUMOIL(I), tab.CUMGAS(I), tab.CUMWAT(I), tab.CUMAIR(I), tab.CUMWIN(I), tab.AIROIL(I),
                 tab.FBURN(I), tab.RECOV(I));
    // Stays inside the branch: without the recovery table, the next one follows the summary on the
    // same page.
    report.put("('1')");
  }

  report.put("(15X,A,/,15X,A)", "PATTERN PRODUCTION/INJECTION REPORT (FOR ONE BURN ZONE)", std::string(55, '-'));
  report.write_record("");
  // Six blanks and "  TIME" end in column 12, as do 1X, I3 and F8.2 in the rows, so widths and
  // headings must change together.
  for (const char* heading : PRODUCTION_HEADINGS) report.put("(6X,A)", heading);
  for (int I = 1; I <= ctl.NT; ++I)
    report.put("(1X,I3,F8.2,F9.1,F10.1,1X,2F10.1,F9.1,2X,F9.1,2X,F9.4)", I, tab.TIMEYR(I), tab.QO(I), tab.QGAS(I),
               tab.QWAT(I), tab.QAINJ(I), tab.QWINJ(I), tab.CUMOIL(I), tab.RECOV(I));
}

}  // namespace insitu
