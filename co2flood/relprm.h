// Two-phase relative permeability and water fractional flow (Corey curves).
//
// Used by the saturation searches of the reservoir deck and the layers, the
// relative-permeability table of the input summary and the mobilities of the
// pattern prediction.
#pragma once

namespace co2flood {

// At water saturation SW, with the non-wetting curve (exponent EXPO, end-point
// KROMAX, residual SORW) and the water curve (EXPW, KRWMAX, irreducible SWC),
// and the viscosities MUNW of the non-wetting phase and MUW of water, gives:
// KRO and KRW (normalised saturations floored at 1E-6, values capped at 1),
// the mobility ratio RATIO = (KRO / MUNW) / (KRW / MUW), the water fractional
// flow FW and its derivative DFW, kept within 1E-10..1E10 (1E-10 within 0.001
// of either end point of the saturation range).
void RELPRM(double SW, double EXPO, double EXPW, double KROMAX, double KRWMAX, double SORW,
            double SWC, double MUNW, double MUW, double& RATIO, double& KRO, double& KRW,
            double& FW, double& DFW);

}  // namespace co2flood
