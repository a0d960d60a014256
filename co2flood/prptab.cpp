// PRPTAB: CO2 properties from the built-in tables at formation conditions.
#include "co2flood/prptab.h"

#include "co2flood/tabint.h"

namespace co2flood {

void PRPTAB(double PRES, double TEMP, double SALIN, double& VISCO2, double& RHOCO2, double& RSW,
            double& ZCO2, double& VISFAC, const PVTTAB& t) {
  VISCO2 = TABIN2(TEMP, PRES, 5, 6, t.VISTMP, t.VISPRS, t.VISGRD);
  RHOCO2 = TABIN2(TEMP, PRES, 5, 7, t.DENTMP, t.DENPRS, t.DENGRD);
  RSW = TABIN2(TEMP, PRES, 5, 6, t.SOLTMP, t.SOLPRS, t.SOLGRD);
  ZCO2 = TABIN2(TEMP, PRES, 7, 19, t.ZTMP, t.ZPRS, t.ZGRD);

  // Only the clamped value is used; where the lookup stopped does not matter.
  std::int32_t I = 0;
  std::int32_t IFLAG = 0;
  double F = TABINT(t.SALTAB, t.SOLFAC, 4, SALIN, I, IFLAG);  // salinity factor on solubility
  RSW = F * RSW;
  double W = RSW * 0.11606f / 3.5f;  // weight percent of dissolved CO2
  VISFAC = TABINT(t.WTPCT, t.WVFTAB, 6, W, I, IFLAG);
}

}  // namespace co2flood
