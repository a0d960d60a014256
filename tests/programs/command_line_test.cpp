// The command line of the three programs, which take their file names at
// the prompts only: "--help" and "-h" print the usage on standard output
// and exit 0, any other argument prints it on standard error and exits 2,
// and neither asks anything nor makes a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using eortest::run_command;
using eortest::RunResult;
using eortest::TempDir;

struct Program {
  const char* name;
  const char* exe;
};

const Program PROGRAMS[] = {{"co2flood", CO2FLOOD_EXE}, {"co2plot", CO2PLOT_EXE}, {"insitu", INSITU_EXE}};

// The answers a run would take; a program that asked for them would make
// report.out (or fail on the missing CO2.XFR).
const std::string ANSWERS = "deck.dat\nreport.out\nplot.plt\n";

// The names in dir, besides the deck put there.
std::vector<std::string> files_made(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "deck.dat") names.push_back(name);
  }
  return names;
}

RunResult run_with(const Program& p, const std::vector<std::string>& arguments, const TempDir& dir) {
  std::vector<std::string> command = {p.exe};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run_command(command, dir, ANSWERS);
}

TEST(CommandLine, HelpPrintsTheUsageAndRunsNothing) {
  const std::vector<std::vector<std::string>> requests = {{"--help"}, {"-h"}, {"-h", "--help"}};
  for (const Program& p : PROGRAMS) {
    SCOPED_TRACE(p.name);
    TempDir dir;
    dir.write("deck.dat", "A CASE\nEND\n");
    const RunResult first = run_with(p, {"--help"}, dir);
    const std::string usage = first.out;
    EXPECT_EQ(usage.rfind(std::string("usage: ") + p.name + " [--help | -h]\n\n", 0), 0u) << usage;
    EXPECT_NE(usage.find(std::string("docs/") + p.name + ".md"), std::string::npos) << usage;
    EXPECT_NE(usage.find("docs/README.md"), std::string::npos) << usage;
    EXPECT_EQ(usage.find("PLEASE ENTER"), std::string::npos) << usage;
    ASSERT_EQ(usage.back(), '\n');
    for (const auto& request : requests) {
      SCOPED_TRACE(request.back());
      const RunResult r = run_with(p, request, dir);
      EXPECT_EQ(r.exit_code, 0);
      EXPECT_EQ(r.out, usage);
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(files_made(dir), std::vector<std::string>{});
    }
  }
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithTheUsageOnStandardError) {
  const struct {
    std::vector<std::string> arguments;
    const char* refused;  // the argument the message names
  } rows[] = {
      {{"deck.dat"}, "deck.dat"},     // a deck name: the names are asked at the prompts
      {{"x"}, "x"},                   //
      {{"--HELP"}, "--HELP"},         // the request is written in small letters
      {{"-help"}, "-help"},           //
      {{"--help", "x"}, "x"},         // with the request, another argument still refuses
      {{"x", "--help"}, "x"},         //
      {{""}, ""},                     // an empty argument
      {{"-h", "deck.dat", "y"}, "deck.dat"},  // the first one not the request is named
  };
  for (const Program& p : PROGRAMS) {
    SCOPED_TRACE(p.name);
    TempDir dir;
    dir.write("deck.dat", "A CASE\nEND\n");
    const std::string usage = run_with(p, {"-h"}, dir).out;
    for (const auto& row : rows) {
      SCOPED_TRACE(row.refused);
      const RunResult r = run_with(p, row.arguments, dir);
      EXPECT_EQ(r.exit_code, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, std::string(p.name) + ": unknown argument '" + row.refused + "'\n" + usage);
      EXPECT_EQ(files_made(dir), std::vector<std::string>{});
    }
  }
}

TEST(CommandLine, WithoutArgumentsTheProgramsRunAsBefore) {
  // co2flood and insitu ask for their files; co2plot looks for CO2.XFR.
  for (const Program& p : PROGRAMS) {
    SCOPED_TRACE(p.name);
    TempDir dir;
    dir.write("deck.dat", "");
    const RunResult r = run_with(p, {}, dir);
    if (std::string(p.name) == "co2plot") {
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_NE(r.err.find("CO2.XFR"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_NE(r.out.find("PLEASE ENTER THE INPUT FILE NAME"), std::string::npos) << r.out;
      EXPECT_TRUE(dir.exists("report.out"));
    }
  }
}

}  // namespace
