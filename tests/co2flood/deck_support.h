// Running co2flood on a deck in a fresh directory, and looking at its report.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>  // std::count_if, std::find_if
#include <cmath>      // std::nan
#include <cstdlib>    // std::strtod
#include <string>     // std::string
#include <utility>    // std::pair
#include <vector>     // std::vector

#include "tests/support/run_program.h"

namespace co2test {

struct DeckRun {
  eortest::RunResult result;
  std::vector<std::string> report;  // lines of report.out ("" lines kept)
};

// Writes deck as deck.dat in dir and runs co2flood there, answering
// deck.dat and report.out and then the lines of more_answers.
inline DeckRun run_co2flood(const eortest::TempDir& dir, const std::string& deck,
                            const std::string& more_answers = "") {
  dir.write("deck.dat", deck);
  DeckRun run;
  run.result = eortest::run_program(CO2FLOOD_EXE, dir, "deck.dat\nreport.out\n" + more_answers);
  run.report = eortest::split_lines(dir.read("report.out"));
  return run;
}

// Runs co2flood on deck in a fresh directory of its own.
inline DeckRun run_deck(const std::string& deck) {
  eortest::TempDir dir;
  return run_co2flood(dir, deck);
}

// The text of the deck name of tests/decks with card k (0-based) replaced
// by text, for each (k, text) of cards.
inline std::string deck_with(const std::string& name,
                             const std::vector<std::pair<int, std::string>>& cards) {
  std::vector<std::string> lines = eortest::split_lines(eortest::read_deck(name));
  for (const auto& [k, text] : cards) lines.at(k) = text;
  std::string deck;
  for (const std::string& l : lines) deck += l + "\n";
  return deck;
}

// The number of report lines that start with text.
inline int count_starting(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.compare(0, text.size(), text) == 0;
  }));
}

// The index of the first line at or after from that starts with text, or -1.
inline int find_starting(const std::vector<std::string>& lines, const std::string& text,
                         int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].compare(0, text.size(), text) == 0) return i;
  }
  return -1;
}

// The rows of a pattern table whose heading title is line head (title,
// rule, blank, three caption lines, blank): every line up to the next page
// or the end; none when head is below 0.
inline std::vector<std::string> table_rows(const std::vector<std::string>& report, int head) {
  std::vector<std::string> rows;
  if (head < 0) return rows;
  for (int i = head + 7; i < static_cast<int>(report.size()) && report[i][0] != '1'; ++i) {
    rows.push_back(report[i]);
  }
  return rows;
}

// The echo line of card number n with its text (the card blank-padded to 80).
inline std::string echo_line(int n, const std::string& card) {
  std::string number = std::to_string(n);
  return " " + std::string(4 - number.size(), ' ') + number + "  " + card +
         std::string(80 - card.size(), ' ');
}

// The field of width w at column start of line, as a number (NaN when it
// holds asterisks or nothing).
inline double field(const std::string& line, std::size_t start, std::size_t w) {
  if (line.size() < start + w) return std::nan("");
  const std::string text = line.substr(start, w);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nan("");
  return v;
}

// The value printed after the 37-character label, (3X, label, F10.d), of
// the n-th line (from 0) that starts with "   " + label; NaN, with a test
// failure, when there is no such line.
inline double labelled_value(const std::vector<std::string>& report, const std::string& label,
                             int n = 0) {
  int at = -1;
  for (int k = 0; k <= n; ++k) {
    at = find_starting(report, "   " + label, at + 1);
    if (at < 0) {
      ADD_FAILURE() << "no line " << n + 1 << " for " << label;
      return std::nan("");
    }
  }
  return field(report[at], 40, 10);
}

// The rows (2X,I3,12F10.1) of the n-th table of yearly pattern and project
// volumes of the report (from 0); none when there is no such table.
inline std::vector<std::string> volume_rows(const std::vector<std::string>& report, int n = 0) {
  int at = -1;
  for (int k = 0; k <= n; ++k) {
    at = find_starting(report, "0                         ANNUAL PATTERN AND PROJECT VOLUMES", at + 1);
    if (at < 0) return {};
  }
  std::vector<std::string> rows;
  for (int i = at + 8; i < static_cast<int>(report.size()) && report[i].size() == 125; ++i) {
    rows.push_back(report[i]);
  }
  return rows;
}

// Column c (0 for YEAR, then 1..12) of a volume table row.
inline double volume_column(const std::string& row, int c) {
  return c == 0 ? field(row, 2, 3) : field(row, 5 + 10 * (c - 1), 10);
}

}  // namespace co2test
