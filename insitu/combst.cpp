// The run driver of insitu and its case loop.
//
// A case that is not run to its end (its checks fail, its burn performance
// is rejected, the deck ends before its END card, its title or economic
// title card is missing) is named on standard error with its number (that
// of its echo page) and the reason. A case whose performance is not run or
// is abandoned still runs its economics, on no production, so its line
// says that the performance is what was not done.
#include "insitu/combst.h"

#include <string>

#include "insitu/banner.h"
#include "insitu/econ/cashfl.h"
#include "insitu/econ/ecorpt.h"
#include "insitu/patrpt.h"
#include "insitu/perfrm.h"
#include "insitu/pltdrv.h"
#include "insitu/rdcase.h"
#include "runtime/deck_copy.h"

namespace insitu {

namespace {

// Units of the run besides the console and the report (PROMPT, ANSWER and
// REPORT, casctl.h).
constexpr int DECK = 5;     // the input deck
constexpr int SCRATCH = 7;  // the scratch copy of the case
constexpr int PLOT = 15;    // the plot file
constexpr std::int32_t POINTS = 50;  // the points of each plot

}  // namespace

void reset_case(Insitu& run) {
  run.casctl.NT = 0;
  run.casctl.IERR = 0;
  run.perftb.clear();
  // ECOPAR's scalars, RELOIL, SECOIL and PATZON, ECOTOT, RESPAT, OILPRP,
  // NETPAY and the rest of CASCTL keep the previous case's values.
  run.anncsh.clear();
  run.ecopar.clear_schedules();
  run.meanyr.clear();
}

void COMBST(Insitu& run) {
  rt::Units& units = run.units;
  rt::Report& report = run.report;
  CASCTL& ctl = run.casctl;

  units.open_console(PROMPT);
  units.open_console(ANSWER);
  units.open_scratch(SCRATCH);
  units.put(PROMPT, "(A)", "PLEASE ENTER THE INPUT FILE NAME : ");
  run.driver.FILNAM = rt::Text<64>(units.read_answer(ANSWER));
  units.open_old(DECK, run.driver.FILNAM.trimmed());
  units.put(PROMPT, "(A)", "PLEASE ENTER THE OUTPUT FILE NAME : ");
  run.driver.FILNAM = rt::Text<64>(units.read_answer(ANSWER));
  units.open_new(report.unit(), run.driver.FILNAM.trimmed());
  units.name_report(report.unit());
  run.driver.FILNAM = rt::Text<64>("...");
  ctl.ICARD = SCRATCH;
  ctl.IPRNT = REPORT;
  ctl.IPLT = PLOT;

  // A case whose "END " card comes first runs the case before it again: the
  // scratch copy still holds that case.
  std::int32_t ncase = 0;  // number of the case in the deck, 1 for the first
  for (;;) {
    ++ncase;
    std::int32_t ncard = 0;  // cards of the case echoed
    if (!rt::copy_case(DECK, ctl.ICARD, ncard, report)) {
      if (ncard > 0) rt::report_cut_off_case(ncase, report);
      break;
    }
    reset_case(run);
    std::optional<rt::Card> title = units.read_card(ctl.ICARD);
    if (!title) {
      rt::note_case(units, ncase, "not run", "no card before its END card; the rest of the deck is not read");
      break;
    }
    run.ecopar.TITLE = *title;
    BANNER(run.ecopar.TITLE, report);

    const std::int32_t code =
        RDCASE(run.respat, run.oilprp, run.netpay, run.driver.FILNAM, run.driver.PLTASK, ctl, report);
    if (code > 0) {
      rt::note_case(units, ncase, "performance not run", "input checks failed (IERR = " + std::to_string(code) + ")");
    }
    if (ctl.IERR <= 0) {
      const std::string rejected = PERFRM(run.respat, run.perftb, ctl, report);
      if (!rejected.empty()) rt::note_case(units, ncase, "performance abandoned", rejected);
    }
    PATRPT(run.respat, run.perftb, ctl, report);
    if (ctl.IECON <= 0) continue;

    // The economics, also for a case whose input was rejected (NT = 0),
    // and with IECON 2 the plots.
    title = units.read_card(ctl.ICARD);
    if (!title) {
      rt::note_case(units, ncase, "economics not run",
                    "no economic title card before its END card; the rest of the deck is not read");
      break;
    }
    run.ecopar.TITLE = *title;
    DriverState& d = run.driver;
    ECOINP(ctl.NT, d.OILP0, d.F1, d.F2, d.F3, d.F4, d.R1, run.respat, run.oilprp, run.perftb, run.ecopar, run.meanyr,
           run.anncsh, run.ecotot, run.ecoinp, ctl, report);
    CASHFL(run.oilprp.API, 1.0f, d.F1, d.F2, d.F3, run.ecopar, run.meanyr, run.anncsh, run.ecotot, report);
    ECORPT(run.ecopar, run.meanyr, run.anncsh, run.ecotot, report);
    if (ctl.IECON == 2) PLTDRV(POINTS, units, ctl, run.ecopar);
  }

  report.put("('1')");
  // Only the last case's control decides; a plot file left open is closed
  // with every other unit at the stop.
  if (ctl.IECON == 2) units.close(PLOT);
  units.close(DECK);
  units.close(report.unit());
  units.close(SCRATCH);
  units.close(ANSWER);
  units.close(PROMPT);
  units.stop("NORMAL STOP", 0);
}

}  // namespace insitu
