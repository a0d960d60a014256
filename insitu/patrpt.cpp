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

void PATRPT(rt::Units& units, const CASCTL& ctl, const RESPAT& res, const PERFTB& tab) {
  const int p = ctl.IPRNT;
  float recovery = 0.0f;  // recovery of the last row, fraction
  if (ctl.NT > 0) recovery = tab.RECOV(ctl.NT);

  units.put(p, "('1')");
  units.put(p, "(2X,'PATTERN REPORT',/,2X,'--------------')");
  units.put(p, "(3X,'INJECTION PRESSURE ................',F10.1,'  PSIA    ')", res.PINJ);
  units.put(p, "(3X,'AIR INJECTION RATE ................',F10.1,'  MSCF/D  ')", res.QAIR);
  units.put(p, "(3X,'AIR REQUIREMENT ...................',F10.4,'  MSCF/FT3')", res.AR);
  units.put(p, "(3X,'AIR / FUEL RATIO ..................',F10.1,'  MSCF/STB')", res.AF);
  units.put(p, "(3X,'WATER / AIR RATIO .................',F10.1,'  STB/MSCF')", res.WAR);
  units.put(p, "(3X,'MAXIMUM VOLUME SWEPT ..............',F10.4,'  FRACTN')", res.EVMAX);
  units.put(p, "(3X,'DISCHARGE PRESSURE ................',F10.1,'  PSIA    ')", res.PD);
  units.put(p, "(3X,'COMPRESSOR HORSEPOWER .............',F10.1,'  HP      ')", res.HP);
  units.put(p, "(3X,'INITIAL OIL IN PLACE/BURN ZONE ....',F10.1,'  MSTB    ')", res.OIP);
  units.put(p, "(3X,'PATTERN AREA ......................',F10.2,'  ACRES ')", res.PATAREA);
  units.put(p, "(3X,'OIL RECOVERY ......................',F10.4,'  FRACTN')", recovery);
  units.write_record(p, "");
  units.write_record(p, "");

  if (ctl.IWRIT > 0) {
    units.put(p, "(25X,A,/,25X,A)", "COMBUSTION PATTERN RECOVERY REPORT (FOR ONE BURN ZONE)", std::string(54, '-'));
    for (const char* heading : RECOVERY_HEADINGS) units.put(p, "(5X,A)", heading);
    for (int I = 1; I <= ctl.NT; ++I)
      units.put(p, "(1X,I3,F7.2,F9.1,F10.0,1X,2F10.0,F9.0,1X,F10.0,F10.2,1X,F10.4,1X,F10.4)", I, tab.TIMEYR(I),
                tab.QO(I), tab.CUMOIL(I), tab.CUMGAS(I), tab.CUMWAT(I), tab.CUMAIR(I), tab.CUMWIN(I), tab.AIROIL(I),
                tab.FBURN(I), tab.RECOV(I));
    units.put(p, "('1')");
  }

  units.put(p, "(15X,A,/,15X,A)", "PATTERN PRODUCTION/INJECTION REPORT (FOR ONE BURN ZONE)", std::string(55, '-'));
  units.write_record(p, "");
  for (const char* heading : PRODUCTION_HEADINGS) units.put(p, "(6X,A)", heading);
  for (int I = 1; I <= ctl.NT; ++I)
    units.put(p, "(1X,I3,F8.2,F9.1,F10.1,1X,2F10.1,F9.1,2X,F9.1,2X,F9.4)", I, tab.TIMEYR(I), tab.QO(I), tab.QGAS(I),
              tab.QWAT(I), tab.QAINJ(I), tab.QWINJ(I), tab.CUMOIL(I), tab.RECOV(I));
}

}  // namespace insitu
