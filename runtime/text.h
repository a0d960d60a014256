// Fixed-length texts of the programs: blank-padded character fields.
//
// `Text<N>` is one field of N characters (a file name of 64 characters);
// `Words<N>` is N words of 4 characters, the way a card image or a run title
// is held (80 characters as 20 words). The layout writer takes a Text as one
// A item and a Words as N A items of 4 characters each.
#pragma once

#include <string>       // std::string
#include <string_view>  // std::string_view

namespace rt {

// Copies text into dest[0..n), cut at n characters or blank-padded to n.
void copy_padded(char* dest, int n, std::string_view text);

// The text without its trailing blanks.
std::string_view trim_right(std::string_view text);

template <int N>
struct Text {
  char c[N];

  Text() { copy_padded(c, N, ""); }
  // The first N characters of text, blank-padded.
  explicit Text(std::string_view text) { copy_padded(c, N, text); }

  std::string_view view() const { return std::string_view(c, N); }
  std::string str() const { return std::string(c, N); }
  // The text without trailing blanks.
  std::string_view trimmed() const { return trim_right(view()); }
  bool operator==(const Text&) const = default;
};

template <int N>
struct Words {
  char c[4 * N];

  Words() { copy_padded(c, 4 * N, ""); }
  // The first 4N characters of text, blank-padded.
  explicit Words(std::string_view text) { copy_padded(c, 4 * N, text); }

  // Word k (1-based), 4 characters.
  std::string_view word(int k) const { return std::string_view(c + 4 * (k - 1), 4); }
  std::string_view view() const { return std::string_view(c, 4 * N); }
  std::string str() const { return std::string(c, 4 * N); }
  bool operator==(const Words&) const = default;
};

// A card image or a run title: 80 characters as 20 words of 4.
using Card = Words<20>;

}  // namespace rt
