// co2flood's outputs on the sample deck and on decks of paths that no unit
// test walks whole, byte for byte against the copies kept in
// tests/kept/co2flood/: the report, the plot file that co2plot then draws
// and CO2.XFR, with the standard output, standard error and exit code of
// both programs. The copies guard a refactor against any printed change;
// they do not show that the numbers are right, which the other tests do.
// Changing a copy is a deliberate change (tests/kept/README.md).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/kept_copies.h"

namespace {

using eortest::KeptDeck;

// One row per deck: the folder of its copies and the deck.
const KeptDeck DECKS[] = {
    // 1D case with the CO2 tables, three-layer pattern with solubility,
    // pattern pages and economics (IOUT2 2, a loan) plotted by co2plot.
    {"sample", "examples/co2flood.dat"},
    // Four economic cases at IOUT2 -1, 0, 1 and 2, each printing other pages.
    {"print_options", "tests/decks/kept/co2flood/print_options.dat"},
    // Two plotted cases of 12 and 30 project years: CO2.XFR holds both
    // record pairs, co2plot draws the first.
    {"project_years", "tests/decks/kept/co2flood/project_years.dat"},
    // ICO2 -1 in a project with gas enough to keep it (no plant heading,
    // CO2 resold), and in a small one where it becomes the type 2 plant.
    {"negative_ico2", "tests/decks/kept/co2flood/negative_ico2.dat"},
};

class KeptCopies : public testing::TestWithParam<KeptDeck> {};

TEST_P(KeptCopies, RunMakesTheKeptBytes) {
  const eortest::KeptCheck check =
      eortest::check_kept_deck(EOR_SOURCE_DIR, "co2flood", {CO2FLOOD_EXE, CO2PLOT_EXE}, GetParam());
  if (check.remade) GTEST_SKIP() << "copies remade in " << check.folder;
  for (const std::string& d : check.differences) ADD_FAILURE() << GetParam().deck << ": " << d;
}

INSTANTIATE_TEST_SUITE_P(Co2flood, KeptCopies, testing::ValuesIn(DECKS),
                         [](const testing::TestParamInfo<KeptDeck>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
