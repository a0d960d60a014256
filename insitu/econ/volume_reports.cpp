// The volume reports: the pattern and project volumes and schedules and the
// project rates, before the escalation (project volumes in MB and MMCF).
#include "insitu/econ/ecoinp_steps.h"

#include "insitu/field_units.h"

namespace insitu {

void print_volume_reports(float OOIP, std::int32_t NBZ, const ECOPAR& e, const EcoinpWork& w, rt::Report& report) {
  const Years ACTPAT = count_active_patterns(e, w.PLIFE);

  // One pattern and one burn zone by year of its life; the patterns by
  // project year.
  report.put("(/,'0',15X,'PATTERN VOLUMES AND SCHEDULE - MOST LIKELY','(FOR ONE BURN ZONE) ',/,16X,62('-'),/)");
  report.put("(5X,'PATTERN LIFE IS:',I4,' YEARS')", w.PLIFE);
  report.put(
      "(14X,'----  PROD  ----',10X,'----  INJ  ----',3X,'PATTERNS','  PATTERNS',/,"
      "2X,'YEAR','   OIL,MB ','  GAS,MMCF','  WATER,MB','  AIR,MMCF','  WATER,MB','  INITIATD','    TOTAL ',/,"
      "2X,'----',7('  --------'))");
  for (std::int32_t I = 1; I <= e.NLIFE; ++I)
    report.put("(2X,I3,4F10.1,3F10.1)", I, e.POIL(I), e.PGAS(I), e.PWAT(I), e.PAIR(I), e.PWINJ(I), e.PATINI(I),
               ACTPAT(I));
  report.put("('1')");

  // The project, all patterns and zones.
  report.put("('0',15X,'PROJECT VOLUMES AND SCHEDULE - MOST LIKELY','(ALL PATTERNS, ALL ZONES)',/,16X,67('-'),/)");
  report.put(
      "(6X,'  PATTERNS',8X,'----  PROD  ----',10X,'----  INJ  ----',/,"
      "2X,'YEAR','    TOTAL ','   OIL,MB ','  GAS,MMCF','  WATER,MB','  AIR,MMCF','  WATER,MB',' WAT DISP,MB',"
      "' COMPR,HP',' SEC.OIL,MB',' REL.OIL,MB',/,2X,'----',10('  --------'))");
  for (std::int32_t I = 1; I <= e.NLIFE; ++I)
    report.put("(2X,I3,4F10.1,6F10.1)", I, ACTPAT(I), e.JOIL(I), e.JGAS(I), e.JWAT(I), e.JAIR(I), e.JWINJ(I),
               e.JWDSP(I), project_horsepower(e.JKWH(I)), e.SECOIL(I), e.RELOIL(I));

  // Daily rates of the project and its recovery of the oil in place of
  // all burn zones.
  report.put("(/,'0',14X,'PROJECT PRODUCTION/INJECTION REPORT','(ALL PATTERNS, ALL ZONES)',/,15X,60('-'),/)");
  report.put(
      "(6X,'  TIME    OIL    WASTE GAS    WATER    AIR INJ   WAT INJ   CUM OIL   OIL RECV   ',/,"
      "6X,' YEARS   STB/D     MSCF/D     STB/D     MSCF/D    STB/D      MBBL    FRACTION   ',/,"
      "6X,' -----  -------  ---------  ---------  --------  -------  ---------  --------   ')");
  float CUM = 0;  // cumulative project oil, MB
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    CUM = CUM + e.JOIL(I);
    const float recovery = OOIP != 0 ? CUM / OOIP / 1000 / static_cast<float>(NBZ) : 0.0f;  // fraction
    report.put("(1X,I3,F8.0,F9.1,F10.1,1X,2F10.1,F10.1,F10.1,1X,F9.4)", I, e.STDATE + static_cast<float>(I) - 1,
               e.JOIL(I) * 1000 / DAYS_PER_YEAR, e.JGAS(I) * 1000 / DAYS_PER_YEAR, e.JWAT(I) * 1000 / DAYS_PER_YEAR,
               e.JAIR(I) * 1000 / DAYS_PER_YEAR, e.JWINJ(I) * 1000 / DAYS_PER_YEAR, CUM, recovery);
  }
}

}  // namespace insitu
