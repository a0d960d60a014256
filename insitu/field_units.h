// The oil-field unit conversions of the in-situ combustion model and its
// economics.
//
// All are single precision, as every formula of the model is: beside a
// float they take part exactly as the literals they replace did.
#pragma once

namespace insitu {

inline constexpr float BBL_PER_ACRE_FOOT = 7758.0f;   // barrels of volume in one acre-foot
inline constexpr float SQFT_PER_ACRE = 43560.0f;      // square feet in one acre
inline constexpr float CUFT_PER_BBL = 5.614f;         // cubic feet in one barrel (5.6146, cut to 5.614)
inline constexpr float DAYS_PER_YEAR = 365.0f;        // days of a year of the design air rate and of the economics
inline constexpr float DAYS_PER_MEAN_YEAR = 365.25f;  // days of a year with its leap day averaged in (the burn performance)
inline constexpr float HOURS_PER_DAY = 24.0f;         // hours of a day
inline constexpr float HOURS_PER_YEAR = 8760.0f;      // hours of a year of 365 days
inline constexpr float KW_PER_HP = 0.746f;            // kilowatts of one horsepower

}  // namespace insitu
