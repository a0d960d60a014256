// The copy of one case of a deck to the scratch unit, with its echo.
//
// Both models work through their deck a case at a time: the cards of a case
// are numbered and echoed in the report and copied to the scratch unit up to
// the case's "END " card, and the case is then read back from the copy.
#pragma once

#include "runtime/units.h"

namespace rt {

// Copies the next case of deck to scratch, echoing every card on print: a
// new page with the heading "INPUT DECK ECHO" before the first card, then
// each card as (1X,I4,2X,20A4) with its number from 1. A card whose first
// four characters are exactly "END " ends the case: it is echoed but not
// copied. The scratch unit is rewound before and after, so it then holds
// exactly the case's cards, or, when the "END " card came first, what it
// held before. Returns false when the deck ended before an "END " card (the
// cards read so far are echoed; the case is not to be run).
bool copy_case(Units& units, int deck, int scratch, int print);

// True when card is an end card: "END " in its first four columns.
bool is_end_card(const Card& card);

}  // namespace rt
