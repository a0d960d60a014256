// The case copy of a deck, with its numbered echo, and the lines of a case
// that is not run to its end.
#include "runtime/deck_copy.h"

#include <string>

namespace rt {

bool is_end_card(const Card& card) { return card.word(1) == "END "; }

bool copy_case(int deck, int scratch, std::int32_t& ncard, Report& report) {
  Units& units = report.units();
  units.rewind(scratch);
  ncard = 0;
  while (true) {
    std::optional<Card> card = units.read_card(deck);
    if (!card) return false;
    if (ncard == 0) report.put("('1',/,10X,'INPUT DECK ECHO',/,10X,15('-'))");
    ++ncard;
    report.put("(1X,I4,2X,20A4)", ncard, *card);
    if (is_end_card(*card)) break;
    units.put(scratch, "(20A4)", *card);
  }
  units.rewind(scratch);
  return true;
}

void note_case(Units& units, std::int32_t case_number, std::string_view outcome, std::string_view reason) {
  units.note("case " + std::to_string(case_number) + " " + std::string(outcome) + ": " + std::string(reason));
}

void report_cut_off_case(std::int32_t case_number, Report& report) {
  report.write_record(CUT_OFF_LINE);
  note_case(report.units(), case_number, "not run", "the deck ends before its END card");
}

}  // namespace rt
