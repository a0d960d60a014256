// The page banner of co2flood's report.
#pragma once

#include "co2flood/blocks.h"
#include "runtime/report.h"
#include "runtime/units.h"

namespace co2flood {

// Writes on the report a new page with the program's banner box, an empty
// line and the run title TITLE (80 characters).
void BANNER(const rt::Card& TITLE, rt::Report& report);

// The same banner on unit cntrl.IPRNT of units, for the economic pages
// until they take the report.
void BANNER(const rt::Card& TITLE, const CNTRL& cntrl, rt::Units& units);

}  // namespace co2flood
