// Free-format card reads: separators, empty items, repeat counts, slashes,
// the number grammar, and the faults that end a run.
#include "runtime/cards.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/invariant.h"

namespace {

// Cards from a list; a fault throws with the message, so a test can read it.
class ListCards : public rt::CardSource {
 public:
  explicit ListCards(std::vector<std::string> cards) : cards_(std::move(cards)) {}
  // Each call takes one card and moves on; past the last card it gives nullopt, the end of the
  // file, and the count stays put. The card is brought to exactly 80 columns: short text is padded
  // with blanks and longer text is cut, so 80 blanks followed by "99" reaches the reader as a
  // blank card.
  std::optional<std::string> next_card() override {
    if (next_ >= cards_.size()) return std::nullopt;
    std::string card = cards_[next_++];
    card.resize(80, ' ');
    return card;
  }
  // The number of cards handed out so far, which is also the 1-based number of the card last
  // returned. It is 0 before the first read, hence "after card 0" in the fault for an empty deck.
  int card_number() const override { return static_cast<int>(next_); }
  // The function must not return, and a throw keeps that promise while leaving the test program
  // alive to look at the message.
  [[noreturn]] void fail(const std::string& message) override { throw std::runtime_error(message); }
  std::size_t used() const { return next_; }

 private:
  std::vector<std::string> cards_;
  std::size_t next_ = 0;
};

// No card in these tables holds -777, so an item that still equals it after a read was not
// written.
constexpr double KEEP = -777;  // the value an item had before the read

struct ReadCase {
  std::vector<std::string> cards;
  // Its length also sets how many items the read asks for, so a row with three values here reads
  // three items however many its cards hold.
  std::vector<double> expected;  // KEEP where the item keeps its value
  std::size_t cards_used;
  const char* note;
};
// GoogleTest prints a parameter through this operator; without it a failing row would show as raw
// bytes instead of its note.
std::ostream& operator<<(std::ostream& o, const ReadCase& c) { return o << c.note; }


// The fixture holds no state. It gives the four tables below one parameter type, so that the
// single test body under it runs for each of their rows.
class DoubleReads : public testing::TestWithParam<ReadCase> {};

TEST_P(DoubleReads, GiveTheItemsInOrder) {
  const ReadCase& c = GetParam();
  std::vector<double> values(c.expected.size(), KEEP);
  std::vector<rt::ListItem> items;
  // The items write into the elements of values, so the vector gets its full size first and must
  // not grow while they are in use.
  for (double& v : values) items.push_back(rt::list_item(v));
  ListCards source(c.cards);
  rt::read_list(source, items);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], c.expected[i]) << c.note << ", item " << i + 1;
  // The values alone would not show a read that took a card too many or stopped one short, so the
  // number of cards taken is checked as well.
  EXPECT_EQ(source.used(), c.cards_used) << c.note;
}

// In the column 80 row, 78 blanks and "12" fill the card exactly. The card's end closes the item,
// so the read gives 12 and then 5 from the next card, not 125.
INSTANTIATE_TEST_SUITE_P(
    Separators, DoubleReads,
    testing::Values(
        ReadCase{{"1 2 3"}, {1, 2, 3}, 1, "blanks"},
        ReadCase{{"1,2,3"}, {1, 2, 3}, 1, "commas"},
        ReadCase{{"  1 ,  2 ,3  "}, {1, 2, 3}, 1, "comma with blanks around is one separator"},
        ReadCase{{"1\t2\t\t3"}, {1, 2, 3}, 1, "tabs"},
        ReadCase{{"1 2", "3 4"}, {1, 2, 3}, 2, "a read goes on to the next card"},
        ReadCase{{"1 2", "", "3"}, {1, 2, 3}, 3, "a blank card inside a read is skipped"},
        ReadCase{{"1 2 3 4 garbage"}, {1, 2, 3}, 1, "text after the last item is never looked at"},
        ReadCase{{std::string(78, ' ') + "12", "5"}, {12, 5}, 2, "an item ending in column 80"},
        ReadCase{{std::string(80, ' ') + "99", "5"}, {5}, 2, "columns after 80 do not exist"}));

// In "1000,," the first comma closes 1000 and the second makes one empty item; the card's end
// makes none, so the third item is the 7 of card 2. A comma that ends a card has closed its value,
// so only a further comma on the next card skips an item.
INSTANTIATE_TEST_SUITE_P(
    EmptyItems, DoubleReads,
    testing::Values(
        ReadCase{{"1,,3"}, {1, KEEP, 3}, 1, "two commas"},
        ReadCase{{"1, ,3"}, {1, KEEP, 3}, 1, "two commas with blanks between"},
        ReadCase{{",2,3"}, {KEEP, 2, 3}, 1, "a comma at the start of a read"},
        ReadCase{{"  ,2"}, {KEEP, 2}, 1, "blanks then a comma at the start of a read"},
        ReadCase{{"1000,,", "7"}, {1000, KEEP, 7}, 2, "1000,, gives 1000 and one empty item"},
        ReadCase{{"1,", "2"}, {1, 2}, 2, "a comma at the end of a card opens no item"},
        ReadCase{{"1,", ",3"}, {1, KEEP, 3}, 2, "a comma ending a card and one starting the next"},
        ReadCase{{"1", ",2"}, {1, 2}, 2, "a comma starting a continuation card after a value"},
        ReadCase{{"2*"}, {KEEP, KEEP}, 1, "r* is r empty items"},
        ReadCase{{"1 2* 4"}, {1, KEEP, KEEP, 4}, 1, "r* between values"},
        ReadCase{{"1 2*,4"}, {1, KEEP, KEEP, 4}, 1, "the comma after r* is its separator"}));

// With three items to fill, "5*1 9" uses three of its five repeats. The other two and the 9 are
// dropped, and no second card is asked for.
INSTANTIATE_TEST_SUITE_P(
    RepeatsAndSlashes, DoubleReads,
    testing::Values(
        ReadCase{{"3*2.5"}, {2.5, 2.5, 2.5}, 1, "r*v"},
        ReadCase{{"5*1 9"}, {1, 1, 1}, 1, "r*v longer than the read"},
        ReadCase{{"1 2*0 4"}, {1, 0, 0, 4}, 1, "r*v between values"},
        ReadCase{{"1 2 /"}, {1, 2, KEEP, KEEP}, 1, "items after a slash keep their values"},
        ReadCase{{"1 2/ 3"}, {1, 2, KEEP}, 1, "a slash right after a value"},
        ReadCase{{"/"}, {KEEP, KEEP}, 1, "a slash first"},
        ReadCase{{"1", "/", "3"}, {1, KEEP}, 2, "a slash on a continuation card"}));

// The two ends of the double range differ: 1e-400 is accepted and reads as 0, while 1e999 is a
// fault in the table of faults further down.
INSTANTIATE_TEST_SUITE_P(
    RealGrammar, DoubleReads,
    testing::Values(
        ReadCase{{"5 5. .5 0.5"}, {5, 5, 0.5, 0.5}, 1, "digits and a point"},
        ReadCase{{"+1.5 -2"}, {1.5, -2}, 1, "signs"},
        ReadCase{{"1E3 1e-2 2.5E+2"}, {1000, 0.01, 250}, 1, "E exponents"},
        ReadCase{{"1D3 2.5d-1"}, {1000, 0.25}, 1, "D exponents"},
        ReadCase{{"1e-400"}, {0}, 1, "an underflow reads as its nearest value"}));

// A double item is converted straight from its text, never through a float.
TEST(RealItems, ConvertStraightToTheirType) {
  double d = 0;
  float f = 0;
  ListCards source({"0.1 0.1"});
  rt::read_items(source, d, f);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(f, 0.1f);
  // This keeps the first check meaningful: 0.1f widened to double is about 0.1000000015, so a
  // double item that had passed through a float would not equal 0.1.
  EXPECT_NE(d, static_cast<double>(0.1f));
}

TEST(IntegerItems, ReadWholeNumbersInRange) {
  std::int32_t a = 0, b = 0, c = 0, d = 0;
  // The last two are the ends of the 32-bit range. The negative end lies one further from zero
  // than the positive one, so its digits without the sign would not fit in 32 bits.
  ListCards source({"7 -3 +2147483647 -2147483648"});
  rt::read_items(source, a, b, c, d);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(c, INT32_MAX);
  EXPECT_EQ(d, INT32_MIN);
}

TEST(MixedItems, TakeOneCardEachRead) {
  // Two reads: each starts on a new card, whatever was left of the last one.
  std::int32_t ires = 0, iout = 0;
  double a = 0, b = 0;
  rt::Array<double, 3> rp("RP");
  // The first read fills its two items from card 1 and leaves "99 99" behind; the second must
  // start at 1.5 on card 2, not at 99.
  ListCards source({"2 4 99 99", "1.5, 2.5", "1 2 3"});
  rt::read_items(source, ires, iout);
  rt::read_items(source, a, b);
  rt::read_items(source, rt::list_range(rp, 1, 3));
  EXPECT_EQ(ires, 2);
  EXPECT_EQ(iout, 4);
  EXPECT_EQ(a, 1.5);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(rp(3), 3.0);
}

// A read of as many values as the deck says, of which only the first are
// kept: the rest are still checked, and the next read starts after them.
TEST(CountedReads, KeepTheFirstValuesAndUseUpTheRest) {
  const struct {
    std::vector<std::string> cards;
    // The number of values the read covers, apart from the three items kept: it may be larger,
    // smaller, zero or negative.
    std::int32_t count;
    std::vector<double> kept;  // KEEP where the item keeps its value
    const char* next;          // the first item of the read after it
    const char* note;
  } cases[] = {
      {{"1 2 3 4 5", "9"}, 5, {1, 2, 3}, "9", "two values past the kept ones"},
      {{"1 2", "3 4", "5 6", "9"}, 6, {1, 2, 3}, "9", "the dropped values run over two cards"},
      {{"1 2", "9"}, 2, {1, 2, KEEP}, "9", "fewer values than kept items"},
      {{"7*4 5", "9"}, 8, {4, 4, 4}, "9", "a repeat count over the kept and dropped ones"},
      {{"1 2 3 4 /", "9"}, 100, {1, 2, 3}, "9", "a slash ends the read"},
      {{"1000000*", "9"}, 1000000, {KEEP, KEEP, KEEP}, "9", "many empty items"},
      {{"1 2 3", "9"}, 0, {KEEP, KEEP, KEEP}, "9", "no value: the card is used up"},
      {{"1 2 3", "9"}, -4, {KEEP, KEEP, KEEP}, "9", "a negative count: the card is used up"},
  };
  for (const auto& c : cases) {
    std::vector<double> values(3, KEEP);
    std::vector<rt::ListItem> items;
    for (double& v : values) items.push_back(rt::list_item(v));
    ListCards source(c.cards);
    // For "7*4 5" and a count of 8, the read covers seven 4s and one 5. Three 4s go to the items;
    // four 4s and the 5 are dropped.
    rt::read_counted_list(source, items, c.count);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], c.kept[i]) << c.note << ", item " << i + 1;
    double next = 0;
    // The following read must find the 9. A counted read that left a card of dropped values behind
    // would give one of those instead, and one that took a card too many would run into the end of
    // the file.
    rt::read_items(source, next);
    EXPECT_EQ(next, std::stod(c.next)) << c.note;
  }
}

TEST(CountedReadsDeathTest, AReadOfValuesWithNoKeptItemIsABrokenInvariant) {
  ListCards source({"1 2 3", "9"});
  EXPECT_DEATH(rt::read_counted_list(source, {}, 3),
               eortest::broken_invariant("a counted read that keeps one item or more", "count = 3"));
  // With no value to read, no item is needed: the card is used up.
  rt::read_counted_list(source, {}, 0);
  // The death check above ran its statement in a child process, so its reading did not move this
  // source. The one card used is the one taken by the read of count 0.
  EXPECT_EQ(source.used(), 1u);
}

TEST(CountedReads, CheckTheDroppedValuesAndTheEndOfFile) {
  const struct {
    std::vector<std::string> cards;
    std::int32_t count;
    const char* message;
    const char* note;
  } cases[] = {
      {{"1 2 3 4 x"}, 5, "card 1, item 5: \"x\" is not an integer", "a dropped value is read as an integer"},
      {{"1 2 3 4 2.5"}, 5, "\"2.5\" is not an integer", "a dropped value with a point"},
      {{"1 2 3 4"}, 6, "item 5 of 6 missing after card 1", "the end of the file among the dropped values"},
      {{}, 0, "a card is missing after card 0", "no card for a read of no value"},
  };
  for (const auto& c : cases) {
    std::int32_t a = 0, b = 0, d = 0;
    // The three kept items are integers, and the rows expect the values after them to be held to
    // the same rule: "2.5" as the fifth value is a fault.
    const rt::ListItem items[] = {rt::list_item(a), rt::list_item(b), rt::list_item(d)};
    ListCards source(c.cards);
    try {
      rt::read_counted_list(source, items, c.count);
      // Reached only when the read returns without a fault. The failure is recorded without ending
      // the test, so the remaining rows still run.
      ADD_FAILURE() << c.note << ": no fault";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.note << ": " << e.what();
    }
  }
}

struct FaultCase {
  std::vector<std::string> cards;
  bool integer;        // the items are integers (else doubles)
  std::size_t count;   // items in the read
  const char* message; // a text the fault's message holds
  const char* note;
};
std::ostream& operator<<(std::ostream& o, const FaultCase& c) { return o << c.note; }


class ReadFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ReadFaults, EndTheReadWithAMessage) {
  const FaultCase& c = GetParam();
  // Both vectors are sized before the loop takes items from them, so the items stay valid; a row
  // uses just one of the two.
  std::vector<double> reals(c.count);
  std::vector<std::int32_t> ints(c.count);
  std::vector<rt::ListItem> items;
  for (std::size_t i = 0; i < c.count; ++i) items.push_back(c.integer ? rt::list_item(ints[i]) : rt::list_item(reals[i]));
  ListCards source(c.cards);
  try {
    rt::read_list(source, items);
    ADD_FAILURE() << c.note << ": no fault";
  } catch (const std::runtime_error& e) {
    // A row gives only a part of the message, so wording around that part can change without
    // breaking the test.
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.note << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaults,
    testing::Values(
        FaultCase{{"1 2"}, false, 3, "item 3 of 3 missing after card 1", "end of file inside a read"},
        FaultCase{{}, false, 1, "item 1 of 1 missing", "no card at all"},
        FaultCase{{"1 x"}, false, 2, "card 1, item 2: \"x\"", "a word"},
        FaultCase{{"1", "1.2.3"}, false, 2, "card 2, item 2: \"1.2.3\"", "two points, on the second card"},
        FaultCase{{"."}, false, 1, "\".\"", "a point without digits"},
        FaultCase{{"1E"}, false, 1, "\"1E\"", "an exponent without digits"},
        FaultCase{{"1.5+3"}, false, 1, "\"1.5+3\"", "an exponent without its letter"},
        FaultCase{{"inf"}, false, 1, "\"inf\"", "inf"},
        FaultCase{{"nan"}, false, 1, "\"nan\"", "nan"},
        FaultCase{{"1e999"}, false, 1, "\"1e999\"", "outside the double range"},
        FaultCase{{"2.5"}, true, 1, "\"2.5\" is not an integer", "an integer item with a point"},
        FaultCase{{"1E2"}, true, 1, "\"1E2\"", "an integer item with an exponent"},
        FaultCase{{"2147483648"}, true, 1, "\"2147483648\"", "one past the 32-bit range"},
        FaultCase{{"0*5"}, false, 1, "bad repeat count", "a zero repeat count"},
        FaultCase{{"*5"}, false, 1, "bad repeat count", "a star without a count"},
        FaultCase{{"2*x"}, false, 1, "\"x\"", "a bad value after r*"}));

TEST(FloatItems, OutsideTheFloatRangeIsAFault) {
  float f = 0;
  // 1e39 is a good double but lies above the largest float, about 3.4e38, so the range must be
  // checked against the item's own type.
  ListCards source({"1e39"});
  EXPECT_THROW(rt::read_items(source, f), std::runtime_error);
}

TEST(Scanner, HandsBackTokensAndWhereItStopped) {
  // True is the state at the start of a read, where a leading comma would count as an empty item.
  // The same variable goes to each scan, so that the comma after 12 is taken as its separator and
  // not as a further item.
  bool comma_open = true;
  std::string card = "  12 , 3*4.5 /";
  rt::Token t = rt::scan_item(card, 0, comma_open);
  EXPECT_EQ(t.kind, rt::Token::Kind::Value);
  EXPECT_EQ(t.text, "12");
  // The digits stand at indexes 2 and 3, so the scan stops at 4, on the blank before the comma.
  // The comma is left for the next call, which has to start from this index.
  EXPECT_EQ(t.next, 4u);
  t = rt::scan_item(card, t.next, comma_open);
  EXPECT_EQ(t.kind, rt::Token::Kind::Value);
  EXPECT_EQ(t.repeat, 3);
  EXPECT_EQ(t.text, "4.5");
  t = rt::scan_item(card, t.next, comma_open);
  EXPECT_EQ(t.kind, rt::Token::Kind::Slash);
}

}  // namespace
