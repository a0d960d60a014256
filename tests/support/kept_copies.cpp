// Runs of a program on a deck against the copies kept under tests/kept/.
#include "tests/support/kept_copies.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/run_program.h"

namespace eortest {

namespace fs = std::filesystem;

namespace {

// The answers of every kept run, as the comparison of two builds gives them.
const char* const ANSWERS = "deck.dat\nreport.out\nplot.plt\n";

// Binary mode keeps each byte as it is on disk, which a byte for byte comparison needs. A file
// that cannot be opened throws, so it is not taken for an empty one.
std::string read_file(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Adds what a program printed and its exit code to files.
void add_console(KeptFiles& files, const std::string& exe, const RunResult& r) {
  // Only the file name goes into the keys, so a program at build/co2flood gives co2flood.stdout
  // wherever it was built.
  const std::string program = fs::path(exe).filename().string();
  files[program + ".stdout"] = r.out;
  files[program + ".stderr"] = r.err;
  files[program + ".exit"] = std::to_string(r.exit_code) + "\n";
}

// A text cut for a message: at most 140 characters, with the bytes that
// are not printable shown as \xNN.
std::string shown(const std::string& text) {
  std::string q = "\"";
  for (std::size_t i = 0; i < text.size() && i < 140; ++i) {
    // Where char is signed, a byte of 128 or more would be negative and c >> 4 would index before
    // HEX. As unsigned, 0xE9 gives HEX[14] and HEX[9], shown as \xe9.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127) {
      q += static_cast<char>(c);
    } else {
      static const char* const HEX = "0123456789abcdef";
      q += "\\x";
      q += HEX[c >> 4];
      q += HEX[c & 15];
    }
  }
  return q + (text.size() > 140 ? "\"..." : "\"");
}

// The line of text that starts at start, without its newline, and where
// the next one starts; false at the end of the text.
bool line_at(const std::string& text, std::size_t start, std::string& line, std::size_t& next) {
  // A final newline starts no further line: after "a\n" next is 2, the size of the text, and the
  // following call returns false. "a" without the newline gives next 2 as well, so both texts hold
  // the same one line.
  if (start >= text.size()) return false;
  std::size_t end = text.find('\n', start);
  if (end == std::string::npos) end = text.size();
  line = text.substr(start, end - start);
  next = end + 1;
  return true;
}

// Where kept and made, which differ, first part.
std::string first_difference(const std::string& name, const std::string& kept,
                             const std::string& made) {
  if (kept.find('\0') != std::string::npos || made.find('\0') != std::string::npos) {
    // When one text is the front of the other, i stops at the shorter size: "abc" against "abcd"
    // gives byte 3, and no byte is quoted since one side has none there.
    std::size_t i = 0;
    while (i < kept.size() && i < made.size() && kept[i] == made[i]) ++i;
    std::ostringstream m;
    m << name << ": first difference at byte " << i << " of " << kept.size() << " kept, "
      << made.size() << " made";
    if (i < kept.size() && i < made.size()) {
      m << " (kept " << shown(kept.substr(i, 1)) << ", made " << shown(made.substr(i, 1)) << ")";
    }
    return m.str();
  }
  std::size_t at_kept = 0, at_made = 0;
  for (int n = 1;; ++n) {
    std::string k, m;
    std::size_t next_kept = 0, next_made = 0;
    const bool has_kept = line_at(kept, at_kept, k, next_kept);
    const bool has_made = line_at(made, at_made, m, next_made);
    // The caller passes only texts that differ, so this is reached when all lines match and just
    // the newline at the very end is on one side. A carriage return stays part of its line and
    // shows up as a differing line instead.
    if (!has_kept && !has_made) return name + ": the same lines, other line ends";
    if (has_kept && has_made && k == m) {
      at_kept = next_kept;
      at_made = next_made;
      continue;
    }
    std::ostringstream msg;
    msg << name << ": first difference at line " << n << "\n  kept: "
        << (has_kept ? shown(k) : "(end of file)") << "\n  made: "
        << (has_made ? shown(m) : "(end of file)");
    return msg.str();
  }
}

// True when the last card of deck that holds anything is an END card:
// "END " in its first four columns, blank-padded.
bool ends_with_end_card(const std::string& deck) {
  std::vector<std::string> lines = split_lines(deck);
  // Blank lines after the last card, and those of a lone carriage return, do not count as cards.
  while (!lines.empty() && lines.back().find_first_not_of(" \r") == std::string::npos) {
    lines.pop_back();
  }
  if (lines.empty()) return false;
  std::string card = lines.back().substr(0, 4);
  // A line of just "END" is padded to match, while "ENDING" is cut to "ENDI" and does not.
  card.resize(4, ' ');
  return card == "END ";
}

}  // namespace

KeptFiles run_kept_deck(const KeptPrograms& programs, const std::string& deck) {
  TempDir dir;
  dir.write("deck.dat", read_file(deck));
  KeptFiles files;
  add_console(files, programs.model, run_program(programs.model, dir, ANSWERS));
  if (!programs.plot.empty() && dir.exists("CO2.XFR")) {
    add_console(files, programs.plot, run_program(programs.plot, dir, ""));
  }
  // Listed only after both programs have run, so the files of each are taken in the state the last
  // one left them.
  for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    if (name != "deck.dat") files[name] = read_file(e.path());
  }
  return files;
}

KeptFiles read_kept(const std::string& folder) {
  KeptFiles files;
  // Iterating a folder that does not exist would throw; the empty result lets check_kept_deck
  // report that there are no copies.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (e.is_regular_file()) files[e.path().filename().string()] = read_file(e.path());
  }
  return files;
}

void write_kept(const std::string& folder, const KeptFiles& files) {
  // Clearing first drops copies of files the run no longer makes, which kept_differences would
  // otherwise report next time. Everything in the folder goes, subfolders included, so nothing
  // written by hand can live there.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) {
    std::ofstream f(fs::path(folder) / name, std::ios::binary);
    f << bytes;
    if (!f) throw std::runtime_error("cannot write " + (fs::path(folder) / name).string());
  }
}

std::vector<std::string> kept_differences(const KeptFiles& kept, const KeptFiles& made) {
  std::vector<std::string> found;
  for (const auto& [name, bytes] : kept) {
    const auto it = made.find(name);
    if (it == made.end()) {
      found.push_back(name + ": kept, but the run did not make it");
    } else if (it->second != bytes) {
      found.push_back(first_difference(name, bytes, it->second));
    }
  }
  // The first pass covers names in kept, so this one adds only names found in made alone. Both
  // maps are sorted, which keeps the messages in a fixed order.
  for (const auto& [name, bytes] : made) {
    if (kept.count(name) == 0) found.push_back(name + ": made by the run, but not kept");
  }
  return found;
}

KeptCheck check_kept_deck(const std::string& source_root, const std::string& program,
                          const KeptPrograms& programs, const KeptDeck& deck) {
  KeptCheck check;
  check.folder = source_root + "/tests/kept/" + program + "/" + deck.name;
  const std::string path = source_root + "/" + deck.deck;
  if (!ends_with_end_card(read_file(path))) {
    // The check goes on after this fault, so it can stand beside differences of the run, or in a
    // result whose remade is true.
    check.differences.push_back(std::string(deck.deck) +
                                ": the deck's last card is not an END card");
  }
  const KeptFiles made = run_kept_deck(programs, path);
  const char* remake = std::getenv("EOR_REMAKE_KEPT");
  // The null test must come first, as a std::string cannot be built from a null pointer. Any value
  // but exactly "1" leaves the copies alone.
  if (remake != nullptr && std::string(remake) == "1") {
    write_kept(check.folder, made);
    check.remade = true;
    return check;
  }
  const KeptFiles kept = read_kept(check.folder);
  // Returning here gives one message in place of a "not kept" line for each file of the run.
  if (kept.empty()) {
    check.differences.push_back("no kept copies in " + check.folder);
    return check;
  }
  for (std::string& d : kept_differences(kept, made)) check.differences.push_back(std::move(d));
  return check;
}

}  // namespace eortest
