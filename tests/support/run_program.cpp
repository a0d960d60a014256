// Running a program in a temporary directory for the deck tests.
#include "tests/support/run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace eortest {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "eortest-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const { return (fs::path(path_) / name).string(); }

void TempDir::write(const std::string& name, const std::string& text) const {
  std::ofstream f(file(name), std::ios::binary);
  f << text;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream f(file(name), std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool TempDir::exists(const std::string& name) const { return fs::exists(file(name)); }

RunResult run_program(const std::string& exe, const TempDir& dir, const std::string& input) {
  dir.write(".stdin", input);
  std::string command = "cd '" + dir.path() + "' && '" + exe + "' <.stdin >.stdout 2>.stderr";
  int status = std::system(command.c_str());
  RunResult r;
  if (status != -1 && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  r.out = dir.read(".stdout");
  r.err = dir.read(".stderr");
  fs::remove(dir.file(".stdin"));
  fs::remove(dir.file(".stdout"));
  fs::remove(dir.file(".stderr"));
  return r;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string read_deck(const std::string& name) {
  std::ifstream f(std::string(EOR_DECK_DIR) + "/" + name, std::ios::binary);
  if (!f) throw std::runtime_error("no deck " + name);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace eortest
