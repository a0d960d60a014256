// The copy of one case of a deck to the scratch unit, with its echo, and
// the lines that tell what became of a case that is not run to its end.
//
// Both models work through their deck a case at a time: the cards of a case
// are numbered and echoed in the report and copied to the scratch unit up to
// the case's "END " card, and the case is then read back from the copy. A
// case is counted by its echo page: case N is the N-th "INPUT DECK ECHO".
#pragma once

#include <cstdint>      // std::int32_t
#include <string_view>  // std::string_view

#include "runtime/report.h"
#include "runtime/units.h"

namespace rt {

// Copies the next case of deck to scratch, echoing every card on the
// report: a new page with the heading "INPUT DECK ECHO" before the first
// card, then each card as (1X,I4,2X,20A4) with its number from 1; ncard
// ends as the number of the last card echoed (0 when the deck had no card
// left). A card whose first four characters are exactly "END " ends the
// case: it is echoed but not copied. The scratch unit is rewound before and
// after, so it then holds exactly the case's cards, or, when the "END "
// card came first, what it held before. Returns false when the deck ended
// before an "END " card: with ncard above 0 the case was cut off by the end
// of the deck (its cards are echoed; it is not to be run).
bool copy_case(int deck, int scratch, std::int32_t& ncard, Report& report);

// True when card is an end card: "END " in its first four columns.
bool is_end_card(const Card& card);

// Writes "program: case N outcome: reason" on standard error, for a case
// that is not run to its end (outcome "not run", "abandoned", ...).
void note_case(Units& units, std::int32_t case_number, std::string_view outcome, std::string_view reason);

// The report line of a case cut off by the end of the deck.
inline constexpr std::string_view CUT_OFF_LINE = "0***** THE DECK ENDS BEFORE ITS END CARD - CASE NOT RUN";

// The case cut off by the end of the deck, whose cards are echoed: ends its
// echo on the report with CUT_OFF_LINE and says on standard error
// "program: case N not run: the deck ends before its END card".
void report_cut_off_case(std::int32_t case_number, Report& report);

}  // namespace rt
