// ECOPAR: the economic data block of an insitu case.
//
// The case loop reads the case title into TITLE (and, for a case with
// economics, the economic title over it). The economic members of the block
// join it with the economics.
#pragma once

#include "runtime/text.h"

namespace insitu {

struct ECOPAR {
  rt::Card TITLE;  // the case title, then the economic title (20 words of 4 characters)
};

}  // namespace insitu
