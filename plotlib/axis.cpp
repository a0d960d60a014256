// Axis rules of the character-plot page: scale searches and label forms.
#include "plotlib/axis.h"

#include <cmath>
#include <cstdint>

#include "plotlib/plot_text.h"
#include "runtime/check.h"
#include "runtime/convert.h"

namespace plotlib {

namespace {

// The power 10^e as repeated products in single precision, the way a
// whole-number power is formed; beyond the float range it is 0 or infinity.
float power_of_ten(std::int32_t e) {
  std::int32_t n = e < 0 ? -e : e;
  if (n > 45) return e < 0 ? 0.0f : INFINITY;
  float p = 1.0f;
  for (std::int32_t k = 0; k < n; ++k) p *= 10.0f;
  return e < 0 ? 1.0f / p : p;
}

constexpr float Y_FACTORS[] = {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f};
constexpr float X_FACTORS[] = {1.0f, 2.0f, 4.0f, 5.0f, 10.0f};

constexpr std::int64_t INT32_TOP = 2147483647;

}  // namespace

std::optional<float> find_y_scale(float ymax) {
  if (ymax == 0.0f) return 0.2f;
  float t = std::log10(FRAME_ROWS / ymax);
  if (!std::isfinite(t)) return std::nullopt;  // q would be 0 or infinite: no factor fits
  std::int32_t e = rt::INT(t - 0.5f);
  if (t < 0.0f) e -= 1;
  float q = power_of_ten(e);
  std::optional<float> scale;
  for (float c : Y_FACTORS) {
    if (ymax * q * c <= FRAME_ROWS) scale = q * c;
  }
  return scale;
}

std::optional<YLabelForm> find_y_label_form(float SCALE) {
  float u = 1.0f / SCALE;  // y units per row
  if (u >= 1.0f) {
    float step = u + 0.5f;
    if (!(step < 2147483648.0f)) return std::nullopt;
    std::int32_t iu = rt::INT(step);
    if (std::int64_t{iu} * FRAME_ROW_SPAN > INT32_TOP) return std::nullopt;
    return YLabelForm{true, iu, 0};
  }
  float v = 2.0f / SCALE;  // y units per two rows
  std::int32_t d = 1;
  if (v < 0.1f) d = 2;
  if (v < 0.01f) d = 3;
  if (v < 0.001f) d = 4;
  if (v < 0.0001f) d = 5;
  if (v < 0.00001f) d = 6;
  return YLabelForm{false, 0, d};
}

double find_y_label_value(const YLabelForm& form, float SCALE, std::int32_t j) {
  if (form.whole) return static_cast<double>(j * form.step);
  float p = power_of_ten(form.decimals);
  float value = static_cast<float>(j) / SCALE * p;
  return static_cast<float>(rt::NINT(value)) / p;
}

std::optional<float> find_x_scale(float xmax, float WIDTH) {
  float t = std::log10(WIDTH / xmax);
  if (!std::isfinite(t)) return std::nullopt;  // xmax not above 0, or too small to scale
  float q = power_of_ten(rt::INT(t));
  std::optional<float> scale;
  for (float c : X_FACTORS) {
    if (xmax * q * c <= WIDTH) scale = q * c;
  }
  // Below half a column per unit the label step would be 0 columns and no
  // label interval exists; this happens only for an xmax beyond the width.
  if (scale && rt::NINT(*scale) < 1) return std::nullopt;
  return scale;
}

std::int32_t find_x_label_interval(float XSCALE, float WIDTH) {
  std::int64_t s = rt::NINT(XSCALE);  // columns per x unit, rounded
  rt::check(s >= 1, "find_x_label_interval's XSCALE of half a column per unit or more", {{"XSCALE", XSCALE}});
  std::int64_t w = LENB8(NUMSTR(rt::INT(WIDTH * XSCALE), 0));
  std::int64_t m = 1;
  while (m * s - 1 <= w) ++m;
  return static_cast<std::int32_t>(m);
}

}  // namespace plotlib
