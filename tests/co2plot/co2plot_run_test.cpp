// Runs of co2plot as an operator makes them: in a fresh directory holding a
// CO2.XFR and the plot file named in it. Checks the exit code, that nothing
// is printed on a normal run, the three pages in the plot file, that only
// an empty file or one of plot pages is written, and that every fault
// leaves the plot file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/co2plot/xfr_fixture.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using co2plottest::FixtureCase;
using co2plottest::name_record;
using co2plottest::record_a;
using co2plottest::record_b;
using co2plottest::transfer_file;

const char* const PLOT_FILE = "flood.plt";

// pages pages as an earlier run wrote them: a title, 77 rows of 132
// characters (a row of dots) and the form-feed record each.
std::string earlier_pages(int pages) {
  std::string title = "EARLIER RUN";
  title.resize(80, ' ');
  std::string page = title + "\n";
  for (int row = 1; row <= 77; ++row) page += std::string(132, '.') + "\n";
  page += "\f   \n";
  std::string text;
  for (int k = 0; k < pages; ++k) text += page;
  return text;
}

// The plot file that a fault must leave as it was: the pages of an earlier run.
const std::string OLD_PLOT = earlier_pages(3);

// Twenty years: pattern oil I MBBL and water I/2, project oil 1000 I BBL,
// pattern CO2 10 MMSCF a year, project CO2 1000 I MSCF.
FixtureCase twenty_years() {
  FixtureCase c;
  c.TITLE = "WEST FIELD CO2 PILOT";
  for (int i = 1; i <= 50; ++i) {
    float year = static_cast<float>(i);
    c.POIL[i - 1] = year;
    c.PWAT[i - 1] = year / 2.0f;
    c.JOIL[i - 1] = 1000.0f * year;
    c.PCO2[i - 1] = 10.0f;
    c.JCO2[i - 1] = 1000.0f * year;
  }
  return c;
}

std::string one_case_file(const FixtureCase& c) {
  return transfer_file({name_record(PLOT_FILE), record_a(c), record_b(c)});
}

eortest::RunResult run_co2plot(const eortest::TempDir& dir) {
  return eortest::run_program(CO2PLOT_EXE, dir, "");
}

// Character (column, row) of page (1..3) of the plot file's lines.
char at(const std::vector<std::string>& lines, int page, int column, int row) {
  return lines.at(79 * (page - 1) + row).at(column - 1);
}

TEST(Co2plotRun, DrawsThreePagesIntoTheNamedFile) {
  eortest::TempDir dir;
  dir.write("CO2.XFR", one_case_file(twenty_years()));
  dir.write(PLOT_FILE, "");
  eortest::RunResult r = run_co2plot(dir);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  std::vector<std::string> lines = eortest::split_lines(dir.read(PLOT_FILE));
  ASSERT_EQ(lines.size(), 3u * 79);
  std::string title = "WEST FIELD CO2 PILOT";
  title.resize(80, ' ');
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(lines[79 * (page - 1)], title) << page;
    for (int row = 1; row <= 77; ++row) EXPECT_EQ(lines[79 * (page - 1) + row].size(), 132u);
    EXPECT_EQ(lines[79 * page - 1], "\f   ") << page;
  }
  // Page 1: x scale 2 (20 years in 55 columns); pattern oil at 1 row per
  // MBBL, pattern water (at most 10) at 2 rows per MBBL, project oil 1..20
  // MBBL as the pattern oil.
  for (int year = 1; year <= 20; ++year) {
    EXPECT_EQ(at(lines, 1, 10 + 2 * year, 37 - year), 'O') << year;
    EXPECT_EQ(at(lines, 1, 76 + 2 * year, 37 - year), 'W') << year;
    EXPECT_EQ(at(lines, 1, 10 + 2 * year, 75 - year), 'O') << year;
  }
  EXPECT_EQ(at(lines, 1, 10 + 2 * 21, 16), ' ') << "only the 20 years of the life";
  // Page 2: the cumulative oil reaches 210 MBBL: 0.1 rows per MBBL, labels
  // every 20 rows of 10 MBBL, 340 at the top; year 20 is 21 rows up. The
  // pattern water-oil ratio is 0.5: 50 rows per unit, 25 rows up.
  EXPECT_EQ(lines[79 + 3].substr(6, 3), "340");
  EXPECT_EQ(at(lines, 2, 50, 16), 'O');
  EXPECT_EQ(at(lines, 2, 18, 36), 'O') << "year 4: 10 MBBL is 1 row up";
  for (int year = 1; year <= 20; ++year) EXPECT_EQ(at(lines, 2, 10 + 2 * year, 50), '*') << year;
  EXPECT_EQ(lines[79 + 41].substr(5, 4), "0.68");
  // Page 3: pattern CO2 10 a year at 2 rows per MMSCF; the cumulative
  // project CO2 as the cumulative oil; no lower left frame.
  for (int year = 1; year <= 20; ++year) EXPECT_EQ(at(lines, 3, 10 + 2 * year, 17), 'C') << year;
  EXPECT_EQ(at(lines, 3, 116, 54), 'C');
  for (int row = 41; row <= 77; ++row) {
    EXPECT_EQ(lines[158 + row].substr(0, 66), std::string(66, ' ')) << row;
  }
}

TEST(Co2plotRun, PlotsTheFirstOfTwoCasesAndCutsTheOldFile) {
  FixtureCase first = twenty_years();
  FixtureCase second;
  second.NLIFE = 5;
  second.TITLE = "SECOND CASE";
  eortest::TempDir dir;
  dir.write("CO2.XFR", transfer_file({name_record(PLOT_FILE), record_a(first), record_b(first),
                                      record_a(second), record_b(second)}));
  // Six pages of an earlier run of two cases (as insitu writes them).
  dir.write(PLOT_FILE, earlier_pages(6));
  eortest::RunResult r = run_co2plot(dir);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  std::string text = dir.read(PLOT_FILE);
  EXPECT_EQ(text.find("EARLIER"), std::string::npos);
  std::vector<std::string> lines = eortest::split_lines(text);
  ASSERT_EQ(lines.size(), 3u * 79);
  EXPECT_EQ(lines[0].substr(0, 20), "WEST FIELD CO2 PILOT");
  EXPECT_EQ(at(lines, 1, 50, 17), 'O') << "year 20 of the first case";
}

TEST(Co2plotRun, LaterRecordsAreNotRead) {
  // Behind the first pair: a record whose length byte is 0 and a record A
  // of year count 60; neither is looked at.
  eortest::TempDir dir;
  FixtureCase later = twenty_years();
  later.NLIFE = 60;
  std::string xfr = transfer_file({name_record(PLOT_FILE), record_a(twenty_years()), record_b(twenty_years()),
                                   record_a(later)});
  dir.write("CO2.XFR", xfr.substr(0, xfr.size() - 1) + std::string(1, '\0') + "GARBAGE");
  dir.write(PLOT_FILE, "");
  eortest::RunResult r = run_co2plot(dir);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(eortest::split_lines(dir.read(PLOT_FILE)).size(), 3u * 79);
}

// Nothing is plotted, and standard error says so.
TEST(Co2plotRun, NoRecordPairLeavesThePlotFileAsItWas) {
  struct Case {
    const char* note;
    std::string xfr;
  };
  FixtureCase c = twenty_years();
  const Case cases[] = {
      {"name record and end mark", transfer_file({name_record(PLOT_FILE)})},
      {"name record, no end mark", transfer_file({name_record(PLOT_FILE)}, false)},
      {"record A without record B", transfer_file({name_record(PLOT_FILE), record_a(c)})},
  };
  for (const Case& k : cases) {
    for (const std::string& before : {std::string(), OLD_PLOT}) {
      eortest::TempDir dir;
      dir.write("CO2.XFR", k.xfr);
      dir.write(PLOT_FILE, before);
      eortest::RunResult r = run_co2plot(dir);
      EXPECT_EQ(r.exit_code, 0) << k.note;
      EXPECT_EQ(r.out, "") << k.note;
      EXPECT_EQ(r.err, "co2plot: CO2.XFR holds no economic case; nothing plotted into 'flood.plt'\n") << k.note;
      EXPECT_EQ(dir.read(PLOT_FILE), before) << k.note;
    }
  }
}

// A good file with byte at changed to value.
std::string with_byte(std::string file, std::size_t at, int value) {
  file[at] = static_cast<char>(value);
  return file;
}

struct FaultCase {
  const char* note;
  std::string xfr;     // the CO2.XFR written ("" with no_xfr: none)
  bool no_xfr;
  std::string message;  // expected in standard error
};

std::vector<FaultCase> fault_cases() {
  FixtureCase c = twenty_years();
  std::string good = one_case_file(c);
  // Byte 0 is the mark, 1..66 record 1, record A's first block starts at 67.
  constexpr std::size_t A = 67;
  FixtureCase sixty = c;
  sixty.NLIFE = 60;
  FixtureCase none = c;
  none.NLIFE = 0;
  FixtureCase nan_oil = c;
  nan_oil.POIL[6] = NAN;
  FixtureCase inf_co2 = c;
  inf_co2.JCO2[49] = INFINITY;
  auto file_of = [](const FixtureCase& k) { return one_case_file(k); };
  // The sizes of the records, from their table.
  const int a_bytes = rt::XFR_RECORD_A.bytes();
  const int b_bytes = rt::XFR_RECORD_B.bytes();
  return {
      {"missing CO2.XFR", "", true, "cannot open the existing file 'CO2.XFR'"},
      {"empty CO2.XFR", "", false, "CO2.XFR: the file is empty"},
      {"first byte not 4B", with_byte(good, 0, 0x4C), false, "CO2.XFR: bad file mark 4C"},
      {"mark only", std::string(1, '\x4B'), false, "the file ends before its first record"},
      {"mark and end mark", "\x4B\x82", false, "the file ends before its first record"},
      {"record 1 too short", transfer_file({rt::Bytes(10, ' ')}), false, "record 1 holds 10 bytes, 64 are needed"},
      {"length byte above 82", with_byte(good, A, 0x83), false, "record A: bad length byte 83"},
      {"length byte 0", with_byte(good, A, 0x00), false, "record A: bad length byte 00"},
      {"82 inside a record", with_byte(good, A + 130, 0x82), false, "record A: bad length byte 82"},
      {"trailing length byte differs", with_byte(good, A + 129, 0x80), false,
       "record A: trailing length byte 80 differs from leading 81"},
      {"record A cut off", good.substr(0, A + 200), false, "record A: block cut off"},
      {"record B cut off", good.substr(0, good.size() - 20), false, "record B: block cut off"},
      {"record A too short", transfer_file({name_record(PLOT_FILE), rt::Bytes(100, 0), record_b(c)}), false,
       "record A holds 100 bytes, " + std::to_string(a_bytes) + " are needed"},
      {"record B too short",
       transfer_file({name_record(PLOT_FILE), record_a(c), rt::Bytes(static_cast<std::size_t>(b_bytes - 1), 0)}),
       false, "record B holds " + std::to_string(b_bytes - 1) + " bytes, " + std::to_string(b_bytes) + " are needed"},
      {"record A cut off after a full block", good.substr(0, A + 130), false, "record A: record cut off"},
      {"NPT 60", file_of(sixty), false, "record A: the number of years 60 is outside 1 to 50"},
      {"NPT 60 and no record B", transfer_file({name_record(PLOT_FILE), record_a(sixty)}), false,
       "record A: the number of years 60 is outside 1 to 50"},
      {"a NaN in record A and no record B", transfer_file({name_record(PLOT_FILE), record_a(nan_oil)}, false),
       false, "record A: POIL(7) is not a finite number"},
      {"NPT 0", file_of(none), false, "record A: the number of years 0 is outside 1 to 50"},
      {"a NaN", file_of(nan_oil), false, "record A: POIL(7) is not a finite number"},
      {"an infinity", file_of(inf_co2), false, "record B: JCO2(50) is not a finite number"},
  };
}

TEST(Co2plotRun, FaultsStopWithAMessageAndWriteNothing) {
  for (const FaultCase& k : fault_cases()) {
    eortest::TempDir dir;
    if (!k.no_xfr) dir.write("CO2.XFR", k.xfr);
    dir.write(PLOT_FILE, OLD_PLOT);
    eortest::RunResult r = run_co2plot(dir);
    EXPECT_EQ(r.exit_code, 1) << k.note;
    EXPECT_EQ(r.out, "") << k.note;
    EXPECT_EQ(r.err.rfind("co2plot: ", 0), 0u) << k.note << ": " << r.err;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.note << ": " << r.err;
    EXPECT_EQ(dir.read(PLOT_FILE), OLD_PLOT) << k.note;
  }
}

// Writes into dir the transfer file of twenty_years() naming the plot file,
// and the plot file holding before.
void write_files(const eortest::TempDir& dir, const std::string& before) {
  dir.write("CO2.XFR", one_case_file(twenty_years()));
  dir.write(PLOT_FILE, before);
}

TEST(Co2plotRun, APlotFileThatCannotBeWrittenStopsTheRun) {
  // A file-size limit (a write past it fails with EFBIG) in the middle of
  // the first page: what was written before stays.
  eortest::TempDir whole;
  write_files(whole, "");
  ASSERT_EQ(run_co2plot(whole).exit_code, 0);
  eortest::TempDir dir;
  write_files(dir, "");
  eortest::RunResult r = eortest::run_program(CO2PLOT_EXE, dir, "", {5000});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "co2plot: cannot write 'flood.plt': File too large\n");
  EXPECT_EQ(dir.read(PLOT_FILE), whole.read(PLOT_FILE).substr(0, 5000));
}

TEST(Co2plotRun, WritesOnlyIntoAnEmptyFileOrOneOfPlotPages) {
  // The pages that an empty plot file gets.
  eortest::TempDir first;
  write_files(first, "");
  ASSERT_EQ(run_co2plot(first).exit_code, 0);
  const std::string pages = first.read(PLOT_FILE);
  ASSERT_EQ(pages.size(), 3u * (81 + 77 * 133 + 5));

  struct Case {
    const char* note;
    std::string before;  // the plot file's contents
  };
  const Case replaced[] = {
      {"the pages of a re-run on the same transfer file", pages},
      {"the pages of another earlier run", earlier_pages(3)},
      {"a single earlier page", earlier_pages(1)},
  };
  for (const Case& k : replaced) {
    eortest::TempDir dir;
    write_files(dir, k.before);
    eortest::RunResult r = run_co2plot(dir);
    EXPECT_EQ(r.exit_code, 0) << k.note;
    EXPECT_EQ(r.err, "") << k.note;
    EXPECT_EQ(dir.read(PLOT_FILE), pages) << k.note;
  }

  std::string cut_row = earlier_pages(1);
  cut_row.erase(81 + 132, 1);  // the first row one character short, the page one byte short
  std::string moved_line_end = earlier_pages(1);
  moved_line_end[81 + 132] = '.';  // the first row's line end one place later: the size is kept
  moved_line_end[81 + 133] = '\n';
  std::string other_form_feed = earlier_pages(1);
  other_form_feed[81 + 77 * 133] = ' ';
  std::string crlf;  // the page with CR LF line ends
  for (const std::string& line : eortest::split_lines(earlier_pages(1))) crlf += line + "\r\n";
  const Case refused[] = {
      {"a text file", "notes of the project\nkept for years\n"},
      {"one line end", "\n"},
      {"a page cut short", cut_row},
      {"a page and a line more", earlier_pages(1) + "MORE\n"},
      {"a line end out of place", moved_line_end},
      {"a page without its form feed", other_form_feed},
      {"a page with CR LF line ends", crlf},
  };
  for (const Case& k : refused) {
    eortest::TempDir dir;
    write_files(dir, k.before);
    eortest::RunResult r = run_co2plot(dir);
    EXPECT_EQ(r.exit_code, 1) << k.note;
    EXPECT_EQ(r.out, "") << k.note;
    EXPECT_EQ(r.err, "co2plot: 'flood.plt' is not an empty plot file; nothing written\n") << k.note;
    EXPECT_EQ(dir.read(PLOT_FILE), k.before) << k.note;
  }
}

TEST(Co2plotRun, RefusesAPlotFileThatIsNotARegularFile) {
  eortest::TempDir dir;
  fs::create_directory(dir.file("plots"));
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0644), 0);
  struct Case {
    std::string name;  // as record 1 names it
  };
  const Case cases[] = {{"plots"}, {"/dev/null"}, {"pipe"}};
  for (const Case& k : cases) {
    dir.write("CO2.XFR", transfer_file({name_record(k.name), record_a(twenty_years()), record_b(twenty_years())}));
    eortest::RunResult r = run_co2plot(dir);
    EXPECT_EQ(r.exit_code, 1) << k.name;
    EXPECT_EQ(r.out, "") << k.name;
    EXPECT_EQ(r.err, "co2plot: '" + k.name + "' is not a regular file; nothing written\n") << k.name;
  }
  EXPECT_TRUE(fs::is_empty(dir.file("plots")));
}

TEST(Co2plotRun, MissingPlotFileIsNotCreated) {
  eortest::TempDir dir;
  dir.write("CO2.XFR", one_case_file(twenty_years()));
  eortest::RunResult r = run_co2plot(dir);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("cannot open the existing file 'flood.plt'"), std::string::npos) << r.err;
  EXPECT_FALSE(dir.exists(PLOT_FILE));
}

}  // namespace
