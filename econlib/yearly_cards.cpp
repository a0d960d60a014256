// The list of yearly values of an economic deck.
#include "econlib/yearly_cards.h"

#include <algorithm>  // std::min
#include <vector>     // std::vector

namespace econlib {

void read_years(rt::CardSource& cards, rt::Array<float, 50>& a, std::int32_t count) {
  std::vector<rt::ListItem> kept;
  rt::add_targets(kept, rt::list_range(a, 1, std::min<std::int32_t>(count, 50)));
  rt::read_counted_list(cards, kept, count);
}

}  // namespace econlib
