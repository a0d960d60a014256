// Fluid-property correlations: Vazquez-Beggs solution gas-oil ratio and oil
// formation volume factor, a water formation volume factor, Beggs-Robinson
// oil viscosity, a water viscosity, and the CO2 properties from the tables.
// A step of RDRES, declared with it in rdres.h.
#include "co2flood/rdres.h"

#include <cmath>

#include "co2flood/field_units.h"
#include "co2flood/prptab.h"
#include "co2flood/tabint.h"

namespace co2flood {

namespace {

// Vazquez-Beggs coefficients, one set for oils up to 30 deg API and one above.
struct GorCoefficients {
  float C1, C2, C3;
};
struct BoCoefficients {
  float A1, A2, A3;
};
constexpr GorCoefficients GOR_HEAVY = {0.0362f, 1.0937f, 25.724f};
constexpr GorCoefficients GOR_LIGHT = {0.0178f, 1.187f, 23.931f};
constexpr BoCoefficients BO_HEAVY = {4.677E-4f, 1.751E-5f, -1.811E-8f};
constexpr BoCoefficients BO_LIGHT = {4.670E-4f, 1.100E-5f, 1.337E-9f};

}  // namespace

void fill_fluid_properties(RESDAT& r, RESCON& c, PHASE& phase, RdresValues& own, const PVTTAB& t,
                           const CNTRL& cntrl, rt::Report& report) {
  if (r.KVKH < 0) r.KVKH = 0;
  if (c.TEMP <= 0) c.TEMP = 0.017f * r.DEPTH + 60;
  if (c.PRES <= 0) c.PRES = 0.433f * r.DEPTH + 15;
  if (own.GASGRV <= 0) own.GASGRV = 0.8f;

  const bool heavy = r.API <= 30;
  if (r.RS <= 0) {
    // Gas gravity corrected to a separator at 64.7 psia and formation temperature.
    own.GASGRV = own.GASGRV * (1 + 5.912E-5f * r.API * c.TEMP * std::log10(double(64.7f) / double(114.7f)));
    if (own.GASGRV < 0.8f) own.GASGRV = 0.8f;
    if (own.GASGRV > 1.4f) own.GASGRV = 1.4f;
    const GorCoefficients k = heavy ? GOR_HEAVY : GOR_LIGHT;
    // A temperature not above 0 F comes only from a depth below zero (the
    // case is rejected); near -460 F the exponential would overflow and the
    // oil formation volume factor would follow as NaN.
    if (c.PRES > 0 && c.TEMP > 0) {
      r.RS = k.C1 * own.GASGRV * std::pow(c.PRES, double(k.C2)) *
             std::exp(k.C3 * r.API / (c.TEMP + FAHRENHEIT_TO_RANKINE));
    }
  }

  if (r.BO <= 0) {
    const BoCoefficients a = heavy ? BO_HEAVY : BO_LIGHT;
    if (c.TEMP < 60) c.TEMP = 60;
    r.BO = 1 + a.A1 * r.RS + (c.TEMP - 60) * (r.API / own.GASGRV) * (a.A2 + a.A3 * r.RS);
  }

  if (r.BW <= 0) {
    double X = c.TEMP - 60;  // temperature above standard, deg F
    r.BW = 1 + 1.2E-4f * X + 1E-6f * X * X - 3.33E-6f * c.PRES;
  }

  // A rate not given: a tenth of the pattern's movable pore volume a year.
  if (r.QINJ <= 0.005f) {
    r.QINJ =
        BBL_PER_ACRE_FOOT * r.AREA * r.H * r.PHI * r.BW * (1 - own.RPIN(5)) * 0.1f / DAYS_PER_YEAR;
  }

  if (own.VISOIN <= 0 && c.TEMP > 0 && r.RS + 100 > 0) {
    double Z = 3.0324f - 0.02023f * r.API;
    double Y = std::pow(10.0, Z);
    double X = Y / std::pow(c.TEMP, double(1.163f));
    double MUOD = std::pow(10.0, X) - 1;  // dead-oil viscosity, cp
    double A = 10.715f / std::pow(r.RS + 100, double(0.515f));
    double B = 5.44f / std::pow(r.RS + 150, double(0.338f));
    own.VISOIN = A * std::pow(MUOD, B);
  }

  if (r.VISW <= 0) r.VISW = std::exp(1.003f - 0.01479f * c.TEMP + 1.982E-5f * c.TEMP * c.TEMP);

  // The salinity is not yet defaulted here: a salinity not given leaves the
  // solubility at its fresh-water value.
  PRPTAB(c.PRES, c.TEMP, c.SALIN, r.VISCO2, r.RHOCO2, own.RSW, c.ZCO2, own.VISFAC, t);
  if (own.VISCIN <= 0) own.VISCIN = r.VISCO2;
  if (c.SALIN <= 0) c.SALIN = 50000;
  if (own.ISOL > 0) r.VISW = r.VISW * own.VISFAC;
  r.RHOW = TABIN2(c.TEMP, c.SALIN, 9, 15, t.WDTMP, t.WDSAL, t.WDGRD);
  if (r.BCO2 <= 0 && c.PRES > 0) r.BCO2 = (c.TEMP + FAHRENHEIT_TO_RANKINE) * c.ZCO2 * 5.03495f / c.PRES;
  if (own.RSW > 0) phase.KVAL(3) = (1 + 0.00042f * own.RSW) / (0.00042f * own.RSW);

  if (r.NCASE <= 1 && cntrl.IOUT > 0) print_co2_tables(t, report);
}

}  // namespace co2flood
