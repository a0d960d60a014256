// The layout parser: edit-descriptor text to the tree of layout_tree.h.
//
// Layout's constructor calls parse_layout once per text. Each piece of the
// grammar is a short function over [begin, end) that returns where it
// stopped. Blanks outside literals are ignored between the pieces. Any fault
// fails through fail_layout with the offset of the piece at fault: a layout
// is part of the program, so a bad one is a broken invariant.
#include <string>

#include "runtime/check.h"
#include "runtime/layout_tree.h"

namespace rt {

void fail_layout(std::string_view layout, std::size_t position, std::string_view message) {
  fail_check("a well-formed layout that suits its items",
             {{"layout", layout}, {"column", position + 1}, {"fault", message}});
}

namespace {

using Node = Layout::Node;

// A number in a layout is a count or a width: far below this.
constexpr int kLargestNumber = 100000;

class LayoutParser {
 public:
  explicit LayoutParser(std::string_view text) : text_(text) {}

  // layout := '(' list ')' with only blanks around it.
  Node parse() {
    const char* begin = skip_blanks(text_.data(), end());
    if (begin == end() || *begin != '(') fail(begin, "a layout must start with '('");
    Node root;
    root.position = offset(begin);
    begin = skip_blanks(parse_group(begin, end(), root), end());
    if (begin != end()) fail(begin, "text after the closing parenthesis");
    return root;
  }

 private:
  const char* end() const { return text_.data() + text_.size(); }
  std::size_t offset(const char* at) const { return static_cast<std::size_t>(at - text_.data()); }
  [[noreturn]] void fail(const char* at, std::string_view message) const { fail_layout(text_, offset(at), message); }

  static const char* skip_blanks(const char* begin, const char* end) {
    while (begin != end && *begin == ' ') ++begin;
    return begin;
  }
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  // number := digit { digit }. Leaves value unchanged and returns begin when
  // there is no digit at begin.
  const char* parse_number(const char* begin, const char* end, int& value) const {
    if (begin == end || !is_digit(*begin)) return begin;
    long long n = 0;  // the digits read so far
    const char* p = begin;
    for (; p != end && is_digit(*p); ++p) {
      n = n * 10 + (*p - '0');
      if (n > kLargestNumber) fail(begin, "number too large");
    }
    value = static_cast<int>(n);
    return p;
  }

  // A number that must be there and be at least least; what names it for the message.
  const char* parse_required_number(const char* begin, const char* end, int least, int& value,
                                    std::string_view what) const {
    begin = skip_blanks(begin, end);
    int n = -1;
    const char* stop = parse_number(begin, end, n);
    if (stop == begin) fail(begin, std::string("missing ") + std::string(what));
    if (n < least) fail(begin, std::string(what) + " must be at least " + std::to_string(least));
    value = n;
    return stop;
  }

  // literal := q { char | q q } q, where q is ' or " (a doubled q is one q).
  const char* parse_literal(const char* begin, const char* end, std::string& out) const {
    const char quote = *begin;
    for (const char* p = begin + 1; p != end; ++p) {
      if (*p != quote) {
        out += *p;
      } else if (p + 1 != end && p[1] == quote) {
        out += quote;
        ++p;
      } else {
        return p + 1;
      }
    }
    fail(begin, "unterminated literal");
  }

  // group := '(' list ')'
  const char* parse_group(const char* begin, const char* end, Node& group) const {
    begin = parse_list(begin + 1, end, group.children);
    if (begin == end) fail(end, "missing ')'");
    return begin + 1;
  }

  // list := [ item { sep item } ], stopping at the ')' that closes it.
  // sep := ',' | nothing after kP, before '/' or after '/'
  const char* parse_list(const char* begin, const char* end, std::vector<Node>& items) const {
    begin = skip_blanks(begin, end);
    if (begin != end && *begin == ')') return begin;
    for (;;) {
      begin = skip_blanks(begin, end);
      if (begin == end) return end;
      if (*begin == ',' || *begin == ')') fail(begin, "empty item");
      begin = skip_blanks(parse_item(begin, end, items), end);
      if (begin == end || *begin == ')') return begin;
      if (*begin == ',') {
        ++begin;
        continue;
      }
      const Node::Kind last = items.back().kind;
      if (*begin == '/' || last == Node::Kind::Slash || last == Node::Kind::Scale) continue;
      fail(begin, "expected ',' or ')'");
    }
  }

  // item := literal | '/' | [sign] k 'P' | [n] '(' list ')' | [n] data | n 'X' | 'T' n
  const char* parse_item(const char* begin, const char* end, std::vector<Node>& items) const {
    Node node;
    node.position = offset(begin);
    if (*begin == '\'' || *begin == '"') {
      node.kind = Node::Kind::Literal;
      begin = parse_literal(begin, end, node.literal);
    } else if (*begin == '/') {
      node.kind = Node::Kind::Slash;
      ++begin;
    } else if (*begin == '+' || *begin == '-') {
      begin = parse_scale(begin, end, node);
    } else {
      int count = -1;  // the number before the letter; -1 when there is none
      const char* letter = skip_blanks(parse_number(begin, end, count), end);
      if (letter == end) fail(letter, "missing descriptor");
      if (*letter == 'P') {
        begin = parse_scale(begin, end, node);
      } else if (*letter == 'X') {
        if (count < 1) fail(begin, "X needs a count of at least 1");
        node.kind = Node::Kind::Skip;
        node.width = count;
        begin = letter + 1;
      } else if (*letter == 'T') {
        if (count != -1) fail(begin, "a count before T");
        node.kind = Node::Kind::Tab;
        begin = parse_required_number(letter + 1, end, 1, node.width, "column of T");
      } else {
        if (count == 0) fail(begin, "a repeat count of 0");
        node.repeat = count == -1 ? 1 : count;
        begin = *letter == '(' ? parse_group(letter, end, node) : parse_data(letter, end, node);
      }
    }
    items.push_back(std::move(node));
    return begin;
  }

  // scale := [ '+' | '-' ] number 'P'
  const char* parse_scale(const char* begin, const char* end, Node& node) const {
    int sign = 1;
    if (*begin == '+' || *begin == '-') {
      if (*begin == '-') sign = -1;
      ++begin;
    }
    int k = 0;
    begin = parse_required_number(begin, end, 0, k, "scale factor");
    begin = skip_blanks(begin, end);
    if (begin == end || *begin != 'P') fail(begin, "a signed number must be a scale factor kP");
    node.kind = Node::Kind::Scale;
    node.scale = sign * k;
    return begin + 1;
  }

  // data := 'I' w | 'F' w '.' d | 'E' w '.' d | 'A' [ w ]
  const char* parse_data(const char* begin, const char* end, Node& node) const {
    const char letter = *begin;
    const char* p = begin + 1;
    switch (letter) {
      case 'I':
        node.kind = Node::Kind::Integer;
        return parse_required_number(p, end, 1, node.width, "width");
      case 'F':
      case 'E':
        node.kind = letter == 'F' ? Node::Kind::Fixed : Node::Kind::Exponent;
        p = skip_blanks(parse_required_number(p, end, 1, node.width, "width"), end);
        if (p == end || *p != '.') fail(p, "missing '.' and decimals");
        return parse_required_number(p + 1, end, 0, node.decimals, "decimals");
      case 'A': {
        node.kind = Node::Kind::Text;
        const char* q = skip_blanks(p, end);
        if (q != end && is_digit(*q)) return parse_required_number(q, end, 1, node.width, "width");
        return p;
      }
      default:
        fail(begin, "unknown descriptor");
    }
  }

  std::string_view text_;
};

}  // namespace

std::shared_ptr<const Layout::Node> parse_layout(std::string_view text) {
  return std::make_shared<const Layout::Node>(LayoutParser(text).parse());
}

}  // namespace rt
