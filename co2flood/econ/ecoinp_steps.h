// The steps of ECOINP after its cards, one function each, for its own files
// and its tests.
//
// ECOINP (ecoinp.cpp) runs them in order on one working record; each step
// reads and writes the schedules of ECODAT as the project builds up.
#pragma once

#include <cstdint>  // std::int32_t

#include "co2flood/blocks.h"
#include "co2flood/econ/blocks.h"
#include "runtime/report.h"
#include "runtime/text.h"

namespace co2flood {

// Working data of one ECOINP call.
struct EcoinpWork {
  float F1 = 1, F2 = 1, F3 = 1, F5 = 1;  // cost factors of the oil price (CSTFAC)
  std::int32_t PLIFE = 1;  // pattern life, years
  float FIXOL1 = 0;        // LOW fixed operating cost per pattern of year 1, $/yr
  float FIXOH1 = 0;        // HIGH one (FIXOP1 of ECODAT is the most likely)
  // Peak project rates of gas plus CO2 produced, of gas and of CO2
  // produced: MMCF/yr from the build-up, MMSCF/D from the plant sizing on.
  float PKTOT = 1, PKGAS = 1, PKCO2 = 1;
  float PLTOPC = 0;           // plant operating cost of the correlations, MM$/yr
  Years PURCO2{"PURCO2"};     // CO2 purchased, MMCF/yr
};

// Clears ANNVOL, the per-pattern and schedule arrays, PATINI and the
// overhead for all 50 years, and sets the yearly volumes of one pattern from
// the cumulatives of profil at the ends of years 1..50: 80 % of the oil, 125 %
// of the CO2 injected, the gas, water and CO2 produced as predicted. Years
// past the end of the profile get 0; so does every year when NPROF is below 1.
void fill_pattern_volumes(std::int32_t NPROF, const PROFIL& profil, ECODAT& eco, ANNVOL& annvol,
                          ANNCF& anncf);

// The echo of the economic data: the controls, state code CODE, depth (feet),
// wells per pattern (when any), well costs, working capital, startup costs, oil
// rate uncertainty and the loan.
void print_economic_data(float DEPTH, const rt::Text<4>& CODE, const ECODAT& eco,
                         const ECOSUM& ecosum, rt::Report& report);
// The echo of the taxes and escalation rates: discount, tax and windfall
// data and the escalation rates.
void print_taxes_and_escalation(const ECODAT& eco, rt::Report& report);
// The echo of the investment schedules: rows 1..NTANG (at most 50) of the
// tangible and 1..NINTG of the intangible investment per pattern; a schedule
// whose count is 0 is left out.
void print_investment_schedules(std::int32_t NTANG, std::int32_t NINTG, const ECODAT& eco,
                                rt::Report& report);

// The year-1 fixed operating costs per pattern into w (and FIXOP1),
// element 1 of the three arrays to 0 for the project's costs.
void set_aside_fixed_costs(ECODAT& eco, EcoinpWork& w);
// The overhead of the patterns initiated each year, PATINI x CAPCHG.
void add_initiation_overhead(const ECODAT& eco, ANNCF& anncf);
// The pattern life, the last year (1..NLIFE) whose revenue at the
// year-1 prices covers its costs; 1 when no year does.
void find_pattern_life(const ECODAT& eco, EcoinpWork& w);
// The project volumes, fixed operating costs and capital by
// project year from the patterns initiated, each for its first PLIFE years
// within NLIFE, and the peak rates of gas plus CO2, gas and CO2 produced
// (MMCF/yr, at least 1).
void build_project(ECODAT& eco, EcoinpWork& w);

// The plant's size, type, capital and operating costs from
// the peak rates (ICO2 may become 2), the pipeline's operating cost on the
// fixed costs, the pipeline and plant capital in their years (IPIPYR and
// IPLTYR not above 0 become 1; a year past 50, or a second plant's past it,
// is left out with a "*****" line), and the default CO2 treating cost.
void add_plant_and_pipeline(std::int32_t& IPIPYR, ECODAT& eco, const ECOAUX& aux, EcoinpWork& w,
                            rt::Report& report);
// The CO2 purchased each year (less what is produced and recycled
// unless no plant recycles it; below 0 only when it is resold) and its
// cost at the year-1 price into anncf.CO2CST, M$.
void buy_co2(const ECODAT& eco, EcoinpWork& w, ANNCF& anncf);

// The PRICES AND COSTS page: the year-1 prices and costs times
// their cost factors and the plant and pipeline data.
void print_prices_and_costs(const ECODAT& eco, const EcoinpWork& w, rt::Report& report);
// The table of yearly pattern and project volumes.
void print_volume_table(const ECODAT& eco, const EcoinpWork& w, rt::Report& report);
// The MAJOR PROJECT COSTS page and the most-likely
// capital schedule.
void print_major_costs(std::int32_t IPIPYR, const ECODAT& eco, const EcoinpWork& w,
                       const ANNCF& anncf, rt::Report& report);

// The escalation: volumes to barrels and MCF, every price and cost escalated
// from year 1 (or in place), the workover cost of the active patterns and the
// year endings.
void escalate_schedules(ECODAT& eco, const EcoinpWork& w, ANNCF& anncf);

}  // namespace co2flood
