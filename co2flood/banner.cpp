// BANNER: the box that heads the input, performance and economic sections.
#include "co2flood/banner.h"

#include "runtime/banner.h"

namespace co2flood {

namespace {

// The box lines, 42 characters each, framed by asterisks.
constexpr rt::BannerBox BOX = {
    "******************************************",
    "*                                        *",
    "*               QUILLOMAR                *",
    "*                 KARVO                  *",
    "*       (KARVO - RELEASE 4.1.0)          *",
    "*            (MAY, 1986)                 *",
    "******************************************",
};

}  // namespace

void BANNER(const rt::Card& TITLE, rt::Report& report) { rt::write_banner(BOX, TITLE, report); }

}  // namespace co2flood
