// Running a program as an operator does, for the deck tests.
//
// Each run gets a fresh temporary directory as its working directory; the
// answers to the program's prompts are given on standard input, and what it
// wrote (its exit code, standard output and error, and the files it made) is
// handed back for the test to check.
#pragma once

#include <string>  // std::string
#include <vector>  // std::vector

namespace eortest {

struct RunResult {
  int exit_code = -1;  // the program's exit code; -1 when it did not exit normally
  std::string out;     // standard output
  std::string err;     // standard error
};

// A fresh, empty directory under the system's temporary directory, removed
// when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // The path of name inside the directory.
  std::string file(const std::string& name) const;
  // Writes text to name inside the directory.
  void write(const std::string& name, const std::string& text) const;
  // The bytes of name inside the directory ("" when it does not exist).
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

// How a run's writes may fail.
struct RunLimits {
  // The largest file the program may write, in bytes (setrlimit
  // RLIMIT_FSIZE, with SIGXFSZ ignored, so that a write past it fails with
  // EFBIG); 0 for no limit. Standard output and error are pipes to the
  // test, which the limit does not cut.
  long file_size = 0;
  // Where standard output goes.
  enum class Output {
    Captured,    // handed back in RunResult::out
    Full,        // /dev/full: every write fails with ENOSPC
    Closed,      // no standard output at all
    BrokenPipe,  // a pipe whose reading end is closed: EPIPE (or SIGPIPE)
  };
  Output output = Output::Captured;
};

// Runs exe with dir as its working directory and input on standard input.
RunResult run_program(const std::string& exe, const TempDir& dir, const std::string& input,
                      const RunLimits& limits = {});

// Runs command (a program and its arguments) as run_program runs a program.
RunResult run_command(const std::vector<std::string>& command, const TempDir& dir, const std::string& input,
                      const RunLimits& limits = {});

// The lines of text (split at "\n", the last empty piece dropped).
std::vector<std::string> split_lines(const std::string& text);

// The text of a file of the source tree's tests/decks folder.
std::string read_deck(const std::string& name);

// The text of a sample deck of the source tree's examples folder
// ("co2flood.dat", "insitu.dat").
std::string read_sample_deck(const std::string& name);

}  // namespace eortest
