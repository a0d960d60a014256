// The input summary of a case and its relative permeability table.
//
// Each labelled line is one record: 3X, a label of 37 characters, the value
// and its unit text.
#include "co2flood/rdres.h"
#include "co2flood/relprm.h"
#include "co2flood/report_line.h"

namespace co2flood {

// Changes nothing and prints values as they stand, so RDRES calls it only after the clamps, the
// fluid properties, the defaults and the start compositions are done. Each label and unit text is
// pasted between apostrophes in a layout, so a single apostrophe inside one would end the literal
// early.
void print_input_summary(const RESDAT& r, const RESCON& c, const RdresValues& own,
                         const CNTRL& cntrl, rt::Report& report) {
  report.put("(/,2X,'CASE CONTROLS',/,2X,13('-'))");
  put_control("RESERVOIR CALC METHOD ...............", r.IRES, "  IRES  ", report);
  put_control("OUTPUT CONTROL ......................", cntrl.IOUT, "  IOUT  ", report);
  put_control("ACCOUNT FOR CO2/WATER SOLUBILITY ....", own.ISOL, "  ISOL  ", report);
  // The clamped count, not the card's: 3 layers read with IRES 1 print as 1, and 7 read with
  // another method print as 5.
  put_control("NUMBER OF LAYERS ....................", r.LAYERS, "  LAYERS", report);

  report.put("('0',1X,'FORMATION PROPERTIES ',/,2X,21('-'))");
  put_value("FORMATION PRESSURE ..................", c.PRES, "F10.1", "  PSIA    ", report);
  put_value("FORMATION TEMPERATURE ...............", c.TEMP, "F10.1", "  DEG.F   ", report);
  put_value("POROSITY ............................", r.PHI, "F10.4", "  FRACTION", report);
  put_value("NET THICKNESS (PAY) .................", r.H, "F10.1", "  FEET    ", report);
  put_value("PATTERN AREA ........................", r.AREA, "F10.2", "  ACRE    ", report);
  put_value("PERMEABILITY ........................", r.PERM, "F10.1", "  MD      ", report);
  put_value("DEPTH ...............................", r.DEPTH, "F10.1", "  FT      ", report);
  put_value("VERT/HORIZ PERMEABILITY RATIO .......", r.KVKH, "F10.4", "  KV/KH   ", report);
  put_value("RESERVOIR WATER SALINITY ............", c.SALIN, "F10.0", "  PPM     ", report);

  report.put("('0',1X,'INITIAL CONDITIONS',/,2X,18('-'))");
  // Shown after the floor of 0.001, so an empty or zero entry prints as 0.0010.
  put_value("INITIAL OIL FRACTIONAL FLOW .........", c.FOINIT, "F10.4", "  FRACTN", report);
  put_value("PATH CONCENTRATION INCREMENT ........", r.DELC, "F10.6", "  FRACTN", report);
  put_value("RESERVOIR INJECTION RATE ............", r.QINJ, "F10.1", "  BBL/DAY ", report);
  // A ratio below 0.05 was raised to 0.05, which keeps the target of the injected-saturation
  // search above zero.
  put_value("INJECTED WAG RATIO ..................", r.WAG, "F10.3", "  WATR/CO2", report);
  put_value("HCPV OF CO2/WATER INJECTED (SLUG) ...", r.SLUG, "F10.4", "  HCPV  ", report);
  put_value("MAX HCPV INJECTED (SLUG+CHASE WATER) ", r.HCPVMX, "F10.4", "  HCPV  ", report);
  // This and the next value come from the flash in set_start_compositions; printed earlier, they
  // would still be those of the previous case.
  put_value("INITIAL AQUEOUS PHASE SATN ..........", r.S1INIT, "F10.4", "  FRACTN", report);
  put_value("INITIAL OLEIC PHASE SATN ............", r.S2INIT, "F10.4", "  FRACTN", report);
  put_value("WATER VISCOSITY .....................", r.MU(1), "F10.4", "  CP    ", report);
  put_value("OIL VISCOSITY .......................", r.MU(2), "F10.4", "  CP    ", report);
  put_value("CO2 VISCOSITY .......................", r.MU(3), "F10.4", "  CP    ", report);
  put_value("WATER FORMATION VOLUME FACTOR .......", r.BW, "F10.4", "  RB/STB", report);
  put_value("OIL FORMATION VOLUME FACTOR .........", r.BO, "F10.4", "  RB/STB", report);
  put_value("CO2 COMPRESSIBILITY FACTOR ..........", c.ZCO2, "F10.4", "  1/PSI ", report);
  put_value("CO2 FORMATION VOLUME FACTOR .........", r.BCO2, "F10.4", "  RB/MCF", report);
  put_value("OIL GRAVITY .........................", r.API, "F10.2", "  DEG.API ", report);
  put_value("WATER DENSITY .......................", r.RHOW, "F10.4", "  G/CC  ", report);
  put_value("CO2 DENSITY .........................", r.RHOCO2, "F10.4", "  G/CC  ", report);
  // Taken from own because RDRES copies it to RSWC only after this page is printed.
  put_value("CO2 SOLUBILITY IN WATER .............", own.RSW, "F10.1", "  SCF/BBL ", report);
  put_value("SOLUTION GAS-OIL RATIO ..............", r.RS, "F10.1", "  SCF/BBL ", report);
  put_value("READ-IN D-P COEFF WITHIN INDIV LAYERS", r.VDP, "F10.4", "  VDP   ", report);
  put_value("READ-IN D-P COEFF AMONG ALL LAYERS ..", r.VDPL, "F10.4", "  VDPL  ", report);
}

void print_relperm_table(const RESDAT& r, rt::Report& report) {
  report.put("('1')");
  report.put("(/,/,2X,'RELATIVE PERM CURVES',/,2X,20('-'))");
  // The empty unit text makes put_value end the layout with 6X instead of a literal.
  put_value("OIL RELATIVE PERM CURVATURE .........", r.EXPO, "F10.2", "", report);
  put_value("WATER RELATIVE PERM CURVATURE .......", r.EXPW, "F10.2", "", report);
  put_value("OIL RELATIVE PERM END-POINT .........", r.KROMAX, "F10.3", "", report);
  put_value("WATER RELATIVE PERM END-POINT .......", r.KRWMAX, "F10.3", "", report);
  // Only an RPIN entry above 0 replaces the preset, so a 0 on card 7 prints here as 0.200.
  put_value("IRREDUCIBLE WATER SATURATION ........", r.SWC, "F10.3", "", report);
  put_value("RESIDUAL OIL SATN AFTER WATER .......", r.SORW, "F10.3", "", report);

  report.put("(/,/,15X,'RELATIVE PERMEABILITY TABLE',/,15X,27('-'),/,3X,'    WATER      OIL      "
             "WATER   FRACTION    DERIV ',/,3X,'  SATURATN     KRO       KRW      WATER    "
             "DFW/DSW',/,3X,'  --------  --------  --------  --------  --------')");
  double SW = r.SWC;
  // Twenty steps span the mobile range. With SWC and SORW at 0.2 the step is 0.6 / 20 = 0.03, and
  // the rows run from 0.20 to 0.80. Check 7 has already rejected a sum of 1 or more, so the step
  // is positive.
  const double step = (1 - (r.SWC + r.SORW)) / 20;
  // Counting rows rather than comparing SW with its end value keeps rounding in the sum from
  // dropping the last row.
  for (int row = 1; row <= 21; ++row) {
    double RATIO = 0, KRO = 0, KRW = 0, FW = 0, DFW = 0;
    // MU(2) makes this the oil/water curve; the injected-saturation search passes MU(3) instead.
    // The non-wetting viscosity goes before that of water, and SORW before SWC; a swap would still
    // compile.
    RELPRM(SW, r.EXPO, r.EXPW, r.KROMAX, r.KRWMAX, r.SORW, r.SWC, r.MU(2), r.MU(1), RATIO, KRO,
           KRW, FW, DFW);
    // With the presets, row 11 has SW 0.5 and both normalised saturations 0.5, giving KRO 0.25 and
    // KRW 0.05. In the first and last rows DFW is the floor 1E-10, which prints as 0.000.
    report.put("(2X,4F10.4,F10.3)", SW, KRO, KRW, FW, DFW);
    SW = SW + step;
  }
}

}  // namespace co2flood
