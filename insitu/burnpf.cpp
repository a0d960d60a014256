// Burn performance of one pattern and one burn zone against time: the
// compressor, the oil in place and the recovery constants, then the time
// loop that fills PERFTB until the burned fraction reaches EVMAX.
#include <cmath>
#include <string>
#include <string_view>

#include "insitu/field_units.h"
#include "insitu/perfrm.h"

namespace insitu {

namespace {

// Drops the case's burn results after its rejection line: no table rows,
// and no value without a finite meaning left for the report.
void reject_case(CASCTL& ctl, RESPAT& res, PERFTB& tab) {
  ctl.IERR = 1;
  ctl.NT = 0;
  tab.clear();
  res.PD = 0.0f;
  res.HP = 0.0f;
  res.OIP = 0.0f;
  if (!std::isfinite(res.QAIR)) res.QAIR = 0.0f;
  if (!std::isfinite(res.PATAREA)) res.PATAREA = 0.0f;
  if (!std::isfinite(res.NPAT)) res.NPAT = 0.0f;
}

// A check that the design values fail: its report line and the same in a
// user's words, for standard error.
struct DesignFault {
  std::string_view line;
  std::string_view reason;
};

// The first check that the design values fail before the time loop, or an
// empty fault when they pass.
DesignFault check_design(const RESPAT& res, float E, float G) {
  if (!std::isfinite(res.QAIR))
    return {"***** AIR INJECTION RATE NOT FINITE *****", "the air injection rate is not finite"};
  if (!std::isfinite(res.PD))
    return {"***** DISCHARGE PRESSURE NOT FINITE *****", "the discharge pressure is not finite"};
  if (!std::isfinite(res.HP))
    return {"***** COMPRESSOR HORSEPOWER NOT FINITE *****", "the compressor horsepower is not finite"};
  if (res.PHI >= 1.0f)
    return {"***** POROSITY NOT BELOW 1 *****", "the porosity is not below 1"};
  if (!(E > 0.0f))
    return {"***** RECOVERY CONSTANT E NOT POSITIVE *****", "the recovery constant E is not positive"};
  if (!std::isfinite(G))
    return {"***** RECOVERY CONSTANT G NOT FINITE *****", "the recovery constant G is not finite"};
  if (!std::isfinite(res.OIP))
    return {"***** PATTERN OIL IN PLACE NOT FINITE *****", "the pattern oil in place is not finite"};
  if (res.OIP == 0.0f)
    return {"***** NO OIL IN PLACE IN THE PATTERN *****", "the pattern holds no oil in place"};
  if (!(res.AR > 0.0f))
    return {"***** AIR REQUIREMENT NOT POSITIVE *****", "the air requirement is not positive"};
  return {};
}

// The reason of a time step whose table named name (as the rejection line
// gives it) is not finite, in a user's words.
std::string row_reason(std::string_view name, int step) {
  std::string reason = "the ";
  for (char c : name) reason += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return reason + " is not finite at time step " + std::to_string(step);
}

// The name of the first table whose row i is not finite, or nothing.
std::string_view check_row(const PERFTB& tab, int i) {
  // One row per table, in the order of the block, with the name the
  // rejection line gives it.
  const struct {
    const Table& table;
    const char* name;
  } tables[] = {
      {tab.CUMOIL, "CUMULATIVE OIL"},         {tab.CUMGAS, "CUMULATIVE WASTE GAS"},
      {tab.CUMWAT, "CUMULATIVE WATER"},       {tab.FUEL, "FUEL BURNED"},
      {tab.CUMAIR, "CUMULATIVE AIR"},         {tab.CUMWIN, "CUMULATIVE WATER INJECTED"},
      {tab.CUMINJ, "CUMULATIVE INJECTION"},   {tab.AIROIL, "AIR/OIL RATIO"},
      {tab.QO, "OIL RATE"},                   {tab.QGAS, "WASTE GAS RATE"},
      {tab.QWAT, "WATER PRODUCTION RATE"},    {tab.QAINJ, "AIR INJECTION RATE"},
      {tab.QWINJ, "WATER INJECTION RATE"},    {tab.TIMEYR, "TIME"},
      {tab.FBURN, "FRACTION BURNED"},         {tab.RECOV, "OIL RECOVERY"},
  };
  for (const auto& t : tables)
    if (!std::isfinite(t.table(i))) return t.name;
  return {};
}

}  // namespace

std::string BURNPF(RESPAT& res, PERFTB& tab, CASCTL& ctl, rt::Report& report) {
  res.PD = 1.2f * std::sqrt(res.QAIR * res.QAIR * (res.DEPTH + 1500.0f) * 1.81E-6f + res.PINJ * res.PINJ);
  res.HP = 48.13f * (res.QAIR / 1000.0f) * std::pow(res.PD, 0.25f);

  // Constants of the recovery correlation.
  float E = 2.196f / std::pow(res.VISO, 0.25f) + 0.427f * res.SOI - 0.00135f * res.H;
  float G = 0.95f / ((res.PATAREA * res.H * BBL_PER_ACRE_FOOT / res.BO) * (1.0f - res.PHI));

  res.OIP = res.PHI * res.SOI * res.PATAREA * res.H * BBL_PER_ACRE_FOOT / res.BO / 1000.0f;

  res.AR = find_air_requirement(res.VISO, res.WAR);
  res.AF = 70.0f;

  if (const DesignFault fault = check_design(res, E, G); !fault.line.empty()) {
    report.put("(5X,A)", fault.line);
    reject_case(ctl, res, tab);
    return std::string(fault.reason);
  }

  // Values of the previous row, from which the rates of a step are formed.
  float air0 = 0.0f;  // cumulative air injected, MMSCF
  float win0 = 0.0f;  // cumulative water injected, MSTB
  float oil0 = 0.0f;  // cumulative oil produced, MSTB
  float gas0 = 0.0f;  // cumulative waste gas, MMSCF
  float wat0 = 0.0f;  // cumulative water produced, MSTB

  ctl.NT = MAXROW;
  for (int I = 2; I <= MAXROW; ++I) {
    float dt = 0.5f;  // step length, years
    if (tab.TIMEYR(I - 1) < 1.0f) dt = 0.25f;
    tab.TIMEYR(I) = tab.TIMEYR(I - 1) + dt;

    float qa = res.QAIR;  // air rate of the step, MSCF/D (a linear ramp over the first year)
    if (tab.TIMEYR(I) < 1.0f) qa = tab.TIMEYR(I) * res.QAIR;

    tab.CUMAIR(I) = tab.CUMAIR(I - 1) + qa * dt * DAYS_PER_MEAN_YEAR / 1000.0f;
    // Water is injected half the days of the year.
    tab.CUMWIN(I) = tab.CUMWIN(I - 1) + res.WAR * qa * dt * (DAYS_PER_MEAN_YEAR / 2.0f) / 1000.0f;
    tab.CUMINJ(I) = tab.CUMAIR(I) + tab.CUMWIN(I);
    tab.FUEL(I) = tab.CUMAIR(I) / res.AF;

    float fb = tab.CUMAIR(I) * 1000.0f / res.AR / (res.H * res.PATAREA * SQFT_PER_ACRE);  // fraction burned
    // Volume burned in the step, acre-ft.
    float dvb = (tab.CUMAIR(I) - tab.CUMAIR(I - 1)) * 1000.0f / res.AR / SQFT_PER_ACRE;

    // No floor: early in the burn the fuel can exceed the oil term.
    tab.CUMOIL(I) = 0.64f * res.OIP * std::atan(0.581f * std::pow(tab.CUMINJ(I) * E * G * 1000.0f, 0.82f)) -
                    tab.FUEL(I);
    tab.CUMGAS(I) = tab.CUMGAS(I - 1) + (qa * dt * (0.93f * DAYS_PER_MEAN_YEAR) -
                                         (1.0f - 0.2f * res.WAR) * res.PINJ * res.PHI * dvb * 1.93f) /
                                            1000.0f;
    if (tab.CUMGAS(I) < 0.0f) tab.CUMGAS(I) = 0.0f;
    // The produced water carries the injected water at the full rate.
    tab.CUMWAT(I) = tab.CUMWAT(I - 1) +
                    ((1.0f - (0.2f * res.WAR + res.SOI)) * res.PHI * dvb * BBL_PER_ACRE_FOOT / res.BW +
                     res.WAR * qa * dt * DAYS_PER_MEAN_YEAR) /
                        1000.0f;
    if (tab.CUMWAT(I) < 0.0f) tab.CUMWAT(I) = 0.0f;

    tab.QAINJ(I) = (tab.CUMAIR(I) - air0) * 1000.0f / (dt * DAYS_PER_MEAN_YEAR);
    tab.QWINJ(I) = (tab.CUMWIN(I) - win0) * 1000.0f / (dt * DAYS_PER_MEAN_YEAR);
    tab.QO(I) = (tab.CUMOIL(I) - oil0) * 1000.0f / (dt * DAYS_PER_MEAN_YEAR);
    tab.QGAS(I) = (tab.CUMGAS(I) - gas0) * 1000.0f / (dt * DAYS_PER_MEAN_YEAR);
    tab.QWAT(I) = (tab.CUMWAT(I) - wat0) * 1000.0f / (dt * DAYS_PER_MEAN_YEAR);

    tab.RECOV(I) = tab.CUMOIL(I) / res.OIP;
    tab.AIROIL(I) = 0.0f;
    if (tab.CUMOIL(I) > 0.0f) tab.AIROIL(I) = tab.CUMAIR(I) / tab.CUMOIL(I);
    tab.FBURN(I) = fb;

    if (std::string_view name = check_row(tab, I); !name.empty()) {
      report.put("(5X,'***** ',A,' NOT FINITE AT TIME STEP',I4,' *****')", name, I);
      reject_case(ctl, res, tab);
      return row_reason(name, I);
    }

    air0 = tab.CUMAIR(I);
    win0 = tab.CUMWIN(I);
    oil0 = tab.CUMOIL(I);
    gas0 = tab.CUMGAS(I);
    wat0 = tab.CUMWAT(I);

    if (fb >= res.EVMAX) {
      ctl.NT = I;
      break;
    }
  }
  return {};
}

}  // namespace insitu
