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

void BANNER(const rt::Card& TITLE, rt::Report& report) { rt::write_banner(BOX, TITLE, report); }

}  // namespace insitu
