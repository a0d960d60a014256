// The yearly cards of an economic deck, which both models read alike: a
// list of one value per project year (the secondary oil and the patterns
// initiated), and the investment (capital) cards, one per year of pattern
// life, each a YEAR and the LOW, MOST LIKELY and HIGH amount of that year,
// in any year order. Each model words its own line for an investment card
// it refuses.
#pragma once

#include <cmath>    // std::isnan
#include <cstdint>  // std::int32_t
#include <limits>   // std::numeric_limits

#include "runtime/array.h"
#include "runtime/cards.h"

namespace econlib {

// Reads the values of count project years in one read, starting on a new
// card and going on over as many cards as they take: years 1..50 go into
// a(1..), the values of later years are read and dropped, so that the next
// read starts after them. A count below 1 reads no value and still uses up
// its card.
void read_years(rt::CardSource& cards, rt::Array<float, 50>& a, std::int32_t count);

// Reads count cards into low, most and high (years 1..50). An empty amount
// keeps what its year holds, and a year given twice keeps the later card.
// A card whose YEAR is outside 1..50 (an empty YEAR counts as 0) stores
// nothing: refuse(YEAR) is called for it, and the reading goes on. A count
// below 1 reads no card.
template <class Refuse>
void read_amount_cards(rt::CardSource& cards, std::int32_t count, rt::Array<float, 50>& low,
                       rt::Array<float, 50>& most, rt::Array<float, 50>& high, Refuse refuse) {
  constexpr float EMPTY = std::numeric_limits<float>::quiet_NaN();  // no item read
  for (std::int32_t k = 1; k <= count; ++k) {
    std::int32_t YEAR = 0;
    float l = EMPTY, m = EMPTY, h = EMPTY;
    rt::read_items(cards, YEAR, l, m, h);
    if (YEAR < 1 || YEAR > 50) {
      refuse(YEAR);
      continue;
    }
    if (!std::isnan(l)) low(YEAR) = l;
    if (!std::isnan(m)) most(YEAR) = m;
    if (!std::isnan(h)) high(YEAR) = h;
  }
}

}  // namespace econlib
