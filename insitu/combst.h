// The run of insitu: all its blocks, held for the whole run, and the run
// driver with its case loop.
//
// main() makes one Insitu and hands it to COMBST, which asks for the files,
// works through the deck a case at a time and stops the program.
#pragma once

#include "insitu/casctl.h"
#include "insitu/ecopar.h"
#include "insitu/perftb.h"
#include "insitu/respat.h"
#include "runtime/text.h"
#include "runtime/units.h"

namespace insitu {

// Everything an insitu run keeps: its units, its named blocks and the run
// driver's own variables. Nothing is re-created per case.
struct Insitu {
  rt::Units units{"insitu"};
  CASCTL casctl;
  RESPAT respat;
  OILPRP oilprp;
  NETPAY netpay;
  PERFTB perftb;
  ECOPAR ecopar;
  rt::Text<64> FILNAM;  // the typed file names, then the plot file name
  bool PLTASK = false;  // the plot file name has been asked (once per run)
};

// Writes the page banner: a new page, insitu's seven box lines, an empty
// line and TITLE.
void BANNER(rt::Units& units, const CASCTL& ctl, const rt::Card& TITLE);

// Clears what a case must not inherit from the one before: NT, IERR, every
// PERFTB table, and the economic blocks' cleared range.
void reset_case(Insitu& run);

// The run: file dialogue, case loop, "NORMAL STOP". Does not return.
[[noreturn]] void COMBST(Insitu& run);

}  // namespace insitu
