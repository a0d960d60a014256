// LAYDAT: the compositions and saturations a layer starts from, and the
// layer's data page.
//
// The two saturation searches start from SWC with a first step of a
// twentieth of the mobile saturation range.
#include "co2flood/laydat.h"

#include <string>

#include "co2flood/saturation_search.h"

namespace co2flood {

namespace {

// One labelled line of the page: 3X, the 37-character label, the value in
// field and the unit text.
void put_line(rt::Units& units, int IPRNT, const char* label, const char* field, const char* unit,
              double value) {
  const std::string layout =
      std::string("(3X,'") + label + "'," + field + ",'" + unit + "')";
  units.put(IPRNT, layout, value);
}

void print_layer_page(const RESDAT& r, const RESCON& c, const LAYNUM& laynum, const CNTRL& cntrl,
                      rt::Units& units) {
  const int P = cntrl.IPRNT;
  units.put(P, "('1',/,2X,'CALCULATIONS FOR LAYER NO. ',I4,/,2X,'******************************** ',/)",
            laynum.LAYNUM);
  units.put(P, "(1X,20A4)", r.TITLE);
  units.put(P, "(/,/,2X,'CASE CONTROLS',/,2X,13('-'))");
  units.put(P, "(3X,'RESERVOIR CALC METHOD ...............',I8,2X,'  IRES  ')", r.IRES);
  units.put(P, "(3X,'OUTPUT CONTROL ......................',I8,2X,'  IOUT  ')", cntrl.IOUT);

  units.put(P, "('0',1X,'FORMATION PROPERTIES ',/,2X,21('-'))");
  put_line(units, P, "FORMATION PRESSURE ..................", "F10.1", "  PSIA    ", c.PRES);
  put_line(units, P, "FORMATION TEMPERATURE ...............", "F10.1", "  DEG.F   ", c.TEMP);
  put_line(units, P, "POROSITY ............................", "F10.4", "  FRACTION", r.PHI);
  put_line(units, P, "NET THICKNESS (PAY) .................", "F10.1", "  FEET    ", r.H);
  put_line(units, P, "PATTERN AREA ........................", "F10.2", "  ACRE    ", r.AREA);
  put_line(units, P, "PERMEABILITY ........................", "F10.1", "  MD      ", r.PERM);
  put_line(units, P, "DEPTH ...............................", "F10.1", "  FT      ", r.DEPTH);
  put_line(units, P, "VERT/HORIZ PERMEABILITY RATIO .......", "F10.4", "  KV/KH   ", r.KVKH);
  put_line(units, P, "RESERVOIR WATER SALINITY ............", "F10.0", "  PPM     ", c.SALIN);

  units.put(P, "('0',1X,'INITIAL CONDITIONS',/,2X,18('-'),/)");
  put_line(units, P, "INITIAL OIL FRACTIONAL FLOW .........", "F10.4", "  FRACTN", c.FOINIT);
  put_line(units, P, "PATH CONCENTRATION INCREMENT ........", "F10.6", "  FRACTN", r.DELC);
  put_line(units, P, "RESERVOIR INJECTION RATE ............", "F10.1", "  BBL/DAY ", r.QINJ);
  put_line(units, P, "INJECTED WAG RATIO ..................", "F10.2", "  WATR/CO2", r.WAG);
  put_line(units, P, "INITIAL AQUEOUS PHASE SATN ..........", "F10.4", "  FRACTN", r.S1INIT);
  put_line(units, P, "INITIAL OLEIC PHASE SATN ............", "F10.4", "  FRACTN", r.S2INIT);
  put_line(units, P, "WATER VISCOSITY .....................", "F10.4", "  CP    ", r.MU(1));
  put_line(units, P, "OIL VISCOSITY .......................", "F10.4", "  CP    ", r.MU(2));
  put_line(units, P, "CO2 VISCOSITY .......................", "F10.4", "  CP    ", r.MU(3));
  put_line(units, P, "WATER FORMATION VOLUME FACTOR .......", "F10.4", "  RB/STB", r.BW);
  put_line(units, P, "OIL FORMATION VOLUME FACTOR .........", "F10.4", "  RB/STB", r.BO);
  put_line(units, P, "CO2 COMPRESSIBILITY FACTOR ..........", "F10.4", "  1/PSI ", c.ZCO2);
  put_line(units, P, "CO2 FORMATION VOLUME FACTOR .........", "F10.4", "  RB/MCF", r.BCO2);
  put_line(units, P, "WATER DENSITY .......................", "F10.4", "  G/CC  ", r.RHOW);
  put_line(units, P, "CO2 DENSITY .........................", "F10.4", "  G/CC  ", r.RHOCO2);
  put_line(units, P, "CO2 SOLUBILITY IN WATER .............", "F10.1", "  SCF/BBL ", c.RSWC);
  put_line(units, P, "SOLUTION GAS-OIL RATIO ..............", "F10.1", "  SCF/BBL ", r.RS);
  put_line(units, P, "CALC D-P COEFF WITHIN THIS LAYER ....", "F10.4", "  VDP   ", r.VDP);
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
