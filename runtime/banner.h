// The page banner that heads each section of a model's report.
#pragma once

#include <array>  // std::array

#include "runtime/report.h"

namespace rt {

// The seven box lines of a program's banner, 42 characters each.
using BannerBox = std::array<const char*, 7>;

// Writes on the report a new page ("1"), the seven box lines as (2X,A), an
// empty line and the title as (1X,20A4).
void write_banner(const BannerBox& box, const Card& title, Report& report);

}  // namespace rt
