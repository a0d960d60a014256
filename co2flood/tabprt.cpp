// TABPRT and the print of the three CO2 tables of the input summary.
#include <algorithm>
#include <string>

#include "co2flood/prptab.h"
#include "runtime/layout.h"

namespace co2flood {

void TABPRT(std::int32_t NP, std::int32_t NT, rt::View<const double> P, rt::View<const double> T,
            rt::View<const double> Z, std::int32_t NDEC, rt::Report& report) {
  // NDEC becomes part of the format text, so it is first held to 0 to 5.
  const int decimals = std::clamp(NDEC, 0, 5);
  const std::string row = "(1X,F7.1,3X,15F8." + std::to_string(decimals) + ")";
  // Blocks of at most 15 temperatures match the repeat count of both formats: NT = 32 gives
  // columns 1-15, 16-30 and 31-32.
  for (std::int32_t J1 = 1; J1 <= NT; J1 += 15) {
    const std::int32_t J2 = std::min(J1 + 14, NT);
    report.put("(5X,'TEMP =',15F8.1)", rt::slice(T, J1, J2));
    report.put("(4X,'PRESS')");
    for (std::int32_t I = 1; I <= NP; ++I) {
      // Temperature runs fastest in Z: with NT = 5, pressure I = 2 takes elements 6 to 10.
      report.put(row, P(I), rt::slice(Z, (I - 1) * NT + J1, (I - 1) * NT + J2));
    }
  }
}

void print_co2_tables(const PVTTAB& t, rt::Report& report) {
  report.put("('0','CO2 VISCOSITY, CP      ',/,1X,23('-'))");
  TABPRT(6, 5, t.VISPRS, t.VISTMP, t.VISGRD, 4, report);
  report.put("('0','CO2 DENSITY, G/CC      ',/,1X,23('-'))");
  // Density has 7 pressures, so 35 grid values are read; the other two tables read 30.
  TABPRT(7, 5, t.DENPRS, t.DENTMP, t.DENGRD, 4, report);
  report.put("('0','CO2 SOLUBILITY IN WATER, SCF/BBL',/,1X,32('-'))");
  TABPRT(6, 5, t.SOLPRS, t.SOLTMP, t.SOLGRD, 1, report);
}

}  // namespace co2flood
