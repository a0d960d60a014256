// The CO2 recycle plant and the pipeline of ECOINP, and the CO2 bought
// each year.
//
// The plant is sized on 75 % of the peak gas plus CO2 production; above 60
// MMSCF/D it is built as two plants of half the size, the second 5 years
// after the first. Its capital comes from the deck or from the correlation
// tables of two plant types (type 1 also recovers the CO2 for resale or
// reinjection; type 2, for little gas, sells neither).
#include "co2flood/econ/ecoinp_steps.h"

#include <cmath>  // std::exp, std::log, std::pow

#include "co2flood/field_units.h"
#include "co2flood/tabint.h"
#include "econlib/money.h"

namespace co2flood {

namespace {

// Plant capital against capacity, both as natural logarithms: capacity in
// MMSCF/D (about 0.03 to 300), capital in MM$ of each plant type.
constexpr double LN_CAPACITY[7] = {-3.507, 1.099, 1.609, 2.303, 3.401, 3.97, 5.704};
constexpr double LN_CAPITAL_TYPE1[7] = {-3.768, 0.854, 1.361, 2.041, 3.258, 4.043, 5.438};
constexpr double LN_CAPITAL_TYPE2[7] = {-4.234, 0.372, 0.876, 1.569, 2.674, 3.02, 4.604};

// The plant capital of the table at capacity 0.75 x PKTOT (MMSCF/D), M$;
// above 400 MMSCF/D the capital of 400 (big, M$) scaled by the 0.6 power.
float plant_capital(const double (&capital)[7], float PKTOT, float big) {
  if (PKTOT > 400) return std::pow(PKTOT / 400, 0.6f) * econlib::M_PER_MM * big;
  const float L = std::log(0.75f * PKTOT);  // log of the capacity
  std::int32_t I = 0;
  std::int32_t IFLAG = 0;
  const double ln_capital = TABINT(rt::View<const double>(LN_CAPACITY, 7, "LN_CAPACITY"),
                                   rt::View<const double>(capital, 7, "LN_CAPITAL"), 7, L, I, IFLAG);
  return static_cast<float>(std::exp(ln_capital) * econlib::M_PER_MM);
}

// The operating costs of a type-1 plant from the peak CO2 rate (MMSCF/D).
void type1_operating_cost(const EcoinpWork& w, float& PLTOPC, float& PLTFOP) {
  const float PKCO2 = w.PKCO2;
  if (PKCO2 >= 40) {
    PLTOPC = PKCO2 * 12.45f / 84.3f;
    PLTFOP = std::pow(PKCO2 / 84.3f, 0.6f) * 3.0f;
    if (PKCO2 < 65) PLTFOP = 0.25f * PLTOPC;
  } else {
    PLTOPC = 5.2f * std::pow(PKCO2 / 15.9f, 0.11f);
    // Below 25 linear, meeting the power law at 25 (1.5723271 = 25 / 15.9).
    if (PKCO2 < 25) PLTOPC = 5.2f * (PKCO2 / 25) * std::pow(1.5723271f, 0.11f);
    PLTFOP = 0.25f * PLTOPC;
  }
}

// The operating costs of a type-2 plant from the peak total rate.
void type2_operating_cost(const EcoinpWork& w, float& PLTOPC, float& PLTFOP) {
  const float PKTOT = w.PKTOT;
  if (PKTOT >= 75) {
    PLTFOP = std::pow(PKTOT / 84.3f, 0.6f) * 1.93f;
    PLTOPC = PKTOT * 7.7f / 84.3f;
  } else {
    PLTOPC = PKTOT * 9.63f / 84.3f;
    PLTFOP = 0.2f * PLTOPC;
    PLTOPC = 0.8f * PLTOPC;
  }
}

// The size, type, capital and operating costs of the plant.
void size_plant(ECODAT& e, const ECOAUX& aux, EcoinpWork& w) {
  w.PKCO2 = w.PKCO2 / DAYS_PER_YEAR;
  w.PKGAS = w.PKGAS / DAYS_PER_YEAR;
  w.PKTOT = w.PKTOT / DAYS_PER_YEAR;
  e.TWOPLT = w.PKTOT > 60.0f;
  if (e.TWOPLT) {
    w.PKTOT = w.PKTOT / 2;
    w.PKGAS = w.PKGAS / 2;
    w.PKCO2 = w.PKCO2 / 2;
  }
  w.PLTOPC = 0;
  e.PLTFOP = 0;
  if (e.ICO2 <= 2) {
    if (w.PKGAS < 5.0f) e.ICO2 = 2;
    const bool sized = e.PLTCAP == 0;  // the capital comes from the tables
    if (sized && e.ICO2 == 2) {
      e.PLTCAP = plant_capital(LN_CAPITAL_TYPE2, w.PKTOT, 58);
      e.PLTSIZ = 0.75f * w.PKTOT;
      if (aux.IFXFLG == 1) type2_operating_cost(w, w.PLTOPC, e.PLTFOP);
    } else {
      if (sized) {
        e.PLTCAP = plant_capital(LN_CAPITAL_TYPE1, w.PKTOT, 260);
        e.PLTSIZ = 0.75f * w.PKTOT;
      }
      // A given capital takes the type-1 operating costs, whatever the type.
      if (aux.IFXFLG == 1) type1_operating_cost(w, w.PLTOPC, e.PLTFOP);
    }
  }
  if (e.ICO2 == 1 && w.PKCO2 < 25) {
    e.PLTFOP = w.PLTOPC;
    w.PLTOPC = 0;
  }
}

// Adds a capital amount (M$) to the tangible capital of project year Y, as
// LOW, MOST LIKELY and HIGH $; a year past the schedule is left out with a
// line saying so.
void add_capital(const char* what, std::int32_t Y, float amount, ECODAT& e, rt::Report& report) {
  if (Y > NYRMAX) {
    report.put(
        "('0',5X,'***** ',A,' CAPITAL IN PROJECT YEAR',I6,"
        "' IS BEYOND THE 50-YEAR SCHEDULE AND IS LEFT OUT')",
        what, Y);
    return;
  }
  e.JTANL(Y) += amount * econlib::DOLLARS_PER_M * 0.9f;
  e.JTANM(Y) += amount * econlib::DOLLARS_PER_M;
  e.JTANH(Y) += amount * econlib::DOLLARS_PER_M * 1.1f;
}

}  // namespace

void add_plant_and_pipeline(std::int32_t& IPIPYR, ECODAT& e, const ECOAUX& aux, EcoinpWork& w,
                            rt::Report& report) {
  if (IPIPYR <= 0) IPIPYR = 1;
  if (e.IPLTYR <= 0) e.IPLTYR = 1;
  size_plant(e, aux, w);

  // The pipeline's operating cost ($/yr) and the two capital amounts.
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    e.FIXOPL(I) += e.PIPFOP * econlib::DOLLARS_PER_M * 0.8f;
    e.FIXOPM(I) += e.PIPFOP * econlib::DOLLARS_PER_M;
    e.FIXOPH(I) += e.PIPFOP * econlib::DOLLARS_PER_M * 1.2f;
  }
  add_capital("PIPELINE", IPIPYR, e.PIPCST, e, report);
  add_capital("CO2 PLANT", e.IPLTYR, e.PLTCAP, e, report);

  // The treating and recycle cost of the plant's operating cost, $/MSCF.
  if (e.TRTM(1) == 0) {
    const float rate = e.ICO2 == 2 ? w.PKTOT : w.PKCO2;  // MMSCF/D treated
    e.TRTM(1) = w.PLTOPC / rate * 1000 / DAYS_PER_YEAR;
    if (e.TRTM(1) > 0.3f) e.TRTM(1) = 0.3f;
    e.TRTL(1) = 0.8f * e.TRTM(1);
    e.TRTH(1) = 1.2f * e.TRTM(1);
  }

  // The second plant, 5 years after the first.
  if (e.TWOPLT) add_capital("SECOND CO2 PLANT", e.IPLTYR + 5, e.PLTCAP, e, report);
}

void buy_co2(const ECODAT& e, EcoinpWork& w, ANNCF& anncf) {
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    w.PURCO2(I) = e.JCO2(I) - e.JCO2P(I);
    // Without a recycle plant all the CO2 injected is bought.
    if (e.ICO2 > 2) w.PURCO2(I) = e.JCO2(I);
    // Only a plant that resells CO2 (or an option below 0) buys less than nothing.
    if ((e.ICO2 == 0 || e.ICO2 > 1) && w.PURCO2(I) < 0) w.PURCO2(I) = 0;
    anncf.CO2CST(I) = w.PURCO2(I) * e.CO2PRM(1);
  }
}

}  // namespace co2flood
