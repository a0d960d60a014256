// The page banner of co2flood's report.
#pragma once

#include "runtime/report.h"
#include "runtime/text.h"

namespace co2flood {

// Writes on the report a new page with the program's banner box, an empty
// line and the run title TITLE (80 characters).
void BANNER(const rt::Card& TITLE, rt::Report& report);

}  // namespace co2flood
