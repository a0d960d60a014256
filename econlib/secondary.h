// The secondary oil of a project, its related oil, and the base oil price
// and phase-out of the windfall profits tax: steps that both models'
// economics take alike.
//
// Rates are in thousands of barrels per year, years are calendar years
// (STDATE, the project start date) or project years 1..NLIFE; the yearly
// arrays are indexed by project year.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"

namespace econlib {

// The secondary oil schedule that the defaults build when the deck gives
// none (callers take this step only when ISO is not 1). SECDCL comes in as a
// percent per year (not above 0 gives 15) and leaves as a fraction, 100 % or
// more being taken as 1; a SECBAS not above 0 (the 1979 base rate) sets
// SECBAS and SECRAT to 0; a SECRAT not above 0 (the rate at project start)
// becomes SECBAS declined from 1979 to STDATE; then SECOIL(1..NLIFE) gets
// the mid-year declined rate, SECRAT x (1 - SECDCL) ** (I - 0.5). A zero
// base of the decline with a negative exponent (STDATE before 1979) counts
// as 0, so that no infinity or NaN comes out. NLIFE below 1 fills no year.
void fill_secondary_oil(float& SECDCL, float& SECBAS, float& SECRAT, float STDATE,
                        std::int32_t NLIFE, rt::View<float> SECOIL);

// The related oil RELOIL(1..NLIFE): the secondary oil SECOIL plus the
// project oil JOIL less a secondary rate that starts at the base rate SECBAS
// less 12 % of it for every year from 1979 to STDATE (kept within 0..SECBAS)
// and falls by 30 % of SECBAS a year, taken at mid-year; neither the rate
// nor the related oil goes below 0. SECRAT is replaced by that rate of the
// last year (its start value plus 15 % of SECBAS when NLIFE is below 1).
void fill_related_oil(float SECBAS, float STDATE, std::int32_t NLIFE,
                      rt::View<const float> SECOIL, rt::View<const float> JOIL, float& SECRAT,
                      rt::View<float> RELOIL);

// The default of the base oil price of the windfall tax, $/bbl: a WPTBAS not
// above 0 becomes 23.07 x (1 + INFL) ** (STDATE - 1983), the 1983 price
// inflated to the project start; a positive one is kept. INFL is the
// inflation rate as a fraction, already 0 when the deck gave none.
void fill_windfall_base(float& WPTBAS, float INFL, float STDATE);

// The defaults of the windfall tax's dates and base price: a phase-out
// start WPTSTA not above 0 becomes 1991, an end WPTEND not above 0 becomes
// 1993, the base price WPTBAS is filled by fill_windfall_base, and the base
// price of year 1, WPTBY(1), is WPTBAS.
void fill_windfall_defaults(float& WPTSTA, float& WPTEND, float& WPTBAS, float INFL, float STDATE,
                            rt::Array<float, 50>& WPTBY);

// The share of the windfall tax left in the year ending YEAR: 1 before the
// phase-out start WPTSTA, then (WPTEND - YEAR) / (WPTEND - WPTSTA + 1), not
// below 0; 1 in every year when that divisor is not above 0 (an end more
// than a year before the start).
float find_windfall_share(float YEAR, float WPTSTA, float WPTEND);

}  // namespace econlib
