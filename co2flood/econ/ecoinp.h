// ECOINP: the entry of co2flood's project economics, and the values of the
// economics that outlive a call.
//
// The run driver calls ECOINP once for every case whose economic control
// IECON is not 0 and whose layer calculation went through. It reads the
// case's economic cards from the scratch copy of the deck, fills the
// defaults and cost factors, echoes the data, turns the one-pattern profile
// into yearly pattern and project volumes, sizes the CO2 plant and prints
// the prices-and-costs page and, when IOUT2 is not 0, the volume table and
// the major project costs; last it escalates the price and cost schedules
// for the cash flow.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "co2flood/econ/blocks.h"
#include "runtime/report.h"
#include "runtime/text.h"

namespace co2flood {

// Values of the economics that one case leaves for the next.
struct EcoinpValues {
  float GRVFAC = 0;   // oil price factor of the state and gravity (ECODEF)
  rt::Text<4> CODE;   // state code text of ISTATE, as the echo prints it
  // Items of card E2 that are not members of ECODAT; an empty item keeps
  // the previous case's value, as every item does.
  std::int32_t KPRICE = 0;  // year-1 price cards follow when above 0
  std::int32_t NTANG = 0;   // tangible investment cards
  std::int32_t NINTG = 0;   // intangible investment cards
  std::int32_t IPIPYR = 0;  // project year of the pipeline capital
  // Members that the economics rewrites for its own use after reading them,
  // as the last case read them: an empty item of the next case takes these.
  std::int32_t ICO2 = 0;
  float PLTSIZ = 0;
  float STRTUP = 0;
  float SECRAT = 0;
  float SECDCL = 0;
  float DEPTIM = 0;
};

// Reads and evaluates the economic cards of the case from unit ICARD of
// cntrl and prints the economic pages on the report. NPROF is the number of
// valid points of profil (below 1: no point, every yearly volume is 0),
// DEPTH the formation depth in feet and API the oil gravity in degrees.
// Returns OILP0, the most-likely year-1 oil price as read (30 when not above
// 0), and the cost factors F1..F5 and R1 of that price. Stops the run with
// exit code 1 when the economic title card is missing or a card cannot be
// read.
void ECOINP(std::int32_t NPROF, float DEPTH, float API, float& OILP0, float& F1, float& F2,
            float& F3, float& F4, float& F5, float& R1, const PROFIL& profil, ECODAT& eco,
            ECOAUX& aux, ANNVOL& annvol, ANNCF& anncf, ECOSUM& ecosum, EcoinpValues& own,
            const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
