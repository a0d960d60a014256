// Drawing the frames of one plot data set on a page of characters.
//
// Each frame is drawn in the order that decides which character shows
// where two meet: border, y labels, x labels and tick marks, axis titles,
// then the points, later curves and later points over earlier ones.
#include <cstdint>
#include <optional>
#include <string>

#include "plotlib/axis.h"
#include "plotlib/plot_text.h"
#include "plotlib/prplot.h"
#include "runtime/check.h"
#include "runtime/convert.h"

namespace plotlib {

namespace {

// What one frame is drawn with.
struct Frame {
  std::int32_t XOFF;  // left column
  std::int32_t YOFF;  // top row
  std::int32_t WIDTH;  // columns from the left to the right edge
};

void check_call(std::int32_t MAXPT, std::int32_t NPT, std::int32_t NFRAME, std::int32_t NCURV,
                std::int32_t NROW, rt::View<const float> P) {
  rt::check(NFRAME == 1 || NFRAME == 2 || NFRAME == 4, "PRPLOT's NFRAME of 1, 2 or 4", {{"NFRAME", NFRAME}});
  rt::check(NCURV >= 1 && NCURV <= MAX_CURVES, "PRPLOT's NCURV within 1..MAX_CURVES",
            {{"NCURV", NCURV}, {"MAX_CURVES", MAX_CURVES}});
  rt::check(NPT >= 1 && NPT <= MAXPT, "PRPLOT's NPT within 1..MAXPT", {{"NPT", NPT}, {"MAXPT", MAXPT}});
  rt::check(NROW >= 1 && std::int64_t{NROW} * MAXPT <= P.size(), "PRPLOT's NROW rows of MAXPT points within P",
            {{"NROW", NROW}, {"MAXPT", MAXPT}, {"P", P.size()}});
}

// Element (row L, point J) of the plot data set.
float value_at(rt::View<const float> P, std::int32_t NROW, std::int32_t L, std::int32_t J) {
  return P((J - 1) * NROW + L);
}

void draw_border(PlotPage& PAGE, const Frame& f) {
  for (std::int32_t ic = f.XOFF; ic <= f.XOFF + f.WIDTH; ++ic) {
    PAGE(ic, f.YOFF) = '-';
    PAGE(ic, f.YOFF + FRAME_ROW_SPAN) = '-';
  }
  for (std::int32_t j = 0; j <= FRAME_ROW_SPAN; ++j) {
    char c = j % 2 == 0 ? '+' : '|';
    PAGE(f.XOFF, f.YOFF + j) = c;
    PAGE(f.XOFF + f.WIDTH, f.YOFF + j) = c;
  }
}

void draw_y_labels(PlotPage& PAGE, const Frame& f, const YLabelForm& form, float SCALE) {
  for (std::int32_t j = 0; j <= FRAME_ROW_SPAN; j += 2) {
    rt::Text<8> text = NUMSTR(find_y_label_value(form, SCALE, j), form.decimals);
    std::int32_t shift = 8 - LENB8(text);  // right-justified in the 8 columns
    for (std::int32_t k = 1; k <= 8; ++k) {
      char c = k > shift ? text.c[k - shift - 1] : ' ';
      PAGE(f.XOFF - 9 + k, f.YOFF + FRAME_ROW_SPAN - j) = c;
    }
  }
}

void draw_x_labels(PlotPage& PAGE, const Frame& f, float XSCALE) {
  float width = static_cast<float>(f.WIDTH);
  std::int32_t m = find_x_label_interval(XSCALE, width);
  std::int32_t nx = rt::INT(width / XSCALE);  // the last x value within the frame
  for (std::int32_t j = 0; j <= nx; j += m) {
    std::int32_t ic = rt::INT(static_cast<float>(j) * XSCALE);  // column offset of x = j
    rt::Text<8> text = NUMSTR(j, 0);
    if (LENB8(text) == 1) {
      PAGE(f.XOFF + ic, f.YOFF + 35) = text.c[0];
    } else {
      PAGE(f.XOFF + ic - 1, f.YOFF + 35) = text.c[0];
      PAGE(f.XOFF + ic, f.YOFF + 35) = text.c[1];
    }
    PAGE(f.XOFF + ic, f.YOFF) = '+';
    PAGE(f.XOFF + ic, f.YOFF + FRAME_ROW_SPAN) = '+';
  }
}

void draw_titles(PlotPage& PAGE, const Frame& f, const rt::Text<35>& xlab, const rt::Text<35>& ylab) {
  std::int32_t l = LENB35(xlab);
  std::int32_t start = f.XOFF + (f.WIDTH - l) / 2;
  for (std::int32_t k = 1; k <= l; ++k) PAGE(start + k - 1, f.YOFF + 36) = xlab.c[k - 1];
  l = LENB35(ylab);
  for (std::int32_t k = 1; k <= l; ++k) PAGE(f.XOFF - 9, f.YOFF + (35 - l) / 2 + k - 1) = ylab.c[k - 1];
}

// Puts c at (column, row) when that place is on the page.
void put_on_page(PlotPage& PAGE, std::int64_t column, std::int64_t row, char c) {
  if (column < 1 || column > PAGE_COLUMNS || row < 1 || row > PAGE_ROWS) return;
  PAGE(static_cast<int>(column), static_cast<int>(row)) = c;
}

void draw_points(PlotPage& PAGE, const Frame& f, std::int32_t NPT, std::int32_t NCURV,
                 std::int32_t NROW, std::int32_t mask, float SCALE, float XSCALE,
                 rt::View<const char> SYM, rt::View<const float> P) {
  for (std::int32_t J = 1; J <= NPT; ++J) {
    std::int64_t column = f.XOFF + std::int64_t{rt::NINT(value_at(P, NROW, NROW, J) * XSCALE)};
    for (std::int32_t L = 1; L <= NCURV; ++L) {
      float y = value_at(P, NROW, L, J);
      if (!BITON(mask, L) || !(y >= 0.0f)) continue;
      std::int64_t row = f.YOFF + FRAME_ROW_SPAN - std::int64_t{rt::NINT(y * SCALE)};
      put_on_page(PAGE, column, row, SYM(L));
    }
  }
}

}  // namespace

void draw_plot_page(PlotPage& PAGE, std::int32_t MAXPT, std::int32_t NPT, std::int32_t NFRAME,
                    std::int32_t NCURV, std::int32_t NROW, rt::View<const rt::Text<35>> XLAB,
                    rt::View<const rt::Text<35>> YLAB, rt::View<const std::int32_t> MASK,
                    rt::View<const char> SYM, rt::View<const float> P) {
  check_call(MAXPT, NPT, NFRAME, NCURV, NROW, P);
  PAGE.fill(' ');
  rt::Array<float, MAX_CURVES> YMAX("YMAX");
  for (std::int32_t L = 1; L <= NCURV; ++L) {
    for (std::int32_t J = 1; J <= NPT; ++J) {
      float y = value_at(P, NROW, L, J);
      if (y > YMAX(L)) YMAX(L) = y;
    }
  }
  std::int32_t WIDTH = NFRAME >= 4 ? 55 : 110;
  float xmax = value_at(P, NROW, NROW, NPT);  // x of the last point

  for (std::int32_t I = 1; I <= NFRAME; ++I) {
    std::int32_t mask = MASK(I);
    if (mask == 0) continue;
    std::int32_t K = 0;  // reference curve: the largest maximum, the lowest on a tie
    for (std::int32_t L = 1; L <= NCURV; ++L) {
      if (BITON(mask, L) && (K == 0 || YMAX(L) > YMAX(K))) K = L;
    }
    Frame f;
    f.XOFF = (I % 2 == 1 || NFRAME == 2) ? 10 : 76;
    f.YOFF = ((NFRAME == 2 && I == 1) || (NFRAME == 4 && I < 3)) ? 3 : 41;
    f.WIDTH = WIDTH;
    draw_border(PAGE, f);

    std::optional<float> SCALE = K != 0 ? find_y_scale(YMAX(K)) : std::nullopt;
    std::optional<YLabelForm> form = SCALE ? find_y_label_form(*SCALE) : std::nullopt;
    std::optional<float> XSCALE = find_x_scale(xmax, static_cast<float>(WIDTH));
    bool draw_y = SCALE && form && XSCALE;
    float rows_per_unit = SCALE.value_or(0.0f);
    float columns_per_unit = XSCALE.value_or(0.0f);
    if (draw_y) draw_y_labels(PAGE, f, *form, rows_per_unit);
    if (XSCALE) draw_x_labels(PAGE, f, columns_per_unit);
    draw_titles(PAGE, f, XLAB(I), YLAB(I));
    if (draw_y) draw_points(PAGE, f, NPT, NCURV, NROW, mask, rows_per_unit, columns_per_unit, SYM, P);
  }
}

std::string page_row(const PlotPage& PAGE, int row) {
  return std::string(&PAGE(1, row), PAGE_COLUMNS);
}

}  // namespace plotlib
