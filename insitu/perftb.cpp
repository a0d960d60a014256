// Clearing the burn performance tables: the case loop does it before each
// case, the burn performance when it rejects a case.
#include "insitu/perftb.h"

#include <initializer_list>

namespace insitu {

void PERFTB::clear() {
  for (Table* t : {&CUMOIL, &CUMGAS, &CUMWAT, &FUEL, &CUMAIR, &CUMWIN, &CUMINJ, &AIROIL, &QO, &QGAS, &QWAT, &QAINJ,
                   &QWINJ, &TIMEYR, &FBURN, &RECOV})
    t->fill(0.0f);
}

}  // namespace insitu
