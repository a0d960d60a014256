// The page banner of the models' reports.
#include "runtime/banner.h"

namespace rt {

void write_banner(const BannerBox& box, const Card& title, Report& report) {
  report.put("('1')");
  for (const char* line : box) report.put("(2X,A)", line);
  report.put("(/,1X,20A4)", title);
}

}  // namespace rt
