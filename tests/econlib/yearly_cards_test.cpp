// The list of yearly values of an economic deck (the secondary oil and the
// patterns initiated), as both models read it: which values are kept and
// which card the next read starts on.
#include "econlib/yearly_cards.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Cards from a list; a fault throws with its message.
class ListCards : public rt::CardSource {
 public:
  explicit ListCards(std::vector<std::string> cards) : cards_(std::move(cards)) {}
  std::optional<std::string> next_card() override {
    if (next_ >= cards_.size()) return std::nullopt;
    std::string card = cards_[next_++];
    card.resize(80, ' ');
    return card;
  }
  int card_number() const override { return static_cast<int>(next_); }
  [[noreturn]] void fail(const std::string& message) override { throw std::runtime_error(message); }

 private:
  std::vector<std::string> cards_;
  std::size_t next_ = 0;
};

// The cards "1 2 ... n" of count values, ten a card, then a card "NEXT".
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
    ListCards cards(cards_of(c.count));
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
