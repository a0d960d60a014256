// insitu's outputs on the sample deck and on decks of paths that no unit
// test walks whole, byte for byte against the copies kept in
// tests/kept/insitu/: the report and the plot file, with the standard
// output, standard error and exit code. The copies guard a refactor
// against any printed change; they do not show that the numbers are right,
// which the other tests do. Changing a copy is a deliberate change
// (tests/kept/README.md).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/kept_copies.h"

namespace {

using eortest::KeptDeck;

// One row per deck: the folder of its copies and the deck.
const KeptDeck DECKS[] = {
    // A heavy oil in two burn zones, its water-air ratio by the default
    // rule, on default prices (IECON 1), and a wet combustion with a loan
    // and given prices, plotted (IECON 2).
    {"sample", "examples/insitu.dat"},
    // The yearly secondary oil of ISO 1, fifteen years on two cards.
    {"secondary_oil_by_year", "tests/decks/kept/insitu/secondary_oil_by_year.dat"},
    // Two and three burn zones whose later zones enter within the economic
    // life; the second case is plotted.
    {"burn_zones", "tests/decks/kept/insitu/burn_zones.dat"},
};

class KeptCopies : public testing::TestWithParam<KeptDeck> {};

TEST_P(KeptCopies, RunMakesTheKeptBytes) {
  const eortest::KeptCheck check = eortest::check_kept_deck(EOR_SOURCE_DIR, "insitu", {INSITU_EXE, ""}, GetParam());
  if (check.remade) GTEST_SKIP() << "copies remade in " << check.folder;
  for (const std::string& d : check.differences) ADD_FAILURE() << GetParam().deck << ": " << d;
}

INSTANTIATE_TEST_SUITE_P(Insitu, KeptCopies, testing::ValuesIn(DECKS),
                         [](const testing::TestParamInfo<KeptDeck>& info) { return std::string(info.param.name); });

}  // namespace
