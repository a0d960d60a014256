// The all-layer totals of a layered pattern case.
//
// After the last layer of a case with IRES of 2 or more and more than one
// layer, the run driver hands over to total_all_layers: it merges the
// layers' saved rates (ALLLAY) onto one time axis, rebuilds the reservoir's
// cumulatives, injected pore volumes and recoveries from the summed rates,
// refills PROFIL and RATPRF with the all-layer series for the economics and
// prints the all-layer summary and tables.
#pragma once

#include "co2flood/flood.h"

namespace co2flood {

// The stretch above. Uses the layers' series of flood.alllay with the
// counts NTL and NTMAX of flood.driver. Replaces PV, HCPV, OOIP and IOIP (the
// last layer's pattern volumes) by the reservoir's, from H0; puts the case's
// HCPVMX and QINJ back into RESDAT (HCPVM0, QINJ0); sets driver.NPROF to the
// points kept: the merged points up to one point past the first whose
// injected HCPV reached HCPVMX. On return PROFIL holds the all-layer time,
// dimensionless time, cumulatives in thousands (MSTB, MMSCF) and injection
// rates of points 1 to NPROF, RATPRF the rates, ratios, injected HCPVs and
// recoveries (TYR1D untouched). The summary prints for IRES 2 and 3, the
// tables' rows with IOUT 3 or more (their headings again for IRES 2 and 3
// only); a summary ratio whose divisor is not above 0 prints 0.
void total_all_layers(Flood& flood, double& PV, double& HCPV, double& OOIP, double& IOIP);

}  // namespace co2flood
