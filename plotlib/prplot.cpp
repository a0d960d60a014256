// Writing a character-plot page to a unit: title, page rows, form feed.
#include "plotlib/prplot.h"

#include <string_view>
#include <vector>

namespace plotlib {

namespace {

constexpr std::size_t TITLE_LENGTH = 80;       // TITLE in (20A4)
constexpr std::string_view FORM_FEED = "\f   ";  // the record that ends a page

// The record of length characters at pos, ended by "\n" and holding none:
// true, with pos moved past it; false when text holds no such record there.
bool take_record(std::string_view text, std::size_t& pos, std::size_t length) {
  if (text.size() - pos < length + 1 || text[pos + length] != '\n') return false;
  if (text.substr(pos, length).find('\n') != std::string_view::npos) return false;
  pos += length + 1;
  return true;
}

}  // namespace

void PRPLOT(rt::Units& units, std::int32_t MAXPT, std::int32_t IUNIT, std::int32_t NPT,
            std::int32_t NFRAME, std::int32_t NCURV, std::int32_t NROW,
            rt::View<const rt::Text<35>> XLAB, rt::View<const rt::Text<35>> YLAB,
            rt::View<const std::int32_t> MASK, const rt::Card& TITLE, rt::View<const char> SYM,
            rt::View<const float> P) {
  PlotPage PAGE("PAGE");
  draw_plot_page(PAGE, MAXPT, NPT, NFRAME, NCURV, NROW, XLAB, YLAB, MASK, SYM, P);
  units.put(IUNIT, "(20A4)", TITLE);
  std::vector<rt::Item> row_items;  // the 132 characters of one row, one A1 item each
  for (int row = 1; row <= PAGE_ROWS; ++row) {
    row_items.clear();
    for (int column = 1; column <= PAGE_COLUMNS; ++column) {
      rt::add_items(row_items, std::string_view(&PAGE(column, row), 1));
    }
    units.put_items(IUNIT, "(132A1)", row_items);
  }
  units.put(IUNIT, "(A4)", FORM_FEED);
}

bool is_plot_pages(std::string_view text) {
  if (text.size() % PLOT_PAGE_BYTES != 0) return false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (!take_record(text, pos, TITLE_LENGTH)) return false;
    for (int row = 1; row <= PAGE_ROWS; ++row) {
      if (!take_record(text, pos, PAGE_COLUMNS)) return false;
    }
    if (text.substr(pos, FORM_FEED.size()) != FORM_FEED) return false;
    if (!take_record(text, pos, FORM_FEED.size())) return false;
  }
  return true;
}

}  // namespace plotlib
