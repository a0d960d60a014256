// The input echo of a case, after its checks and defaults (so it shows the
// defaults and the substitutes of missing inputs).
#include "insitu/rdcase.h"

namespace insitu {

// Prints the case as five blocks in fixed order through the report, reading const blocks and
// changing none of them. No value is scaled or checked here, so each must already be in the unit
// its label names; the call therefore belongs after the checks and defaults have settled the
// inputs.
void ECHOIN(const RESPAT& res, const OILPRP& oil, const NETPAY& pay, const CASCTL& ctl, rt::Report& report) {
  // The two leading slashes leave blank lines above the heading, and the slash after the title
  // starts the record of its underline.
  report.put("(/,/,2X,'CASE CONTROLS',/,2X,'-------------')");
  report.put("(3X,'RECOVERY PREDICTION METHOD ..........',I8,'  IRES  ')", ctl.IRES);
  report.put("(3X,'PATTERN CONTROL .....................',I8,'  IPAT  ')", ctl.IPAT);
  report.put("(3X,'PRINT CONTROL .......................',I8,'  IWRIT ')", ctl.IWRIT);
  report.put("(3X,'ECONOMIC ANALYSIS CONTROL ...........',I8,'  IECON ')", ctl.IECON);

  report.put("(/,2X,'FORMATION PROPERITIES',/,2X,'---------------------')");
  report.put("(3X,'FORMATION DEPTH .....................',F10.1,'  FEET')", res.DEPTH);
  report.put("(3X,'INITIAL PRESSURE ....................',F10.1,'  PSIA')", res.PI);
  report.put("(3X,'INITIAL TEMPERATURE .................',F10.1,'  DEG.F   ')", res.TI);
  // HNET comes from NETPAY and H from RESPAT: the net pay and the burn zone are separate
  // thicknesses.
  report.put("(3X,'FORMATION NET THICKNESS (PAY) .......',F10.1,'  FEET    ')", pay.HNET);
  report.put("(3X,'BURN ZONE THICKNESS (PAY) ...........',F10.1,'  FEET    ')", res.H);
  report.put("(3X,'FORMATION PERMEABILITY ..............',F10.1,'  MD  ')", res.PERM);
  // Fractions take four decimals: a porosity of 0.2537 would show as 0.3 under F10.1.
  report.put("(3X,'FORMATION POROSITY ..................',F10.4,'  FRACTION')", res.PHI);

  report.put("(/,2X,'INITIAL CONDITIONS',/,2X,'------------------')");
  report.put("(3X,'INITIAL OIL SATURATION ..............',F10.4,'  FRACTION')", res.SOI);
  report.put("(3X,'INITIAL GAS SATURATION ..............',F10.4,'  FRACTION')", res.SGI);
  report.put("(3X,'INITIAL WATER SATURATION ............',F10.4,'  FRACTION')", res.SWI);
  report.put("(3X,'OIL GRAVITY .........................',F10.2,'  DEG.API ')", oil.API);
  report.put("(3X,'DEAD OIL VISCOSITY ..................',F10.2,'  CP  ')", res.VISO);
  report.put("(3X,'OIL FORMATION VOLUME FACTOR .........',F10.4,'  RB/STB  ')", res.BO);
  report.put("(3X,'WATER FORMATION VOLUME FACTOR .......',F10.4,'  RB/STB  ')", res.BW);
  // An empty record sets the area, well and volume lines apart, as they have no heading.
  report.write_record("");

  report.put("(3X,'TOTAL DEVELOPED AREA ................',F10.2,'  ACRES   ')", res.AREA);
  report.put("(3X,'NO. OF PRODUCING WELLS ..............',F10.2,'  WELLSP  ')", res.WELLS);
  report.put("(3X,'TOTAL INITIAL OIL IN PLACE/BURN ZONE.',F10.1,'  MM.STB  ')", res.OOIP);
  report.put("(3X,'INITIAL PORE VOLUME/BURN ZONE .......',F10.1,'  MM.RES.B')", res.PV);
  // The F edit descriptor takes a real, hence the cast of the count: 3 zones print as 3.0.
  report.put("(3X,'NO. BURN ZONES ......................',F10.1)", static_cast<float>(ctl.NBZ));
}

}  // namespace insitu
