// The page banner of insitu.
#include "insitu/banner.h"

#include "runtime/banner.h"

namespace insitu {

namespace {

// insitu's banner box, 42 characters a line.
constexpr rt::BannerBox BOX = {
    "******************************************",
    "*                                        *",
    "*      VARENTHAL                         *",
    "*  PELK                                  *",
    "*        (PELK - RELEASE 1.4.0)          *",
    "*           ( APRIL ,1985 )              *",
    "******************************************",
};

}  // namespace

void BANNER(rt::Units& units, const CASCTL& ctl, const rt::Card& TITLE) {
  rt::write_banner(units, ctl.IPRNT, BOX, TITLE);
}

}  // namespace insitu
