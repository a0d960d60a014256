// The initial state of one layer of a layered case, and its data page.
//
// The run driver calls LAYDAT at the start of every layer of a case with two
// or more layers, before the layer's one-dimensional displacement; a
// single-layer case takes the same values from the reservoir deck reader.
#pragma once

#include "co2flood/blocks.h"
#include "runtime/report.h"

namespace co2flood {

// Puts the deck's K-factor back (YK = YKCARD), so that the layer's
// displacement works out its own K from the layer's VDP; sets the injected
// composition C2INJ, C3INJ from the water saturation at which water and CO2
// flow in the WAG ratio, and the initial composition C2INIT, C3INIT from the
// water saturation at which oil flows at FOINIT, with S1INIT and S2INIT from
// a flash of the initial mixture (PHASE keeps that flash). Neither search
// fails: after 5000 steps the last saturation is taken; a C3INJ not above 0
// becomes 1E-6. With IOUT 4 or more prints the layer's data page.
void LAYDAT(RESDAT& resdat, const RESCON& rescon, PHASE& phase, const LAYNUM& laynum,
            const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
