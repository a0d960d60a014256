// Runs of a program on a deck compared byte for byte with the copies kept
// under tests/kept/, for the kept-copies test of each program.
//
// A run is made as an operator makes it (tests/support/run_program.h): the
// deck as deck.dat in a fresh directory, the answers deck.dat, report.out
// and plot.plt, and co2plot after co2flood when CO2.XFR was made. What it
// leaves is compared with the folder of copies of its deck: every file it
// made (report.out, plot.plt, CO2.XFR) and, for each program that ran, its
// standard output, standard error and exit code (co2flood.stdout,
// co2flood.stderr, co2flood.exit, ...). With EOR_REMAKE_KEPT=1 in the
// environment the run replaces the copies instead (tests/kept/README.md).
#pragma once

#include <map>      // std::map
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

namespace eortest {

// One kept deck: the folder of its copies and the deck itself.
struct KeptDeck {
  const char* name;  // folder of the copies, under tests/kept/<program>/
  const char* deck;  // the deck, from the top of the source tree
};

// GoogleTest's name of a kept deck in its messages: the deck's path.
inline void PrintTo(const KeptDeck& deck, std::ostream* out) { *out << deck.deck; }

// The programs of a kept run: the model, and co2plot to run after it when
// the model made a CO2.XFR ("" when there is none to run).
struct KeptPrograms {
  std::string model;
  std::string plot;
};

// The outputs of a run or of a folder of copies, by file name.
using KeptFiles = std::map<std::string, std::string>;

// Runs the programs on deck (a path) in a fresh directory; returns every
// file left there but the deck, and <program>.stdout, <program>.stderr and
// <program>.exit (the exit code and a newline) of each program that ran.
KeptFiles run_kept_deck(const KeptPrograms& programs, const std::string& deck);

// The files of folder; none when the folder does not exist.
KeptFiles read_kept(const std::string& folder);

// Empties folder (creating it when needed) and writes files into it.
void write_kept(const std::string& folder, const KeptFiles& files);

// One line for each file that only one side has, and for each file that
// differs its first differing line, quoted from both sides (its first
// differing byte when the file holds a NUL byte); none when all agree.
std::vector<std::string> kept_differences(const KeptFiles& kept, const KeptFiles& made);

// What the check of one kept deck found.
struct KeptCheck {
  bool remade = false;                   // the copies were rewritten (EOR_REMAKE_KEPT=1)
  std::string folder;                    // the folder of the copies
  std::vector<std::string> differences;  // as kept_differences, after the deck's own faults
};

// The whole check of one kept deck: the deck's last card is an END card
// (so that every case of it runs), and its run makes the kept bytes of the
// folder tests/kept/<program>/<name> under source_root. With
// EOR_REMAKE_KEPT=1 in the environment the run rewrites the folder instead.
KeptCheck check_kept_deck(const std::string& source_root, const std::string& program,
                          const KeptPrograms& programs, const KeptDeck& deck);

}  // namespace eortest
