// insitu run as an operator runs it: file dialogue, case loop, echo,
// checks, pattern report, plot file prompt and stops.
//
// Report values of the two-case deck were worked out independently of the
// program with a short python3 script that follows the correlations, the
// pattern design and the burn performance step by step, rounding every
// operation to single precision (struct.pack('f')); they are compared as
// the report prints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotlib/prplot.h"
#include "tests/insitu/deck_support.h"
#include "tests/support/run_program.h"

namespace {

using eortest::read_deck;
using eortest::RunResult;
using eortest::split_lines;
using eortest::TempDir;
using insitu_test::count_of;
using insitu_test::DeckRun;
using insitu_test::find_line;
using insitu_test::PROMPT_INPUT;
using insitu_test::PROMPT_OUTPUT;
using insitu_test::PROMPT_PLOT;
using insitu_test::title_line;
using insitu_test::value_of;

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

// True when the lines of report from index at on are the lines of block.
void expect_block(const std::vector<std::string>& report, int at, const std::vector<std::string>& block) {
  ASSERT_GE(at, 0);
  ASSERT_LE(at + block.size(), report.size());
  for (std::size_t k = 0; k < block.size(); ++k) EXPECT_EQ(report[at + k], block[k]) << "line " << at + k + 1;
}

// The second case of the two-case deck, page by page: banner, echo, pattern
// report and the heads of both tables, with every label, unit text and
// column as the report lays them out. The values were worked out with the
// single-precision script named at the top; rows 1, 2, 5, 6 and 24 of the
// tables check every column of the burn (waste gas, produced and injected
// water are all at work with WAR 1).
TEST(Deck, SecondCaseLineByLine) {
  DeckRun run(read_deck("insitu/two_cases.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const std::vector<std::string> pages = {
      "1",
      "  ******************************************",
      "  *                                        *",
      "  *      VARENTHAL                         *",
      "  *  PELK                                  *",
      "  *        (PELK - RELEASE 1.4.0)          *",
      "  *           ( APRIL ,1985 )              *",
      "  ******************************************",
      "",
      " HEAVY OIL PILOT, PROPERTIES FROM CORRELATIONS                                   ",
      "",
      "",
      "  CASE CONTROLS",
      "  -------------",
      "   RECOVERY PREDICTION METHOD ..........       0  IRES  ",
      "   PATTERN CONTROL .....................       0  IPAT  ",
      "   PRINT CONTROL .......................       1  IWRIT ",
      "   ECONOMIC ANALYSIS CONTROL ...........       0  IECON ",
      "",
      "  FORMATION PROPERITIES",
      "  ---------------------",
      "   FORMATION DEPTH .....................    1000.0  FEET",
      "   INITIAL PRESSURE ....................     500.0  PSIA",
      "   INITIAL TEMPERATURE .................     100.0  DEG.F   ",
      "   FORMATION NET THICKNESS (PAY) .......      20.0  FEET    ",
      "   BURN ZONE THICKNESS (PAY) ...........      20.0  FEET    ",
      "   FORMATION PERMEABILITY ..............     500.0  MD  ",
      "   FORMATION POROSITY ..................    0.3000  FRACTION",
      "",
      "  INITIAL CONDITIONS",
      "  ------------------",
      "   INITIAL OIL SATURATION ..............    0.6000  FRACTION",
      "   INITIAL GAS SATURATION ..............    0.0000  FRACTION",
      "   INITIAL WATER SATURATION ............    0.4000  FRACTION",
      "   OIL GRAVITY .........................     20.00  DEG.API ",
      "   DEAD OIL VISCOSITY ..................     53.82  CP  ",
      "   OIL FORMATION VOLUME FACTOR .........    1.0625  RB/STB  ",
      "   WATER FORMATION VOLUME FACTOR .......    1.0047  RB/STB  ",
      "",
      "   TOTAL DEVELOPED AREA ................    100.00  ACRES   ",
      "   NO. OF PRODUCING WELLS ..............     10.00  WELLSP  ",
      "   TOTAL INITIAL OIL IN PLACE/BURN ZONE.       2.6  MM.STB  ",
      "   INITIAL PORE VOLUME/BURN ZONE .......       4.7  MM.RES.B",
      "   NO. BURN ZONES ......................       1.0",
      "1",
      "  PATTERN REPORT",
      "  --------------",
      "   INJECTION PRESSURE ................     637.1  PSIA    ",
      "   AIR INJECTION RATE ................     432.2  MSCF/D  ",
      "   AIR REQUIREMENT ...................    0.2264  MSCF/FT3",
      "   AIR / FUEL RATIO ..................      70.0  MSCF/STB",
      "   WATER / AIR RATIO .................       1.0  STB/MSCF",
      "   MAXIMUM VOLUME SWEPT ..............    0.4000  FRACTN",
      "   DISCHARGE PRESSURE ................     765.4  PSIA    ",
      "   COMPRESSOR HORSEPOWER .............     109.4  HP      ",
      "   INITIAL OIL IN PLACE/BURN ZONE ....     525.7  MSTB    ",
      "   PATTERN AREA ......................     20.00  ACRES ",
      "   OIL RECOVERY ......................    0.3279  FRACTN",
      "",
      "",
      "                         COMBUSTION PATTERN RECOVERY REPORT (FOR ONE BURN ZONE)",
      "                         ------------------------------------------------------",
      "       TIME  OIL RATE  CUM OIL  CUM WASTE CUM WATER  CUM AIR   CUM WATER  CUM RATIO  FRAC PAT   OIL RECV           ",
      "      YEARS    STB/D  PROD,MSTB GAS,MMSCF PROD,MSTB INJ,MMSCF   INJ,MSTB   AIR/OIL  VOL BURNED  FRACTION           ",
      "      -----  -------- --------- --------- --------- ---------  ---------  ---------  --------   --------           ",
  };
  const int second_echo = find_line(run.report, "          INPUT DECK ECHO", 2);
  ASSERT_GT(second_echo, 0);
  const int banner = second_echo + 10;  // heading, rule and 8 cards
  expect_block(run.report, banner, pages);

  const int recovery = banner + static_cast<int>(pages.size()) - 1;  // its last heading line
  const struct {
    int I;
    const char* recovery;
    const char* production;
  } rows[] = {
      {1, "   1   0.00      0.0        0.         0.        0.       0.         0.      0.00     0.0000     0.0000",
       "   1    0.00      0.0       0.0        0.0       0.0      0.0        0.0     0.0000"},
      {2, "   2   0.25     35.7        3.         9.       10.      10.         5.      3.03     0.0025     0.0062",
       "   2    0.25     35.7      97.3      113.1     108.1     54.0        3.3     0.0062"},
      {5, "   5   1.00     77.8       21.        89.      103.      99.        49.      4.69     0.0250     0.0400",
       "   5    1.00     77.8     389.0      452.5     432.2    216.1       21.0     0.0400"},
      {6, "   6   1.50     69.5       34.       160.      186.     178.        89.      5.27     0.0450     0.0641",
       "   6    1.50     69.5     389.0      452.5     432.2    216.1       33.7     0.0641"},
      {24, "  24  10.50     28.6      172.      1439.     1674.    1598.       799.      9.27     0.4053     0.3279",
       "  24   10.50     28.6     389.0      452.5     432.2    216.1      172.4     0.3279"},
  };
  for (const auto& r : rows) EXPECT_EQ(run.report[recovery + r.I], r.recovery) << "recovery row " << r.I;
  // The production table starts a new page after the 24 recovery rows.
  const int production = recovery + 25;
  expect_block(run.report, production,
               {"1", "               PATTERN PRODUCTION/INJECTION REPORT (FOR ONE BURN ZONE)",
                "               -------------------------------------------------------", "",
                "        TIME    OIL    WASTE GAS  WATER PROD  AIR INJ  WAT INJ   CUM OIL   RECOVERY   ",
                "       YEARS   STB/D     MSCF/D     STB/D     MSCF/D    STB/D      MBBL    FRACTION   ",
                "       -----  -------  ---------  ---------  --------  -------  ---------  --------   "});
  for (const auto& r : rows) EXPECT_EQ(run.report[production + 6 + r.I], r.production) << "production row " << r.I;
  // 24 production rows, then the last page of the run.
  ASSERT_EQ(static_cast<int>(run.report.size()), production + 6 + 24 + 2);
  EXPECT_EQ(run.report.back(), "1");
}

// A burn that never reaches its maximum volume swept fills all 200 rows; a
// burn whose fuel outweighs its oil shows negative oil; with IWRIT 0 the
// production table follows the pattern report on its page. Values from the
// single-precision script.
TEST(Deck, TableRowsAtTheirLimits) {
  DeckRun run(read_deck("insitu/report_rows.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;

  // Case 1: negative IRES and IPAT echo as 0; QAIRIN 10 MSCF/D against
  // EVMAX 1 burns 7.5 % of the pattern in 98.5 years.
  EXPECT_EQ(value_of(run.report, "RECOVERY PREDICTION METHOD ..........", 1, 8), "0");
  EXPECT_EQ(value_of(run.report, "PATTERN CONTROL .....................", 1, 8), "0");
  EXPECT_EQ(value_of(run.report, PINJ, 1), "545.0");  // of the 1303 MSCF/D design rate for EVMAX 1
  EXPECT_EQ(value_of(run.report, QAIR, 1), "10.0");
  EXPECT_EQ(value_of(run.report, PD, 1), "654.0");
  EXPECT_EQ(value_of(run.report, HP, 1), "2.4");
  EXPECT_EQ(value_of(run.report, RECOV, 1), "0.1010");
  const std::string recovery_rule =
      "      -----  -------- --------- --------- --------- ---------  ---------  ---------  --------   --------           ";
  const std::string production_rule =
      "       -----  -------  ---------  ---------  --------  -------  ---------  --------   ";
  int rec = find_line(run.report, recovery_rule);
  ASSERT_GT(rec, 0);
  EXPECT_EQ(run.report[rec + 2], "   2   0.25      1.6        0.         0.        0.       0.         0.      1.57     0.0000     0.0003");
  EXPECT_EQ(run.report[rec + 199], " 199  98.00      1.2       56.       322.       28.     357.         0.      6.35     0.0750     0.1005");
  EXPECT_EQ(run.report[rec + 200], " 200  98.50      1.2       56.       324.       28.     358.         0.      6.36     0.0753     0.1010");
  EXPECT_EQ(run.report[rec + 201], "1");
  int prod = find_line(run.report, production_rule, rec);
  ASSERT_EQ(prod, rec + 207);
  EXPECT_EQ(run.report[prod + 2], "   2    0.25      1.6       2.3        0.2       2.5      0.0        0.1     0.0003");
  EXPECT_EQ(run.report[prod + 200], " 200   98.50      1.2       9.0        0.8      10.0      0.0       56.4     0.1010");
  EXPECT_EQ(run.report[prod + 201], "1");

  // Case 2: 20000 MSCF/D into 5000 cp oil at 20 % saturation burns more
  // fuel than the oil it moves: negative oil in every row, air/oil 0.
  EXPECT_EQ(value_of(run.report, OIP, 2), "62.1");
  EXPECT_EQ(value_of(run.report, AR, 2), "0.4700");
  EXPECT_EQ(value_of(run.report, PD, 2), "1735.8");
  EXPECT_EQ(value_of(run.report, HP, 2), "6213.3");
  EXPECT_EQ(value_of(run.report, RECOV, 2), "-0.3691");
  rec = find_line(run.report, recovery_rule, prod);
  ASSERT_GT(rec, 0);
  expect_block(run.report, rec + 1,
               {"   1   0.00      0.0        0.         0.        0.       0.         0.      0.00     0.0000     0.0000",
                "   2   0.25    -28.3       -3.       420.       28.     457.         0.      0.00     0.1115    -0.0416",
                "   3   0.50    -81.5      -10.      1260.       83.    1370.         0.      0.00     0.3345    -0.1614",
                "   4   0.75   -141.2      -23.      2520.      166.    2739.         0.      0.00     0.6690    -0.3691",
                "1"});
  prod = find_line(run.report, production_rule, rec);
  ASSERT_EQ(prod, rec + 11);
  expect_block(run.report, prod + 1,
               {"   1    0.00      0.0       0.0        0.0       0.0      0.0        0.0     0.0000",
                "   2    0.25    -28.3    4599.9      303.1    5000.0      0.0       -2.6    -0.0416",
                "   3    0.50    -81.5    9199.8      606.3   10000.0      0.0      -10.0    -0.1614",
                "   4    0.75   -141.2   13799.7      909.4   15000.0      0.0      -22.9    -0.3691",
                "1"});

  // Case 3, the same burn with IWRIT 0: no recovery table and no new page.
  EXPECT_EQ(count_of(run.report, "COMBUSTION PATTERN RECOVERY REPORT (FOR ONE BURN ZONE)"), 2);
  const int last = find_line(run.report, "   OIL RECOVERY ......................   -0.3691  FRACTN", prod);
  ASSERT_GT(last, 0);
  expect_block(run.report, last + 1,
               {"", "", "               PATTERN PRODUCTION/INJECTION REPORT (FOR ONE BURN ZONE)",
                "               -------------------------------------------------------", ""});
  EXPECT_EQ(run.report[last + 12], "   4    0.75   -141.2   13799.7      909.4   15000.0      0.0      -22.9    -0.3691");
  EXPECT_EQ(run.report[last + 13], "1");
  EXPECT_EQ(static_cast<int>(run.report.size()), last + 14);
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

TEST(Deck, RejectedCaseShowsTheLastComputedDesign) {
  // The second case lacks its depth: its pattern report shows its own card
  // values of WAR and EVMAX and, for what only a computed case sets, the
  // first case's design and burn. The third case has no "END " card: it is
  // echoed and not computed, and a line after its echo says so.
  DeckRun run(read_deck("insitu/rejected_after_computed.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\nNORMAL STOP\n");
  EXPECT_EQ(count_of(run.report, "   ***** PREDICTION RUN TERMINATED, IERR=       4"), 1);
  const struct {
    const std::string& label;
    const char* first;
    const char* second;
  } rows[] = {
      {PINJ, "518.5", "518.5"},  {QAIR, "521.3", "521.3"},     {AR, "0.2730", "0.2730"},
      {AF, "70.0", "70.0"},      {WAR, "0.0", "-1.0"},         {EVMAX, "0.4000", "0.3000"},
      {PD, "623.6", "623.6"},    {HP, "125.4", "125.4"},       {OIP, "558.6", "558.6"},
      {PATAREA, "20.00", "20.00"}, {RECOV, "0.3375", "0.0000"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(value_of(run.report, r.label, 1), r.first) << r.label;
    EXPECT_EQ(value_of(run.report, r.label, 2), r.second) << r.label;
  }
  // IWRIT 1: the recovery table of the rejected case has no rows.
  const int rule = find_line(
      run.report,
      "      -----  -------- --------- --------- --------- ---------  ---------  ---------  --------   --------           ");
  ASSERT_GT(rule, 0);
  EXPECT_EQ(run.report[rule + 1], "1");

  EXPECT_EQ(count_of(run.report, "INPUT DECK ECHO"), 3);
  EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 2);
  EXPECT_EQ(run.report[run.report.size() - 3].substr(0, 23), "    7  100 10 0 0 0 0  ");
  EXPECT_EQ(run.report[run.report.size() - 2], "0***** THE DECK ENDS BEFORE ITS END CARD - CASE NOT RUN");
  EXPECT_EQ(run.report.back(), "1");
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

TEST(Deck, PlotFileIsAskedOnceAndHoldsThreePagesOfEachCase) {
  DeckRun run(read_deck("insitu/plots_twice.dat"), "cases.plt\n");
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\n" + PROMPT_PLOT + "\nNORMAL STOP\n");
  // Six pages of 79 records: the title, 77 rows of 132 characters and the
  // form feed; each case's economic title heads its three.
  const std::string plot = run.dir.read("cases.plt");
  EXPECT_TRUE(plotlib::is_plot_pages(plot));
  ASSERT_EQ(plot.size(), 6 * plotlib::PLOT_PAGE_BYTES);
  const std::vector<std::string> lines = split_lines(plot);
  ASSERT_EQ(lines.size(), 6u * 79);
  for (int page = 0; page < 6; ++page) {
    const std::string title = page < 3 ? "FIRST PLOTTED CASE, ECONOMICS" : "SECOND PLOTTED CASE, ECONOMICS";
    EXPECT_EQ(lines[page * 79], title + std::string(80 - title.size(), ' ')) << page;
    EXPECT_EQ(lines[page * 79 + 78], "\f   ") << page;
  }
  EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 2);
  EXPECT_EQ(value_of(run.report, "ECONOMIC ANALYSIS CONTROL ...........", 2, 8), "2");
  // Both cases run their economics.
  EXPECT_GT(find_line(run.report, title_line("FIRST PLOTTED CASE, ECONOMICS")), 0);
  EXPECT_GT(find_line(run.report, title_line("SECOND PLOTTED CASE, ECONOMICS")), 0);
  EXPECT_EQ(count_of(run.report, "  ECONOMIC DATA"), 2);
}

// The economic cards of a small Texas project, every item but the years,
// the state and district, the wells and the patterns initiated left to the
// defaults.
const std::string ECONOMIC_CARDS =
    "HEAVY OIL PILOT ECONOMICS\n10 42 10 0 0 0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0\n0 0 0\n1 1 0 0\n"
    "0 0 0 0 0 0 0 0\n0 0 0 0 0\n0 0 0\n0 0 0 0 0 0\n2 2 1 7*0\n";

TEST(Deck, OtherEconomicControlsAskForNoPlotFile) {
  for (const char* control : {"0 0 1 1", "0 0 1 3", "0 0 1 -2"}) {
    std::string deck = read_deck("insitu/two_cases.dat");
    for (std::size_t at; (at = deck.find("0 0 1 0\n")) != std::string::npos;) deck.replace(at, 7, control);
    for (std::size_t at = 0; (at = deck.find("END\n", at)) != std::string::npos; at += ECONOMIC_CARDS.size() + 4)
      deck.insert(at, ECONOMIC_CARDS);
    DeckRun run(deck, "cases.plt\n");
    EXPECT_EQ(run.result.exit_code, 0) << control;
    EXPECT_EQ(run.result.out, PROMPT_INPUT + "\n" + PROMPT_OUTPUT + "\nNORMAL STOP\n") << control;
    EXPECT_FALSE(run.dir.exists("cases.plt")) << control;
    EXPECT_EQ(count_of(run.report, "  PATTERN REPORT"), 2) << control;
    // IECON above 0 runs the economics of both cases; a negative one none.
    EXPECT_EQ(count_of(run.report, "  ECONOMIC DATA"), control[6] == '-' ? 0 : 2) << control;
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
  EXPECT_EQ(run.result.out.find("NORMAL STOP"), std::string::npos);
  // The report holds what came before the fault (the echo of the bad card
  // and the banner of the case), and the same message ends it.
  ASSERT_GE(run.report.size(), 2u);
  std::string card = "1000 5OO 100";
  card.resize(80, ' ');
  EXPECT_NE(find_line(run.report, "    3  " + card), -1);
  EXPECT_EQ(run.report.back(), "0***** unreadable value on card 3, item 2: \"5OO\" is not a real number in range");
}

}  // namespace
