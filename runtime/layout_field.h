// The A field writer, beside the I, F and E writers that layout.h declares;
// used by the layout interpreter (layout.cpp).
#pragma once

#include <string>       // std::string
#include <string_view>  // std::string_view

namespace rt {

// The text of text in Aw: its leftmost width characters, or the text
// right-justified in width columns when it is shorter; width 0 (a bare A)
// gives the whole text.
std::string format_text(std::string_view text, int width);

}  // namespace rt
