// The page banner of the models' reports.
#include "runtime/banner.h"

namespace rt {

void write_banner(Units& units, int print, const BannerBox& box, const Card& title) {
  units.put(print, "('1')");
  for (const char* line : box) units.put(print, "(2X,A)", line);
  units.put(print, "(/,1X,20A4)", title);
}

}  // namespace rt
