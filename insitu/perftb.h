// PERFTB: the burn performance tables of one pattern and one burn zone.
//
// One row per time step, up to 200; row 1 is time 0 and stays 0. Filled by
// the burn performance, printed by the pattern report, read by the
// economics. The case loop sets every row to 0 before each case.
#pragma once

#include "runtime/array.h"

namespace insitu {

constexpr int MAXROW = 200;  // rows of every table

using Table = rt::Array<float, MAXROW>;

struct PERFTB {
  Table CUMOIL{"CUMOIL"};  // cumulative oil produced, MSTB
  Table CUMGAS{"CUMGAS"};  // cumulative waste gas produced, MMSCF
  Table CUMWAT{"CUMWAT"};  // cumulative water produced, MSTB
  Table FUEL{"FUEL"};      // cumulative fuel burned, as oil, MSTB
  Table CUMAIR{"CUMAIR"};  // cumulative air injected, MMSCF
  Table CUMWIN{"CUMWIN"};  // cumulative water injected, MSTB
  Table CUMINJ{"CUMINJ"};  // CUMAIR + CUMWIN
  Table AIROIL{"AIROIL"};  // cumulative air/oil ratio, MSCF/STB
  Table QO{"QO"};          // oil rate of the step, STB/D
  Table QGAS{"QGAS"};      // waste gas rate, MSCF/D
  Table QWAT{"QWAT"};      // water production rate, STB/D
  Table QAINJ{"QAINJ"};    // air injection rate, MSCF/D
  Table QWINJ{"QWINJ"};    // water injection rate, STB/D
  Table TIMEYR{"TIMEYR"};  // time at the end of the step, years
  Table FBURN{"FBURN"};    // fraction of the pattern volume burned
  Table RECOV{"RECOV"};    // oil recovery, CUMOIL / OIP

  // Sets every row of every table to 0.
  void clear();
};

}  // namespace insitu
