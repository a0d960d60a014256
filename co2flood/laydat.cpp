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

// Prints r as it stands for the current layer: set_layer_values has already replaced H, PERM, QINJ
// and VDP by the layer's own values, while the entries that the layer loop leaves alone repeat on
// each page.
void print_layer_page(const RESDAT& r, const RESCON& c, const LAYNUM& laynum, const CNTRL& cntrl,
                      rt::Report& report) {
  // The leading '1' is Fortran carriage control for a new page; a leading '0', as in the headings
  // below, leaves a blank line first.
  report.put("('1',/,2X,'CALCULATIONS FOR LAYER NO. ',I4,/,2X,'******************************** ',/)",
             laynum.LAYNUM);
  report.put("(1X,20A4)", r.TITLE);
  report.put("(/,/,2X,'CASE CONTROLS',/,2X,13('-'))");
  put_control("RESERVOIR CALC METHOD ...............", r.IRES, "  IRES  ", report);
  put_control("OUTPUT CONTROL ......................", cntrl.IOUT, "  IOUT  ", report);

  report.put("('0',1X,'FORMATION PROPERTIES ',/,2X,21('-'))");
  put_value("FORMATION PRESSURE ..................", c.PRES, "F10.1", "  PSIA    ", report);
  put_value("FORMATION TEMPERATURE ...............", c.TEMP, "F10.1", "  DEG.F   ", report);
  put_value("POROSITY ............................", r.PHI, "F10.4", "  FRACTION", report);
  // The layer's equal share of the case's thickness: 100 ft in 4 layers prints 25.0.
  put_value("NET THICKNESS (PAY) .................", r.H, "F10.1", "  FEET    ", report);
  put_value("PATTERN AREA ........................", r.AREA, "F10.2", "  ACRE    ", report);
  put_value("PERMEABILITY ........................", r.PERM, "F10.1", "  MD      ", report);
  put_value("DEPTH ...............................", r.DEPTH, "F10.1", "  FT      ", report);
  put_value("VERT/HORIZ PERMEABILITY RATIO .......", r.KVKH, "F10.4", "  KV/KH   ", report);
  put_value("RESERVOIR WATER SALINITY ............", c.SALIN, "F10.0", "  PPM     ", report);

  report.put("('0',1X,'INITIAL CONDITIONS',/,2X,18('-'),/)");
  put_value("INITIAL OIL FRACTIONAL FLOW .........", c.FOINIT, "F10.4", "  FRACTN", report);
  // Six decimals, because a small increment such as 0.00025 would lose digits under F10.4.
  put_value("PATH CONCENTRATION INCREMENT ........", r.DELC, "F10.6", "  FRACTN", report);
  // Already scaled by RATEM(L): a case rate of 1000 with a multiplier of 0.3 prints 300.0.
  put_value("RESERVOIR INJECTION RATE ............", r.QINJ, "F10.1", "  BBL/DAY ", report);
  put_value("INJECTED WAG RATIO ..................", r.WAG, "F10.2", "  WATR/CO2", report);
  put_value("INITIAL AQUEOUS PHASE SATN ..........", r.S1INIT, "F10.4", "  FRACTN", report);
  put_value("INITIAL OLEIC PHASE SATN ............", r.S2INIT, "F10.4", "  FRACTN", report);
  put_value("WATER VISCOSITY .....................", r.MU(1), "F10.4", "  CP    ", report);
  put_value("OIL VISCOSITY .......................", r.MU(2), "F10.4", "  CP    ", report);
  put_value("CO2 VISCOSITY .......................", r.MU(3), "F10.4", "  CP    ", report);
  put_value("WATER FORMATION VOLUME FACTOR .......", r.BW, "F10.4", "  RB/STB", report);
  put_value("OIL FORMATION VOLUME FACTOR .........", r.BO, "F10.4", "  RB/STB", report);
  put_value("CO2 COMPRESSIBILITY FACTOR ..........", c.ZCO2, "F10.4", "  1/PSI ", report);
  put_value("CO2 FORMATION VOLUME FACTOR .........", r.BCO2, "F10.4", "  RB/MCF", report);
  put_value("WATER DENSITY .......................", r.RHOW, "F10.4", "  G/CC  ", report);
  put_value("CO2 DENSITY .........................", r.RHOCO2, "F10.4", "  G/CC  ", report);
  put_value("CO2 SOLUBILITY IN WATER .............", c.RSWC, "F10.1", "  SCF/BBL ", report);
  // The pattern prediction leaves RS in MSCF/STB; from the second layer on, set_layer_values
  // converts it back before this page, so the unit shown holds for later layers too.
  put_value("SOLUTION GAS-OIL RATIO ..............", r.RS, "F10.1", "  SCF/BBL ", report);
  // The case's coefficient when that is above 0, otherwise the layer's own from VDPLY.
  put_value("CALC D-P COEFF WITHIN THIS LAYER ....", r.VDP, "F10.4", "  VDP   ", report);
  // The relative permeability curves are the case's, printed with the
  // input summary; the layer page does not repeat them.
}

}  // namespace

// Runs between set_layer_values and DISP1D, and only for a case of two or more layers.
void LAYDAT(RESDAT& resdat, const RESCON& rescon, PHASE& phase, const LAYNUM& laynum,
            const CNTRL& cntrl, rt::Report& report) {
  RESDAT& r = resdat;
  // Starts each layer from the card value, whatever the layer before left in YK;
  // restore_case_values puts the case's own YK back at the end.
  r.YK = rescon.YKCARD;

  r.C2INJ = 1E-6f;
  // With SWC 0.2 and SORW 0.3 the step is 0.5 / 20 = 0.025. It is positive only while SWC + SORW
  // stays below 1.
  const double DS = (1 - r.SWC - r.SORW) / 20;  // first step of both searches
  set_start_compositions(r, rescon.FOINIT, DS, phase, report);

  // IOUT controls only the printing; the starting values are set at every level. The page follows
  // the searches so that it shows r as they left it.
  if (cntrl.IOUT >= 4) print_layer_page(r, rescon, laynum, cntrl, report);
}

}  // namespace co2flood
