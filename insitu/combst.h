// The run of insitu: all its blocks, held for the whole run, and the run
// driver with its case loop.
//
// main() makes one Insitu and hands it to COMBST, which asks for the files,
// works through the deck a case at a time and stops the program. Only the
// driver's own files (combst.cpp, main.cpp) see the whole object; every
// routine takes the blocks it uses by reference.
#pragma once

#include "insitu/casctl.h"
#include "insitu/econ/blocks.h"
#include "insitu/econ/ecoinp.h"
#include "insitu/perftb.h"
#include "insitu/respat.h"
#include "runtime/report.h"
#include "runtime/text.h"
#include "runtime/units.h"

namespace insitu {

// Variables of the run driver (static for the whole run).
struct DriverState {
  rt::Text<64> FILNAM;  // the typed file names, then the plot file name
  bool PLTASK = false;  // the plot file name has been asked (once per run)
  // What ECOINP hands back: the most-likely year-1 oil price as read, $/bbl,
  // the cost factors of that price and 1 + R.
  float OILP0 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, R1 = 0;
};

// Everything an insitu run keeps: its units, its named blocks and the run
// driver's own variables. Nothing is re-created per case.
struct Insitu {
  rt::Units units{"insitu"};
  rt::Report report{units, REPORT};  // every report line goes through it
  CASCTL casctl;
  RESPAT respat;
  OILPRP oilprp;
  NETPAY netpay;
  PERFTB perftb;
  ECOPAR ecopar;
  MEANYR meanyr;
  ANNCSH anncsh;
  ECOTOT ecotot;
  DriverState driver;
  EcoinpValues ecoinp;  // what the economic input keeps from case to case
};

// Clears what a case must not inherit from the one before: NT, IERR, every
// PERFTB table, ANNCSH, ECOPAR from OILPRL through PATINI, and MEANYR.
void reset_case(Insitu& run);

// The run: file dialogue, case loop, "NORMAL STOP". Does not return.
[[noreturn]] void COMBST(Insitu& run);

}  // namespace insitu
