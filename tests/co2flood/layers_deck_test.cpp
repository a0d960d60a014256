// Layered cases as an operator runs them: the layer pages, the all-layer
// summary and tables at each print level, the identities the all-layer
// tables must keep, a three-layer case of equal layers against the single
// layer with the same data, and a one-dimensional case with several layers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"

namespace {

using co2test::count_starting;
using co2test::DeckRun;
using co2test::deck_with;
using co2test::field;
using co2test::find_starting;
using co2test::labelled_value;
using co2test::run_co2flood;
using eortest::read_deck;
using eortest::TempDir;

struct Field {
  int start;
  int width;
};

// The fields of a production table row,
// (1X,F5.2,F6.2,4F8.1,1X,4F9.2,2F10.2,3X,2F10.4): time, dimensionless time,
// oil, water, gas and CO2 rates, the four cumulatives, WOR, GOR, RECO, RECI.
const std::vector<Field> kProductionFields = {{1, 5},   {6, 6},   {12, 8},  {20, 8}, {28, 8},
                                              {36, 8},  {45, 9},  {54, 9},  {63, 9}, {72, 9},
                                              {81, 10}, {91, 10}, {104, 10}, {114, 10}};
constexpr std::size_t kProductionWidth = 124;
// The decimals of each production field.
const int kProductionDecimals[] = {2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 4, 4};
enum Production { TIME, TDIM, QOIL, QWAT, QGAS, QCO2, CUMOIL, CUMWAT, CUMGAS, CUMCO2, WOR, GOR,
                  RECO, RECI };

// The fields of an injection table row,
// (3X,F5.2,F6.2,1X,2F8.1,1X,3F8.3,F9.3,1X,2F9.2): time, dimensionless
// time, water and CO2 injection rates, HCPV of water, CO2 and both, the
// instantaneous WAG ratio, cumulative water and CO2 injected.
const std::vector<Field> kInjectionFields = {{3, 5},  {8, 6},  {15, 8}, {23, 8}, {32, 8},
                                             {40, 8}, {48, 8}, {56, 9}, {66, 9}, {75, 9}};
constexpr std::size_t kInjectionWidth = 84;
const int kInjectionDecimals[] = {2, 2, 1, 1, 3, 3, 3, 3, 2, 2};
enum Injection { ITIME, ITDIM, QWATIN, QCO2IN, HCPVW, HCPVC, HCPVT, WAGINS, CUMWIN, CUMCIN };

using Row = std::vector<double>;

// Whether text is one printed number (or a field of asterisks).
bool is_number_field(const std::string& text) {
  bool digit = false;
  for (char ch : text) {
    if ((ch >= '0' && ch <= '9') || ch == '*') {
      digit = true;
    } else if (ch != ' ' && ch != '.' && ch != '-' && ch != '+' && ch != 'E') {
      return false;
    }
  }
  return digit;
}

// The numbers of a row (NaN for a field of asterisks); empty when the line
// is not a row of the layout.
Row parse_row(const std::string& line, const std::vector<Field>& fields, std::size_t width) {
  if (line.size() != width) return {};
  Row row;
  for (const Field& f : fields) {
    const std::string text = line.substr(f.start, f.width);
    if (!is_number_field(text)) return {};
    row.push_back(text.find('*') != std::string::npos ? NAN : std::stod(text));
  }
  return row;
}

// The rows of the table whose heading starts at index head: the first run
// of lines of the row layout after it.
std::vector<Row> table_rows(const std::vector<std::string>& report, int head,
                            const std::vector<Field>& fields, std::size_t width) {
  std::vector<Row> rows;
  int i = head;
  while (i < static_cast<int>(report.size()) && parse_row(report[i], fields, width).empty()) ++i;
  for (; i < static_cast<int>(report.size()); ++i) {
    Row row = parse_row(report[i], fields, width);
    if (row.empty()) break;
    rows.push_back(row);
  }
  return rows;
}

// Values of the input summary of the first case.
struct CaseValues {
  double QINJ, BW, BCO2, SWC, HCPVMX, SLUG;
};
CaseValues case_values(const std::vector<std::string>& report) {
  return {labelled_value(report, "RESERVOIR INJECTION RATE"),
          labelled_value(report, "WATER FORMATION VOLUME"),
          labelled_value(report, "CO2 FORMATION VOLUME"),
          labelled_value(report, "IRREDUCIBLE WATER SATURATION"),
          labelled_value(report, "MAX HCPV INJECTED"),
          labelled_value(report, "HCPV OF CO2/WATER INJECTED")};
}

// A row of the layer multiplier table: PERML, RATEM, PVM, VDPLY.
Row multiplier_row(const std::vector<std::string>& report, int L) {
  const int head = find_starting(report, "0LAYER MULTIPLIERS BASED ON VDPL =");
  EXPECT_GT(head, 0);
  const std::string& line = report[head + 4 + L];
  return parse_row(line, {{6, 14}, {21, 12}, {33, 12}, {45, 12}}, line.size());
}

const std::string kSummary3D = "  3D PATTERN PRODUCTION SUMMARY, ALL LAYERS ";
const std::string kProduction3D = std::string(51, ' ') + "3D PATTERN PRODUCTION SUMMARY, ALL LAYERS ";
const std::string kInjection3D = std::string(30, ' ') + "3D PATTERN INJECTION SUMMARY, ALL LAYERS";

DeckRun run_three_layers(const TempDir& dir, int IOUT) {
  return run_co2flood(dir, deck_with("co2flood/layers_three_3d.dat",
                                     {{1, "3 " + std::to_string(IOUT) + " 0 0"}}));
}

TEST(LayeredDeck, Iout3PrintsTheAllLayerSummaryAndTables) {
  TempDir dir;
  const DeckRun run = run_three_layers(dir, 3);
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& report = run.report;
  EXPECT_EQ(count_starting(report, "0LAYER MULTIPLIERS BASED ON VDPL =    0.6000"), 1);
  const int summary = find_starting(report, kSummary3D);
  const int production = find_starting(report, kProduction3D);
  const int injection = find_starting(report, kInjection3D);
  ASSERT_GT(summary, 0);
  ASSERT_GT(production, summary);
  ASSERT_GT(injection, production);
  EXPECT_EQ(report[injection - 1], "1") << "the injection table starts a new page";
  // No per-layer pages below IOUT 4.
  EXPECT_EQ(count_starting(report, "  CALCULATIONS FOR LAYER NO."), 0);

  const std::vector<Row> prod = table_rows(report, production, kProductionFields, kProductionWidth);
  const std::vector<Row> inj = table_rows(report, injection, kInjectionFields, kInjectionWidth);
  ASSERT_GE(prod.size(), 3u);
  ASSERT_EQ(inj.size(), prod.size());

  const CaseValues c = case_values(report);
  for (std::size_t i = 0; i < inj.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const Row& p = prod[i];
    const Row& q = inj[i];
    EXPECT_EQ(p[TIME], q[ITIME]);
    EXPECT_EQ(p[TDIM], q[ITDIM]);
    // The reservoir takes the case's rate: water and CO2 at reservoir volumes.
    EXPECT_NEAR(q[QWATIN] * c.BW + q[QCO2IN] * c.BCO2, c.QINJ,
                0.05 * (c.BW + c.BCO2) + 0.00005 * (q[QWATIN] + q[QCO2IN]) + 1e-9);
    // Injected HCPV times the hydrocarbon fraction is the pore volumes injected.
    EXPECT_NEAR(q[HCPVT] * (1 - c.SWC), q[ITDIM], 0.0005 + 0.005 + 0.0005 * q[HCPVT] + 1e-9);
    EXPECT_NEAR(q[HCPVW] + q[HCPVC], q[HCPVT], 0.0015);
    for (double v : p) EXPECT_FALSE(std::isnan(v));
    EXPECT_GE(p[RECO], 0);
    EXPECT_LE(p[RECO], p[RECI]);
    EXPECT_LE(p[RECI], 1);
    if (i > 0) {
      const Row& pp = prod[i - 1];
      const Row& qp = inj[i - 1];
      EXPECT_GT(p[TIME] + 0.005, pp[TIME]);
      for (int k : {CUMOIL, CUMWAT, CUMGAS, CUMCO2, RECO, RECI}) EXPECT_GE(p[k], pp[k]) << k;
      for (int k : {HCPVW, HCPVC, HCPVT, CUMWIN, CUMCIN}) EXPECT_GE(q[k], qp[k]) << k;
    }
  }
  EXPECT_EQ(inj[0][WAGINS], 0);
  // The series ends one point past the first point with the maximum HCPV
  // injected: the row before the last has reached it, the one before that
  // has not.
  ASSERT_GE(inj.size(), 3u);
  EXPECT_GE(inj[inj.size() - 2][HCPVT], c.HCPVMX - 0.0005);
  EXPECT_LT(inj[inj.size() - 3][HCPVT], c.HCPVMX + 0.0005);
  // The summary totals are the last row's.
  const Row& last = prod.back();
  EXPECT_NEAR(labelled_value(report, "TOTAL OIL PRODUCTION"), last[CUMOIL], 0.055);
  EXPECT_NEAR(labelled_value(report, "OIL RECOVERY - ORIGINAL"), last[RECO], 0.0001);
  EXPECT_NEAR(labelled_value(report, "OIL RECOVERY - INITIAL"), last[RECI], 0.0001);
  EXPECT_NEAR(labelled_value(report, "TOTAL CO2 INJECTED"), inj.back()[CUMCIN], 0.055);
  EXPECT_NEAR(labelled_value(report, "TOTAL CO2 PRODUCED"), last[CUMCO2], 0.055);
}

TEST(LayeredDeck, Iout2PrintsTheMultipliersAndTheSummaryOnly) {
  TempDir dir;
  const DeckRun run = run_three_layers(dir, 2);
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(count_starting(run.report, "0LAYER MULTIPLIERS BASED ON VDPL =    0.6000"), 1);
  EXPECT_EQ(count_starting(run.report, kSummary3D), 1);
  EXPECT_EQ(count_starting(run.report, kProduction3D), 0);
  EXPECT_EQ(count_starting(run.report, kInjection3D), 0);
  const int summary = find_starting(run.report, kSummary3D);
  EXPECT_EQ(run.report[summary + 3].substr(0, 40), "   ORIGINAL OIL IN PLACE ...............");
}

// One layer's pages at IOUT 4, from its data page to its injection table.
struct LayerPages {
  int data;       // the data page's heading line
  int pattern;    // the pattern pages' heading line
  int injection;  // the layer's injection table heading
};

TEST(LayeredDeck, Iout4ShowsEachLayersOwnValues) {
  TempDir dir;
  const DeckRun run = run_three_layers(dir, 4);
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& report = run.report;
  const CaseValues c = case_values(report);
  const double H0 = labelled_value(report, "NET THICKNESS (PAY)");

  std::vector<double> k_1d, k_3d;
  int from = 0;
  for (int L = 1; L <= 3; ++L) {
    SCOPED_TRACE("layer " + std::to_string(L));
    const Row m = multiplier_row(report, L);  // PERML, RATEM, PVM, VDPLY
    const std::string head = "  CALCULATIONS FOR LAYER NO. " + std::string(3, ' ') + std::to_string(L);
    LayerPages pages{};
    pages.data = find_starting(report, head, from);
    ASSERT_GT(pages.data, 0);
    pages.pattern = find_starting(report, head, pages.data + 1);
    ASSERT_GT(pages.pattern, pages.data);
    pages.injection = find_starting(report, std::string(30, ' ') + "3D PATTERN INJECTION SUMMARY",
                                    pages.pattern);
    ASSERT_GT(pages.injection, pages.pattern);
    from = pages.injection;

    // The data page: the layer's VDP, thickness, rate and permeability.
    const std::vector<std::string> page(report.begin() + pages.data, report.begin() + pages.pattern);
    EXPECT_NEAR(labelled_value(page, "CALC D-P COEFF WITHIN THIS LAYER"), m[3], 0.00005 + 0.000005);
    EXPECT_NEAR(labelled_value(page, "NET THICKNESS (PAY)"), H0 / 3, 0.05);
    EXPECT_NEAR(labelled_value(page, "RESERVOIR INJECTION RATE"), m[1] * c.QINJ, 0.05 + c.QINJ * 0.000005);
    EXPECT_NEAR(labelled_value(page, "PERMEABILITY"), m[0], 0.05 + 0.0005);
    // Every layer works with the case's solution gas-oil ratio in SCF/STB.
    EXPECT_EQ(labelled_value(page, "SOLUTION GAS-OIL RATIO"),
              labelled_value(report, "SOLUTION GAS-OIL RATIO"));
    EXPECT_EQ(count_starting(page, "               RELATIVE PERMEABILITY TABLE"), 0);

    // The layer's K-factor on its one-dimensional summary and pattern block.
    const std::vector<std::string> layer(report.begin() + pages.data, report.begin() + from);
    k_1d.push_back(labelled_value(layer, "KOVAL K-FACTOR ......................"));
    k_3d.push_back(labelled_value(layer, "KOVAL K-FACTOR (=H*E*FACT) .........."));

    // The layer's slug and maximum HCPV are PVM(L) times the case's: CO2
    // injection stops after the first point with the slug injected, the
    // series after the first point with the maximum injected.
    const std::vector<Row> inj = table_rows(report, pages.injection, kInjectionFields, kInjectionWidth);
    ASSERT_GE(inj.size(), 3u);
    const double slug = m[2] * c.SLUG;
    const double hcpvmx = m[2] * c.HCPVMX;
    for (std::size_t i = 2; i < inj.size(); ++i) {
      const double before = inj[i - 1][HCPVT];
      if (before < slug - 0.0005) {
        EXPECT_GT(inj[i][QCO2IN], 0) << "row " << i + 1;
      }
      if (before > slug + 0.0005) {
        EXPECT_EQ(inj[i][QCO2IN], 0) << "row " << i + 1;
      }
    }
    const double years = inj.back()[ITIME];
    if (inj.size() < 200 && years <= 50) {
      EXPECT_GE(inj.back()[HCPVT], hcpvmx - 0.0005);
      EXPECT_LT(inj[inj.size() - 2][HCPVT], hcpvmx + 0.0005);
    }
  }
  EXPECT_NE(k_1d[0], k_1d[1]);
  EXPECT_NE(k_1d[1], k_1d[2]);
  EXPECT_NE(k_3d[0], k_3d[1]);
  EXPECT_NE(k_3d[1], k_3d[2]);

  // The reservoir holds three layers of equal volume: its oil in place is
  // three times a layer's (the layers' oil blocks come first, the summary's
  // lines last).
  for (const char* label : {"ORIGINAL OIL IN PLACE", "START OF CO2 FLOOD"}) {
    SCOPED_TRACE(label);
    const double layer = labelled_value(report, label, 0);
    EXPECT_NEAR(labelled_value(report, label, 1), layer, 0.05);
    EXPECT_NEAR(labelled_value(report, label, 2), layer, 0.05);
    EXPECT_NEAR(labelled_value(report, label, 3), 3 * layer, 3 * 0.05);
  }
}

// A K-factor given on the deck is every layer's start: each layer of a 3D
// case applies its gravity factor to it once, not to the layer before's.
TEST(LayeredDeck, ADeckKFactorIsEachLayersStart) {
  TempDir dir;
  const DeckRun run = run_co2flood(dir, read_deck("co2flood/layers_three_3d_yk3.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  for (int L = 0; L < 3; ++L) {
    SCOPED_TRACE("layer " + std::to_string(L + 1));
    const double FACT = labelled_value(run.report, "KOVAL GRAVITY MULTIP. FACTOR", L);
    EXPECT_GT(FACT, 1.1);
    EXPECT_NEAR(labelled_value(run.report, "KOVAL K-FACTOR (=H*E*FACT) ..........", L), 3 * FACT,
                0.005 + 3 * 0.005);
  }
}

// The decimals' half unit of field k, the rounding of one printed value.
double half_unit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

void expect_same_rows(const std::vector<Row>& one, const std::vector<Row>& three,
                      const int* decimals, const char* table, std::vector<int> ratios = {}) {
  ASSERT_EQ(three.size(), one.size()) << table;
  for (std::size_t i = 0; i < one.size(); ++i) {
    for (std::size_t k = 0; k < one[i].size(); ++k) {
      bool is_ratio = false;
      for (int r : ratios) is_ratio = is_ratio || r == static_cast<int>(k);
      // A ratio may print in another form (exponent form or asterisks).
      if (is_ratio && (std::isnan(one[i][k]) || std::isnan(three[i][k]) || one[i][k] > 9999.99)) {
        continue;
      }
      EXPECT_NEAR(three[i][k], one[i][k], 2 * half_unit(decimals[k]) + 1e-9)
          << table << " row " << i + 1 << " column " << k + 1;
    }
  }
}

// Three layers without a permeability contrast among them are three equal
// thirds of the single layer with the same data: the all-layer tables are
// its tables. The gas columns fail when the solution gas-oil ratio is not
// brought back to SCF/STB before the next layer, or is brought back twice.
TEST(LayeredDeck, EqualLayersReproduceTheSingleLayer) {
  TempDir dir1, dir3;
  const DeckRun one = run_co2flood(dir1, read_deck("co2flood/layers_vdpl0_single.dat"));
  const DeckRun three = run_co2flood(dir3, read_deck("co2flood/layers_vdpl0_three.dat"));
  ASSERT_EQ(one.result.exit_code, 0) << one.result.err;
  ASSERT_EQ(three.result.exit_code, 0) << three.result.err;
  const int one_prod = find_starting(one.report, std::string(51, ' ') + "2D PATTERN PRODUCTION SUMMARY");
  const int one_inj = find_starting(one.report, std::string(30, ' ') + "2D PATTERN INJECTION SUMMARY");
  const int three_prod =
      find_starting(three.report, std::string(51, ' ') + "2D PATTERN PRODUCTION SUMMARY, ALL LAYERS");
  const int three_inj =
      find_starting(three.report, std::string(30, ' ') + "2D PATTERN INJECTION SUMMARY ALL LAYERS");
  ASSERT_GT(one_prod, 0);
  ASSERT_GT(one_inj, 0);
  ASSERT_GT(three_prod, 0);
  ASSERT_GT(three_inj, 0);
  const auto p1 = table_rows(one.report, one_prod, kProductionFields, kProductionWidth);
  const auto p3 = table_rows(three.report, three_prod, kProductionFields, kProductionWidth);
  const auto i1 = table_rows(one.report, one_inj, kInjectionFields, kInjectionWidth);
  const auto i3 = table_rows(three.report, three_inj, kInjectionFields, kInjectionWidth);
  ASSERT_GE(p1.size(), 3u);
  // A single layer takes its initial state from the deck reader: no layer
  // data page, even at IOUT 4.
  EXPECT_EQ(count_starting(one.report, "  CALCULATIONS FOR LAYER NO."), 0);
  expect_same_rows(p1, p3, kProductionDecimals, "production", {WOR, GOR});
  expect_same_rows(i1, i3, kInjectionDecimals, "injection");
  // The gas columns carry the solution gas: not zero, so a lost or doubled
  // conversion shows.
  EXPECT_GT(p1[0][QGAS], 1);

  // The summaries agree too.
  for (const char* label : {"ORIGINAL OIL IN PLACE", "TOTAL OIL PRODUCTION", "TOTAL CO2 INJECTED",
                            "TOTAL CO2 PRODUCED"}) {
    EXPECT_NEAR(labelled_value(three.report, label), labelled_value(one.report, label), 0.1)
        << label;
  }
}

// IRES 0 is raised to 1 and keeps its three layers: only the first layer is
// calculated, one-dimensionally, on a third of the thickness.
TEST(LayeredDeck, OneDimensionalCaseRunsItsFirstLayerOnly) {
  TempDir dir;
  const DeckRun run = run_co2flood(dir, read_deck("co2flood/layers_ires0_three.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& report = run.report;
  EXPECT_EQ(labelled_value(report, "NUMBER OF LAYERS"), 3);
  EXPECT_EQ(count_starting(report, "0LAYER MULTIPLIERS BASED ON VDPL =    0.6000"), 1);
  EXPECT_EQ(count_starting(report, "  CALCULATIONS FOR LAYER NO.    1"), 1);
  EXPECT_EQ(count_starting(report, "  CALCULATIONS FOR LAYER NO.    2"), 0);
  EXPECT_EQ(count_starting(report, "  1D SUMMARY"), 1);
  const int page = find_starting(report, "  CALCULATIONS FOR LAYER NO.    1");
  const std::vector<std::string> layer(report.begin() + page, report.end());
  EXPECT_EQ(labelled_value(layer, "NET THICKNESS (PAY)"), 20.0);
  // 7758 x 0.15 x 20 ft x 40 acres = 930.96 thousand bbl.
  EXPECT_EQ(labelled_value(layer, "PORE VOLUME ........................."), 931.0);
  for (const std::string& line : report) {
    EXPECT_EQ(line.find("PATTERN PRODUCTION SUMMARY"), std::string::npos) << line;
    EXPECT_EQ(line.find("PATTERN INJECTION SUMMARY"), std::string::npos) << line;
  }
}

// The first case's second layer is abandoned (its combined path passes 200
// points) while that layer's thickness, permeability, rate, slug, maximum
// HCPV and K-factor are in place; the next case leaves those items empty
// and must get the first case's own values, as after a case that runs to
// its end.
TEST(LayeredDeck, AnAbandonedLayerLeavesNoLayerValuesBehind) {
  TempDir dir;
  const DeckRun run = run_co2flood(dir, read_deck("co2flood/layers_abandoned_then_empty_items.dat"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const auto& report = run.report;
  EXPECT_EQ(count_starting(report, "0***** COMBINED PATH EXCEEDS 200 POINTS - CASE ABANDONED"), 1);
  const int page2 = find_starting(report, "  CALCULATIONS FOR LAYER NO.    2");
  ASSERT_GT(page2, 0) << "the first layer runs, the second is abandoned";
  const int abandoned = find_starting(report, "0***** COMBINED PATH EXCEEDS 200 POINTS", page2);
  ASSERT_GT(abandoned, page2);
  EXPECT_EQ(count_starting(report, "  CALCULATIONS FOR LAYER NO.    3"), 0);
  // The second case's input summary, after the abandoned layer.
  const std::vector<std::string> second(report.begin() + abandoned, report.end());
  const char* const kept[] = {
      "   NET THICKNESS (PAY) .................      50.0  FEET    ",
      "   PERMEABILITY ........................      10.0  MD      ",
      "   RESERVOIR INJECTION RATE ............     500.0  BBL/DAY ",
      "   HCPV OF CO2/WATER INJECTED (SLUG) ...    0.4000  HCPV  ",
      "   MAX HCPV INJECTED (SLUG+CHASE WATER)     1.2000  HCPV  ",
      "   SOLUTION GAS-OIL RATIO ..............     500.0  SCF/BBL ",
  };
  for (const char* line : kept) EXPECT_EQ(count_starting(second, line), 1) << line;

  // The second case's K-factor is worked out from its own VDP, as for the
  // same case with every item given: the deck's K-factor of 0 came back.
  const std::string alone =
      "SECOND CASE WITH EVERY ITEM GIVEN\n1 4 0 0\n2000 130 0.2 50 40 10 5000\n"
      "0.1 0 1.2 500 1.0 0.5 35 0.8\n0.3 0.5 0.001 500 0.15 0.4 1.2\n"
      "0.5 1.0 0.05 0.5 0 0 1\n0 0 0 0 0 0\nEND\n";
  TempDir dir_alone;
  const DeckRun reference = run_co2flood(dir_alone, alone);
  ASSERT_EQ(reference.result.exit_code, 0) << reference.result.err;
  const std::string k = "   KOVAL K-FACTOR ......................";
  const int at = find_starting(second, k);
  const int at_alone = find_starting(reference.report, k);
  ASSERT_GT(at, 0);
  ASSERT_GT(at_alone, 0);
  EXPECT_EQ(second[at], reference.report[at_alone]);
  EXPECT_GT(field(reference.report[at_alone], 40, 10), 0);
}

}  // namespace
