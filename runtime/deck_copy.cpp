// The case copy of a deck, with its numbered echo.
#include "runtime/deck_copy.h"

namespace rt {

bool is_end_card(const Card& card) { return card.word(1) == "END "; }

bool copy_case(Units& units, int deck, int scratch, int print) {
  units.rewind(scratch);
  std::int32_t ncard = 0;
  while (true) {
    std::optional<Card> card = units.read_card(deck);
    if (!card) return false;
    if (ncard == 0) units.put(print, "('1',/,10X,'INPUT DECK ECHO',/,10X,15('-'))");
    ++ncard;
    units.put(print, "(1X,I4,2X,20A4)", ncard, *card);
    if (is_end_card(*card)) break;
    units.put(scratch, "(20A4)", *card);
  }
  units.rewind(scratch);
  return true;
}

}  // namespace rt
