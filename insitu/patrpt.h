// The pattern report of a case: design and burn results, the optional
// recovery table and the production/injection table of one pattern and
// one burn zone. The case loop calls it for every case, also a rejected one.
#pragma once

#include "insitu/casctl.h"
#include "insitu/perftb.h"
#include "insitu/respat.h"
#include "runtime/report.h"

namespace insitu {

// Writes the pattern report on a new page of the report. With NT = 0 the
// tables print their headings without rows and the oil recovery shows 0.
void PATRPT(const RESPAT& res, const PERFTB& tab, const CASCTL& ctl, rt::Report& report);

}  // namespace insitu
