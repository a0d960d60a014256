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

void BANNER(const rt::Card& TITLE, const CNTRL& cntrl, rt::Units& units) {
  rt::write_banner(units, cntrl.IPRNT, BOX, TITLE);
}

}  // namespace co2flood
