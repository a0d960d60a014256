// Case input of insitu: the control card and the five reservoir cards of
// one case, the once-per-run plot file prompt, the required-input checks
// with their defaults and derived values, and the input echo.
//
// The case loop calls RDCASE after the title card; RDCASE calls CHKIN and
// ECHOIN. Every card is read from the scratch copy of the deck (ICARD).
#pragma once

#include <cstdint>  // std::int32_t

#include "insitu/casctl.h"
#include "insitu/respat.h"
#include "runtime/report.h"
#include "runtime/text.h"

namespace insitu {

// A missing required input is replaced by this value so that the checks
// and the echo can go on.
constexpr float BIG = 100000.0f;

// Reads cards R2 to R7 of a case, asks for the plot file name on the first
// case of the run with IECON = 2 (PLTASK records that it has been asked;
// FILNAM receives the name and unit IPLT is created), then checks and
// echoes the case. A case that fails a check gets the termination message
// and IERR = 1. Returns the code that the checks left in IERR before that
// (3 to 10, that of the last check failed), 0 when the case passes.
std::int32_t RDCASE(RESPAT& res, OILPRP& oil, NETPAY& pay, rt::Text<64>& FILNAM, bool& PLTASK, CASCTL& ctl,
                    rt::Report& report);

// The required-input checks, defaults, burn zones, dead-oil viscosities,
// correlation values, pore volume and oil in place of a case. Each failing
// check writes its "*****" line on the report and leaves its code in IERR
// (the last one stays): 3 to 9 a missing input, 10 a value that the data
// leave without a finite or positive meaning.
void CHKIN(RESPAT& res, OILPRP& oil, NETPAY& pay, CASCTL& ctl, rt::Report& report);

// Sets A and B of OILPRP, the dead-oil viscosities at 100 and 210 deg F,
// from API (the preset sets for API >= 10, powers of ten below).
void set_dead_oil_viscosities(OILPRP& oil);

// Writes the case controls, formation properties, initial conditions and
// development data of the case on the report.
void ECHOIN(const RESPAT& res, const OILPRP& oil, const NETPAY& pay, const CASCTL& ctl, rt::Report& report);

}  // namespace insitu
