// Write faults of insitu: a report that the file system stops taking (a
// file-size limit, so that a write past it fails with EFBIG) ends the run
// with one line naming the file and exit code 1, never with "NORMAL STOP";
// what was written before the fault stays.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

using eortest::TempDir;

TEST(WriteFaults, AReportPastTheFileSizeLimitStopsTheRunAndKeepsWhatWasWritten) {
  const std::string deck = eortest::read_deck("insitu/two_cases.dat");
  TempDir whole;
  whole.write("case.dat", deck);
  ASSERT_EQ(eortest::run_program(INSITU_EXE, whole, "case.dat\nreport.out\n").exit_code, 0);
  const std::string report = whole.read("report.out");
  ASSERT_GT(report.size(), 10000u);

  struct Case {
    const char* note;
    long limit;
  };
  const Case cases[] = {
      {"a fault in the first case", 3000},
      {"a fault at the closing flush of the report", static_cast<long>(report.size()) - 1},
  };
  for (const Case& k : cases) {
    TempDir dir;
    dir.write("case.dat", deck);
    eortest::RunResult r = eortest::run_program(INSITU_EXE, dir, "case.dat\nreport.out\n", {k.limit});
    EXPECT_EQ(r.exit_code, 1) << k.note;
    EXPECT_EQ(r.out, "PLEASE ENTER THE INPUT FILE NAME : \nPLEASE ENTER THE OUTPUT FILE NAME : \n")
        << k.note << ": no NORMAL STOP";
    EXPECT_EQ(r.err, "insitu: cannot write 'report.out': File too large\n") << k.note;
    EXPECT_EQ(dir.read("report.out"), report.substr(0, static_cast<std::size_t>(k.limit))) << k.note;
  }
}

}  // namespace
