// Required-input checks, defaults and derived values of a case.
#include <cmath>
#include <string_view>

#include "insitu/correlations.h"
#include "insitu/field_units.h"
#include "insitu/rdcase.h"
#include "runtime/convert.h"

namespace insitu {

namespace {

// Writes a check's message line and leaves its code.
void fail_input_check(std::string_view text, int code, CASCTL& ctl, rt::Report& report) {
  report.put("(5X,A)", text);
  ctl.IERR = code;
}

// Code of a value that the data leave without a finite or positive meaning.
constexpr int UNDEFINED = 10;

}  // namespace

void set_dead_oil_viscosities(OILPRP& oil) {
  if (oil.API >= 10.0f) {
    oil.A = std::exp(sum_inverse_powers(oil.ACOEF, oil.API));
    oil.B = std::exp(sum_inverse_powers(oil.BCOEF, oil.API));
  } else {
    oil.A = std::pow(10.0f, 8.35928f - 0.37539f * oil.API);
    oil.B = std::pow(10.0f, 3.15424f - 0.11862f * oil.API);
  }
}

void CHKIN(RESPAT& res, OILPRP& oil, NETPAY& pay, CASCTL& ctl, rt::Report& report) {
  // A negative gravity passes.
  if (oil.API == 0.0f) {
    oil.API = BIG;
    fail_input_check("***** REQUIRED OIL GRAVITY NOT INPUT *****", 3, ctl, report);
  }
  oil.GASGRV = 0.8f;
  if (res.DEPTH <= 0.0f) {
    res.DEPTH = BIG;
    fail_input_check("***** REQUIRED FORMATION DEPTH NOT INPUT *****", 4, ctl, report);
  }
  if (res.TI <= 0.0f) res.TI = 0.011f * res.DEPTH + 70.0f;
  if (res.PI <= 0.0f) res.PI = 0.2165f * res.DEPTH + 14.7f;
  if (res.H <= 0.0f) {
    res.H = BIG;
    fail_input_check("***** REQUIRED NET THICKNESS NOT INPUT *****", 5, ctl, report);
  }

  // Burn zones: the net pay is split into the fewest zones no thicker than
  // HBZMAX; a negative HBZMAX keeps one zone.
  ctl.NBZ = 1;
  if (res.HBZMAX >= 0.0f) {
    if (res.HBZMAX <= 1.0f) res.HBZMAX = 150.0f;
    float X = res.H / res.HBZMAX;  // net pay in maximum zone thicknesses
    if (X >= 2147483647.0f) {
      fail_input_check("***** NUMBER OF BURN ZONES TOO LARGE *****", UNDEFINED, ctl, report);
    } else {
      ctl.NBZ = rt::INT(X);
      if (static_cast<float>(ctl.NBZ) < X) ctl.NBZ = ctl.NBZ + 1;
      if (X < 1.0f) ctl.NBZ = 1;
    }
  }
  pay.HNET = res.H;
  res.H = res.H / static_cast<float>(ctl.NBZ);

  // A negative permeability passes.
  if (res.PERM == 0.0f) {
    res.PERM = BIG;
    fail_input_check("***** REQUIRED PERMEABILITY NOT INPUT *****", 6, ctl, report);
  }
  if (res.PHI <= 0.0f) {
    res.PHI = BIG;
    fail_input_check("***** REQUIRED POROSITY NOT INPUT *****", 7, ctl, report);
  }
  if (res.AREA <= 0.0f) {
    res.AREA = BIG;
    fail_input_check("***** REQUIRED DEVELOPED AREA NOT INPUT *****", 8, ctl, report);
  }
  if (res.WELLS <= 0.0f) {
    res.WELLS = 1.0f;
    fail_input_check("***** REQUIRED NO. OF WELLS NOT INPUT *****", 9, ctl, report);
  }
  oil.RS = 100.0f;

  set_dead_oil_viscosities(oil);

  // The viscosity is taken at the temperature before FVFCOR raises it.
  if (res.VISO <= 0.0f) {
    VISCOR(oil, res.TI, res.VISO);
    if (!std::isfinite(res.VISO)) {
      res.VISO = 0.0f;
      fail_input_check("***** OIL VISCOSITY FROM CORRELATION NOT FINITE *****", UNDEFINED, ctl, report);
    }
  }
  float Bo, Bw;  // correlation values, RB/STB
  FVFCOR(oil, res.TI, res.PI, Bo, Bw);
  if (res.BO <= 0.0f) {
    res.BO = Bo;
    if (!std::isfinite(res.BO)) {
      res.BO = 0.0f;
      fail_input_check("***** OIL FORMATION VOLUME FACTOR FROM CORRELATION NOT FINITE *****", UNDEFINED, ctl, report);
    }
  }
  if (res.BW <= 0.0f) {
    res.BW = Bw;
    if (!std::isfinite(res.BW)) {
      res.BW = 0.0f;
      fail_input_check("***** WATER FORMATION VOLUME FACTOR FROM CORRELATION NOT FINITE *****", UNDEFINED, ctl,
                       report);
    }
  }
  if (res.BO <= 0.0f)
    fail_input_check("***** OIL FORMATION VOLUME FACTOR NOT POSITIVE *****", UNDEFINED, ctl, report);
  if (res.BW <= 0.0f)
    fail_input_check("***** WATER FORMATION VOLUME FACTOR NOT POSITIVE *****", UNDEFINED, ctl, report);

  res.SGI = 0.0f;
  if (res.SWI <= 0.0f) res.SWI = 1.0f - res.SOI;
  if (res.SOI <= 0.0f) res.SOI = 1.0f - (res.SWI + res.SGI);

  // One burn zone: MM RB and MM STB.
  res.PV = res.AREA * res.H * res.PHI * SQFT_PER_ACRE / CUFT_PER_BBL / 1000.0f / 1000.0f;
  if (!std::isfinite(res.PV)) {
    res.PV = 0.0f;
    res.OOIP = 0.0f;
    fail_input_check("***** INITIAL PORE VOLUME NOT FINITE *****", UNDEFINED, ctl, report);
    return;
  }
  if (res.BO == 0.0f) {
    res.OOIP = 0.0f;
    return;
  }
  res.OOIP = res.PV * res.SOI / res.BO;
  if (!std::isfinite(res.OOIP)) {
    res.PV = 0.0f;
    res.OOIP = 0.0f;
    fail_input_check("***** INITIAL OIL IN PLACE NOT FINITE *****", UNDEFINED, ctl, report);
  }
}

}  // namespace insitu
