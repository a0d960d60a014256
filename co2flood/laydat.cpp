// LAYDAT: the compositions and saturations a layer starts from, and the
// layer's data page.
//
// The two saturation searches start from SWC with a first step of a
// twentieth of the mobile saturation range.
#include "co2flood/laydat.h"

#include "co2flood/report_line.h"
#include "co2flood/saturation_search.h"

namespace co2flood {

namespace {

void print_layer_page(const RESDAT& r, const RESCON& c, const LAYNUM& laynum, const CNTRL& cntrl,
                      rt::Units& units) {
  const int P = cntrl.IPRNT;
  units.put(P, "('1',/,2X,'CALCULATIONS FOR LAYER NO. ',I4,/,2X,'******************************** ',/)",
            laynum.LAYNUM);
  units.put(P, "(1X,20A4)", r.TITLE);
  units.put(P, "(/,/,2X,'CASE CONTROLS',/,2X,13('-'))");
  put_control(units, P, "RESERVOIR CALC METHOD ...............", r.IRES, "  IRES  ");
  put_control(units, P, "OUTPUT CONTROL ......................", cntrl.IOUT, "  IOUT  ");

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

  units.put(P, "('0',1X,'INITIAL CONDITIONS',/,2X,18('-'),/)");
  put_value(units, P, "INITIAL OIL FRACTIONAL FLOW .........", c.FOINIT, "F10.4", "  FRACTN");
  put_value(units, P, "PATH CONCENTRATION INCREMENT ........", r.DELC, "F10.6", "  FRACTN");
  put_value(units, P, "RESERVOIR INJECTION RATE ............", r.QINJ, "F10.1", "  BBL/DAY ");
  put_value(units, P, "INJECTED WAG RATIO ..................", r.WAG, "F10.2", "  WATR/CO2");
  put_value(units, P, "INITIAL AQUEOUS PHASE SATN ..........", r.S1INIT, "F10.4", "  FRACTN");
  put_value(units, P, "INITIAL OLEIC PHASE SATN ............", r.S2INIT, "F10.4", "  FRACTN");
  put_value(units, P, "WATER VISCOSITY .....................", r.MU(1), "F10.4", "  CP    ");
  put_value(units, P, "OIL VISCOSITY .......................", r.MU(2), "F10.4", "  CP    ");
  put_value(units, P, "CO2 VISCOSITY .......................", r.MU(3), "F10.4", "  CP    ");
  put_value(units, P, "WATER FORMATION VOLUME FACTOR .......", r.BW, "F10.4", "  RB/STB");
  put_value(units, P, "OIL FORMATION VOLUME FACTOR .........", r.BO, "F10.4", "  RB/STB");
  put_value(units, P, "CO2 COMPRESSIBILITY FACTOR ..........", c.ZCO2, "F10.4", "  1/PSI ");
  put_value(units, P, "CO2 FORMATION VOLUME FACTOR .........", r.BCO2, "F10.4", "  RB/MCF");
  put_value(units, P, "WATER DENSITY .......................", r.RHOW, "F10.4", "  G/CC  ");
  put_value(units, P, "CO2 DENSITY .........................", r.RHOCO2, "F10.4", "  G/CC  ");
  put_value(units, P, "CO2 SOLUBILITY IN WATER .............", c.RSWC, "F10.1", "  SCF/BBL ");
  put_value(units, P, "SOLUTION GAS-OIL RATIO ..............", r.RS, "F10.1", "  SCF/BBL ");
  put_value(units, P, "CALC D-P COEFF WITHIN THIS LAYER ....", r.VDP, "F10.4", "  VDP   ");
  // The relative permeability curves are the case's, printed with the
  // input summary; the layer page does not repeat them.
}

}  // namespace

void LAYDAT(RESDAT& resdat, const RESCON& rescon, PHASE& phase, const LAYNUM& laynum,
            const CNTRL& cntrl, rt::Units& units) {
  RESDAT& r = resdat;
  r.YK = rescon.YKCARD;

  r.C2INJ = 1E-6f;
  const double DS = (1 - r.SWC - r.SORW) / 20;  // first step of both searches
  set_start_compositions(r, rescon.FOINIT, DS, phase, cntrl, units);

  if (cntrl.IOUT >= 4) print_layer_page(r, rescon, laynum, cntrl, units);
}

}  // namespace co2flood
