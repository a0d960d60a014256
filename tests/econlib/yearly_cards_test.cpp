// The list of yearly values of an economic deck (the secondary oil and the
// patterns initiated), as both models read it: which values are kept and
// which card the next read starts on.
#include "econlib/yearly_cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/units.h"

namespace {

// The cards "1 2 ... n" of count values, ten a card, then a card "99".
std::vector<std::string> cards_of(int count) {
  std::vector<std::string> cards;
  std::string card;
  for (int k = 1; k <= count; ++k) {
    card += std::to_string(k) + " ";
    if (k % 10 == 0 || k == count) {
      cards.push_back(card);
      card.clear();
    }
  }
  if (count < 1) cards.push_back("7 7 7");  // the card a read of no value uses up
  cards.push_back("99");
  return cards;
}

TEST(ReadYears, TheFiftyYearsAreKeptAndTheNextReadStartsAfterTheList) {
  const struct {
    int count;
    int kept;  // years given their value
    const char* note;
  } cases[] = {
      {1, 1, "one year"},
      {20, 20, "a list over two cards"},
      {50, 50, "every year of the arrays"},
      {60, 50, "years past 50 are read and dropped"},
      {0, 0, "no project year: no value, the card is used up"},
      {-3, 0, "a count below 0 too"},
  };
  for (const auto& c : cases) {
    // The cards on the scratch unit, as the economics read them.
    rt::Units units("econlib");
    units.open_scratch(7);
    for (const std::string& card : cards_of(c.count)) units.write_record(7, card);
    units.rewind(7);
    rt::CardSource& cards = units.cards(7);
    rt::Array<float, 50> a{"PATINI"};
    a.fill(-1);
    econlib::read_years(cards, a, c.count);
    for (int I = 1; I <= 50; ++I) EXPECT_EQ(a(I), I <= c.kept ? I : -1) << c.note << ", year " << I;
    float next = 0;
    rt::read_items(cards, next);
    EXPECT_EQ(next, 99) << c.note;
  }
}

}  // namespace
