// Running co2flood on a deck in a fresh directory, and looking at its report.
#pragma once

#include <algorithm>  // std::count_if, std::find_if
#include <string>     // std::string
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

// The echo line of card number n with its text (the card blank-padded to 80).
inline std::string echo_line(int n, const std::string& card) {
  std::string number = std::to_string(n);
  return " " + std::string(4 - number.size(), ' ') + number + "  " + card +
         std::string(80 - card.size(), ' ');
}

}  // namespace co2test
