// Corey relative permeabilities, the water fractional flow and its
// derivative. The floors and caps keep every result finite at the ends of
// the saturation range, where the searches and the table start and stop.
#include "co2flood/relprm.h"

#include <cmath>

namespace co2flood {

void RELPRM(double SW, double EXPO, double EXPW, double KROMAX, double KRWMAX, double SORW,
            double SWC, double MUNW, double MUW, double& RATIO, double& KRO, double& KRW,
            double& FW, double& DFW) {
  double SON = (1 - SW - SORW) / (1 - SWC - SORW);  // normalised oil saturation
  if (SON < 1E-6f) SON = 1E-6f;
  KRO = KROMAX * std::pow(SON, EXPO);
  if (KRO > 1.0) KRO = 1.0;
  double SWN = (SW - SWC) / (1 - SORW - SWC);  // normalised water saturation
  if (SWN < 1E-6f) SWN = 1E-6f;
  KRW = KRWMAX * std::pow(SWN, EXPW);
  if (KRW > 1.0) KRW = 1.0;

  RATIO = KRO * MUW / MUNW / KRW;
  double fw = 1 / (RATIO + 1);

  DFW = 1E-10f;
  if (1 - SW - SORW >= 0.001f && SW - SWC >= 0.001f) {
    double DKRO = -EXPO * KRO / (1 - SW - SORW);  // slope of the oil curve
    double DKRW = EXPW * KRW / (SW - SWC);        // slope of the water curve
    if (KRW > 0) {
      DFW = MUW * fw * fw / MUNW / KRW / KRW * (KRO * DKRW - KRW * DKRO);
      if (DFW <= 0) DFW = 1E-10f;
      if (DFW > 1E10f) DFW = 1E10f;
    }
  }
  FW = fw;
}

}  // namespace co2flood
