// STCODE and the state table.
#include "econlib/stcode.h"

#include <string_view>  // std::string_view

#include "runtime/check.h"

namespace econlib {

namespace {

// One entry per state number, as the echo prints it; a table so that the
// number is the position and the lookup both ways is a scan.
constexpr std::string_view STATES[NSTATE] = {
    "  AL", "  AZ", "  AR", "  CA", "  CO", "  CT", "  DE", "  DC", "  FL",  //  1-9
    "  GA", "  ID", "  IL", "  IN", "  IA", "  KS", "  KY", "  LA", "  ME",  // 10-18
    "  MD", "  MA", "  MI", "  MN", "  MS", "  MO", "  MT", "  NE", "  NV",  // 19-27
    "  NH", "  NJ", "  NM", "  NY", "  NC", "  ND", "  OH", "  OK", "  OR",  // 28-36
    "  PA", "  RI", "  SC", "  SD", "  TN", "  TX", "  UT", "  VT", "  VA",  // 37-45
    "  WA", "  WV", "  WI", "  WY",                                          // 46-49
    "  AK", "  HI",                                                          // 50-51 Alaska, Hawaii
    "  PO",                                                                  // 52
    "NONE",                                                                  // 53 no state
};

}  // namespace

void STCODE(rt::Text<4>& CODE, std::int32_t& NUMBER, std::int32_t LAST) {
  rt::check(LAST >= 1 && LAST <= NSTATE, "STCODE's LAST within 1..NSTATE", {{"LAST", LAST}, {"NSTATE", NSTATE}});
  if (NUMBER > 0) {
    CODE = NUMBER <= NSTATE ? rt::Text<4>(STATES[NUMBER - 1]) : rt::Text<4>();
    return;
  }
  NUMBER = 0;
  for (std::int32_t I = 1; I <= LAST; ++I) {
    if (CODE.view() == STATES[I - 1]) NUMBER = I;
  }
}

}  // namespace econlib
