// The schedule arrays of ECOINP cleared and the yearly volumes of one
// pattern from the performance model's cumulative profile.
#include "co2flood/econ/ecoinp_steps.h"

#include "co2flood/tabint.h"

namespace co2flood {

namespace {

// The cumulative of column at t years, in single precision.
float cumulative_at(const PROFIL& profil, const rt::Array<double, PROFIL::NMAX>& column,
                    std::int32_t NPROF, double t) {
  std::int32_t I = 0;
  std::int32_t IFLAG = 0;
  return static_cast<float>(TABINT(profil.TIMEYR, column, NPROF, t, I, IFLAG));
}

}  // namespace

void fill_pattern_volumes(std::int32_t NPROF, const PROFIL& profil, ECODAT& e, ANNVOL& annvol,
                          ANNCF& anncf) {
  annvol.clear();
  for (Years* a : {&e.POIL, &e.PGAS, &e.PWAT, &e.PCO2, &e.PCO2P, &e.PATINI}) a->fill(0.0f);
  for (Years* a : {&e.JOILL, &e.JOIL, &e.JOILH, &e.JGAS, &e.JWAT, &e.JCO2, &e.JCO2P,
                   &e.FIXOPL, &e.FIXOPM, &e.FIXOPH, &e.JTANL, &e.JTANM, &e.JTANH, &e.JINTL,
                   &e.JINTM, &e.JINTH, &e.OILPRL, &e.OILPRM, &e.OILPRH, &e.GASPRL, &e.GASPRM,
                   &e.GASPRH, &e.CO2PRL, &e.CO2PRM, &e.CO2PRH, &e.VAROPL, &e.VAROPM, &e.VAROPH,
                   &e.TRTL, &e.TRTM, &e.TRTH, &e.PTANL, &e.PTANM, &e.PTANH, &e.PINTL, &e.PINTM,
                   &e.PINTH, &e.RELOIL, &e.SECOIL, &anncf.OVHD}) {
    a->fill(0.0f);
  }
  // The previous year-end cumulatives: oil, gas, water, CO2 injected and
  // CO2 produced.
  float oil0 = 0, gas0 = 0, water0 = 0, injected0 = 0, produced0 = 0;
  for (std::int32_t I = 1; I <= NYRMAX; ++I) {
    const double t = I;  // end of project year I, years
    const float oil = cumulative_at(profil, profil.CUMOIL, NPROF, t);
    const float gas = cumulative_at(profil, profil.CUMGAS, NPROF, t);
    const float water = cumulative_at(profil, profil.CUMWAT, NPROF, t);
    const float injected = cumulative_at(profil, profil.CUMCIN, NPROF, t);
    const float produced = cumulative_at(profil, profil.CUMCO2, NPROF, t);
    e.POIL(I) = 0.8f * (oil - oil0);
    e.PGAS(I) = gas - gas0;
    e.PWAT(I) = water - water0;
    e.PCO2(I) = 1.25f * (injected - injected0);
    e.PCO2P(I) = produced - produced0;
    oil0 = oil;
    gas0 = gas;
    water0 = water;
    injected0 = injected;
    produced0 = produced;
  }
}

}  // namespace co2flood
