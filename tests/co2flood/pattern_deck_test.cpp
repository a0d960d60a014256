// The pattern prediction of a one-layer case as an operator meets it: the
// pattern pages at each print level and the balances that every printed
// row of the production and injection tables must keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/co2flood/deck_support.h"

namespace {

using co2test::count_starting;
using co2test::deck_with;
using co2test::field;
using co2test::find_starting;
using co2test::labelled_value;
using co2test::run_co2flood;
using co2test::table_rows;
using eortest::TempDir;
using Lines = std::vector<std::string>;

// Every test runs this deck and varies only the entry passed to deck_with: its first number
// selects the 2D or 3D tables, its second is the print level IOUT.
const std::string DECK = "co2flood/pattern_single_layer.dat";

// Filled by position from a braced list, so the members must stay in the order of the printed
// columns.
struct ProductionRow {
  double TIME, DIM, QOIL, QWAT, QGAS, QCO2, CUMOIL, CUMWAT, CUMGAS, CUMCO2, WOR, GOR, RECO, RECI;
};
struct InjectionRow {
  double TIME, DIM, QWATIN, QCO2IN, HCPVW, HCPVC, HCPVT, WAGINS, CUMWIN, CUMCIN;
};

// Production rows in the columns of (1X,F5.2,F6.2,4F8.1,1X,4F9.2,2F10.2,3X,2F10.4).
std::vector<ProductionRow> production_rows(const Lines& report, const std::string& title) {
  std::vector<ProductionRow> out;
  for (const std::string& l : table_rows(report, find_starting(report, title))) {
    // Offsets count from 0 and include the format's blanks: 1X puts TIME at 1, the four rates fill
    // 12 to 43, a blank moves CUMOIL to 45, and 3X after GOR moves RECO from 101 to 104.
    out.push_back({field(l, 1, 5), field(l, 6, 6), field(l, 12, 8), field(l, 20, 8),
                   field(l, 28, 8), field(l, 36, 8), field(l, 45, 9), field(l, 54, 9),
                   field(l, 63, 9), field(l, 72, 9), field(l, 81, 10), field(l, 91, 10),
                   field(l, 104, 10), field(l, 114, 10)});
  }
  return out;
}

// Injection rows in the columns of (3X,F5.2,F6.2,1X,2F8.1,1X,3F8.3,F9.3,1X,2F9.2).
std::vector<InjectionRow> injection_rows(const Lines& report, const std::string& title) {
  std::vector<InjectionRow> out;
  for (const std::string& l : table_rows(report, find_starting(report, title))) {
    // Same counting: 3X puts TIME at 3, and the single blanks shift QWATIN to 15, HCPVW to 32 and
    // CUMWIN to 66.
    out.push_back({field(l, 3, 5), field(l, 8, 6), field(l, 15, 8), field(l, 23, 8),
                   field(l, 32, 8), field(l, 40, 8), field(l, 48, 8), field(l, 56, 9),
                   field(l, 66, 9), field(l, 75, 9)});
  }
  return out;
}

// The leading blanks are part of the match: they tell the table's heading from the summary page's,
// which has the same words after two blanks.
const std::string PRODUCTION_2D =
    "                                                   2D PATTERN PRODUCTION SUMMARY";
const std::string INJECTION_2D = "                              2D PATTERN INJECTION SUMMARY";
const std::string PRODUCTION_3D =
    "                                                   3D PATTERN PRODUCTION SUMMARY";
const std::string INJECTION_3D = "                              3D PATTERN INJECTION SUMMARY";
const std::string ITERATION = "            AREAL SWEEP ITERATION SUMMARY";
constexpr double DT = 0.5;  // the deck's time step, years

// Rebuilds each balance from printed numbers alone, so every tolerance is the sum of the rounding
// errors of the fields that enter it.
TEST(PatternDeck, EveryRowKeepsTheBalances) {
  TempDir dir;
  const auto run = run_co2flood(dir, deck_with(DECK, {{1, "2 4 0 0"}}));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const Lines& r = run.report;
  // The case's constants are read back from the report rather than repeated here, so they carry
  // print rounding too.
  const double QINJ = labelled_value(r, "RESERVOIR INJECTION RATE");
  const double BO = labelled_value(r, "OIL FORMATION VOLUME FACTOR");
  const double BW = labelled_value(r, "WATER FORMATION VOLUME FACTOR");
  const double BCO2 = labelled_value(r, "CO2 FORMATION VOLUME FACTOR");
  const double RS = labelled_value(r, "SOLUTION GAS-OIL RATIO");
  const double HCPVMX = labelled_value(r, "MAX HCPV INJECTED");
  const double SLUG = labelled_value(r, "HCPV OF CO2/WATER INJECTED");
  const double SWC = labelled_value(r, "IRREDUCIBLE WATER SATURATION");
  ASSERT_GT(QINJ, 0.0);

  const auto prod = production_rows(r, PRODUCTION_2D);
  const auto inj = injection_rows(r, INJECTION_2D);
  const int N = static_cast<int>(prod.size());
  ASSERT_GE(N, 3);
  ASSERT_EQ(static_cast<int>(inj.size()), N);
  EXPECT_EQ(prod[0].TIME, 0.0);
  EXPECT_EQ(inj[0].HCPVT, 0.0);
  EXPECT_EQ(inj[0].WAGINS, 0.0);

  for (int k = 0; k < N; ++k) {
    const ProductionRow& p = prod[k];
    const InjectionRow& q = inj[k];
    const std::string at = "row " + std::to_string(k + 1);
    // Rates print to 0.1 and the factors to 0.0001.
    const double rates = p.QOIL + p.QWAT + p.QCO2;
    // The first two rows are left out of the voidage and time step checks. In the tolerance each
    // rate may be off by 0.05 times its factor, QINJ by 0.05, and each factor by 0.00005 per unit
    // of rate.
    if (k >= 2) {
      EXPECT_NEAR(p.QOIL * BO + p.QWAT * BW + p.QCO2 * BCO2, QINJ,
                  0.05 * (BO + BW + BCO2) + 0.05 + 0.00005 * rates)
          << "voidage " << at;
      EXPECT_NEAR(p.TIME - prod[k - 1].TIME, DT, 0.0100001) << at;
    }
    // Unlike the produced voidage, the injected volume must match QINJ from the first row on.
    EXPECT_NEAR(q.QWATIN * BW + q.QCO2IN * BCO2, QINJ,
                0.05 * (BW + BCO2) + 0.05 + 0.00005 * (q.QWATIN + q.QCO2IN))
        << "injection " << at;
    // Three fields printed to 0.001 are each off by at most 0.0005, together 0.0015.
    EXPECT_NEAR(q.HCPVT, q.HCPVW + q.HCPVC, 0.0015) << at;
    // Hydrocarbon pore volumes times (1 - SWC) are total pore volumes: with SWC 0.2, an HCPVT of
    // 0.5 is a DIM of 0.40.
    EXPECT_NEAR(q.HCPVT * (1 - SWC), p.DIM, 0.005 + 0.0005 + 0.0005 * q.HCPVT) << at;
    EXPECT_EQ(q.TIME, p.TIME) << at;
    EXPECT_EQ(q.DIM, p.DIM) << at;
    // Where oil prints as 0.0 the ratio is not checked. RS is divided by 1000 to reach the table's
    // MCF/STB, so 400 becomes 0.40.
    if (p.QOIL >= 0.1) {
      EXPECT_NEAR(p.GOR, RS / 1000, 0.0050001) << at;
    }
    for (double rec : {p.RECO, p.RECI}) {
      EXPECT_GE(rec, 0.0) << at;
      EXPECT_LE(rec, 1.0) << at;
    }
    if (k == 0) continue;
    const ProductionRow& b = prod[k - 1];
    const InjectionRow& c = inj[k - 1];
    // Cumulatives in thousands; a step is DT from row 3 on, the printed time
    // (to 0.005 years) for row 2.
    const double days = k == 1 ? p.TIME * 365 : DT * 365;
    // Row 2's printed time may be off by 0.005 years, or 1.825 days, which moves a cumulative by
    // 0.001825 thousand per unit of daily rate.
    const double slack = k == 1 ? 0.005 * 365 / 1000 : 0.0;  // per unit of rate
    // Two cumulatives rounded to 0.01 can put their difference off by 0.01; a rate rounded to 0.1
    // adds 0.05 x days / 1000, about 0.009 for a half-year step.
    auto expect_step = [&](double now, double before, double step, double rate, const char* what) {
      EXPECT_NEAR(now - before, step, 0.01 + slack * rate + 0.05 * days / 1000)
          << what << " " << at;
    };
    // Production is trapezoidal: 100 then 200 STB/D over 182.5 days adds 150 x 182.5 / 1000 =
    // 27.375 MSTB.
    expect_step(p.CUMOIL, b.CUMOIL, days * (b.QOIL + p.QOIL) / 2 / 1000, p.QOIL, "oil");
    expect_step(p.CUMWAT, b.CUMWAT, days * (b.QWAT + p.QWAT) / 2 / 1000, p.QWAT, "water");
    expect_step(p.CUMGAS, b.CUMGAS, days * (b.QGAS + p.QGAS) / 2 / 1000, p.QGAS, "gas");
    expect_step(p.CUMCO2, b.CUMCO2, days * (b.QCO2 + p.QCO2) / 2 / 1000, p.QCO2, "CO2");
    // Injection uses the rate of the row that ends the step, not a mean: 200 STB/D over 182.5 days
    // adds 36.5 MSTB. A mean would miss at the row where CO2 stops.
    expect_step(q.CUMWIN, c.CUMWIN, days * q.QWATIN / 1000, q.QWATIN, "water injected");
    expect_step(q.CUMCIN, c.CUMCIN, days * q.QCO2IN / 1000, q.QCO2IN, "CO2 injected");
    for (auto [now, before] : {std::pair{p.CUMOIL, b.CUMOIL},
                               {p.CUMWAT, b.CUMWAT},
                               {p.CUMGAS, b.CUMGAS},
                               {p.CUMCO2, b.CUMCO2},
                               {q.CUMWIN, c.CUMWIN},
                               {q.CUMCIN, c.CUMCIN}}) {
      EXPECT_GE(now, before) << at;
    }
    // CO2 goes in until the slug is in at the row before.
    if (k >= 2) {
      // Checked both ways: CO2 must be zero once the previous row has reached the slug, and must
      // not be zero before that.
      EXPECT_EQ(q.QCO2IN == 0, c.HCPVT >= SLUG) << at;
    }
    // The table ends at the first row from row 3 on that reaches HCPVMX.
    if (k >= 2 && k < N - 1) {
      // The last row is excluded because it is the one allowed to reach the limit; 0.0005 covers
      // the rounding of HCPVT.
      EXPECT_LT(q.HCPVT, HCPVMX + 0.0005) << at;
      EXPECT_LE(p.TIME, 50.0) << at;
    }
  }
  // The table may end for three reasons: the maximum HCPV is reached, the time passes 50 years, or
  // 200 rows are filled.
  const bool ended = inj[N - 1].HCPVT >= HCPVMX - 0.0005 || prod[N - 1].TIME > 50 || N == 200;
  EXPECT_TRUE(ended);
  // The oil block's totals are the last row's.
  EXPECT_NEAR(labelled_value(r, "TOTAL OIL PRODUCTION"), prod[N - 1].CUMOIL, 0.05);
  // The summary prints these totals to 0.1 and the table to 0.01, so 160.2 and 160.24 can be the
  // same value.
  EXPECT_NEAR(labelled_value(r, "TOTAL CO2 INJECTED"), inj[N - 1].CUMCIN, 0.05);
  EXPECT_NEAR(labelled_value(r, "TOTAL CO2 PRODUCED"), prod[N - 1].CUMCO2, 0.05);
  EXPECT_NEAR(labelled_value(r, "OIL RECOVERY - ORIGINAL OIP"), prod[N - 1].RECO, 0.00005);
  EXPECT_NEAR(labelled_value(r, "OIL RECOVERY - INITIAL OIP"), prod[N - 1].RECI, 0.00005);
}

TEST(PatternDeck, PrintLevelsChooseThePages) {
  struct Level {
    int IOUT;
    bool pages;
    bool iterations;
  };
  // Filled by the first level that prints pages, here 4. Level 10 is then compared with it and
  // takes its row count and times from it, so the order of the levels matters.
  Lines rows_at_4;
  for (const Level& level :
       {Level{3, false, false}, Level{4, true, false}, Level{10, true, true}}) {
    TempDir dir;
    const auto run =
        run_co2flood(dir, deck_with(DECK, {{1, "2 " + std::to_string(level.IOUT) + " 0 0"}}));
    ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
    const Lines& r = run.report;
    const std::string at = "IOUT " + std::to_string(level.IOUT);
    EXPECT_EQ(count_starting(r, "  AREAL SWEEP CALCULATIONS"), level.pages ? 1 : 0) << at;
    EXPECT_EQ(count_starting(r, PRODUCTION_2D), level.pages ? 1 : 0) << at;
    EXPECT_EQ(count_starting(r, INJECTION_2D), level.pages ? 1 : 0) << at;
    const int iteration = find_starting(r, ITERATION);
    // find_starting gives a negative index when the heading is absent.
    EXPECT_EQ(iteration >= 0, level.iterations) << at;
    if (level.pages) {
      const Lines rows = table_rows(r, find_starting(r, PRODUCTION_2D));
      if (rows_at_4.empty()) {
        rows_at_4 = rows;
      } else {
        EXPECT_EQ(rows, rows_at_4) << "the rows do not depend on the print level";
      }
    }
    if (level.iterations) {
      // One line per time step from time point 3, then the banner page.
      const int N = static_cast<int>(rows_at_4.size());
      for (int I = 3; I <= N; ++I) {
        // Time point 3 is five lines below the heading, and each later point is one line further
        // down.
        const std::string& l = r[iteration + 5 + I - 3];
        EXPECT_EQ(std::atoi(l.substr(5, 3).c_str()), I) << l;
        // TIMS(I) is the time of the step in years.
        EXPECT_NEAR(field(l, 41, 11), field(rows_at_4[I - 1], 1, 5), 0.0050001) << l;
      }
      // The line after point N: with N = 10 the points fill offsets 5 to 12 and the "1" that
      // starts the next page is at 13.
      EXPECT_EQ(r[iteration + 5 + N - 2], "1");
    }
  }
}

TEST(PatternDeck, ThreeDimensionsWithoutGravityMatchTwo) {
  TempDir dir2, dir3;
  const auto two = run_co2flood(dir2, deck_with(DECK, {{1, "2 10 0 0"}}));
  const auto three = run_co2flood(dir3, deck_with(DECK, {{1, "3 10 0 0"}}));
  ASSERT_EQ(two.result.exit_code, 0) << two.result.err;
  ASSERT_EQ(three.result.exit_code, 0) << three.result.err;
  const Lines& a = two.report;
  const Lines& b = three.report;
  EXPECT_EQ(count_starting(b, "  3D PATTERN PRODUCTION SUMMARY"), 1);
  EXPECT_EQ(count_starting(b, "   DIM. GRAVITY NO. (FUNCTION KV/KH) ..."), 1);
  // A tolerance of 0 demands exactly zero gravity, the condition under which the two runs are
  // expected to agree.
  EXPECT_NEAR(labelled_value(b, "DIM. GRAVITY NO."), 0.0, 0.0);
  // Rows are compared as text, so every printed digit must agree; only the headings used to find
  // them differ.
  EXPECT_EQ(table_rows(a, find_starting(a, PRODUCTION_2D)),
            table_rows(b, find_starting(b, PRODUCTION_3D)));
  EXPECT_EQ(table_rows(a, find_starting(a, INJECTION_2D)),
            table_rows(b, find_starting(b, INJECTION_3D)));
  // The sweep and oil blocks and the iteration summary are the same lines.
  const int sweep_a = find_starting(a, "  AREAL SWEEP CALCULATIONS");
  const int sweep_b = find_starting(b, "  AREAL SWEEP CALCULATIONS");
  // The indices are asserted first because a negative one would read outside the report in the
  // loop below.
  ASSERT_GE(sweep_a, 0);
  ASSERT_GE(sweep_b, 0);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(a[sweep_a + k], b[sweep_b + k]);
  const int oil_a = find_starting(a, "   ORIGINAL OIL IN PLACE");
  const int oil_b = find_starting(b, "   ORIGINAL OIL IN PLACE");
  ASSERT_GE(oil_a, 0);
  ASSERT_GE(oil_b, 0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(a[oil_a + k], b[oil_b + k]);
  const int it_a = find_starting(a, ITERATION);
  const int it_b = find_starting(b, ITERATION);
  ASSERT_GE(it_a, 0);
  ASSERT_GE(it_b, 0);
  // The block has no fixed length, so the comparison runs until the 2D report's next page marker.
  for (int k = 0; a[it_a + k] != "1"; ++k) EXPECT_EQ(a[it_a + k], b[it_b + k]);
}

}  // namespace
