// The PRICES AND COSTS page of ECOINP.
//
// It shows the year-1 prices and costs that the cash flow uses, defaults
// included, times their cost factors; the arrays keep the unscaled values.
#include "co2flood/econ/ecoinp_steps.h"

#include <string>  // std::string

namespace co2flood {

namespace {

// The heading of each plant option 0..3; other options print none.
constexpr const char* PLANT_HEADINGS[4] = {
    "TYPE 1 PLANT WITHOUT CO2 RESALE",    // 0
    "TYPE 1 PLANT WITH CO2 RESALE",       // 1
    "TYPE 2 PLANT, NO CO2 OR GAS SALES",  // 2
    "NO GAS PLANT, NO CO2 OR GAS SALES",  // 3
};

}  // namespace

// Has to run after add_plant_and_pipeline, which fills in a missing treating cost and plant
// capital and may change ICO2, and before escalate_schedules, which overwrites WOVER(1) with the
// cost of the whole project.
void print_prices_and_costs(const ECODAT& e, const EcoinpWork& w, rt::Report& report) {
  // F3 scales the operating costs and F5 the CO2 price; the oil and gas prices are shown without a
  // factor.
  const float F3 = w.F3;
  const float F5 = w.F5;
  report.put(
      "('1',/,/,2X,'PRICES AND COSTS',36X,'  LOW  ','  MOST-LIKELY','    HIGH  ',/,"
      "2X,16('-'),36X,'-------','  -----------','  --------')");
  report.put("(3X,'OIL PRICE ...........................','  $/BBL   ',3F11.2)", e.OILPRL(1),
             e.OILPRM(1), e.OILPRH(1));
  report.put("(3X,'GAS PRICE ...........................','  $/MSCF  ',3F11.2)", e.GASPRL(1),
             e.GASPRM(1), e.GASPRH(1));
  report.put("('   CO2 PRICE ...........................  $/MSCF  ',3F11.2)", e.CO2PRL(1) * F5,
             e.CO2PRM(1) * F5, e.CO2PRH(1) * F5);
  // The pattern's cost comes from the values saved by set_aside_fixed_costs, because FIXOPL,
  // FIXOPM and FIXOPH are zeroed there and then collect project costs.
  report.put("(3X,'FIXED OPERATING COST PER PATTERN ....','  $/YR    ',3F11.0)", w.FIXOL1 * F3,
             e.FIXOP1 * F3, w.FIXOH1 * F3);
  report.put("(3X,'VARIABLE OPERATING COST .............','  $/BBL OIL',F10.3,2F11.3)",
             e.VAROPL(1) * F3, e.VAROPM(1) * F3, e.VAROPH(1) * F3);
  report.put("(3X,'CO2 TREATING AND RECYCLE COST .......','  $/MSCF  ',3F11.3)", e.TRTL(1) * F3,
             e.TRTM(1) * F3, e.TRTH(1) * F3);
  // There is a single value and no low or high one; 11X skips the LOW column so that it lands
  // under MOST-LIKELY.
  report.put("(3X,'WELL WORKOVER COST PER PATTERN ......','  $/YR    ',11X,F11.0)",
             e.WOVER(1) * F3);
  report.put("(3X,'PROD WATER TREATING/DISPOSAL COST ...','  $/BBL   ',11X,F11.3)",
             e.WTRTY(1) * F3);
  // The check keeps the index inside the four headings; an ICO2 of -1 or 4 prints none.
  if (e.ICO2 >= 0 && e.ICO2 <= 3) {
    // The underline takes its length from the heading, so 28 characters get 28 dashes.
    const std::string heading = PLANT_HEADINGS[e.ICO2];
    report.put("('0 ',A,/,'  ',A)", heading, std::string(heading.size(), '-'));
  }
  // When TWOPLT is set this is the capital of one plant, which add_plant_and_pipeline charges
  // twice, five years apart.
  report.put("(3X,'CAPITAL FOR CO2 RECYCLE PLANT .......',F10.1,'  M$')", e.PLTCAP);
  report.put("(3X,'CAPACITY OF CO2 RECYCLE PLANT .......',F10.1,'  MMSCF/D')", e.PLTSIZ);
  report.put(
      "(3X,'DISTANCE FROM CO2 PIPELINE ..........',F10.1,'  MILES',/,"
      "3X,'PROJECT CO2 CAPACITY ................',F10.1,'  MMSCF/D',/,"
      "3X,'PIPELINE TERRAIN COST FACTOR ........',F10.1,'  M$/MILE',/,"
      "3X,'PIPELINE FIXED OPERATING COST .......',F10.1,'  M$/MI/YR')",
      e.PIPDST, e.CO2CAP, e.TERFAC, e.PIPFOM);
}

}  // namespace co2flood
