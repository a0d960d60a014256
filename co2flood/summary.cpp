// The input summary of a case and its relative permeability table.
//
// Each labelled line is one record: 3X, a label of 37 characters, the value
// and its unit text.
#include "co2flood/rdres.h"
#include "co2flood/relprm.h"
#include "co2flood/report_line.h"

namespace co2flood {

void print_input_summary(const RESDAT& r, const RESCON& c, const RdresValues& own,
                         const CNTRL& cntrl, rt::Units& units) {
  const int P = cntrl.IPRNT;
  units.put(P, "(/,2X,'CASE CONTROLS',/,2X,13('-'))");
  put_control(units, P, "RESERVOIR CALC METHOD ...............", r.IRES, "  IRES  ");
  put_control(units, P, "OUTPUT CONTROL ......................", cntrl.IOUT, "  IOUT  ");
  put_control(units, P, "ACCOUNT FOR CO2/WATER SOLUBILITY ....", own.ISOL, "  ISOL  ");
  put_control(units, P, "NUMBER OF LAYERS ....................", r.LAYERS, "  LAYERS");

  units.put(P, "('0',1X,'FORMATION PROPERTIES ',/,2X,21('-'))");
  put_value(units, P, "FORMATION PRESSURE ..................", c.PRES, "F10.1", "  PSIA    ");
  put_value(units, P, "FORMATION TEMPERATURE ...............", c.TEMP, "F10.1", "  DEG.F   ");
  put_value(units, P, "POROSITY ............................", r.PHI, "F10.4", "  FRACTION");
  put_value(units, P, "NET THICKNESS (PAY) .................", r.H, "F10.1", "  FEET    ");
  put_value(units, P, "PATTERN AREA ........................", r.AREA, "F10.2", "  ACRE    ");
  put_value(units, P, "PERMEABILITY ........................", r.PERM, "F10.1", "  MD      ");
  put_value(units, P, "DEPTH ...............................", r.DEPTH, "F10.1", "  FT      ");
  put_value(units, P, "VERT/HORIZ PERMEABILITY RATIO .......", r.KVKH, "F10.4", "  KV/KH   ");
  put_value(units, P, "RESERVOIR WATER SALINITY ............", c.SALIN, "F10.0", "  PPM     ");

  units.put(P, "('0',1X,'INITIAL CONDITIONS',/,2X,18('-'))");
  put_value(units, P, "INITIAL OIL FRACTIONAL FLOW .........", c.FOINIT, "F10.4", "  FRACTN");
  put_value(units, P, "PATH CONCENTRATION INCREMENT ........", r.DELC, "F10.6", "  FRACTN");
  put_value(units, P, "RESERVOIR INJECTION RATE ............", r.QINJ, "F10.1", "  BBL/DAY ");
  put_value(units, P, "INJECTED WAG RATIO ..................", r.WAG, "F10.3", "  WATR/CO2");
  put_value(units, P, "HCPV OF CO2/WATER INJECTED (SLUG) ...", r.SLUG, "F10.4", "  HCPV  ");
  put_value(units, P, "MAX HCPV INJECTED (SLUG+CHASE WATER) ", r.HCPVMX, "F10.4", "  HCPV  ");
  put_value(units, P, "INITIAL AQUEOUS PHASE SATN ..........", r.S1INIT, "F10.4", "  FRACTN");
  put_value(units, P, "INITIAL OLEIC PHASE SATN ............", r.S2INIT, "F10.4", "  FRACTN");
  put_value(units, P, "WATER VISCOSITY .....................", r.MU(1), "F10.4", "  CP    ");
  put_value(units, P, "OIL VISCOSITY .......................", r.MU(2), "F10.4", "  CP    ");
  put_value(units, P, "CO2 VISCOSITY .......................", r.MU(3), "F10.4", "  CP    ");
  put_value(units, P, "WATER FORMATION VOLUME FACTOR .......", r.BW, "F10.4", "  RB/STB");
  put_value(units, P, "OIL FORMATION VOLUME FACTOR .........", r.BO, "F10.4", "  RB/STB");
  put_value(units, P, "CO2 COMPRESSIBILITY FACTOR ..........", c.ZCO2, "F10.4", "  1/PSI ");
  put_value(units, P, "CO2 FORMATION VOLUME FACTOR .........", r.BCO2, "F10.4", "  RB/MCF");
  put_value(units, P, "OIL GRAVITY .........................", r.API, "F10.2", "  DEG.API ");
  put_value(units, P, "WATER DENSITY .......................", r.RHOW, "F10.4", "  G/CC  ");
  put_value(units, P, "CO2 DENSITY .........................", r.RHOCO2, "F10.4", "  G/CC  ");
  put_value(units, P, "CO2 SOLUBILITY IN WATER .............", own.RSW, "F10.1", "  SCF/BBL ");
  put_value(units, P, "SOLUTION GAS-OIL RATIO ..............", r.RS, "F10.1", "  SCF/BBL ");
  put_value(units, P, "READ-IN D-P COEFF WITHIN INDIV LAYERS", r.VDP, "F10.4", "  VDP   ");
  put_value(units, P, "READ-IN D-P COEFF AMONG ALL LAYERS ..", r.VDPL, "F10.4", "  VDPL  ");
}

void print_relperm_table(const RESDAT& r, const CNTRL& cntrl, rt::Units& units) {
  const int P = cntrl.IPRNT;
  units.put(P, "('1')");
  units.put(P, "(/,/,2X,'RELATIVE PERM CURVES',/,2X,20('-'))");
  put_value(units, P, "OIL RELATIVE PERM CURVATURE .........", r.EXPO, "F10.2", "");
  put_value(units, P, "WATER RELATIVE PERM CURVATURE .......", r.EXPW, "F10.2", "");
  put_value(units, P, "OIL RELATIVE PERM END-POINT .........", r.KROMAX, "F10.3", "");
  put_value(units, P, "WATER RELATIVE PERM END-POINT .......", r.KRWMAX, "F10.3", "");
  put_value(units, P, "IRREDUCIBLE WATER SATURATION ........", r.SWC, "F10.3", "");
  put_value(units, P, "RESIDUAL OIL SATN AFTER WATER .......", r.SORW, "F10.3", "");

  units.put(P,
            "(/,/,15X,'RELATIVE PERMEABILITY TABLE',/,15X,27('-'),/,3X,'    WATER      OIL      "
            "WATER   FRACTION    DERIV ',/,3X,'  SATURATN     KRO       KRW      WATER    "
            "DFW/DSW',/,3X,'  --------  --------  --------  --------  --------')");
  double SW = r.SWC;
  const double step = (1 - (r.SWC + r.SORW)) / 20;
  for (int row = 1; row <= 21; ++row) {
    double RATIO = 0, KRO = 0, KRW = 0, FW = 0, DFW = 0;
    RELPRM(SW, r.EXPO, r.EXPW, r.KROMAX, r.KRWMAX, r.SORW, r.SWC, r.MU(2), r.MU(1), RATIO, KRO,
           KRW, FW, DFW);
    units.put(P, "(2X,4F10.4,F10.3)", SW, KRO, KRW, FW, DFW);
    SW = SW + step;
  }
}

}  // namespace co2flood
