// Running a program in a temporary directory for the deck tests.
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

namespace {

// The pipes of a run's standard output and error: read by the test, so that
// a file-size limit of the run does not cut them.
struct Pipes {
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
};

// The child's side of run_command: its directory, standard streams and
// limits, then the program with its arguments argv (ended by a null
// pointer). Only calls that are safe after a fork.
[[noreturn]] void start_child(char* const argv[], const TempDir& dir, const RunLimits& limits,
                              const Pipes& pipes) {
  if (chdir(dir.path().c_str()) != 0) _exit(126);
  int in = open(".stdin", O_RDONLY);
  if (in < 0 || dup2(in, 0) < 0 || dup2(pipes.err[1], 2) < 0) _exit(126);
  int out = -1;
  switch (limits.output) {
    case RunLimits::Output::Captured:
    case RunLimits::Output::BrokenPipe:
      out = pipes.out[1];
      break;
    case RunLimits::Output::Full:
      out = open("/dev/full", O_WRONLY);
      break;
    case RunLimits::Output::Closed:
      break;
  }
  if (out >= 0) {
    if (dup2(out, 1) < 0) _exit(126);
  } else {
    close(1);
  }
  for (int fd : {in, pipes.out[0], pipes.out[1], pipes.err[0], pipes.err[1]}) {
    if (fd > 2) close(fd);
  }
  if (limits.file_size > 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(limits.file_size);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  }
  execv(argv[0], argv);
  _exit(127);
}

// Reads the open ends of the pipes into out and err until both are at their end.
void drain(int out_fd, int err_fd, std::string& out, std::string& err) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* text[2] = {&out, &err};
  int open_ends = (out_fd >= 0) + (err_fd >= 0);
  char buffer[4096];
  while (open_ends > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || fds[k].revents == 0) continue;
      ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
      if (n > 0) {
        text[k]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[k].fd);
        fds[k].fd = -1;
        --open_ends;
      }
    }
  }
}

}  // namespace

RunResult run_program(const std::string& exe, const TempDir& dir, const std::string& input,
                      const RunLimits& limits) {
  return run_command({exe}, dir, input, limits);
}

RunResult run_command(const std::vector<std::string>& command, const TempDir& dir, const std::string& input,
                      const RunLimits& limits) {
  // The argument list is made before the fork: the child allocates nothing.
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  dir.write(".stdin", input);
  Pipes pipes;
  if (pipe(pipes.out) != 0 || pipe(pipes.err) != 0) throw std::runtime_error("pipe failed");
  // Without a reader from the start, the program's first write meets a broken pipe.
  if (limits.output == RunLimits::Output::BrokenPipe) {
    close(pipes.out[0]);
    pipes.out[0] = -1;
  }
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) start_child(argv.data(), dir, limits, pipes);
  close(pipes.out[1]);
  close(pipes.err[1]);
  RunResult r;
  drain(pipes.out[0], pipes.err[0], r.out, r.err);
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  fs::remove(dir.file(".stdin"));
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

namespace {

// The text of a deck file; an exception when there is none, so that a test
// never runs an empty deck in its place.
std::string read_deck_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("no deck " + path);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

std::string read_deck(const std::string& name) {
  return read_deck_file(std::string(EOR_DECK_DIR) + "/" + name);
}

std::string read_sample_deck(const std::string& name) {
  return read_deck_file(std::string(EOR_SOURCE_DIR) + "/examples/" + name);
}

}  // namespace eortest
