// The layering of the source tree, read from the tree itself: a program
// (co2flood, co2plot, insitu) includes no header of another program; the
// shared folders (runtime, plotlib, econlib) include no model's header;
// runtime, the platform layer, includes nothing of plotlib or econlib, and
// plotlib nothing of econlib. Every target of the build has the source root
// on its include path, so only this test keeps the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

// The folders of the tree and the folders each may include from; a table so
// that the rule reads as one row per folder.
struct FolderRule {
  std::string folder;
  std::vector<std::string> may_include;
};
const std::vector<FolderRule>& folder_rules() {
  static const std::vector<FolderRule> rules = {
      {"runtime", {"runtime"}},                                      // the platform layer: itself only
      {"plotlib", {"plotlib", "runtime"}},                           // the character plots
      {"econlib", {"econlib", "plotlib", "runtime"}},                // the economics both models share
      {"co2flood", {"co2flood", "econlib", "plotlib", "runtime"}},  // a program: no other program
      {"co2plot", {"co2plot", "econlib", "plotlib", "runtime"}},
      {"insitu", {"insitu", "econlib", "plotlib", "runtime"}},
  };
  return rules;
}

bool is_folder_of_tree(const std::string& name) {
  const auto& rules = folder_rules();
  return name == "tests" ||
         std::any_of(rules.begin(), rules.end(), [&](const FolderRule& r) { return r.folder == name; });
}

bool is_source(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc";
}

// What a scan of the tree found: the files read and the includes that break
// the rule, as "FILE:LINE: #include ... (why)".
struct Scan {
  std::vector<std::string> files;
  std::vector<std::string> faults;
};

// The includes of the source files under root's folders that break their rows.
// A quoted include must name its folder from the root ("runtime/units.h");
// an include in angle brackets is a system header unless it starts with a
// folder of the tree.
Scan scan_tree(const fs::path& root) {
  static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
  Scan scan;
  for (const FolderRule& rule : folder_rules()) {
    const fs::path dir = root / rule.folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !is_source(entry.path())) continue;
      const std::string name = fs::relative(entry.path(), root).generic_string();
      scan.files.push_back(name);
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const bool quoted = m[1] == "\"";
        const std::string path = m[2];
        const std::string folder = path.substr(0, path.find('/'));
        const std::string where = name + ":" + std::to_string(number) + ": " + line;
        if (path.find('/') == std::string::npos || !is_folder_of_tree(folder)) {
          if (quoted) scan.faults.push_back(where + " (a project header is named from the source root)");
          continue;
        }
        const auto& allowed = rule.may_include;
        if (std::find(allowed.begin(), allowed.end(), folder) == allowed.end()) {
          scan.faults.push_back(where + " (" + rule.folder + " may not include " + folder + ")");
        }
      }
    }
  }
  return scan;
}

TEST(Layering, NoFolderIncludesAHeaderItsLayerMayNotSee) {
  const Scan scan = scan_tree(EOR_SOURCE_DIR);
  // Every folder is read (a wrong root would find nothing to fault).
  for (const FolderRule& rule : folder_rules()) {
    EXPECT_TRUE(std::any_of(scan.files.begin(), scan.files.end(),
                            [&](const std::string& f) { return f.rfind(rule.folder + "/", 0) == 0; }))
        << "no source file read in " << rule.folder;
  }
  for (const std::string& fault : scan.faults) ADD_FAILURE() << fault;
}

// The scan on a tree of one planted file: the include line, and the fault
// expected ("" when the include keeps the rule).
TEST(Layering, TheScanFindsEveryKindOfBadInclude) {
  const struct {
    const char* file;
    const char* line;
    const char* fault;
  } cases[] = {
      {"runtime/a.h", "#include \"runtime/units.h\"", ""},
      {"runtime/a.h", "#include \"plotlib/prplot.h\"", "(runtime may not include plotlib)"},
      {"runtime/a.cpp", "#include \"econlib/stcode.h\"", "(runtime may not include econlib)"},
      {"plotlib/a.cpp", "#include \"econlib/stcode.h\"", "(plotlib may not include econlib)"},
      {"plotlib/a.cpp", "#include \"co2plot/plot_case.h\"", "(plotlib may not include co2plot)"},
      {"econlib/a.h", "#include \"co2flood/blocks.h\"", "(econlib may not include co2flood)"},
      {"econlib/a.h", "#include \"insitu/blocks.h\"", "(econlib may not include insitu)"},
      {"co2flood/econ/a.cpp", "  #  include <insitu/casctl.h>", "(co2flood may not include insitu)"},
      {"co2flood/a.cpp", "#include \"co2plot/transfer.h\"", "(co2flood may not include co2plot)"},
      {"co2plot/a.cpp", "#include \"co2flood/flood.h\"", "(co2plot may not include co2flood)"},
      {"insitu/econ/a.cpp", "#include \"co2flood/econ/blocks.h\"", "(insitu may not include co2flood)"},
      {"insitu/a.cpp", "#include \"econlib/stcode.h\"", ""},
      {"co2plot/a.h", "#include \"tests/support/run_program.h\"", "(co2plot may not include tests)"},
      {"insitu/a.cpp", "#include \"casctl.h\"", "(a project header is named from the source root)"},
      {"insitu/a.cpp", "#include <vector>", ""},
      {"insitu/a.cpp", "#include <sys/stat.h>", ""},
      {"insitu/a.cpp", "// #include \"co2flood/flood.h\"", ""},
  };
  for (const auto& c : cases) {
    eortest::TempDir dir;
    const fs::path file = fs::path(dir.path()) / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "// planted\n" << c.line << "\n";
    const Scan scan = scan_tree(dir.path());
    EXPECT_EQ(scan.files, std::vector<std::string>{c.file}) << c.line;
    if (*c.fault == '\0') {
      EXPECT_TRUE(scan.faults.empty()) << c.file << ": " << c.line;
    } else {
      ASSERT_EQ(scan.faults.size(), 1u) << c.file << ": " << c.line;
      EXPECT_EQ(scan.faults[0], std::string(c.file) + ":2: " + c.line + " " + c.fault);
    }
  }
}

}  // namespace
