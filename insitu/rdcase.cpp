// The case input: control card, plot file prompt and reservoir cards.
#include "insitu/rdcase.h"

#include "runtime/cards.h"

namespace insitu {

std::int32_t RDCASE(RESPAT& res, OILPRP& oil, NETPAY& pay, rt::Text<64>& FILNAM, bool& PLTASK, CASCTL& ctl,
                    rt::Report& report) {
  rt::Units& units = report.units();
  rt::read_items(units.cards(ctl.ICARD), ctl.IRES, ctl.IPAT, ctl.IWRIT, ctl.IECON);
  if (ctl.IRES < 0) ctl.IRES = 0;
  if (ctl.IPAT < 0) ctl.IPAT = 0;

  // The plot file collects the plots of every case of the run: it is named
  // and created once, whatever name the operator gives.
  if (ctl.IECON == 2 && !PLTASK) {
    PLTASK = true;
    units.put(PROMPT, "(A)", "PLEASE ENTER THE NAME FOR THE PLOT OUTPUT FILE");
    FILNAM = rt::Text<64>(units.read_answer(ANSWER));
    units.open_new(ctl.IPLT, FILNAM.trimmed());
  }

  rt::read_items(units.cards(ctl.ICARD), res.DEPTH, res.PI, res.TI);
  rt::read_items(units.cards(ctl.ICARD), res.H, res.PERM, res.PHI);
  rt::read_items(units.cards(ctl.ICARD), res.SOI, res.SGI, res.SWI);
  rt::read_items(units.cards(ctl.ICARD), oil.API, res.VISO, res.BO, res.BW);
  rt::read_items(units.cards(ctl.ICARD), res.AREA, res.WELLS, res.QAIRIN, res.WAR, res.EVMAX, res.HBZMAX);

  CHKIN(res, oil, pay, ctl, report);
  ECHOIN(res, oil, pay, ctl, report);

  const std::int32_t code = ctl.IERR;
  if (ctl.IERR > 0) {
    report.put("('0','   ***** REQUIRED INPUT PARAMETER(S) NOT FOUND',/,'   ***** PREDICTION RUN TERMINATED, IERR=',I8)",
               ctl.IERR);
    ctl.IERR = 1;
  }
  return code;
}

}  // namespace insitu
