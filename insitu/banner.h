// The page banner of insitu's report: the run driver heads each case with
// it, the economics their input echo and their report.
#pragma once

#include "runtime/report.h"
#include "runtime/text.h"

namespace insitu {

// Writes the page banner on the report: a new page, insitu's seven box
// lines, an empty line and TITLE.
void BANNER(const rt::Card& TITLE, rt::Report& report);

}  // namespace insitu
