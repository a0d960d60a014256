// The layout interpreter: applies a parsed layout to a list of items.
//
// Units::put (and the tests, through format_records) call Layout::format.
// The walk keeps the record being written and the column the next character
// goes to; descriptors move that column or write at it, and the field writers
// (layout_field.cpp) make the characters of each item.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "runtime/layout.h"
#include "runtime/layout_field.h"
#include "runtime/layout_tree.h"

namespace rt {
namespace {

using Node = Layout::Node;

// One record being written. Tn and nX only move the column: a gap left by
// them is filled with blanks once something is written past it, and a move
// past the end with nothing written after it adds nothing. The storage is
// kept blank past the record, so writing at the column needs no filling.
// A record lives in the writer itself while it fits there (a line-printer
// line does), and moves to the heap only when it grows beyond: a layout
// written costs no allocation.
class RecordWriter {
 public:
  RecordWriter() { std::memset(short_, ' ', sizeof short_); }
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;
  void write(std::string_view chars) { chars.copy(take_columns(chars.size()), chars.size()); }
  // The width columns of a field at the column, for the caller to fill all
  // of them; the column moves past them.
  char* field(int width) { return take_columns(static_cast<std::size_t>(width)); }
  void skip(int count) { column_ += static_cast<std::size_t>(count); }
  void tab(int column) { column_ = static_cast<std::size_t>(column - 1); }
  // Hands the finished record to sink; the writer starts a new one at
  // column 1 in the same storage.
  void finish(RecordSink& sink) {
    sink.record(std::string_view(text_, length_));
    std::memset(text_, ' ', length_);
    length_ = 0;
    column_ = 0;
  }

 private:
  // The count columns from the column on, which the record now reaches;
  // the column moves past them.
  char* take_columns(std::size_t count) {
    const std::size_t end = column_ + count;
    if (end > capacity_) grow(end);
    char* at = text_ + column_;
    column_ = end;
    length_ = std::max(length_, end);
    return at;
  }
  // Gives the record room for end columns at least, blank past its end.
  void grow(std::size_t end) {
    if (text_ == short_) long_.assign(short_, sizeof short_);
    long_.resize(std::max(end, 2 * capacity_), ' ');
    text_ = long_.data();
    capacity_ = long_.size();
  }

  char short_[256];           // the record while it fits: a line-printer line (133 columns) and room
  std::string long_;          // the record once it has grown beyond short_
  char* text_ = short_;       // the record in its first length_ characters, blanks after them
  std::size_t capacity_ = sizeof short_;  // the characters at text_
  std::size_t length_ = 0;    // the length of the record
  std::size_t column_ = 0;    // 0-based offset of the next character
};

// Whether nodes[first..] hold a data descriptor anywhere inside them.
bool contains_data(const std::vector<Node>& nodes, std::size_t first) {
  for (std::size_t i = first; i < nodes.size(); ++i) {
    switch (nodes[i].kind) {
      case Node::Kind::Integer:
      case Node::Kind::Fixed:
      case Node::Kind::Exponent:
      case Node::Kind::Text:
        return true;
      case Node::Kind::Group:
        if (contains_data(nodes[i].children, 0)) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

const char* describe_kind(Item::Kind kind) {
  switch (kind) {
    case Item::Kind::Integer:
      return "an integer";
    case Item::Kind::Single:
      return "a single-precision real";
    case Item::Kind::Double:
      return "a double-precision real";
    case Item::Kind::Text:
      return "a text";
  }
  return "an unknown";
}

class Interpreter {
 public:
  Interpreter(std::string_view layout, std::span<const Item> items, RecordSink& sink)
      : layout_(layout), items_(items), sink_(sink) {}

  void run(const Node& root) {
    const std::vector<Node>& top = root.children;
    // Items left at the end start the layout again at its last top-level group.
    std::size_t restart = 0;  // index in top
    for (std::size_t i = 0; i < top.size(); ++i) {
      if (top[i].kind == Node::Kind::Group) restart = i;
    }
    bool going = walk(top, 0);
    while (going && next_ < items_.size()) {
      if (!contains_data(top, restart)) {
        fail_layout(layout_, restart < top.size() ? top[restart].position : root.position,
                    "items are left but the layout has no data descriptor for them");
      }
      record_.finish(sink_);
      going = walk(top, restart);
    }
    record_.finish(sink_);
  }

 private:
  // Runs nodes[first..]; false when a data descriptor found no item left.
  bool walk(const std::vector<Node>& nodes, std::size_t first) {
    for (std::size_t i = first; i < nodes.size(); ++i) {
      const Node& node = nodes[i];
      switch (node.kind) {
        case Node::Kind::Group:
          for (int r = 0; r < node.repeat; ++r) {
            if (!walk(node.children, 0)) return false;
          }
          break;
        case Node::Kind::Integer:
        case Node::Kind::Fixed:
        case Node::Kind::Exponent:
        case Node::Kind::Text:
          for (int r = 0; r < node.repeat; ++r) {
            if (next_ == items_.size()) return false;
            write_item(node, items_[next_++]);
          }
          break;
        case Node::Kind::Skip:
          record_.skip(node.width);
          break;
        case Node::Kind::Tab:
          record_.tab(node.width);
          break;
        case Node::Kind::Slash:
          record_.finish(sink_);
          break;
        case Node::Kind::Literal:
          record_.write(node.literal);
          break;
        case Node::Kind::Scale:
          scale_ = node.scale;
          break;
      }
    }
    return true;
  }

  // Writes the field of one item under a data descriptor; aborts on an item of the wrong kind.
  void write_item(const Node& node, const Item& item) {
    const bool real = item.kind == Item::Kind::Single || item.kind == Item::Kind::Double;
    switch (node.kind) {
      case Node::Kind::Integer:
        if (item.kind == Item::Kind::Integer) return write_integer(record_.field(node.width), item.integer, node.width);
        break;
      case Node::Kind::Fixed:
        if (real) return write_fixed(record_.field(node.width), item.real, node.width, node.decimals, scale_);
        break;
      case Node::Kind::Exponent:
        if (real) {
          const bool scale_fits = scale_ > 0 ? scale_ < node.decimals + 2 : scale_ > -node.decimals;
          if (!scale_fits) fail_layout(layout_, node.position, "scale factor " + std::to_string(scale_) + " does not suit this E");
          return write_exponent(record_.field(node.width), item.real, node.width, node.decimals, scale_);
        }
        break;
      case Node::Kind::Text:
        if (item.kind != Item::Kind::Text) break;
        // A bare A (width 0) writes the whole text.
        if (node.width == 0) return record_.write(item.text);
        return write_text(record_.field(node.width), item.text, node.width);
      default:
        break;
    }
    fail_layout(layout_, node.position,
                "item " + std::to_string(next_) + " is " + describe_kind(item.kind) + ", which this descriptor cannot take");
  }

  std::string_view layout_;
  std::span<const Item> items_;
  std::size_t next_ = 0;  // index of the next item to take
  int scale_ = 0;         // the scale factor k of the last kP
  RecordSink& sink_;
  RecordWriter record_;
};

}  // namespace

Layout::Layout(std::string_view text) : text_(text), root_(parse_layout(text_)) {}

void Layout::write(std::span<const Item> items, RecordSink& sink) const { Interpreter(text_, items, sink).run(*root_); }

std::vector<std::string> Layout::format(std::span<const Item> items) const {
  struct Records : RecordSink {
    std::vector<std::string> all;
    void record(std::string_view text) override { all.emplace_back(text); }
  } records;
  write(items, records);
  return std::move(records.all);
}

std::vector<std::string> format_records(std::string_view layout, std::span<const Item> items) {
  return Layout(layout).format(items);
}

}  // namespace rt
