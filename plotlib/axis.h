// Axis rules of the character-plot page: the y and x scales of a frame,
// the form of its y labels and the interval of its x labels.
//
// The page (`draw_plot_page`, page.cpp) calls them once per frame. Each
// search hands back nothing where no scale or label form can be drawn, and
// the page then leaves out what depends on it. Arithmetic is single
// precision.
#pragma once

#include <cstdint>   // std::int32_t
#include <optional>  // std::optional

namespace plotlib {

// Rows of a frame: the y axis spans 34 rows above its bottom edge, which
// lies FRAME_ROW_SPAN rows below the frame's top row. The page counts its
// rows with the integer, the scale rules with the float of the same value.
constexpr std::int32_t FRAME_ROW_SPAN = 34;
constexpr float FRAME_ROWS = static_cast<float>(FRAME_ROW_SPAN);

// Rows per unit of y for a frame whose reference curve peaks at ymax
// (0 or above): 0.2 when ymax is 0, otherwise the largest of q, 2q, 5q,
// 10q, 20q, 50q, 100q (q a power of ten found from 34 / ymax) that keeps
// ymax within 34 rows. Nothing when none of them fits (ymax infinite, or
// so small that 34 / ymax overflows).
std::optional<float> find_y_scale(float ymax);

// How the y labels of a frame are written.
struct YLabelForm {
  bool whole;             // integer labels j x step
  std::int32_t step;      // y units per row of the integer labels
  std::int32_t decimals;  // decimals of the labels (0 for integer labels)
};

// The label form for SCALE rows per unit of y: integer labels when a row
// spans at least one unit, otherwise 1 to 6 decimals by the size of two
// rows. Nothing when the step, or the top label 34 x step, lies beyond the
// 32-bit range (SCALE of 0 included).
std::optional<YLabelForm> find_y_label_form(float SCALE);

// The value of the y label j rows above the bottom edge (j = 0, 2, ... 34).
double find_y_label_value(const YLabelForm& form, float SCALE, std::int32_t j);

// Columns per unit of x for a frame of WIDTH columns whose last point lies
// at xmax: the largest of q, 2q, 4q, 5q, 10q (q a power of ten found from
// WIDTH / xmax) that keeps xmax within the width. Nothing when none fits,
// which is the case when xmax is not above 0 or lies beyond the width, and
// when the scale would give less than one column between whole x values.
std::optional<float> find_x_scale(float xmax, float WIDTH);

// The interval m (1 or above) between labelled x values: the smallest m
// whose label step of m x nint(XSCALE) columns leaves a blank column
// beyond the longest label text. XSCALE is one that find_x_scale gave.
std::int32_t find_x_label_interval(float XSCALE, float WIDTH);

}  // namespace plotlib
