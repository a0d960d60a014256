// The one-dimensional summary and production table of a layer, the last
// step of DISP1D.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "co2flood/disp1d.h"
#include "runtime/report.h"

namespace co2flood {

// Sets the layer's volumes PVOL, OHCPV and IHCPV of out from res and turns
// the combined path of paths (NPTS points) into the one-dimensional forecast:
// time in years (TYR1D), pore volumes injected (HCPVT), total and CO2
// hydrocarbon pore volumes injected (HCPVC, HCPVW) and the recovery (RECI)
// go to the work columns of ratprf. With IRES 1 or IOUT 4 or more prints the
// "1D SUMMARY" page and the table, up to and including the first row whose
// injected HCPV exceeds HCPVMX.
void write_1d_summary(const RESDAT& res, std::int32_t NPTS, LayerDisplacement& out,
                      const PATHS& paths, RATPRF& ratprf, const CNTRL& cntrl, rt::Report& report);

}  // namespace co2flood
