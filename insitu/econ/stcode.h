// STCODE of insitu: the state table lookup both ways.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/text.h"

namespace insitu {

// With NUMBER above 0: CODE becomes the state code of table entry NUMBER
// ("  TX", "NONE"; four blanks above 53). With NUMBER 0 or below: NUMBER
// becomes the position of CODE among the entries 1..52, so that "NONE"
// gives 0, or 0 when CODE is not among them.
void STCODE(rt::Text<4>& CODE, std::int32_t& NUMBER);

}  // namespace insitu
