// The all-layer summary, production table and injection table.
//
// The "3D" and "2D" pages differ in their titles and in the spacing of a
// few captions, so each keeps its own layout text.
#include "co2flood/layer_totals_report.h"

namespace co2flood {

namespace {

// The labelled lines of the summary, shared by both titles.
#define SUMMARY_LINES                                                              \
  "3X,'ORIGINAL OIL IN PLACE ...............',F10.1,'  M.STB   ',/,"               \
  "3X,'INITIAL OIL IN PLACE AT THE          ',/,"                                  \
  "3X,'START OF CO2 FLOOD ..................',F10.1,'  M.STB   ',/,"               \
  "3X,'TOTAL OIL PRODUCTION ................',F10.1,'  M.STB   ',/,"               \
  "3X,'OIL RECOVERY - ORIGINAL .............',F10.4,'  FRACTION',/,"               \
  "3X,'OIL RECOVERY - INITIAL ..............',F10.4,'  FRACTION',/,"               \
  "3X,'TOTAL CO2 INJECTED ..................',F10.1,'  MMSCF   ',/,"               \
  "3X,'TOTAL CO2 PRODUCED ..................',F10.1,'  MMSCF   ',/,"               \
  "3X,'GROSS CO2/OIL RATIO .................',F10.2,'  MCF/STB ',/,"               \
  "3X,'NET  CO2/OIL RATIO ..................',F10.2,'  MCF/STB ',/,/,/,/)"

// The leading '1' is Fortran carriage control for a new page. The text opens the format's
// parenthesis and SUMMARY_LINES closes it, so neither half is a valid layout alone.
constexpr const char* SUMMARY_3D =
    "('1',/,2X,'3D PATTERN PRODUCTION SUMMARY, ALL LAYERS ',/,"
    "2X,'----------------------------------------- ',/,/," SUMMARY_LINES;
constexpr const char* SUMMARY_2D =
    "('1',/,2X,'2D PATTERN PRODUCTION SUMMARY, ALL LAYERS',/,"
    "2X,'---------------------------------------- ',/,/," SUMMARY_LINES;

#undef SUMMARY_LINES

// Column 1 stays blank here, so the table continues below the summary instead of starting a page.
// The unit captions line up with the row's fields: the two STB/D end at columns 20 and 28, as do
// the oil and water rates.
constexpr const char* PRODUCTION_3D =
    "(51X,'3D PATTERN PRODUCTION SUMMARY, ALL LAYERS ',/,"
    "51X,'----------------------------------------- ',/,/,"
    "2X,'TIME',2X,'DIM',3X,'<----- PRODUCING RATES ------>',3X,"
    "'<---- CUMULATIVE PRODUCTION ----->',23X,'OIL RECOVERY,FRACTION',/,"
    "2X,'YEAR',2X,'TIME',4X,'OIL',4X,'WATER',4X,'GAS',5X,'CO2',7X,'OIL',4X,'WATER',6X,'GAS',"
    "6X,'CO2',7X,'WOR',7X,'GOR',7X,'ORIGINAL',3X,'OIP AT',/,"
    "8X,'PV',2X,2(3X,'STB/D'),2(3X,'MCF/D'),5X,'MSTB',5X,'MSTB',1X,2(4X,'MMSCF'),4X,'STB/STB',"
    "3X,'MCF/STB',8X,'OIP',4X,'CO2 FLD',/)";
// The 1X after 'PV', against 2X in the 3D text, puts the unit captions one column further left;
// the rows are the same for both.
constexpr const char* PRODUCTION_2D =
    "(51X,'2D PATTERN PRODUCTION SUMMARY, ALL LAYERS',/,51X,41('-'),/,/,"
    "2X,'TIME',2X,'DIM',3X,'<----- PRODUCING RATES ------>',3X,"
    "'<---- CUMULATIVE PRODUCTION ----->',23X,'OIL RECOVERY,FRACTION',/,"
    "2X,'YEAR',2X,'TIME',4X,'OIL',4X,'WATER',4X,'GAS',5X,'CO2',7X,'OIL',4X,'WATER',6X,'GAS',"
    "6X,'CO2',7X,'WOR',7X,'GOR',7X,'ORIGINAL',3X,'OIP AT',/,"
    "8X,'PV',1X,2(3X,'STB/D'),2(3X,'MCF/D'),5X,'MSTB',5X,'MSTB',1X,2(4X,'MMSCF'),4X,'STB/STB',"
    "3X,'MCF/STB',8X,'OIP',4X,'CO2 FLD',/)";

// A macro rather than a constant, because only string literals can be joined at compile time. It
// also supplies the closing parenthesis of both injection layouts.
#define INJECTION_CAPTIONS                                                                   \
  "4X,'TIME',2X,'DIM',3X,'INJECTION RATES',7X,'HCPV INJECTED',9X,'INST.',3X,"                \
  "'CUMULATIVE INJCT',/,"                                                                    \
  "4X,'YEAR',2X,'TIME',4X,'WATER',4X,'CO2',5X,'WATER',4X,'CO2',4X,'TOTAL',5X,'WAG',5X,"       \
  "'WATER',5X,'CO2',/,"                                                                      \
  "10X,'PV',6X,'STB/D',3X,'MCF/D',29X,'RATIO',5X,'MSTB',4X,'MMSCF',/)"

// The dash count is the length of the title, 40 characters here and 39 in the 2D title, which has
// no comma; a changed title needs a new count.
constexpr const char* INJECTION_3D =
    "('1',/,30X,'3D PATTERN INJECTION SUMMARY, ALL LAYERS',/,30X,40('-'),/,/," INJECTION_CAPTIONS;
constexpr const char* INJECTION_2D =
    "('1',/,30X,'2D PATTERN INJECTION SUMMARY ALL LAYERS',/,30X,39('-'),/,/," INJECTION_CAPTIONS;

#undef INJECTION_CAPTIONS

}  // namespace

void print_all_layer_summary(std::int32_t IRES, const AllLayerSummary& s, rt::Report& report) {
  const char* layout = IRES == 3 ? SUMMARY_3D : IRES == 2 ? SUMMARY_2D : nullptr;
  if (layout == nullptr) return;
  // Values are matched to the format by position: three F10.1 volumes, two F10.4 recoveries, two
  // F10.1 CO2 volumes, two F10.2 ratios. Nothing is scaled here, so 250000 STB must arrive as 250
  // to print as 250.0.
  report.put(layout, s.OOIP, s.IOIP, s.oil, s.RECO, s.RECI, s.co2_injected,
             s.co2_produced, s.gross, s.net);
}

void print_all_layer_production_heading(std::int32_t IRES, rt::Report& report) {
  const char* layout = IRES == 3 ? PRODUCTION_3D : IRES == 2 ? PRODUCTION_2D : nullptr;
  if (layout != nullptr) report.put(layout);
}

void print_all_layer_production_row(std::int32_t I, const ALLLAY& a, const PROFIL& p,
                                    const RATPRF& r, rt::Report& report) {
  // The fourteen values follow the caption order, with water ahead of gas. F10.2 holds a WOR or
  // GOR up to 9999999.99.
  report.put("(1X,F5.2,F6.2,4F8.1,1X,4F9.2,2F10.2,3X,2F10.4)", a.TALL(I), a.TDALL(I),
             a.QOALL(I), a.QWALL(I), a.QGALL(I), a.QCALL(I), p.CUMOIL(I), p.CUMWAT(I),
             p.CUMGAS(I), p.CUMCO2(I), r.WOR(I), r.GOR(I), r.RECO(I), r.RECI(I));
}

void print_all_layer_injection_heading(std::int32_t IRES, rt::Report& report) {
  const char* layout = IRES == 3 ? INJECTION_3D : IRES == 2 ? INJECTION_2D : nullptr;
  if (layout != nullptr) report.put(layout);
}

// The caller converts point I's injected cumulatives to thousands just before this call, and must
// do so once only, since each conversion divides by 1000 in place. The HCPV columns are fractions
// formed before that and stay unscaled.
void print_all_layer_injection_row(std::int32_t I, double WAGINS, const ALLLAY& a,
                                   const PROFIL& p, const RATPRF& r, rt::Report& report) {
  // Water comes before CO2 in each pair, matching the captions. TDIM equals the TDALL of the
  // production row, because total_all_layers copies one into the other.
  report.put("(3X,F5.2,F6.2,1X,2F8.1,1X,3F8.3,F9.3,1X,2F9.2)", a.TALL(I), p.TDIM(I),
             a.QWIALL(I), a.QCIALL(I), r.HCPVW(I), r.HCPVC(I), r.HCPVT(I), WAGINS, p.CUMWIN(I),
             p.CUMCIN(I));
}

}  // namespace co2flood
