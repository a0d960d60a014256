// Units: old and new files, devices, the scratch file, files opened as old
// and written, the console answers and the stop that closes every unit.
#include "runtime/units.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "runtime/deck_copy.h"
#include "runtime/report.h"
#include "runtime/xfr_records.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using eortest::TempDir;

// Standard input of a death-test child comes from a file with this text.
void feed_stdin(const TempDir& dir, const std::string& text) {
  dir.write("stdin.txt", text);
  if (std::freopen(dir.file("stdin.txt").c_str(), "rb", stdin) == nullptr) std::abort();
}

TEST(Files, ANewFileGetsTheRecordsWithLineEnds) {
  TempDir dir;
  {
    rt::Units units("test");
    units.open_new(6, dir.file("report.txt"));
    units.put(6, "(1X,'A',I3)", 5);
    units.write_record(6, "0TEXT");
    units.close(6);
  }
  EXPECT_EQ(dir.read("report.txt"), " A  5\n0TEXT\n");
}

TEST(FilesDeathTest, ANewFileThatExistsStopsTheRunAndIsKept) {
  TempDir dir;
  dir.write("old.out", "keep me\n");
  EXPECT_EXIT(
      {
        rt::Units units("test");
        units.open_new(6, dir.file("old.out"));
      },
      testing::ExitedWithCode(1), "test: cannot create the new file '.*old.out': the file exists already");
  EXPECT_EQ(dir.read("old.out"), "keep me\n");
}

TEST(FilesDeathTest, AMissingOldFileStopsTheRun) {
  TempDir dir;
  EXPECT_EXIT(
      {
        rt::Units units("test");
        units.open_old(5, dir.file("missing.dat"));
      },
      testing::ExitedWithCode(1), "test: cannot open the existing file '.*missing.dat': No such file");
}

TEST(Files, AnOldFileIsReadAsCardsWithoutLineEnds) {
  TempDir dir;
  dir.write("deck.dat", "ONE\r\n" + std::string(90, 'X') + "\nLAST");
  rt::Units units("test");
  units.open_old(5, dir.file("deck.dat"));
  std::optional<rt::Card> card = units.read_card(5);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->str(), "ONE" + std::string(77, ' '));
  card = units.read_card(5);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->str(), std::string(80, 'X'));
  card = units.read_card(5);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->str().substr(0, 5), "LAST ");
  EXPECT_FALSE(units.read_card(5));
}

TEST(Files, AnOldFileWrittenIsCutAfterItsLastRecord) {
  TempDir dir;
  dir.write("plot.txt", "line 1\nline 2\nline 3\n");
  dir.write("kept.txt", "untouched\n");
  {
    rt::Units units("test");
    units.open_old(15, dir.file("plot.txt"));
    units.write_record(15, "new");
    units.open_old(16, dir.file("kept.txt"));
  }
  EXPECT_EQ(dir.read("plot.txt"), "new\n");
  EXPECT_EQ(dir.read("kept.txt"), "untouched\n");
}

struct DeviceCase {
  const char* name;
  bool refused;
};

std::ostream& operator<<(std::ostream& o, const DeviceCase& c) { return o << c.name; }

class DevicesDeathTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(DevicesDeathTest, AreTheNullDeviceOrRefused) {
  const DeviceCase& c = GetParam();
  TempDir dir;
  fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  if (c.refused) {
    EXPECT_EXIT(
        {
          rt::Units units("test");
          units.open_new(6, c.name);
        },
        testing::ExitedWithCode(1), "the device is not available");
  } else {
    rt::Units units("test");
    units.open_old(5, c.name);
    EXPECT_FALSE(units.read_card(5));
    units.open_new(6, c.name);
    units.write_record(6, "discarded");
    units.open_xfr_new(15, c.name);
    units.write_xfr(15, rt::Bytes{1, 2, 3});
    units.close(15);
    units.close(6);
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
  fs::current_path(cwd);
}

INSTANTIATE_TEST_SUITE_P(Names, DevicesDeathTest,
                         testing::Values(DeviceCase{"NUL", false}, DeviceCase{"nul", false},
                                         DeviceCase{"Nul  ", false}, DeviceCase{"PRN", true},
                                         DeviceCase{"lpt1", true}, DeviceCase{"COM1", true},
                                         DeviceCase{"AUX", true}));

TEST(Scratch, BehavesAsASequentialFile) {
  rt::Units units("test");
  units.open_scratch(7);
  for (const char* card : {"A", "B", "C"}) units.write_record(7, card);
  units.rewind(7);
  EXPECT_EQ(units.read_record(7), "A");
  EXPECT_EQ(units.read_record(7), "B");
  EXPECT_EQ(units.read_record(7), "C");
  EXPECT_FALSE(units.read_record(7));

  // A rewind with no write keeps the old contents.
  units.rewind(7);
  units.rewind(7);
  EXPECT_EQ(units.read_record(7), "A");

  // A write after a rewind drops everything after the written record.
  units.rewind(7);
  units.write_record(7, "D");
  units.rewind(7);
  EXPECT_EQ(units.read_record(7), "D");
  EXPECT_FALSE(units.read_record(7));
}

TEST(Scratch, NumbersTheCardsOfAReadFromItsStart) {
  rt::Units units("test");
  units.open_scratch(7);
  for (const char* card : {"TITLE", "1 2", "3 x"}) units.put(7, "(A)", card);
  units.rewind(7);
  ASSERT_TRUE(units.read_card(7));
  std::int32_t a = 0;
  std::int32_t b = 0;
  rt::read_items(units.cards(7), a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  double x = 0, y = 0;
  EXPECT_EXIT(rt::read_items(units.cards(7), x, y),
      testing::ExitedWithCode(1), "test: unreadable value on card 3, item 2: \"x\"");
}

TEST(ConsoleDeathTest, AnswersLoseTheirCarriageReturnAndTrailingBlanks) {
  TempDir dir;
  EXPECT_EXIT(
      {
        feed_stdin(dir, "deck.dat  \r\n");
        rt::Units units("test");
        units.open_console(4);
        std::string answer = units.read_answer(4);
        std::exit(answer == "deck.dat" ? 3 : 4);
      },
      testing::ExitedWithCode(3), "");
}

TEST(ConsoleDeathTest, ALongAnswerOrTheEndOfInputStopsTheRun) {
  TempDir dir;
  EXPECT_EXIT(
      {
        feed_stdin(dir, std::string(65, 'a') + "\n");
        rt::Units units("test");
        units.open_console(4);
        units.read_answer(4);
      },
      testing::ExitedWithCode(1), "longer than 64 characters");
  EXPECT_EXIT(
      {
        feed_stdin(dir, std::string(64, 'a') + "\n");
        rt::Units units("test");
        units.open_console(4);
        std::exit(units.read_answer(4).size() == 64 ? 3 : 4);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EXIT(
      {
        feed_stdin(dir, "");
        rt::Units units("test");
        units.open_console(4);
        units.read_answer(4);
      },
      testing::ExitedWithCode(1), "end of input");
}

TEST(StopDeathTest, ClosesEveryUnitAndMarksTheTransferFileOnce) {
  TempDir dir;
  EXPECT_EXIT(
      {
        rt::Units units("test");
        units.open_new(6, dir.file("report.txt"));
        units.put(6, "(A)", "written before the stop");
        units.open_xfr_new(15, dir.file("CO2.XFR"));
        units.write_xfr(15, rt::Bytes{'N', 'A', 'M', 'E'});
        units.fail("a fault");
      },
      testing::ExitedWithCode(1), "test: a fault");
  EXPECT_EQ(dir.read("report.txt"), "written before the stop\n");
  EXPECT_EQ(dir.read("CO2.XFR"), std::string("\x4B\x04NAME\x04\x82", 8));
}

TEST(StopDeathTest, NormalStopGoesToStandardOutputWithCodeZero) {
  TempDir dir;
  EXPECT_EXIT(
      {
        rt::Units units("test");
        units.open_xfr_new(15, dir.file("CO2.XFR"));
        units.close(15);
        units.stop("NORMAL STOP", 0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir.read("CO2.XFR"), std::string("\x4B\x82", 2));
}

// In a death-test child: a write past bytes of any file fails with EFBIG.
void limit_file_size(long bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit;
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::abort();
}

TEST(WriteFaultDeathTest, TheTransferFileWriterStopsTheRunAtAFaultNamingTheFile) {
  // Ten records of the size of record A (696 bytes each on file): the
  // buffer is written out, and the fault met, long before the last of them.
  TempDir dir;
  EXPECT_EXIT(
      {
        limit_file_size(1000);
        rt::Units units("test");
        units.open_xfr_new(15, dir.file("CO2.XFR"));
        for (int k = 0; k < 10; ++k) units.write_xfr(15, rt::Bytes(rt::XFR_RECORD_A.bytes(), 7));
        std::exit(3);
      },
      testing::ExitedWithCode(1), "^test: cannot write '.*CO2.XFR': File too large\n$");
  // What was written stays; nothing (no end mark) follows the fault.
  std::string file = dir.read("CO2.XFR");
  ASSERT_EQ(file.size(), 1000u);
  EXPECT_EQ(file.substr(0, 3), "\x4B\x81\x07");
  EXPECT_EQ(file.back(), '\x07');
}

TEST(WriteFaultDeathTest, AFaultAtTheClosingReplacesTheNormalStop) {
  // One record stays in the buffer until the stop closes the file: the
  // fault is met there, once, and the run ends with it and exit code 1.
  TempDir dir;
  EXPECT_EXIT(
      {
        limit_file_size(400);
        rt::Units units("test");
        units.open_new(6, dir.file("report.txt"));
        units.write_record(6, "a short report");
        units.open_xfr_new(15, dir.file("CO2.XFR"));
        units.write_xfr(15, rt::Bytes(rt::XFR_RECORD_A.bytes(), 7));
        units.stop("NORMAL STOP", 0);
      },
      testing::ExitedWithCode(1), "^test: cannot write '.*CO2.XFR': File too large\n$");
  EXPECT_EQ(dir.read("CO2.XFR").size(), 400u);
  EXPECT_EQ(dir.read("report.txt"), "a short report\n");
}

TEST(WriteFaultDeathTest, ACardFaultStillNamesTheCardWhenTheReportCannotTakeIt) {
  // The card's message comes first; the fault of the report follows it.
  TempDir dir;
  EXPECT_EXIT(
      {
        rt::Units units("test");
        units.open_scratch(7);
        units.put(7, "(A)", "1 x");
        units.rewind(7);
        units.open_new(6, dir.file("report.txt"));
        units.write_record(6, std::string(1000, 'A'));
        units.name_report(6);
        limit_file_size(1005);  // it holds for the test's capture of standard error too
        std::int32_t a = 0;
        std::int32_t b = 0;
        rt::read_items(units.cards(7), a, b);
      },
      testing::ExitedWithCode(1),
      "^test: unreadable value on card 1, item 2: \"x\".*\ntest: cannot write '.*report.txt': File too large\n$");
  EXPECT_EQ(dir.read("report.txt"), std::string(1000, 'A') + "\n0***");
}

TEST(TransferFile, ReadsBackWhatWasWritten) {
  TempDir dir;
  {
    rt::Units units("test");
    units.open_xfr_new(15, dir.file("CO2.XFR"));
    rt::RecordBuilder b;
    b.put_text("plot.out", 64);
    units.write_xfr(15, b.bytes());
  }
  rt::Units units("test");
  units.open_xfr_old(15, dir.file("CO2.XFR"));
  rt::XfrReader& reader = units.xfr_reader(15);
  ASSERT_TRUE(reader.check_mark());
  rt::Bytes data;
  ASSERT_EQ(reader.next(data), rt::XfrReader::Status::Record);
  EXPECT_EQ(std::string(data.begin(), data.end()), "plot.out" + std::string(56, ' '));
  EXPECT_EQ(reader.next(data), rt::XfrReader::Status::End);
}

// The report of a run writes to its own unit, whatever else is open.
TEST(Report, PutsItsRecordsOnItsOwnUnit) {
  TempDir dir;
  rt::Units units("test");
  units.open_new(6, dir.file("report.txt"));
  units.open_new(8, dir.file("other.txt"));
  rt::Report report(units, 6);
  report.put("(1X,'A',I3)", 5);
  units.put(8, "(A)", "OTHER");
  report.write_record("0TEXT");
  // A list of items built beforehand, whose count the data decide.
  std::vector<rt::Item> years;
  for (std::int32_t year = 1; year <= 3; ++year) rt::add_items(years, year);
  report.put_items("(1X,10I3)", years);
  EXPECT_EQ(&report.units(), &units);
  EXPECT_EQ(report.unit(), 6);
  units.close(6);
  units.close(8);
  EXPECT_EQ(dir.read("report.txt"), " A  5\n0TEXT\n   1  2  3\n");
  EXPECT_EQ(dir.read("other.txt"), "OTHER\n");
}

// The case copy: echo pages, end cards, and what the scratch file holds.
class CaseCopy : public testing::Test {
 protected:
  void SetUp() override {
    dir.write("deck.dat", deck);
    units.open_old(5, dir.file("deck.dat"));
    units.open_new(6, dir.file("report.txt"));
    units.open_scratch(7);
  }
  std::vector<std::string> scratch() {
    std::vector<std::string> cards;
    while (auto c = units.read_record(7)) cards.push_back(std::string(rt::trim_right(*c)));
    units.rewind(7);
    return cards;
  }
  std::string report_text() {
    units.close(6);
    return dir.read("report.txt");
  }
  TempDir dir;
  rt::Units units{"test"};
  rt::Report report{units, 6};
  std::string deck = "CASE 1\nENDS\nend \nEND \nEND\nCASE 3\n";
};

TEST_F(CaseCopy, EchoesEveryCardAndCopiesThoseBeforeTheEndCard) {
  std::int32_t ncard = -1;
  ASSERT_TRUE(rt::copy_case(5, 7, ncard, report));
  EXPECT_EQ(ncard, 4);
  EXPECT_EQ(scratch(), (std::vector<std::string>{"CASE 1", "ENDS", "end"}));
  // "END" alone on its card is "END " in columns 1 to 4: an end card with no
  // copy of its own, so the scratch file keeps the case before.
  ASSERT_TRUE(rt::copy_case(5, 7, ncard, report));
  EXPECT_EQ(ncard, 1);
  EXPECT_EQ(scratch(), (std::vector<std::string>{"CASE 1", "ENDS", "end"}));
  // A last case without its end card is echoed but not to be run.
  EXPECT_FALSE(rt::copy_case(5, 7, ncard, report));
  EXPECT_EQ(ncard, 1);
  // The end of the deck after an end card: no card, no echo page.
  EXPECT_FALSE(rt::copy_case(5, 7, ncard, report));
  EXPECT_EQ(ncard, 0);
  std::string pad(76, ' ');
  std::string heading = "1\n          INPUT DECK ECHO\n          ---------------\n";
  EXPECT_EQ(report_text(), heading + "    1  CASE 1" + std::string(74, ' ') + "\n" +  //
                          "    2  ENDS" + pad + "\n" +                           //
                          "    3  end " + pad + "\n" +                           //
                          "    4  END " + pad + "\n" +                           //
                          heading + "    1  END " + pad + "\n" +                  //
                          heading + "    1  CASE 3" + std::string(74, ' ') + "\n");
}

// The case that the end of the deck cuts off is named in the report, after
// its echo, and on standard error with its number; the run goes on to its
// normal end. A deck that ends after an end card has nothing cut off.
TEST(CaseCopyDeathTest, ACaseCutOffByTheEndOfTheDeckIsNamedInTheReportAndOnStandardError) {
  for (const bool cut_off : {true, false}) {
    TempDir dir;
    dir.write("deck.dat", cut_off ? "CASE 1\nEND\nCASE 2\n" : "CASE 1\nEND\n");
    EXPECT_EXIT(
        {
          rt::Units units("test");
          units.open_old(5, dir.file("deck.dat"));
          units.open_new(6, dir.file("report.txt"));
          units.open_scratch(7);
          rt::Report report(units, 6);
          std::int32_t ncase = 0;
          std::int32_t ncard = 0;
          do {
            ++ncase;
          } while (rt::copy_case(5, 7, ncard, report));
          if (ncard > 0) rt::report_cut_off_case(ncase, report);
          units.stop("NORMAL STOP", 0);
        },
        testing::ExitedWithCode(0),
        cut_off ? "^test: case 2 not run: the deck ends before its END card\n$" : "^$");
    const std::vector<std::string> lines = eortest::split_lines(dir.read("report.txt"));
    ASSERT_EQ(lines.size(), cut_off ? 10u : 5u);
    EXPECT_EQ(lines.back(), cut_off ? "0***** THE DECK ENDS BEFORE ITS END CARD - CASE NOT RUN"
                                    : "    2  END" + std::string(77, ' '));
  }
}

TEST(StopDeathTest, AStopOnStandardErrorTakesItsOwnCode) {
  TempDir dir;
  EXPECT_EXIT(
      {
        rt::Units units("test");
        units.open_new(6, dir.file("report.txt"));
        units.put(6, "(A)", "written before the stop");
        units.stop_on_error("usage: test\nsecond line", 2);
      },
      testing::ExitedWithCode(2), "^usage: test\nsecond line\n$");
  EXPECT_EQ(dir.read("report.txt"), "written before the stop\n");
}

TEST(StopDeathTest, ANoteGoesToStandardErrorAndTheRunGoesOn) {
  EXPECT_EXIT(
      {
        rt::Units units("test");
        units.note("first note");
        units.note("second note");
        units.stop("NORMAL STOP", 0);
      },
      testing::ExitedWithCode(0), "^test: first note\ntest: second note\n$");
}

}  // namespace
