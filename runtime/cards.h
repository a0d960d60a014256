// Free-format (list-directed) reading of the numeric cards of a deck.
//
// A read takes its items in order from a new card, going on to the next card
// when one runs out; what is left of its last card is skipped, and text after
// the last item a read takes is never looked at. Separators are blanks, tabs,
// commas and the end of the card. An empty item (a comma at the start of a
// read, or two commas with only blanks between them), r* (r empty items) and
// every item after a slash keep the value they had; r*v is r times v. A
// comma followed only by blanks up to the end of a card closes the item
// before it and opens none of its own. Integer items take no decimal point;
// a real item is an optional sign, digits with at most one point and at least
// one digit, and an optional exponent (E or D, optional sign, digits), read
// straight into its own type.
//
// The scanner (`scan_item`) hands back plain tokens and where it stopped;
// `read_list` applies them to the targets. Every fault (an unreadable item, a
// value outside its type, the end of the file inside a read) goes to the
// source's `fail`, which does not return.
#pragma once

#include <cstdint>      // std::int32_t
#include <optional>     // std::optional
#include <span>         // std::span
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "runtime/array.h"

namespace rt {

// Where a read takes its cards from.
class CardSource {
 public:
  virtual ~CardSource() = default;
  // The next card (80 columns, blank-padded), or nothing at the end of the file.
  virtual std::optional<std::string> next_card() = 0;
  // The number of the card last returned (1 for the first card of the file).
  virtual int card_number() const = 0;
  // Reports a read fault with its message; does not return.
  [[noreturn]] virtual void fail(const std::string& message) = 0;
};

// One token of a card.
struct Token {
  enum class Kind {
    End,    // only blanks up to the end of the card
    Value,  // an item text, with an optional repeat count
    Null,   // an empty item (with repeat count: r*)
    Slash,  // ends the read
  };
  Kind kind = Kind::End;
  int repeat = 1;          // r of r* and r*v; 1 otherwise
  std::string_view text;   // the value text of Kind::Value (without r*)
  std::size_t next = 0;    // where the scan stopped (index into the card)
  bool bad_repeat = false; // r of r* is not a positive integer
};

// Scans the next token of card from position pos. comma_open tells whether
// the last separator was a comma (or the read has just started), so that a
// comma seen now opens an empty item; it is updated for the next call.
//   token := blanks* ( ',' | '/' | [r '*'] [value] )
Token scan_item(std::string_view card, std::size_t pos, bool& comma_open);

// Checks the integer grammar  [+-] digits  and converts; nothing when the
// text is not an integer or is outside the 32-bit range.
std::optional<std::int32_t> parse_integer(std::string_view text);
// Checks the real grammar and converts straight to float or double; nothing
// when the text is not a real or is outside the type's range.
std::optional<float> parse_float(std::string_view text);
std::optional<double> parse_double(std::string_view text);

// One target of a read.
struct ListItem {
  enum class Type { Int32, Float, Double };
  Type type;
  void* target;
};
inline ListItem list_item(std::int32_t& v) { return {ListItem::Type::Int32, &v}; }
inline ListItem list_item(float& v) { return {ListItem::Type::Float, &v}; }
inline ListItem list_item(double& v) { return {ListItem::Type::Double, &v}; }

// Reads one free-format read of items from source, starting on a new card.
void read_list(CardSource& source, std::span<const ListItem> items);

// Reads one free-format read of count values whose number the deck gives,
// starting on a new card: the first of them go to kept (as many as it
// holds), the others are read as values of the last kept item's type and
// dropped, so that the next read starts on the card after them. A count
// below 1 takes no value and still uses up one card. An empty kept with a
// count above 0 is a broken invariant (check.h).
void read_counted_list(CardSource& source, std::span<const ListItem> kept, std::int32_t count);

// Elements first..last (1-based, inclusive) of an array, as read targets.
template <class T>
struct ListRange {
  View<T> view;
  int first;
  int last;
};
template <class T, int N>
ListRange<T> list_range(Array<T, N>& a, int first, int last) {
  return ListRange<T>{a.view(), first, last};
}

inline void add_targets(std::vector<ListItem>& out, std::int32_t& v) { out.push_back(list_item(v)); }
inline void add_targets(std::vector<ListItem>& out, float& v) { out.push_back(list_item(v)); }
inline void add_targets(std::vector<ListItem>& out, double& v) { out.push_back(list_item(v)); }
template <class T>
void add_targets(std::vector<ListItem>& out, ListRange<T> r) {
  for (int i = r.first; i <= r.last; ++i) add_targets(out, r.view(i));
}

// Reads the targets (scalars and list_range()s) in one read.
template <class... Args>
void read_items(CardSource& source, Args&&... targets) {
  std::vector<ListItem> items;
  (add_targets(items, targets), ...);
  read_list(source, items);
}

}  // namespace rt
