// ECOINP: the entry of insitu's project economics, and the values of the
// economics that outlive a call.
//
// The run driver calls ECOINP once for every case whose economic control
// IECON is above 0, right after it has read the economic title into TITLE
// of ECOPAR, also for a case whose performance was not computed (NT = 0).
// ECOINP prints the title under the page banner, reads the remaining
// economic cards from the scratch copy of the deck, turns the burn tables of
// one pattern and burn zone into yearly pattern volumes, fills the cost
// factors and the defaults, echoes the data, builds the pattern life and
// the project schedules of all patterns and burn zones, sizes the
// facilities and compressors, derives the related oil, prints the volume
// and capital reports when IOUT2 is above 0, and escalates the price and
// cost schedules for the cash flow.
#pragma once

#include <cstdint>  // std::int32_t

#include "insitu/casctl.h"
#include "insitu/econ/blocks.h"
#include "insitu/perftb.h"
#include "insitu/respat.h"
#include "runtime/report.h"

namespace insitu {

// Values of the economic input that one case leaves for the next.
struct EcoinpValues {
  // Items of card E2 that are not members of ECOPAR; an empty item keeps
  // the previous case's value, as every item does.
  std::int32_t KPRICE = 0;  // the year-1 price and cost cards follow when above 0
  std::int32_t NTANG = 0;   // tangible capital cards
  std::int32_t NINTG = 0;   // intangible capital cards
  // Members that the economics rewrites for its own use after reading them,
  // as the last case read them: an empty item of the next case takes these.
  float STRTUP = 0;
  float SECRAT = 0;
  float SECDCL = 0;
  float DEPTIM = 0;
};

// Reads and evaluates the economic cards E2 to E15 of the case from unit
// ICARD of ctl and prints the economic echo and, with IOUT2 above 0, the
// volume and capital reports on the report. NT is the number of rows of the
// burn tables (0: none, every pattern volume is 0). Returns OILP0, the
// most-likely year-1 oil price as read (30 when not above 0), the cost
// factors F1..F4 of that price and R1 = 1 + R (CSTFAC). Reads DEPTH,
// PATAREA, HP and OOIP of res, API of oil and NBZ of ctl; writes eco, mean
// (cleared) and, of csh, YEAR, OVHD, CAPCHG and QAIRD, and the well costs of
// tot. A card that cannot be read, or the end of the file inside the cards,
// stops the run.
void ECOINP(std::int32_t NT, float& OILP0, float& F1, float& F2, float& F3, float& F4, float& R1, const RESPAT& res,
            const OILPRP& oil, const PERFTB& tab, ECOPAR& eco, MEANYR& mean, ANNCSH& csh, ECOTOT& tot,
            EcoinpValues& own, const CASCTL& ctl, rt::Report& report);

}  // namespace insitu
