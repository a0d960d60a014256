// Free-format reading of deck cards: the token scanner, the number grammar
// and the read loop that applies tokens to their targets.
#include "runtime/cards.h"

#include <cmath>
#include <cstdlib>

#include "runtime/check.h"

namespace rt {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A character that ends a value: a separator or a slash.
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// digits := [0-9]+ ; returns the end of the run (begin when there is none).
std::size_t scan_digits(std::string_view s, std::size_t pos) {
  while (pos < s.size() && is_digit(s[pos])) ++pos;
  return pos;
}

// sign := [+-]? ; returns the position after it.
std::size_t scan_sign(std::string_view s, std::size_t pos) {
  return pos < s.size() && (s[pos] == '+' || s[pos] == '-') ? pos + 1 : pos;
}

// real := sign ( digits [. digits?] | . digits ) [ (E|D) sign digits ]
// Returns true when all of s is a real, and gives it with a D exponent
// turned into E (for the C conversion).
bool check_real(std::string_view s, std::string& c_text) {
  std::size_t pos = scan_sign(s, 0);
  std::size_t int_end = scan_digits(s, pos);
  std::size_t digits = int_end - pos;
  pos = int_end;
  if (pos < s.size() && s[pos] == '.') {
    std::size_t frac_end = scan_digits(s, pos + 1);
    digits += frac_end - (pos + 1);
    pos = frac_end;
  }
  if (digits == 0) return false;
  c_text.assign(s.substr(0, pos));
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    std::size_t exp_start = scan_sign(s, pos + 1);
    std::size_t exp_end = scan_digits(s, exp_start);
    if (exp_end == exp_start) return false;
    c_text += 'E';
    c_text.append(s.substr(pos + 1, exp_end - (pos + 1)));
    pos = exp_end;
  }
  return pos == s.size();
}

std::string quote(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted += '"';
  return quoted;
}

}  // namespace

Token scan_item(std::string_view card, std::size_t pos, bool& comma_open) {
  Token t;
  while (true) {
    while (pos < card.size() && is_blank(card[pos])) ++pos;
    if (pos >= card.size()) {
      t.kind = Token::Kind::End;
      t.next = pos;
      return t;
    }
    if (card[pos] == ',') {
      ++pos;
      if (comma_open) {
        // Two commas with only blanks between them, or one at the start of
        // the read: an empty item, and this comma closes it.
        t.kind = Token::Kind::Null;
        t.next = pos;
        return t;
      }
      // The comma closes the value before it.
      comma_open = true;
      continue;
    }
    break;
  }
  if (card[pos] == '/') {
    t.kind = Token::Kind::Slash;
    t.next = pos + 1;
    return t;
  }
  std::size_t start = pos;
  while (pos < card.size() && !ends_value(card[pos])) ++pos;
  std::string_view text = card.substr(start, pos - start);
  t.next = pos;
  comma_open = false;
  std::size_t star = text.find('*');
  if (star == std::string_view::npos) {
    t.kind = Token::Kind::Value;
    t.text = text;
    return t;
  }
  // r*  or  r*v : r a positive integer.
  std::string_view count = text.substr(0, star);
  std::optional<std::int32_t> r =
      scan_digits(count, 0) == count.size() && !count.empty() ? parse_integer(count) : std::nullopt;
  if (!r || *r < 1) {
    t.kind = Token::Kind::Value;
    t.text = text;
    t.bad_repeat = true;
    return t;
  }
  t.repeat = *r;
  t.text = text.substr(star + 1);
  t.kind = t.text.empty() ? Token::Kind::Null : Token::Kind::Value;
  return t;
}

std::optional<std::int32_t> parse_integer(std::string_view text) {
  std::size_t digits_start = scan_sign(text, 0);
  if (digits_start == text.size() || scan_digits(text, digits_start) != text.size()) return std::nullopt;
  std::int64_t v = 0;
  for (std::size_t i = digits_start; i < text.size(); ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return std::nullopt;
  }
  if (text[0] == '-') v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<float> parse_float(std::string_view text) {
  std::string c_text;
  if (!check_real(text, c_text)) return std::nullopt;
  float v = std::strtof(c_text.c_str(), nullptr);
  if (std::isinf(v)) return std::nullopt;
  return v;
}

std::optional<double> parse_double(std::string_view text) {
  std::string c_text;
  if (!check_real(text, c_text)) return std::nullopt;
  double v = std::strtod(c_text.c_str(), nullptr);
  if (std::isinf(v)) return std::nullopt;
  return v;
}

namespace {

// Stores the value text into item; false when it does not convert.
bool store(const ListItem& item, std::string_view text) {
  switch (item.type) {
    case ListItem::Type::Int32:
      if (auto v = parse_integer(text)) {
        *static_cast<std::int32_t*>(item.target) = *v;
        return true;
      }
      return false;
    case ListItem::Type::Float:
      if (auto v = parse_float(text)) {
        *static_cast<float*>(item.target) = *v;
        return true;
      }
      return false;
    case ListItem::Type::Double:
      if (auto v = parse_double(text)) {
        *static_cast<double*>(item.target) = *v;
        return true;
      }
      return false;
  }
  return false;
}

const char* type_name(ListItem::Type type) {
  return type == ListItem::Type::Int32 ? "an integer" : "a real number";
}

// One read of count items, of which the first items.size() go to items and
// the rest, read as the last item's type, to a sink.
void read_values(CardSource& source, std::span<const ListItem> items, std::size_t count) {
  std::int32_t int_sink = 0;
  float float_sink = 0;
  double double_sink = 0;
  auto target = [&](std::size_t k) -> ListItem {
    if (k < items.size()) return items[k];
    switch (items.back().type) {
      case ListItem::Type::Int32: return list_item(int_sink);
      case ListItem::Type::Float: return list_item(float_sink);
      case ListItem::Type::Double: break;
    }
    return list_item(double_sink);
  };
  std::optional<std::string> card;
  std::size_t pos = 0;
  bool comma_open = true;  // a comma at the start of the read is an empty item
  std::size_t n = 0;       // items done
  auto item_place = [&](std::size_t k) {
    return "card " + std::to_string(source.card_number()) + ", item " + std::to_string(k + 1);
  };
  while (n < count) {
    if (!card) {
      card = source.next_card();
      pos = 0;
      if (!card) {
        source.fail("end of file inside a read: item " + std::to_string(n + 1) + " of " +
                    std::to_string(count) + " missing after card " +
                    std::to_string(source.card_number()));
      }
    }
    Token t = scan_item(*card, pos, comma_open);
    pos = t.next;
    switch (t.kind) {
      case Token::Kind::End:
        card.reset();  // the end of the card is a blank: go on to the next one
        break;
      case Token::Kind::Slash:
        return;  // the remaining items keep their values
      case Token::Kind::Null:
        n += static_cast<std::size_t>(t.repeat);
        break;
      case Token::Kind::Value:
        if (t.bad_repeat) {
          source.fail("bad repeat count on " + item_place(n) + ": " + quote(t.text));
        }
        for (int r = 0; r < t.repeat && n < count; ++r, ++n) {
          const ListItem item = target(n);
          if (!store(item, t.text)) {
            source.fail("unreadable value on " + item_place(n) + ": " + quote(t.text) + " is not " +
                        type_name(item.type) + " in range");
          }
        }
        break;
    }
  }
}

}  // namespace

void read_list(CardSource& source, std::span<const ListItem> items) {
  read_values(source, items, items.size());
}

void read_counted_list(CardSource& source, std::span<const ListItem> kept, std::int32_t count) {
  if (count < 1) {
    if (!source.next_card()) {
      source.fail("end of file inside a read: a card is missing after card " +
                  std::to_string(source.card_number()));
    }
    return;
  }
  check(!kept.empty(), "a counted read that keeps one item or more", {{"count", count}});
  const std::size_t n = static_cast<std::size_t>(count);
  read_values(source, kept.first(n < kept.size() ? n : kept.size()), n);
}

}  // namespace rt
