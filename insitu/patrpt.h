// The pattern report of a case: design and burn results, the optional
// recovery table and the production/injection table of one pattern and
// one burn zone. The case loop calls it for every case, also a rejected one.
#pragma once

#include "insitu/casctl.h"
#include "insitu/perftb.h"
#include "insitu/respat.h"
#include "runtime/units.h"

namespace insitu {

// Writes the report on a new page of IPRNT. With NT = 0 the tables print
// their headings without rows and the oil recovery shows 0.
void PATRPT(rt::Units& units, const CASCTL& ctl, const RESPAT& res, const PERFTB& tab);

}  // namespace insitu
