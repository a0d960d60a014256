// The yearly volumes of one pattern and burn zone from the burn tables, for
// ECOINP.
#include "econlib/tabint.h"
#include "insitu/econ/ecoinp_steps.h"

namespace insitu {

void fill_pattern_volumes(std::int32_t NT, float HP, const PERFTB& tab, ECOPAR& eco) {
  // Cumulatives at the end of the year before: oil and water produced (MB),
  // waste gas (MMCF), air (MMSCF) and water injected (MB).
  float oil0 = 0, gas0 = 0, water0 = 0, air0 = 0, winj0 = 0;
  for (std::int32_t I = 1; I <= cap_years(eco.NYRS); ++I) {
    if (NT < 1) {
      // No burn table: nothing is interpolated and the pattern has no volume.
      eco.POIL(I) = eco.PGAS(I) = eco.PWAT(I) = eco.PAIR(I) = eco.PWINJ(I) = eco.PKWH(I) = 0.0f;
      continue;
    }
    const float t = static_cast<float>(I);  // the year end, years
    const float oil = econlib::TABINT(tab.TIMEYR, tab.CUMOIL, NT, t);
    const float gas = econlib::TABINT(tab.TIMEYR, tab.CUMGAS, NT, t);
    const float water = econlib::TABINT(tab.TIMEYR, tab.CUMWAT, NT, t);
    const float air = econlib::TABINT(tab.TIMEYR, tab.CUMAIR, NT, t);
    const float winj = econlib::TABINT(tab.TIMEYR, tab.CUMWIN, NT, t);
    eco.POIL(I) = oil - oil0;
    eco.PGAS(I) = gas - gas0;
    eco.PWAT(I) = water - water0;
    eco.PAIR(I) = air - air0;
    eco.PWINJ(I) = winj - winj0;
    eco.PKWH(I) = find_yearly_energy(HP);
    oil0 = oil;
    gas0 = gas;
    water0 = water;
    air0 = air;
    winj0 = winj;
  }
}

}  // namespace insitu
