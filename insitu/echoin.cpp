// The input echo of a case, after its checks and defaults (so it shows the
// defaults and the substitutes of missing inputs).
#include "insitu/rdcase.h"

namespace insitu {

void ECHOIN(rt::Units& units, const CASCTL& ctl, const RESPAT& res, const OILPRP& oil, const NETPAY& pay) {
  const int p = ctl.IPRNT;
  units.put(p, "(/,/,2X,'CASE CONTROLS',/,2X,'-------------')");
  units.put(p, "(3X,'RECOVERY PREDICTION METHOD ..........',I8,'  IRES  ')", ctl.IRES);
  units.put(p, "(3X,'PATTERN CONTROL .....................',I8,'  IPAT  ')", ctl.IPAT);
  units.put(p, "(3X,'PRINT CONTROL .......................',I8,'  IWRIT ')", ctl.IWRIT);
  units.put(p, "(3X,'ECONOMIC ANALYSIS CONTROL ...........',I8,'  IECON ')", ctl.IECON);

  units.put(p, "(/,2X,'FORMATION PROPERITIES',/,2X,'---------------------')");
  units.put(p, "(3X,'FORMATION DEPTH .....................',F10.1,'  FEET')", res.DEPTH);
  units.put(p, "(3X,'INITIAL PRESSURE ....................',F10.1,'  PSIA')", res.PI);
  units.put(p, "(3X,'INITIAL TEMPERATURE .................',F10.1,'  DEG.F   ')", res.TI);
  units.put(p, "(3X,'FORMATION NET THICKNESS (PAY) .......',F10.1,'  FEET    ')", pay.HNET);
  units.put(p, "(3X,'BURN ZONE THICKNESS (PAY) ...........',F10.1,'  FEET    ')", res.H);
  units.put(p, "(3X,'FORMATION PERMEABILITY ..............',F10.1,'  MD  ')", res.PERM);
  units.put(p, "(3X,'FORMATION POROSITY ..................',F10.4,'  FRACTION')", res.PHI);

  units.put(p, "(/,2X,'INITIAL CONDITIONS',/,2X,'------------------')");
  units.put(p, "(3X,'INITIAL OIL SATURATION ..............',F10.4,'  FRACTION')", res.SOI);
  units.put(p, "(3X,'INITIAL GAS SATURATION ..............',F10.4,'  FRACTION')", res.SGI);
  units.put(p, "(3X,'INITIAL WATER SATURATION ............',F10.4,'  FRACTION')", res.SWI);
  units.put(p, "(3X,'OIL GRAVITY .........................',F10.2,'  DEG.API ')", oil.API);
  units.put(p, "(3X,'DEAD OIL VISCOSITY ..................',F10.2,'  CP  ')", res.VISO);
  units.put(p, "(3X,'OIL FORMATION VOLUME FACTOR .........',F10.4,'  RB/STB  ')", res.BO);
  units.put(p, "(3X,'WATER FORMATION VOLUME FACTOR .......',F10.4,'  RB/STB  ')", res.BW);
  units.write_record(p, "");

  units.put(p, "(3X,'TOTAL DEVELOPED AREA ................',F10.2,'  ACRES   ')", res.AREA);
  units.put(p, "(3X,'NO. OF PRODUCING WELLS ..............',F10.2,'  WELLSP  ')", res.WELLS);
  units.put(p, "(3X,'TOTAL INITIAL OIL IN PLACE/BURN ZONE.',F10.1,'  MM.STB  ')", res.OOIP);
  units.put(p, "(3X,'INITIAL PORE VOLUME/BURN ZONE .......',F10.1,'  MM.RES.B')", res.PV);
  units.put(p, "(3X,'NO. BURN ZONES ......................',F10.1)", static_cast<float>(ctl.NBZ));
}

}  // namespace insitu
