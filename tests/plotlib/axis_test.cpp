// Tests of the axis rules of the plot page: the y and x scale searches,
// the y label forms and values, and the x label interval.
#include "plotlib/axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plotlib/plot_text.h"

namespace {

using plotlib::find_x_label_interval;
using plotlib::find_x_scale;
using plotlib::find_y_label_form;
using plotlib::find_y_label_value;
using plotlib::find_y_scale;

// Scales worked out from the search rule: t = log10(34 / ymax), e from
// t - 0.5 (one lower when t < 0), then the largest factor that keeps
// ymax x 10^e x c within 34 rows.
struct YScaleCase {
  float ymax;
  float scale;  // 0: no factor fits
  const char* note;
};

// For 0.3, t - 0.5 is 1.55 and e its whole part 1, so the value becomes 3 rows; factor 10 makes
// that 30, while 20 would make 60. For 60, t - 0.5 is -0.75, cut to 0 and then one lower, so e =
// -1: 6 rows, and factor 5 makes 30.
const YScaleCase Y_SCALES[] = {
    {60.0f, 0.5f, "t = -0.25, e = -1, c = 5"},
    {600.0f, 0.05f, "t = -1.25, e = -2, c = 5"},
    {0.3f, 100.0f, "t = 2.05, e = 1, c = 10"},
    {0.0f, 0.2f, "an empty frame"},
    {20.0f, 1.0f, "t = 0.23, e = 0, c = 1"},
    {34.0f, 1.0f, "exactly the frame height"},
    {35.0f, 0.5f, "just above the frame height"},
    {1.0f, 20.0f, "t = 1.53, e = 1, c = 2"},
    {12345.0f, 0.002f, "t = -2.56, e = -4, c = 20"},
    {0.001f, 20000.0f, "t = 4.53, e = 4, c = 2"},
    {INFINITY, 0.0f, "an infinite value: nothing fits"},
    {1e-40f, 0.0f, "34 / ymax overflows: nothing fits"},
};

TEST(YScale, SearchTable) {
  for (const YScaleCase& c : Y_SCALES) {
    std::optional<float> scale = find_y_scale(c.ymax);
    // The 0 stands literally in the table, so an exact comparison is enough; such a row expects an
    // empty optional, not a scale of zero.
    if (c.scale == 0.0f) {
      EXPECT_FALSE(scale) << c.note;
    } else {
      // ASSERT ends the test here because the next lines read the optional, and reading an empty
      // one is undefined.
      ASSERT_TRUE(scale) << c.note;
      EXPECT_FLOAT_EQ(*scale, c.scale) << c.note;
      // This bound has no tolerance: ymax 34 at scale 1 just meets it, and a larger product would
      // lie above the top edge.
      EXPECT_LE(c.ymax * *scale, 34.0f) << c.note;
    }
  }
}

// The 18 labels of a frame, bottom (j = 0) to top (j = 34), as texts.
std::string label_column(float ymax) {
  // Neither optional is checked here, so ymax must have both a scale and a label form; INFINITY,
  // for one, has no scale.
  float scale = *find_y_scale(ymax);
  plotlib::YLabelForm form = *find_y_label_form(scale);
  std::string texts;
  for (int j = 0; j <= 34; j += 2) {
    // NUMSTR pads its text with blanks to eight characters; trimming them leaves a single blank
    // between labels. The copy into a std::string is made while NUMSTR's temporary still exists.
    texts += std::string(rt::trim_right(plotlib::NUMSTR(find_y_label_value(form, scale, j), form.decimals).view()));
    texts += j < 34 ? " " : "";
  }
  return texts;
}

TEST(YLabels, LabelColumns) {
  // At scale 0.5 a row is worth 2 units and the two rows between labels 4, so the top label is 34
  // / 0.5 = 68, above ymax itself.
  EXPECT_EQ(label_column(60.0f), "0 4 8 12 16 20 24 28 32 36 40 44 48 52 56 60 64 68");
  EXPECT_EQ(label_column(600.0f),
            "0 40 80 120 160 200 240 280 320 360 400 440 480 520 560 600 640 680");
  EXPECT_EQ(label_column(0.3f),
            "0.00 0.02 0.04 0.06 0.08 0.10 0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.28 0.30 0.32 0.34");
  EXPECT_EQ(label_column(0.0f),
            "0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170");
  EXPECT_EQ(label_column(1.0f),
            "0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2 1.3 1.4 1.5 1.6 1.7");
  // Two rows at scale 20000 are worth 0.0001, which takes four decimals, and the top label is 34 /
  // 20000 = 0.0017.
  EXPECT_EQ(label_column(0.001f),
            "0.0000 0.0001 0.0002 0.0003 0.0004 0.0005 0.0006 0.0007 0.0008 0.0009 0.0010 0.0011 "
            "0.0012 0.0013 0.0014 0.0015 0.0016 0.0017");
}

struct FormCase {
  float scale;
  bool exists;
  bool whole;
  // Units per row when whole is true, digits after the point when it is false.
  int step_or_decimals;
  const char* note;
};

// The limits lie in the last rows: 2 / 1e7 would need seven decimals but gets six; 1 / 5e-10 is a
// step of 2e9, which fits 32 bits, while 34 such steps are 6.8e10 and do not.
const FormCase FORMS[] = {
    {0.5f, true, true, 2, "two units a row"},
    {0.2f, true, true, 5, "empty frame"},
    {1.0f, true, true, 1, "one unit a row"},
    {20.0f, true, false, 1, "two rows span 0.1: one decimal"},
    {100.0f, true, false, 2, "two rows span 0.02"},
    {1000.0f, true, false, 3, "two rows span 0.002"},
    {20000.0f, true, false, 4, "two rows span 0.0001"},
    {1e5f, true, false, 5, "two rows span 0.00002"},
    {1e7f, true, false, 6, "at most six decimals"},
    {2e-19f, false, false, 0, "step beyond 32 bits"},
    {5e-10f, false, false, 0, "step fits, 34 steps do not"},
    {0.0f, false, false, 0, "no rows per unit"},
};

TEST(YLabels, FormTable) {
  for (const FormCase& c : FORMS) {
    std::optional<plotlib::YLabelForm> form = find_y_label_form(c.scale);
    ASSERT_EQ(form.has_value(), c.exists) << c.note;
    if (!form) continue;
    EXPECT_EQ(form->whole, c.whole) << c.note;
    // Only the field that belongs to the form is compared; the other one is left unchecked.
    EXPECT_EQ(c.whole ? form->step : form->decimals, c.step_or_decimals) << c.note;
  }
}

struct XScaleCase {
  float xmax, width;
  float scale;  // 0: no factor fits
  // Units of x from one label to the next; times the scale it gives columns, so interval 3 at
  // scale 2 puts a label every 6 columns.
  int interval;
  const char* note;
};

// For 12 on 55 columns, factor 5 would need 60 columns, so 4 is taken and uses 48. A product equal
// to the width still fits.
const XScaleCase X_SCALES[] = {
    {20.0f, 55.0f, 2.0f, 3, "20 years on a quarter page"},
    {50.0f, 55.0f, 1.0f, 4, "50 years on a quarter page"},
    {55.0f, 55.0f, 1.0f, 4, "exactly the width"},
    {10.0f, 55.0f, 5.0f, 1, "labels every 5 columns"},
    {12.0f, 55.0f, 4.0f, 2, "factor 4: 48 columns, labels every 8"},
    {25.0f, 110.0f, 4.0f, 2, "factor 4 on the full width"},
    {1.0f, 55.0f, 50.0f, 1, "one year"},
    {20.0f, 110.0f, 5.0f, 1, "full width"},
    {50.0f, 110.0f, 2.0f, 3, "full width"},
    {100.0f, 110.0f, 1.0f, 5, "full width, labels of three digits"},
    {60.0f, 55.0f, 0.0f, 0, "beyond the width"},
    {550.0f, 55.0f, 0.0f, 0, "ten times the width: 0.1 column per unit is refused"},
    {0.0f, 55.0f, 0.0f, 0, "no x range"},
    {-5.0f, 55.0f, 0.0f, 0, "negative x"},
};

TEST(XScale, SearchAndIntervalTable) {
  for (const XScaleCase& c : X_SCALES) {
    std::optional<float> scale = find_x_scale(c.xmax, c.width);
    if (c.scale == 0.0f) {
      EXPECT_FALSE(scale) << c.note;
      continue;
    }
    ASSERT_TRUE(scale) << c.note;
    EXPECT_FLOAT_EQ(*scale, c.scale) << c.note;
    // The width matters as well as the scale: at scale 1 the interval is 4 on 55 columns but 5 on
    // 110.
    EXPECT_EQ(find_x_label_interval(*scale, c.width), c.interval) << c.note;
  }
}

}  // namespace
