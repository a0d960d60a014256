// Pattern design: number and area of the patterns, water/air ratio,
// maximum volume swept, design air rate and injection pressure; and the
// performance driver that runs it before the burn performance.
#include <cmath>

#include "insitu/field_units.h"
#include "insitu/perfrm.h"

namespace insitu {

namespace {

// The radius ratio of the log term of the injection pressure, per square
// root of the pattern's acres: ln(626 sqrt(PATAREA)) grows with the
// pattern's size as the outer radius of a radial flow does.
constexpr float RADIUS_RATIO_PER_ROOT_ACRE = 626.0f;

}  // namespace

float find_air_requirement(float VISO, float WAR) { return 0.2f + 0.073f * std::log10(VISO) - 0.1f * WAR; }

void PATDES(float& WELLS, float& AREA, float& H, float& PERM, float& VISO, float& PI, float& EVMAX,
            float& QAIR, float& PINJ, float& PATAREA, float& NPAT, float& WAR) {
  NPAT = WELLS / 2.0f;
  PATAREA = AREA / NPAT;

  // Thin or small developments get fewer, larger patterns.
  float V = PATAREA * H;  // pattern volume of one burn zone, acre-ft
  if (V < 200.0f) V = 200.0f;
  PATAREA = V / H;
  if (!(V > 200.0f)) NPAT = AREA / PATAREA;

  if (WAR < 0.0f) {
    WAR = 0.0f;
    if (PERM >= 100.0f && VISO >= 10.0f) WAR = 1.0f;
  }

  float AR = find_air_requirement(VISO, WAR);  // MSCF per ft3 burned

  if (EVMAX <= 0.0f) {
    EVMAX = 0.4f;
    if (PATAREA < 20.0f) EVMAX = 0.5f;
    if (PATAREA < 5.0f) EVMAX = 0.6f;
  }

  // Burns EVMAX of the pattern volume in 10 years.
  QAIR = EVMAX * V * AR * SQFT_PER_ACRE / DAYS_PER_YEAR / 10.0f;

  float arg = PI * PI + QAIR * std::log(RADIUS_RATIO_PER_ROOT_ACRE * std::sqrt(PATAREA)) /
                            (2.2f * std::pow(10.0f, -5.0f - WAR) * PERM * H);  // PINJ^2, psia^2
  if (!std::isfinite(arg) || arg < 0.0f) {
    PINJ = PI + 200.0f;
    return;
  }
  PINJ = std::sqrt(arg);
  if (!std::isfinite(PINJ) || PINJ < PI) PINJ = PI + 200.0f;
}

std::string PERFRM(RESPAT& res, PERFTB& tab, CASCTL& ctl, rt::Report& report) {
  PATDES(res.WELLS, res.AREA, res.H, res.PERM, res.VISO, res.PI, res.EVMAX, res.QAIR, res.PINJ, res.PATAREA,
         res.NPAT, res.WAR);
  if (res.QAIRIN > 0.0f) res.QAIR = res.QAIRIN;
  return BURNPF(res, tab, ctl, report);
}

}  // namespace insitu
