// The table of the yearly pattern and project volumes, before the
// escalation.
#include "co2flood/econ/ecoinp_steps.h"

namespace co2flood {

// Needs the volumes summed by build_project, and must come before escalate_schedules multiplies
// the project volumes by 1000, as the headings are in MB and MMCF.
void print_volume_table(const ECODAT& e, const EcoinpWork& w, rt::Report& report) {
  report.put(
      "(/,'0',25X,'ANNUAL PATTERN AND PROJECT VOLUMES PRODUCED AND CO2 INJECTED',/,"
      "26X,60('-'),/)");
  report.put("(2X,'PATTERN LIFE IS ',I2,' YEARS',/)", w.PLIFE);
  report.put(
      "(9X,'--------------- PATTERN -------------',2X,'PATTERNS  PATTERNS',3X,"
      "'----------------------- PROJECT --------------------------',/,"
      "2X,'YEAR','   OIL,MB ','  GAS,MMCF','  WATER,MB','  CO2,MMCF','  INITIATD',"
      "'    TOTAL ','   OIL,MB ','  GAS,MMCF','  WATER,MB','  CO2,MMCF',' SEC.OIL,MB',"
      "' REL.OIL,MB',/,2X,'----',12(2X,8('-')))");
  float ACTPAT = 0;  // patterns active in the year
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    ACTPAT = ACTPAT + e.PATINI(I);
    // Patterns started PLIFE years ago drop out, and the test also keeps the index at 1 or above.
    // With a life of 3 and starts of 2, 1, 0, 0, 0 the total runs 2, 3, 3, 1, 0.
    if (I > w.PLIFE) ACTPAT = ACTPAT - e.PATINI(I - w.PLIFE);
    report.put("(2X,I3,12F10.1)", I, e.POIL(I), e.PGAS(I), e.PWAT(I), e.PCO2(I), e.PATINI(I),
               ACTPAT, e.JOIL(I), e.JGAS(I), e.JWAT(I), e.JCO2(I), e.SECOIL(I), e.RELOIL(I));
  }
}

}  // namespace co2flood
