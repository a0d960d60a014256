// make run's script, examples/run.sh, on a copy of what it needs: the
// script, the sample decks and the built programs, in a fresh directory.
// It replaces only its own files in out/ (a deck of one's own kept there
// survives it) and make clean's part of it removes only those.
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

// The files that the script writes in out/.
const std::vector<std::string> OUTPUTS = {"co2flood.out", "co2flood.plt", "CO2.XFR", "insitu.out", "insitu.plt"};

// A copy of the source tree's part that make run uses, with the built
// programs linked under bin/ as a build folder holds them.
void copy_tree(const TempDir& top) {
  const fs::path source(EOR_SOURCE_DIR);
  fs::create_directories(top.file("examples"));
  for (const char* name : {"run.sh", "co2flood.dat", "insitu.dat"}) {
    fs::copy_file(source / "examples" / name, fs::path(top.file("examples")) / name);
  }
  const struct {
    const char* name;
    const char* exe;
  } programs[] = {{"co2flood", CO2FLOOD_EXE}, {"co2plot", CO2PLOT_EXE}, {"insitu", INSITU_EXE}};
  for (const auto& p : programs) {
    const fs::path folder = fs::path(top.file("bin")) / p.name;
    fs::create_directories(folder);
    fs::create_symlink(p.exe, folder / p.name);
  }
}

RunResult run_script(const TempDir& top, const std::string& argument) {
  return run_command({"/bin/sh", "examples/run.sh", argument}, top, "");
}

TEST(MakeRun, KeepsEveryFileInOutItDidNotWrite) {
  TempDir top;
  copy_tree(top);
  fs::create_directories(top.file("out/notes"));
  top.write("out/mine.dat", "MY OWN DECK\n");
  top.write("out/notes/field.txt", "notes\n");
  // What an earlier make run left: replaced, not a reason to stop.
  top.write("out/co2flood.out", "AN EARLIER REPORT\n");
  top.write("out/CO2.XFR", "AN EARLIER TRANSFER FILE\n");

  const RunResult r = run_script(top, "bin");
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(top.read("out/mine.dat"), "MY OWN DECK\n");
  EXPECT_EQ(top.read("out/notes/field.txt"), "notes\n");
  for (const std::string& name : OUTPUTS) EXPECT_TRUE(top.exists("out/" + name)) << name;
  EXPECT_EQ(top.read("out/co2flood.out").rfind("1\n          INPUT DECK ECHO\n", 0), 0u);
  // Three plot pages: a title, 77 rows of 132 characters and a form feed each.
  EXPECT_EQ(top.read("out/co2flood.plt").size(), 3u * (81 + 77 * 133 + 5));
  EXPECT_NE(top.read("out/insitu.out").find("INPUT DECK ECHO"), std::string::npos);
  // It says where the files are.
  const std::string where =
      "== written in " + top.path() + "/out: co2flood.out co2flood.plt CO2.XFR insitu.out insitu.plt\n";
  EXPECT_NE(r.out.find(where), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("mine.dat"), std::string::npos) << r.out;

  // A second run replaces its files again.
  const RunResult again = run_script(top, "bin");
  EXPECT_EQ(again.exit_code, 0) << again.out << again.err;
  EXPECT_EQ(top.read("out/mine.dat"), "MY OWN DECK\n");
}

TEST(MakeRun, CleanRemovesOnlyTheScriptsFiles) {
  TempDir top;
  copy_tree(top);
  ASSERT_EQ(run_script(top, "bin").exit_code, 0);
  top.write("out/mine.dat", "MY OWN DECK\n");
  RunResult r = run_script(top, "--clean");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  for (const std::string& name : OUTPUTS) EXPECT_FALSE(top.exists("out/" + name)) << name;
  EXPECT_EQ(top.read("out/mine.dat"), "MY OWN DECK\n");

  // Left empty, out/ goes too; with no out/ there is nothing to do.
  fs::remove(top.file("out/mine.dat"));
  ASSERT_EQ(run_script(top, "bin").exit_code, 0);
  EXPECT_EQ(run_script(top, "--clean").exit_code, 0);
  EXPECT_FALSE(top.exists("out"));
  EXPECT_EQ(run_script(top, "--clean").exit_code, 0);
  EXPECT_TRUE(top.exists("examples/run.sh"));
}

}  // namespace
