// The page banner of insitu's report: the run driver heads each case with
// it, the economics their input echo and their report.
#pragma once

#include "insitu/casctl.h"
#include "runtime/report.h"
#include "runtime/text.h"
#include "runtime/units.h"

namespace insitu {

// Writes the page banner on the report: a new page, insitu's seven box
// lines, an empty line and TITLE.
void BANNER(const rt::Card& TITLE, rt::Report& report);

// The same banner on unit ctl.IPRNT of units, for the economics until they
// take the report.
void BANNER(rt::Units& units, const CASCTL& ctl, const rt::Card& TITLE);

}  // namespace insitu
