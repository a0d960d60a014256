// The per-layer pattern pages: iteration summary, sweep, pattern and oil
// blocks, and the production and injection tables.
//
// The layouts are kept whole, one constant each, so that each page reads
// as it prints. The 2D and 3D pages differ only in their titles, the
// captions of the production heading and the two gravity lines of the
// pattern block.
#include "co2flood/pattern_report.h"

#include <cmath>   // std::abs

#include "co2flood/banner.h"
#include "co2flood/ratio.h"

namespace co2flood {

namespace {

// The quoted '1' in the first print column is the Fortran page-eject control, so the summary opens
// on a new page. Each caption after the step number is 11 characters wide, the width of one 1X,F10
// field in ITERATION_LINE; widen both together or the columns drift apart.
constexpr const char* ITERATION_HEADING =
    "('1',/,12X,'AREAL SWEEP ITERATION SUMMARY',/,12X,29('-'),/,/,5X,'  I','       TD1 ',"
    "'       TD2 ','     TD1NEW','    TIMS(I)','     FSTL  ','     FOIL  ','     FSOL  ',"
    "'     FWAT  ','      EA   ',/)";
constexpr const char* ITERATION_LINE = "(5X,I3,2(1X,F10.2),7(1X,F10.4))";

constexpr const char* LAYER_HEAD =
    "('1',/,2X,'CALCULATIONS FOR LAYER NO. ',I4,/,2X,'******************************** ',/)";

constexpr const char* SWEEP_BLOCK =
    "(1X,/,/,2X,'AREAL SWEEP CALCULATIONS',/,2X,24('-'),/,"
    "3X,'MOBILITY OF DISPLACING FLUID ........',F10.4,'  1/CP    ',/,"
    "3X,'MOBILITY OF DISPLACED  FLUID ........',F10.4,'  1/CP    ',/,"
    "3X,'MOBILITY RATIO OF THE FLOOD .........',F10.4,'  CP/CP   ',/,"
    "3X,'AREAL SWEEP AT BREAKTHROUGH .........',F10.4,'  FRACTION')";

constexpr const char* PATTERN_BLOCK_2D =
    "(/,/,/,/,2X,'2D PATTERN PRODUCTION SUMMARY',/,2X,29('-'),/,"
    "3X,'KOVAL \"H\" FACTOR (FUNCTION OF VDP) ..',F10.2,'          ',/,"
    "3X,'KOVAL \"E\" FACTOR (1/4 POWER RULE) ...',F10.2,'          ',/,"
    "3X,'KOVAL K-FACTOR ......................',F10.2,'  YK      ',/,"
    "3X,'PATTERN AREA ........................',F10.2,'  ACRES   ',/,"
    "3X,'PATTERN PORE VOLUME .................',F10.1,'  M.BBL   ',/,"
    "3X,'ORIGINAL HYDROCARBON PORE VOLUME ....',F10.1,'  M.RB    ',/,"
    "3X,'INITIAL  HYDROCARBON PORE VOLUME ....',F10.1,'  M.RB    ')";

// Takes nine values where the 2D block takes seven: the dimensionless gravity number and gravity
// multiplier come third and fourth, ahead of the K-factor. Values are matched to captions by
// position alone.
constexpr const char* PATTERN_BLOCK_3D =
    "(/,/,/,/,2X,'3D PATTERN PRODUCTION SUMMARY',/,2X,29('-'),/,"
    "3X,'KOVAL \"H\" FACTOR (FUNCTION OF VDP) ..',F10.2,'          ',/,"
    "3X,'KOVAL \"E\" FACTOR (1/4 POWER RULE) ...',F10.2,'          ',/,"
    "3X,'DIM. GRAVITY NO. (FUNCTION KV/KH) ...',F10.2,'  DGRAV   ',/,"
    "3X,'KOVAL GRAVITY MULTIP. FACTOR ........',F10.2,'  FACT    ',/,"
    "3X,'KOVAL K-FACTOR (=H*E*FACT) ..........',F10.2,'  YK      ',/,"
    "3X,'PATTERN AREA ........................',F10.2,'  ACRES   ',/,"
    "3X,'PATTERN PORE VOLUME .................',F10.1,'  M.BBL   ',/,"
    "3X,'ORIGINAL HYDROCARBON PORE VOLUME ....',F10.1,'  M.RB    ',/,"
    "3X,'INITIAL  HYDROCARBON PORE VOLUME ....',F10.1,'  M.RB    ')";

// Ten caption lines but nine values, since the line ending "AT THE" carries none. There is no
// leading slash or page control, so the block runs on directly under whatever was printed before
// it.
constexpr const char* OIL_BLOCK =
    "(3X,'ORIGINAL OIL IN PLACE ...............',F10.1,'  M.STB   ',/,"
    "3X,'INITIAL OIL IN PLACE AT THE          ',/,"
    "3X,'START OF CO2 FLOOD ..................',F10.1,'  M.STB   ',/,"
    "3X,'TOTAL OIL PRODUCTION ................',F10.1,'  M.STB   ',/,"
    "3X,'OIL RECOVERY - ORIGINAL OIP .........',F10.4,'  FRACTION',/,"
    "3X,'OIL RECOVERY - INITIAL OIP .. .......',F10.4,'  FRACTION',/,"
    "3X,'TOTAL CO2 INJECTED ..................',F10.1,'  MMSCF   ',/,"
    "3X,'TOTAL CO2 PRODUCED ..................',F10.1,'  MMSCF   ',/,"
    "3X,'GROSS CO2/OIL RATIO .................',F10.2,'  MCF/STB ',/,"
    "3X,'NET  CO2/OIL RATIO ..................',F10.2,'  MCF/STB ')";

constexpr const char* PRODUCTION_HEADING_2D =
    "('1',/,51X,'2D PATTERN PRODUCTION SUMMARY',/,51X,29('-'),/,/,"
    "2X,'TIME',2X,'DIM',3X,'<----- PRODUCING RATES ------>',3X,"
    "'<---- CUMULATIVE PRODUCTION ----->',23X,'OIL RECOVERY,FRACTION',/,"
    "2X,'YEAR',2X,'TIME',4X,'OIL',4X,'WATER',4X,'GAS',5X,'CO2',7X,'OIL',4X,'WATER',6X,'GAS',"
    "6X,'CO2',7X,'WOR',7X,'GOR',7X,'ORIGINAL',3X,'OIP AT',/,"
    "8X,'PV',2X,2(3X,'STB/D'),2(3X,'MCF/D'),5X,'MSTB',5X,'MSTB',1X,2(4X,'MMSCF'),4X,'STB/STB',"
    "3X,'MCF/STB',8X,'OIP',4X,'CO2 FLD',/)";

// Only a few blank counts differ from the 2D heading. Both stand over the same row layouts, so
// moving a column means changing both headings and both rows.
constexpr const char* PRODUCTION_HEADING_3D =
    "('1',/,51X,'3D PATTERN PRODUCTION SUMMARY',/,51X,29('-'),/,/,"
    "2X,'TIME',2X,'DIM',3X,'<----- PRODUCING RATES ------>',3X,"
    "'<---- CUMULATIVE PRODUCTION ----->',23X,'OIL RECOVERY,FRACTION',/,"
    "2X,'YEAR',2X,'TIME',4X,'OIL',4X,'WATER',4X,'GAS',5X,'CO2',6X,'OIL',5X,'WATER',5X,'GAS',"
    "6X,'CO2',7X,'WOR',7X,'GOR',7X,'ORIGINAL',4X,'OIP AT',/,"
    "8X,'PV',2X,2(3X,'STB/D'),2(3X,'MCF/D'),4X,'MSTB',6X,'MSTB',2(4X,'MMSCF'),4X,'STB/STB',"
    "3X,'MCF/STB',7X,'OIP',6X,'CO2 FLD',/)";

constexpr const char* PRODUCTION_ROW = "(1X,F5.2,F6.2,4F8.1,1X,4F9.2,2F10.2,3X,2F10.4)";
// Two 2X,E8.2 fields fill the same 20 characters as the 2F10.2 they replace, which keeps the
// recovery columns in line. A ratio of 12345.6 prints as 0.12E+05.
constexpr const char* PRODUCTION_ROW_E = "(1X,F5.2,F6.2,4F8.1,1X,4F9.2,2(2X,E8.2),3X,2F10.4)";

constexpr const char* INJECTION_HEADING_2D =
    "('1',/,30X,'2D PATTERN INJECTION SUMMARY',/,30X,28('-'),/,/,"
    "4X,'TIME',2X,'DIM',3X,'INJECTION RATES',7X,'HCPV INJECTED',9X,'INST.',3X,"
    "'CUMULATIVE INJCT',/,"
    "4X,'YEAR',2X,'TIME',4X,'WATER',4X,'CO2',5X,'WATER',4X,'CO2',4X,'TOTAL',5X,'WAG',5X,'WATER',"
    "5X,'CO2',/,"
    "10X,'PV',6X,'STB/D',3X,'MCF/D',29X,'RATIO',5X,'MSTB',4X,'MMSCF',/)";

constexpr const char* INJECTION_HEADING_3D =
    "('1',/,30X,'3D PATTERN INJECTION SUMMARY',/,30X,28('-'),/,/,"
    "4X,'TIME',2X,'DIM',3X,'INJECTION RATES',7X,'HCPV INJECTED',9X,'INST.',3X,"
    "'CUMULATIVE INJCT',/,"
    "4X,'YEAR',2X,'TIME',4X,'WATER',4X,'CO2',5X,'WATER',4X,'CO2',4X,'TOTAL',5X,'WAG',5X,'WATER',"
    "5X,'CO2',/,"
    "10X,'PV',6X,'STB/D',3X,'MCF/D',29X,'RATIO',5X,'MSTB',4X,'MMSCF',/)";

constexpr const char* INJECTION_ROW = "(3X,F5.2,F6.2,1X,2F8.1,1X,3F8.3,F9.3,1X,2F9.2)";

}  // namespace

// Must run before the cumulatives of point NPROF are converted to thousands, because
// print_layer_pages divides by 1000 itself. The cumulatives at the last point serve as the layer's
// totals, so NPROF has to be at least 1.
LayerSummary form_layer_summary(const PROFIL& profil, std::int32_t NPROF, const PatternValues& pv) {
  LayerSummary s;
  s.NP = profil.CUMOIL(NPROF);
  s.CI = profil.CUMCIN(NPROF);
  s.CP = profil.CUMCO2(NPROF);
  s.RECOOP = ratio_or_zero(s.NP, pv.OOIP);
  s.RECIOP = ratio_or_zero(s.NP, pv.IOIP);
  // Zero here can mean that no oil was produced, not only that no CO2 was injected.
  s.GROSS = ratio_or_zero(s.CI, s.NP);
  // The absolute value drops the sign. With NP = 1000 STB and CI = 5000 MCF, CP = 2000 gives 3
  // MCF/STB, and CP = 6000 gives 1 rather than -1.
  s.NET = std::abs(ratio_or_zero(s.CI - s.CP, s.NP));
  s.OOIP = pv.OOIP;
  s.IOIP = pv.IOIP;
  return s;
}

void print_iteration_heading(rt::Report& report) {
  report.put(ITERATION_HEADING);
}

void print_iteration_line(std::int32_t I, const SweepPass& pass, double TIMEYR, double FSTL,
                          double FOIL, double FSOL, double FWAT, rt::Report& report) {
  // EA goes last, after the four flows, to meet its caption, although SweepPass holds it before
  // TD1NEW. The pass count ITER is not printed.
  report.put(ITERATION_LINE, I, pass.TD1, pass.TD2, pass.TD1NEW, TIMEYR, FSTL, FOIL,
             FSOL, FWAT, pass.EA);
}

void print_layer_pages(const RESDAT& resdat, const LAYNUM& laynum, const PatternValues& pv,
                       const LayerDisplacement& disp, const LayerSummary& summary,
                       rt::Report& report) {
  // With several layers LAYER_HEAD ejects the page itself and identifies the layer; the run title
  // is then not repeated here.
  if (resdat.LAYERS == 1) {
    BANNER(resdat.TITLE, report);
  } else {
    report.put(LAYER_HEAD, laynum.LAYNUM);
  }
  report.put(SWEEP_BLOCK, pv.AMOBI, pv.AMOBR, pv.AMRAT, pv.EBT);
  if (resdat.IRES == 2) {
    // PVOL, OHCPV and IHCPV go out undivided under M.BBL and M.RB captions, so they have to arrive
    // in thousands, unlike the summary values below. Any other IRES skips this block, and the oil
    // block then follows the sweep block.
    report.put(PATTERN_BLOCK_2D, disp.HFAC, disp.EFAC, resdat.YK, resdat.AREA, disp.PVOL,
               disp.OHCPV, disp.IHCPV);
  } else if (resdat.IRES == 3) {
    report.put(PATTERN_BLOCK_3D, disp.HFAC, disp.EFAC, disp.DGRAV, disp.FACT, resdat.YK,
               resdat.AREA, disp.PVOL, disp.OHCPV, disp.IHCPV);
  }
  // Volumes become thousands here (250000 STB prints as 250.0 M.STB, and MCF becomes MMSCF), while
  // the recoveries and the MCF/STB ratios pass unchanged.
  report.put(OIL_BLOCK, summary.OOIP / 1000, summary.IOIP / 1000, summary.NP / 1000,
             summary.RECOOP, summary.RECIOP, summary.CI / 1000, summary.CP / 1000, summary.GROSS,
             summary.NET);
  // Printed last because it ejects a page and the table rows must follow it directly.
  if (resdat.IRES == 2) report.put(PRODUCTION_HEADING_2D);
  if (resdat.IRES == 3) report.put(PRODUCTION_HEADING_3D);
}

void print_production_row(std::int32_t I, const PROFIL& q, const RATPRF& p, rt::Report& report) {
  // One large ratio switches both, so with GOR = 12000 a WOR of 2.5 prints as 0.25E+01. The limit
  // is a single-precision literal, about 9999.9902.
  const bool large = p.GOR(I) > 9999.99f || p.WOR(I) > 9999.99f;
  report.put(large ? PRODUCTION_ROW_E : PRODUCTION_ROW, q.TIMEYR(I), q.TDIM(I),
             p.QOIL(I), p.QWAT(I), p.QGAS(I), p.QCO2(I), q.CUMOIL(I), q.CUMWAT(I), q.CUMGAS(I),
             q.CUMCO2(I), p.WOR(I), p.GOR(I), p.RECO(I), p.RECI(I));
}

void print_injection_heading(std::int32_t IRES, rt::Report& report) {
  if (IRES == 2) report.put(INJECTION_HEADING_2D);
  if (IRES == 3) report.put(INJECTION_HEADING_3D);
}

void print_injection_row(std::int32_t I, const PROFIL& q, const RATPRF& p, rt::Report& report) {
  // Formed from the hydrocarbon pore volumes of water and CO2, not from the STB/D and MCF/D rates,
  // whose units differ. For example, 0.02 over 0.01 prints as 2.000.
  const double WAGINS = ratio_or_zero(p.HCPVW(I), p.HCPVC(I));  // instantaneous WAG ratio
  // The rates and cumulatives come from PROFIL and the pore volumes from RATPRF, so both blocks
  // must be filled for point I. Water precedes CO2 in each pair, as in the heading.
  report.put(INJECTION_ROW, q.TIMEYR(I), q.TDIM(I), q.QWATIN(I), q.QCO2IN(I),
             p.HCPVW(I), p.HCPVC(I), p.HCPVT(I), WAGINS, q.CUMWIN(I), q.CUMCIN(I));
}

}  // namespace co2flood
