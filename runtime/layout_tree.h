// The parsed form of a layout, shared by the layout parser and the
// interpreter (layout.cpp); nothing outside the layout code includes it.
//
// The parser turns the text into a tree of plain nodes once; the interpreter
// walks the tree and never looks at the characters of the layout again.
#pragma once

#include <cstddef>      // std::size_t
#include <memory>       // std::shared_ptr
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "runtime/layout.h"

namespace rt {

struct Layout::Node {
  enum class Kind {
    Group,     // n(...): children, repeated `repeat` times
    Integer,   // Iw
    Fixed,     // Fw.d
    Exponent,  // Ew.d
    Text,      // Aw, or A (width 0: the whole text)
    Skip,      // nX: moves `width` columns right
    Tab,       // Tn: moves to record column `width`
    Slash,     // /: ends the record
    Literal,   // '...': writes `literal`
    Scale,     // kP: the scale factor `scale` from here on
  };
  Kind kind = Kind::Group;
  int repeat = 1;            // groups and data descriptors
  int width = 0;             // Iw, Fw.d, Ew.d, Aw; the n of nX and Tn
  int decimals = 0;          // Fw.d, Ew.d
  int scale = 0;             // kP
  std::string literal;       // the text of a literal, quotes resolved
  std::vector<Node> children;  // a group's items in order
  std::size_t position = 0;  // offset of the node in the layout text, for messages
};

// The tree of text: a group (repeat 1) holding the items inside the outer
// parentheses. Aborts through fail_layout on a malformed layout.
std::shared_ptr<const Layout::Node> parse_layout(std::string_view text);

// The broken invariant of a bad layout: fails through fail_check (check.h)
// with the layout, the column (position + 1, position being the offset in
// layout) and the message.
[[noreturn]] void fail_layout(std::string_view layout, std::size_t position, std::string_view message);

}  // namespace rt
