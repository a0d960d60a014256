// STCODE of insitu on the shared state table.
#include "insitu/econ/stcode.h"

#include "econlib/stcode.h"

namespace insitu {

namespace {

// The search of a code runs over the states and PO, not over NONE.
constexpr std::int32_t LAST = 52;

}  // namespace

void STCODE(rt::Text<4>& CODE, std::int32_t& NUMBER) { econlib::STCODE(CODE, NUMBER, LAST); }

}  // namespace insitu
