// The capital reports: the major capital items and the project capital
// schedule, before the escalation (the compressor capital apart).
#include "insitu/econ/ecoinp_steps.h"

#include "econlib/money.h"

namespace insitu {

namespace {

// A well cost of the MAJOR CAPITAL ITEMS: the cost, or 0 when the pattern has
// no such well.
float cost_of_wells(float wells, float cost) { return wells == 0 ? 0.0f : cost; }

}  // namespace

void print_capital_reports(const ECOPAR& e, const ANNCSH& csh, const ECOTOT& tot, const EcoinpWork& w,
                           rt::Report& report) {
  // The MAJOR CAPITAL ITEMS, on a page of their own.
  if (e.WPP1 + e.WPP2 + e.WPP3 + e.WPP4 != 0) {
    report.put("('1')");
    report.put("('0','MAJOR CAPITAL ITEMS',/,1X,19('-'))");
    report.put("(3X,'INJECTOR DRILLING  COST .............',F10.0,'  $/WELL  ')", cost_of_wells(e.WPP1, tot.CDRINJ));
    report.put("(3X,'PRODUCER EQUIPMENT COST .............',F10.0,'  $/WELL  ')", cost_of_wells(e.WPP2, tot.CEQPRD));
    report.put("(3X,'COST TO UPGRADE SECONDARY PROD ......',F10.0,'  $/WELL  ')", cost_of_wells(e.WPP3, tot.CUPSEC));
    report.put("(3X,'COST TO CONVERT PROD TO INJ .........',F10.0,'  $/WELL  ')", cost_of_wells(e.WPP4, tot.CCONV));
    report.put("(3X,'COST TO UPGRADE TO SEC. OPERATIONS ..',F10.0,'  $/WELL  ')", tot.CUPOPS);
    report.put("(3X,'WATER TREATMENT CAPITAL .............',F10.1,'  M$      ')", w.WTCAP);
    report.put("(3X,'WASTE GAS TREATMENT CAPITAL .........',F10.1,'  M$      ')", w.WGCAP);
    report.put("(3X,'CENTRAL PLANT FACILITIES ............',F10.1,'  M$      ')", w.CPCAP);
    report.put("(3X,'TOTAL FACILITIES CAPITAL ............',F10.1,'  M$      ')", w.TFCAP);
  }

  // The capital schedule: per-pattern capital by pattern year, the project's by
  // project year.
  report.put("('0',25X,'PROJECT CAPITAL SCHEDULE - MOST LIKELY',/,26X,38('-'),/)");
  report.put(
      "(9X,'--- PATTERN ---',4X,'PATTERNS',1X,'    AIR   ','    HP    ',6X,'--- PROJECT M$ ---',/,"
      "2X,'YEAR','  TANGIBLE','  INTANGBL','  INITIATD','   MSCF/D ','  COMPRESS','  COMPRESS','  TANGIBLE',"
      "'  INTANGBL',/,2X,'----',8('  --------'))");
  for (std::int32_t I = 1; I <= e.NLIFE; ++I)
    report.put("(2X,I3,1X,2F10.0,2F10.1,4F10.0)", I, e.PTANM(I), e.PINTM(I), e.PATINI(I) + e.PATZON(I), csh.QAIRD(I),
               project_horsepower(e.JKWH(I)), e.CMPCST(I) / econlib::DOLLARS_PER_M, e.JTANM(I) / econlib::DOLLARS_PER_M,
               e.JINTM(I) / econlib::DOLLARS_PER_M);
}

}  // namespace insitu
