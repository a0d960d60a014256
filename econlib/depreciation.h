// The depreciation of a project year's tangible capital, which both models'
// cash flows book the same way: straight line over the depreciation time,
// or the five-year table of the capital's calendar year. The models differ
// in the precision of the capital and in the whole year that a year ending
// counts as (CapitalYear).
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"

namespace econlib {

// The whole calendar year that chooses the five-year table, from the year
// ending YEAR of the capital's project year.
enum class CapitalYear {
  nearest,     // co2flood: INT(YEAR + 0.5), the nearest whole year
  whole_part,  // the in-situ model: INT(YEAR), the year's whole part
};

// The depreciation method of the case from the time DEPTIM as the deck gave
// it: above 0, straight line over DEPTIM years (IACRS 0); otherwise the
// five-year table (IACRS 1), DEPTIM becoming 5.
void choose_depreciation(float& DEPTIM, std::int32_t& IACRS);

// Depreciates B (MM$), the tangible capital of project year I whose year
// ends YEAR, into DEPREC of years I..NYEARS; nothing when B is not above 0.
// When IACRS is 0, or YEAR is 1980 or before, straight line: B / DEPTIM in
// years I..INT(DEPTIM + I - 1), so a part year at the end is never
// deducted. Otherwise the five-year table of the calendar year that rule
// takes from YEAR, in years I..I + 4: shares 0.15, 0.22, 0.21, 0.21, 0.21
// for 1981 to 1984; 0.18, 0.33, 0.25, 0.16, 0.08 for 1985; 0.20, 0.32,
// 0.24, 0.16, 0.08 from 1986 on; and nothing for a year before 1981.
// Shares of years past NYEARS are lost. Each deduction is added in the
// precision of B (double in co2flood, single in the in-situ model) and
// stored in single precision. IACRS 1 comes with DEPTIM 5
// (choose_depreciation): a straight-line deduction under it runs the five
// years of the table.
template <class Capital>
void add_depreciation(Capital B, std::int32_t I, float YEAR, std::int32_t IACRS, float DEPTIM,
                      std::int32_t NYEARS, CapitalYear rule, rt::Array<float, 50>& DEPREC);

extern template void add_depreciation<float>(float, std::int32_t, float, std::int32_t, float,
                                             std::int32_t, CapitalYear, rt::Array<float, 50>&);
extern template void add_depreciation<double>(double, std::int32_t, float, std::int32_t, float,
                                              std::int32_t, CapitalYear, rt::Array<float, 50>&);

}  // namespace econlib
