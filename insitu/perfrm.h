// The performance model of a case that passed its input checks: the pattern
// design and the burn performance of one pattern and one burn zone.
//
// The case loop calls PERFRM; the pattern report and the economics read
// what it leaves in RESPAT, PERFTB and NT of CASCTL.
#pragma once

#include <string>  // std::string

#include "insitu/casctl.h"
#include "insitu/perftb.h"
#include "insitu/respat.h"
#include "runtime/report.h"

namespace insitu {

// Lays the developed area out in patterns and designs the air injection.
// In: WELLS, AREA, H (burn-zone thickness), PERM, VISO, PI. In and out:
// EVMAX (0 or below takes the default by pattern area) and WAR (below 0
// takes the rule by PERM and VISO). Out: QAIR, PINJ, PATAREA, NPAT. A
// pattern holds at least 200 acre-ft. An injection pressure whose square
// root has no finite value, or that is below PI, becomes PI + 200.
void PATDES(float& WELLS, float& AREA, float& H, float& PERM, float& VISO, float& PI, float& EVMAX,
            float& QAIR, float& PINJ, float& PATAREA, float& NPAT, float& WAR);

// The air requirement of the burn, MSCF per cubic foot burned, at oil
// viscosity VISO (cp) and water/air ratio WAR: the pattern design sizes its
// air rate with it and the burn performance keeps it in AR.
float find_air_requirement(float VISO, float WAR);

// Predicts one pattern and one burn zone against time into PERFTB and sets
// NT. A case whose recovery constants, oil in place or design values have
// no finite or sensible value (E <= 0, AR <= 0, OIP = 0, PHI >= 1, or a
// QAIR, PD, HP, G or OIP that is not finite), or whose time loop meets a
// value that is not finite, is rejected: one "*****" line on the report,
// IERR = 1, NT = 0, every table 0, and PD, HP and OIP 0. Returns the reason
// of a rejection in a user's words ("the air requirement is not positive"),
// or "" when the case goes on.
std::string BURNPF(RESPAT& res, PERFTB& tab, CASCTL& ctl, rt::Report& report);

// PATDES on the blocks, the input air rate when one is given (the injection
// pressure stays that of the design rate), then BURNPF; returns what BURNPF
// returns.
std::string PERFRM(RESPAT& res, PERFTB& tab, CASCTL& ctl, rt::Report& report);

}  // namespace insitu
