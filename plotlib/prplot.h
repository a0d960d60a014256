// The character-plot page: up to four framed x-y plots on one page of 132
// columns by 77 lines, written as text records to a unit.
//
// `co2plot` draws its three pages with `PRPLOT` into the plot file that
// `co2flood` named; `insitu` draws its plots with it into its own plot file.
// The plot data set P holds the curves by point: rows 1 to NCURV the y
// values, row NROW the x value of each point; a negative y value is a point
// without a value.
#pragma once

#include <cstddef>      // std::size_t
#include <cstdint>      // std::int32_t
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "runtime/array.h"
#include "runtime/text.h"
#include "runtime/units.h"

namespace plotlib {

constexpr int PAGE_COLUMNS = 132;
constexpr int PAGE_ROWS = 77;
constexpr int MAX_CURVES = 9;

// The characters of a page, PAGE(column, row) from (1, 1) at the top left.
using PlotPage = rt::Array2<char, PAGE_COLUMNS, PAGE_ROWS>;

// Draws the frames of one plot data set on PAGE (cleared first), as PRPLOT
// does before writing it. Arguments as for PRPLOT. A frame whose mask is 0
// is left out. A frame whose mask selects no curve 1 to NCURV, whose y
// scale search finds no factor, or whose y label step leaves the 32-bit
// range gets its border, axis titles, x labels and tick marks but no y
// labels and no points; a frame whose x scale search finds no factor gets
// its border and axis titles only. A point whose place lies off the page is
// not drawn. NFRAME outside 1, 2, 4, NCURV outside 1..9 and NPT outside
// 1..MAXPT are broken invariants: the call fails through rt::check
// (runtime/check.h), which names the value at fault.
void draw_plot_page(PlotPage& PAGE, std::int32_t MAXPT, std::int32_t NPT, std::int32_t NFRAME,
                    std::int32_t NCURV, std::int32_t NROW, rt::View<const rt::Text<35>> XLAB,
                    rt::View<const rt::Text<35>> YLAB, rt::View<const std::int32_t> MASK,
                    rt::View<const char> SYM, rt::View<const float> P);

// Row row (1..77) of PAGE as a text of 132 characters.
std::string page_row(const PlotPage& PAGE, int row);

// Draws one page and writes it to unit IUNIT of units: TITLE in (20A4), the
// 77 page rows in (132A1), then a form feed and three blanks in (A4); 79
// records in all. MAXPT is the number of points P has room for, so that P
// holds NROW x MAXPT values, point after point; XLAB, YLAB and MASK hold
// one entry per frame, SYM one plotting character per curve.
void PRPLOT(rt::Units& units, std::int32_t MAXPT, std::int32_t IUNIT, std::int32_t NPT,
            std::int32_t NFRAME, std::int32_t NCURV, std::int32_t NROW,
            rt::View<const rt::Text<35>> XLAB, rt::View<const rt::Text<35>> YLAB,
            rt::View<const std::int32_t> MASK, const rt::Card& TITLE, rt::View<const char> SYM,
            rt::View<const float> P);

// The bytes of one page in a file: the title record of 80 characters, the
// 77 rows of 132 characters and the form-feed record of 4, each with its "\n".
constexpr std::size_t PLOT_PAGE_BYTES = (80 + 1) + PAGE_ROWS * (PAGE_COLUMNS + 1) + (4 + 1);

// True when text is nothing but whole pages as PRPLOT writes them to a
// file: per page the title record of 80 characters, the 77 rows of 132
// characters and the form-feed record, each ended by "\n". An empty text
// (no page) is true; a cut page, another line end or anything more is false.
bool is_plot_pages(std::string_view text);

}  // namespace plotlib
