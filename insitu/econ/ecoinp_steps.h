// The steps of ECOINP after its cards, one function each, for its own files
// and its tests.
//
// ECOINP (ecoinp.cpp) runs them in order on one working record: the yearly
// volumes of one pattern, the defaults (ecodef.h), the echo, the overhead
// base, the pattern life, the build-up of the project over all patterns and
// burn zones, the facilities and compressors, the related oil, the volume
// and capital reports and the escalation.
#pragma once

#include <cstdint>  // std::int32_t

#include "insitu/econ/blocks.h"
#include "insitu/perftb.h"
#include "runtime/report.h"
#include "runtime/text.h"

namespace insitu {

// Working data of one ECOINP call.
struct EcoinpWork {
  float F1 = 1, F2 = 1, F3 = 1;  // cost factors of the oil price (CSTFAC)
  std::int32_t NTANG = 0;        // tangible capital cards of the case (card E2)
  std::int32_t PLIFE = 0;        // pattern life, years
  // Peak yearly project oil (MB), air (MMSCF) and water injected (MB) of
  // the first burn zone.
  float PKOIL = 0, PKAIR = 0, PKWINJ = 0;
  // Facilities capital, M$: water treatment, waste gas treatment, central
  // plant and their total.
  float WTCAP = 0, WGCAP = 0, CPCAP = 0, TFCAP = 0;
};

// The yearly volumes of one pattern and burn zone, POIL, PGAS, PWAT,
// PAIR and PWINJ of years 1..cap_years(NYRS), as the increments of the burn
// table's cumulatives interpolated at the year ends (the end value beyond
// the table, so later years get 0), and its compressor energy PKWH from HP
// (horsepower) in each of those years. With NT below 1 there is no burn
// table: every volume and the energy are 0.
void fill_pattern_volumes(std::int32_t NT, float HP, const PERFTB& tab, ECOPAR& eco);

// The echo of the economic data: the controls, state code CODE, depth (feet),
// wells per pattern (when any), unit capital costs, working capital, startup
// costs, oil rate uncertainty and the loan.
void print_economic_data(float DEPTH, const rt::Text<4>& CODE, const ECOPAR& eco, rt::Report& report);
// The echo of the taxes and escalation rates: discount, tax and windfall data,
// escalation rates and the depreciation.
void print_taxes_and_escalation(const ECOPAR& eco, rt::Report& report);
// The PRICES AND COSTS page of the echo: the year-1 prices and costs,
// every cost times F3.
void print_prices_and_costs(float F3, const ECOPAR& eco, rt::Report& report);
// The echo of the capital schedules: rows 1..NTANG of the tangible and 1..NINTG
// of the intangible capital per pattern (at most 50 rows each); a schedule
// whose count is 0 is left out, a negative count prints the heading alone.
void print_capital_schedules(std::int32_t NTANG, std::int32_t NINTG, const ECOPAR& eco, rt::Report& report);

// The overhead base of the patterns initiated, PATINI x F1 x CAPCHG
// (MM$), added to OVHD of years 1..NLIFE.
void add_overhead_base(float F1, const ECOPAR& eco, ANNCSH& csh);
// The pattern life, the last year (1..NLIFE) whose revenue at the
// year-1 prices covers its costs (with 20 % on the operating costs and the
// overhead charge); 0 when no year does.
void find_pattern_life(const ECOPAR& eco, float CAPCHG, EcoinpWork& w);
// The year-1 fixed operating costs per pattern into FIXOL1,
// FIXOP1, FIXOH1; element 1 of the fixed-cost arrays and of WOVER to 0, so
// that they can take the project's costs.
void set_aside_fixed_costs(ECOPAR& eco);
// The project volumes, fixed and workover costs and capital of the
// first burn zone by project year, each cohort of PATINI for its first
// PLIFE years within NLIFE (the capital times F1 / F2), one dollar a year
// on FIXOPM, and the peak yearly oil, air and water injected into w.
void build_project(ECOPAR& eco, EcoinpWork& w);
// For NBZ above 1: the cohorts recompleted into each further zone
// after the previous zone's schedule, with their volumes and operating
// costs (no capital), PATZON, and the recompletion cost on WOVER of the
// year each cohort enters the zone (DEPTH in feet).
void add_burn_zones(std::int32_t NBZ, float DEPTH, ECOPAR& eco, const EcoinpWork& w);
// The facilities capital from the peaks (M$); added to the project
// tangible capital of year 1 (in $) only when NTANG is 0.
void add_facilities(ECOPAR& eco, EcoinpWork& w);
// The water disposal JWDSP, the air injection rate QAIRD of csh
// and the compressor capital of each rise of the project horsepower above
// its earlier maximum.
void add_compressors(ECOPAR& eco, ANNCSH& csh);
// The compressor energy of a year, kWh, for HP horsepower of compressors
// that run the whole year (8760 hours) on motors of 94 % efficiency.
float find_yearly_energy(float HP);
// The project horsepower of a year from its compressor energy JKWH (kWh):
// the inverse of find_yearly_energy, over 365 days of 24 hours.
float project_horsepower(float JKWH);
// The active patterns of each project year 1..NLIFE: those initiated or
// recompleted, less those of PLIFE years before.
Years count_active_patterns(const ECOPAR& eco, std::int32_t PLIFE);

// The volume reports: the pattern volumes and schedule, the project volumes
// and schedule and the project production and injection rates with the
// recovery of the oil in place OOIP, MM STB per zone, of NBZ zones (0 when
// OOIP is 0).
void print_volume_reports(float OOIP, std::int32_t NBZ, const ECOPAR& eco, const EcoinpWork& w, rt::Report& report);
// The capital reports: the major capital items (on a new page, only when the
// wells per pattern do not sum to 0) and the project capital schedule.
void print_capital_reports(const ECOPAR& eco, const ANNCSH& csh, const ECOTOT& tot, const EcoinpWork& w,
                           rt::Report& report);

// The escalation: project volumes to barrels and MCF, prices and unit costs
// escalated from year 1, capital (with the compressor capital, 3/4 tangible
// and 1/4 intangible), workover, fixed costs and overhead escalated in
// place, the windfall base price escalated, and the year endings.
void escalate_schedules(ECOPAR& eco, ANNCSH& csh);

}  // namespace insitu
