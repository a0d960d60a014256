// insitu run as an operator runs it: file dialogue, case loop, echo,
// checks, pattern report, plot file prompt and stops.
//
// Report values of the two-case deck were worked out independently of the
// program with a short python3 script that follows the correlations, the
// pattern design and the burn performance step by step, rounding every
// operation to single precision (struct.pack('f')); they are compared as
// the report prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using eortest::read_deck;
using eortest::RunResult;
using eortest::split_lines;
using eortest::TempDir;

const std::string PROMPT_INPUT = "PLEASE ENTER THE INPUT FILE NAME : ";
const std::string PROMPT_OUTPUT = "PLEASE ENTER THE OUTPUT FILE NAME : ";
const std::string PROMPT_PLOT = "PLEASE ENTER THE NAME FOR THE PLOT OUTPUT FILE";

// One run of insitu on a deck in a fresh directory.
struct DeckRun {
  TempDir dir;
  RunResult result;
  std::vector<std::string> report;

  // deck is the text of the input file; answers follow the two file names.
  explicit DeckRun(const std::string& deck, const std::string& more_answers = "") {
    dir.write("case.dat", deck);
    result = eortest::run_program(INSITU_EXE, dir, "case.dat\nreport.out\n" + more_answers);
    report = split_lines(dir.read("report.out"));
  }
};

// The value field of the n-th line (1-based) that starts with 3 blanks and
// label: the width characters after the label, blanks trimmed.
std::string value_of(const std::vector<std::string>& lines, const std::string& label, int n = 1, int width = 10) {
  for (const std::string& line : lines) {
    if (line.rfind("   " + label, 0) != 0 || --n > 0) continue;
    std::string field = line.substr(3 + label.size(), width);
    field.erase(0, field.find_first_not_of(' '));
    return field;
  }
  return "<no line " + label + ">";
}

int count_of(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

// The index of the first line equal to text at or after from, or -1.
int find_line(const std::vector<std::string>& lines, std::string_view text, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[i] == text) return i;
  return -1;
}

const std::string VISO = "DEAD OIL VISCOSITY ..................";
const std::string BO = "OIL FORMATION VOLUME FACTOR .........";
const std::string BW = "WATER FORMATION VOLUME FACTOR .......";
const std::string OOIP = "TOTAL INITIAL OIL IN PLACE/BURN ZONE.";
const std::string PV = "INITIAL PORE VOLUME/BURN ZONE .......";
const std::string PINJ = "INJECTION PRESSURE ................";
const std::string QAIR = "AIR INJECTION RATE ................";
const std::string AR = "AIR REQUIREMENT ...................";
const std::string AF = "AIR / FUEL RATIO ..................";
const std::string WAR = "WATER / AIR RATIO .................";
const std::string EVMAX = "MAXIMUM VOLUME SWEPT ..............";
const std::string PD = "DISCHARGE PRESSURE ................";
const std::string HP = "COMPRESSOR HORSEPOWER .............";
const std::string OIP = "INITIAL OIL IN PLACE/BURN ZONE ....";
const std::string PATAREA = "PATTERN AREA ......................";
const std::string RECOV = "OIL RECOVERY ......................";

TEST(Deck, TwoCasesGivenAndFromCorrelations) {
  DeckRun run(read_deck("insitu/two_cases.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\nNORMAL STOP\n");
  EXPECT_EQ(run.result.err, "");

  const struct {
    const std::string& label;
    const char* first;   // VISO, BO, BW given; WAR 0
    const char* second;  // from the correlations; WAR -1 takes the rule
  } rows[] = {
      {VISO, "10.00", "53.82"},     // 0.8191 x A^0.8900 with A = 110.24 cp at 100 deg F
      {BO, "1.0000", "1.0625"},     // 1 + 100 x 4.677E-4 + (1.751E-5 - 1.811E-6) x 25 x 40
      {BW, "1.0000", "1.0047"},     // 1 + 1.2E-4 x 40 + 1E-6 x 1600 - 3.33E-6 x 500
      {OOIP, "2.8", "2.6"},         // 4.6555 MM RB x 0.6 / BO
      {PV, "4.7", "4.7"},           // 100 x 20 x 0.3 x 43560 / 5.614 / 10^6
      {WAR, "0.0", "1.0"},          // PERM 500 >= 100 and VISO 53.8 >= 10
      {AR, "0.2730", "0.2264"},     // 0.2 + 0.073 log10(VISO) - 0.1 WAR
      {AF, "70.0", "70.0"},
      {EVMAX, "0.4000", "0.4000"},  // 20-acre patterns
      {QAIR, "521.3", "432.2"},     // 0.4 x 400 x AR x 43560 / 365 / 10
      {PINJ, "518.5", "637.1"},     // sqrt(500^2 + QAIR ln(626 sqrt 20) / (2.2 10^(-5-WAR) 500 x 20))
      {PD, "623.6", "765.4"},       // 1.2 sqrt(QAIR^2 x 2500 x 1.81E-6 + PINJ^2)
      {HP, "125.4", "109.4"},       // 48.13 QAIR / 1000 PD^0.25
      {OIP, "558.6", "525.7"},      // 0.3 x 0.6 x 20 x 20 x 7758 / BO / 1000
      {PATAREA, "20.00", "20.00"},  // 10 wells: 5 patterns on 100 acres
      {RECOV, "0.3375", "0.3279"},  // 24 rows to 10.5 years, burned fraction 0.4053
  };
  for (const auto& r : rows) {
    EXPECT_EQ(value_of(run.report, r.label, 1), r.first) << r.label;
    EXPECT_EQ(value_of(run.report, r.label, 2), r.second) << r.label;
  }
  // IWRIT = 1: both tables, 24 rows each, the last at 10.5 years.
  EXPECT_EQ(count_of(run.report, "COMBUSTION PATTERN RECOVERY REPORT (FOR ONE BURN ZONE)"), 2);
  EXPECT_EQ(count_of(run.report, "PATTERN PRODUCTION/INJECTION REPORT (FOR ONE BURN ZONE)"), 2);
  EXPECT_EQ(count_of(run.report, "  24  10.50"), 2);
  EXPECT_EQ(count_of(run.report, "  24   10.50"), 2);
  EXPECT_EQ(count_of(run.report, "  25  "), 0);
  EXPECT_EQ(run.report.back(), "1");
}

TEST(Deck, EachCaseStartsItsEchoOnANewPageCountingFromOne) {
  DeckRun run(read_deck("insitu/two_cases.dat"));
  int first = find_line(run.report, "          INPUT DECK ECHO");
  ASSERT_EQ(first, 1);
  EXPECT_EQ(run.report[0], "1");
  EXPECT_EQ(run.report[3].substr(0, 7), "    1  ");
  int second = find_line(run.report, "          INPUT DECK ECHO", first + 1);
  ASSERT_GT(second, first);
  EXPECT_EQ(run.report[second - 1], "1");
  EXPECT_EQ(run.report[second + 2].substr(0, 52), "    1  HEAVY OIL PILOT, PROPERTIES FROM CORRELATIONS");
  EXPECT_EQ(run.report[second + 9].substr(0, 10), "    8  END");
}

TEST(Deck, AllZeroReservoirGetsEveryMessageAndStillItsReport) {
  DeckRun run(read_deck("insitu/all_zero.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const std::vector<std::string> messages = {
      "     ***** REQUIRED OIL GRAVITY NOT INPUT *****",
      "     ***** REQUIRED FORMATION DEPTH NOT INPUT *****",
      "     ***** REQUIRED NET THICKNESS NOT INPUT *****",
      "     ***** REQUIRED PERMEABILITY NOT INPUT *****",
      "     ***** REQUIRED POROSITY NOT INPUT *****",
      "     ***** REQUIRED DEVELOPED AREA NOT INPUT *****",
      "     ***** REQUIRED NO. OF WELLS NOT INPUT *****",
  };
  int at = find_line(run.report, " ALL ZERO RESERVOIR" + std::string(62, ' '));
  ASSERT_GT(at, 0);
  for (std::size_t k = 0; k < messages.size(); ++k) EXPECT_EQ(run.report[at + 1 + k], messages[k]);
  int end = find_line(run.report, "0   ***** REQUIRED INPUT PARAMETER(S) NOT FOUND");
  ASSERT_GT(end, at);
  EXPECT_EQ(run.report[end + 1], "   ***** PREDICTION RUN TERMINATED, IERR=       9");
  EXPECT_EQ(run.report[end - 1], "   NO. BURN ZONES ......................     667.0");

  // The echo shows the substitutes and the defaults computed from them.
  EXPECT_EQ(value_of(run.report, "FORMATION DEPTH ....................."), "100000.0");
  EXPECT_EQ(value_of(run.report, "INITIAL PRESSURE ...................."), "21664.7");
  EXPECT_EQ(value_of(run.report, "INITIAL TEMPERATURE ................."), "1170.0");
  EXPECT_EQ(value_of(run.report, "BURN ZONE THICKNESS (PAY) ..........."), "149.9");  // 100000 / 667
  EXPECT_EQ(value_of(run.report, "FORMATION POROSITY .................."), "**********");
  EXPECT_EQ(value_of(run.report, "INITIAL WATER SATURATION ............"), "1.0000");
  EXPECT_EQ(value_of(run.report, "INITIAL OIL SATURATION .............."), "0.0000");
  EXPECT_EQ(value_of(run.report, "NO. OF PRODUCING WELLS .............."), "1.00");
  EXPECT_EQ(value_of(run.report, OOIP), "0.0");

  // The pattern report still prints: nothing computed yet, no table rows.
  int page = find_line(run.report, "  PATTERN REPORT", end);
  ASSERT_EQ(page, end + 3);
  EXPECT_EQ(run.report[page - 1], "1");
  EXPECT_EQ(value_of(run.report, PINJ), "0.0");
  EXPECT_EQ(value_of(run.report, RECOV), "0.0000");
  int heading = find_line(run.report, "       -----  -------  ---------  ---------  --------  -------  ---------  --------   ");
  ASSERT_GT(heading, page);
  EXPECT_EQ(run.report[heading + 1], "1");

  // The next case is computed with its own values.
  EXPECT_EQ(value_of(run.report, PINJ, 2), "518.5");
  EXPECT_EQ(value_of(run.report, OIP, 2), "558.6");
  EXPECT_EQ(value_of(run.report, RECOV, 2), "0.3375");
  EXPECT_EQ(count_of(run.report, "PREDICTION RUN TERMINATED"), 1);
}

TEST(Deck, EmptyDeckGivesOnlyTheLastPage) {
  DeckRun run("");
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\nNORMAL STOP\n");
  EXPECT_EQ(run.report, std::vector<std::string>{"1"});
}

TEST(Deck, FirstEndCardEndsTheRun) {
  // Nothing was copied before the "END " card: the title read meets the end
  // of the empty scratch copy, and the case after it is never read.
  DeckRun run(read_deck("insitu/first_end.dat"));
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\nNORMAL STOP\n");
  ASSERT_EQ(run.report.size(), 5u);
  EXPECT_EQ(run.report[3].substr(0, 10), "    1  END");
  EXPECT_EQ(run.report[4], "1");
}

TEST(Deck, SecondEndCardRunsTheCaseAgain) {
  DeckRun run(read_deck("insitu/repeated_end.dat"));
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(count_of(run.report, "INPUT DECK ECHO"), 2);
  int second = find_line(run.report, "          INPUT DECK ECHO", 2);
  ASSERT_GT(second, 0);
  EXPECT_EQ(run.report[second + 2].substr(0, 10), "    1  END");
  EXPECT_EQ(count_of(run.report, " HEAVY OIL PILOT   "), 3);  // echo card 1 and two banner titles
  EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 2);
  EXPECT_EQ(value_of(run.report, PINJ, 1), "518.5");
  EXPECT_EQ(value_of(run.report, PINJ, 2), "518.5");
  EXPECT_EQ(value_of(run.report, RECOV, 2), "0.3375");
}

TEST(Deck, NullItemsKeepThePreviousCasesValues) {
  DeckRun run(read_deck("insitu/null_items.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const struct {
    std::string label;
    const char* second;
    const char* note;
  } rows[] = {
      {"FORMATION DEPTH .....................", "1000.0", "kept"},
      {"INITIAL PRESSURE ....................", "500.0", "kept"},
      {"INITIAL TEMPERATURE .................", "150.0", "given"},
      {"FORMATION NET THICKNESS (PAY) .......", "40.0", "given"},
      {"FORMATION PERMEABILITY ..............", "500.0", "kept after a slash"},
      {"FORMATION POROSITY ..................", "0.3000", "kept after a slash"},
      {"INITIAL OIL SATURATION ..............", "0.7000", "given"},
      {"INITIAL WATER SATURATION ............", "0.4000", "kept after a slash"},
      {"OIL GRAVITY .........................", "30.00", "given"},
      {VISO, "10.00", "kept: the correlation is not used"},
      {BO, "1.1000", "given"},
      {BW, "1.0200", "given"},
      {"TOTAL DEVELOPED AREA ................", "100.00", "kept"},
      {"NO. OF PRODUCING WELLS ..............", "10.00", "kept"},
  };
  for (const auto& r : rows) EXPECT_EQ(value_of(run.report, r.label, 2), r.second) << r.label << ": " << r.note;
  // The input air rate is used; the maximum volume swept is the first case's default.
  EXPECT_EQ(value_of(run.report, QAIR, 2), "500.0");
  EXPECT_EQ(value_of(run.report, EVMAX, 2), "0.4000");
  EXPECT_EQ(value_of(run.report, "PRINT CONTROL .......................", 2, 8), "0");
}

TEST(Deck, PlotFileIsAskedOnceAndCreatedEmpty) {
  DeckRun run(read_deck("insitu/plots_twice.dat"), "cases.plt\n");
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\n" + PROMPT_PLOT + "\nNORMAL STOP\n");
  EXPECT_TRUE(run.dir.exists("cases.plt"));
  EXPECT_EQ(run.dir.read("cases.plt"), "");
  EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 2);
  EXPECT_EQ(value_of(run.report, "ECONOMIC ANALYSIS CONTROL ...........", 2, 8), "2");
}

TEST(Deck, OtherEconomicControlsAskForNoPlotFile) {
  for (const char* control : {"0 0 1 1", "0 0 1 3", "0 0 1 -2"}) {
    std::string deck = read_deck("insitu/two_cases.dat");
    for (std::size_t at; (at = deck.find("0 0 1 0\n")) != std::string::npos;) deck.replace(at, 7, control);
    DeckRun run(deck, "cases.plt\n");
    EXPECT_EQ(run.result.exit_code, 0) << control;
    EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\nNORMAL STOP\n") << control;
    EXPECT_FALSE(run.dir.exists("cases.plt")) << control;
    EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 2) << control;
  }
}

TEST(Deck, PlotFileNamedLikeTheMarkerIsStillAFileName) {
  DeckRun run(read_deck("insitu/plots_twice.dat"), "...\n");
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(count_of(split_lines(run.result.out), PROMPT_PLOT), 1);
  EXPECT_TRUE(run.dir.exists("..."));
}

TEST(Deck, HugeAreaIsRejectedWithoutNonFiniteValues) {
  DeckRun run(read_deck("insitu/huge_area.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(count_of(run.report, "     ***** INITIAL PORE VOLUME NOT FINITE *****"), 1);
  EXPECT_EQ(count_of(run.report, "   ***** PREDICTION RUN TERMINATED, IERR=      10"), 1);
  EXPECT_EQ(value_of(run.report, PV), "0.0");
  EXPECT_EQ(value_of(run.report, OOIP), "0.0");
  EXPECT_EQ(value_of(run.report, OIP), "0.0");
  EXPECT_EQ(value_of(run.report, RECOV), "0.0000");
  // Only the area itself, which does not fit its field, prints as asterisks.
  EXPECT_EQ(count_of(run.report, ".**********"), 1);
  for (const std::string& line : run.report) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
  }
}

TEST(Deck, BurnWithoutAirRequirementIsRejectedAndTheRunGoesOn) {
  // WAR 3 with 10 cp oil: 0.2 + 0.073 - 0.3 = -0.027 MSCF per ft3.
  DeckRun run(read_deck("insitu/no_air_requirement.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  int line = find_line(run.report, "     ***** AIR REQUIREMENT NOT POSITIVE *****");
  ASSERT_GT(line, 0);
  EXPECT_EQ(run.report[line + 1], "1");
  EXPECT_EQ(run.report[line + 2], "  PATTERN REPORT");
  EXPECT_EQ(count_of(run.report, "PREDICTION RUN TERMINATED"), 0);
  // This case's design; nothing of the burn, nor the first case's burn.
  EXPECT_EQ(value_of(run.report, AR, 2), "-0.0270");
  EXPECT_EQ(value_of(run.report, AF, 2), "70.0");
  EXPECT_EQ(value_of(run.report, WAR, 2), "3.0");
  EXPECT_EQ(value_of(run.report, QAIR, 2), "-51.6");  // 0.4 x 400 x -0.027 x 43560 / 3650
  EXPECT_EQ(value_of(run.report, PINJ, 2), "700.0");  // the root has no real value: PI + 200
  EXPECT_EQ(value_of(run.report, PD, 2), "0.0");
  EXPECT_EQ(value_of(run.report, HP, 2), "0.0");
  EXPECT_EQ(value_of(run.report, OIP, 2), "0.0");
  EXPECT_EQ(value_of(run.report, RECOV, 2), "0.0000");
  // Both tables of the rejected case print their headings without rows.
  EXPECT_EQ(count_of(run.report, "   1   0.00      0.0        0.         0."), 1);
  // The third case is computed as the first was.
  EXPECT_EQ(value_of(run.report, PD, 3), "623.6");
  EXPECT_EQ(value_of(run.report, RECOV, 3), "0.3375");
}

TEST(Deck, FileFaultsStopTheRun) {
  {
    TempDir dir;
    dir.write("report.out", "an older report\n");
    dir.write("case.dat", read_deck("insitu/two_cases.dat"));
    RunResult r = eortest::run_program(INSITU_EXE, dir, "case.dat\nreport.out\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("report.out"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("NORMAL STOP"), std::string::npos);
    EXPECT_EQ(dir.read("report.out"), "an older report\n");
  }
  {
    TempDir dir;
    dir.write("cases.plt", "older plots\n");
    dir.write("case.dat", read_deck("insitu/plots_twice.dat"));
    RunResult r = eortest::run_program(INSITU_EXE, dir, "case.dat\nreport.out\ncases.plt\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("cases.plt"), std::string::npos) << r.err;
    EXPECT_EQ(dir.read("cases.plt"), "older plots\n");
  }
  {
    TempDir dir;
    RunResult r = eortest::run_program(INSITU_EXE, dir, "missing.dat\nreport.out\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("missing.dat"), std::string::npos) << r.err;
    EXPECT_FALSE(dir.exists("report.out"));
  }
}

TEST(Deck, UnreadableNumberStopsTheRun) {
  DeckRun run(read_deck("insitu/bad_number.dat"));
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_EQ(run.result.err, "insitu: unreadable value on card 3, item 2: \"5OO\" is not a real number in range\n");
}

}  // namespace
