// Running insitu on a deck in a fresh directory, and looking at its report.
#pragma once

#include <gtest/gtest.h>  // EXPECT_NE

#include <algorithm>    // std::count_if
#include <sstream>      // std::istringstream
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <utility>      // std::pair
#include <vector>       // std::vector

#include "tests/support/run_program.h"

namespace insitu_test {

inline const std::string PROMPT_INPUT = "PLEASE ENTER THE INPUT FILE NAME : ";
inline const std::string PROMPT_OUTPUT = "PLEASE ENTER THE OUTPUT FILE NAME : ";
inline const std::string PROMPT_PLOT = "PLEASE ENTER THE NAME FOR THE PLOT OUTPUT FILE";

// One run of insitu on a deck in a fresh directory.
struct DeckRun {
  eortest::TempDir dir;
  eortest::RunResult result;
  std::vector<std::string> report;

  // deck is the text of the input file; answers follow the two file names.
  explicit DeckRun(const std::string& deck, const std::string& more_answers = "") {
    dir.write("case.dat", deck);
    result = eortest::run_program(INSITU_EXE, dir, "case.dat\nreport.out\n" + more_answers);
    report = eortest::split_lines(dir.read("report.out"));
  }
};

// Texts to replace in a deck: each from text by its to text, once each.
using Edits = std::vector<std::pair<std::string, std::string>>;

// The fixture deck deck_name (under tests/decks/) with edits made; a from
// text that the deck does not hold fails the test.
inline std::string edited_deck(const std::string& deck_name, const Edits& edits) {
  std::string deck = eortest::read_deck(deck_name);
  for (const auto& [from, to] : edits) {
    const std::size_t at = deck.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) deck.replace(at, from.size(), to);
  }
  return deck;
}

// The numbers of a report row, in order.
inline std::vector<double> numbers_of(const std::string& row) {
  std::istringstream in(row);
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  return v;
}

// The value field of the n-th line (1-based) that starts with 3 blanks and
// label: the width characters after the label, blanks trimmed.
inline std::string value_of(const std::vector<std::string>& lines, const std::string& label, int n = 1,
                            int width = 10) {
  for (const std::string& line : lines) {
    if (line.rfind("   " + label, 0) != 0 || --n > 0) continue;
    std::string field = line.substr(3 + label.size(), width);
    field.erase(0, field.find_first_not_of(' '));
    return field;
  }
  return "<no line " + label + ">";
}

// The number of lines that hold text.
inline int count_of(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

// The index of the first line equal to text at or after from, or -1.
inline int find_line(const std::vector<std::string>& lines, std::string_view text, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[i] == text) return i;
  return -1;
}

// The title line under a banner: the title in 80 columns after one blank.
inline std::string title_line(const std::string& title) { return " " + title + std::string(80 - title.size(), ' '); }

}  // namespace insitu_test
