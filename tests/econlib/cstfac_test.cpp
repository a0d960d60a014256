// The cost factors of the oil price level.
#include "econlib/cstfac.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Cstfac, FactorsFollowThePriceLevel) {
  const struct {
    float price;
    std::int32_t state;
    float F1, F2, F3, F4, R1;
    const char* note;
  } cases[] = {
      {45, 42, 1.2f, 1.15f, 1.1f, 1.5f, 1.5f, "R = 0.5"},
      {45, 0, 1.2f, 1.15f, 1.1f, 1.5f, 1.5f, "a state number outside the table is not NONE"},
      {30, 42, 1, 1, 1, 1, 1, "the base price"},
      {45, 53, 1, 1, 1, 1, 1, "state NONE switches the factors off"},
      {15, 17, 0.8f, 0.85f, 0.9f, 0.5f, 0.5f, "R = -0.5"},
      {60, 4, 1.4f, 1.3f, 1.2f, 2.0f, 2.0f, "R = 1"},
  };
  for (const auto& c : cases) {
    // No case expects -1, so an output left unset fails even where the factor is 1.
    float F1 = -1, F2 = -1, F3 = -1, F4 = -1, R1 = -1;
    econlib::CSTFAC(c.price, F1, F2, F3, F4, R1, c.state);
    EXPECT_FLOAT_EQ(F1, c.F1) << c.note;
    EXPECT_FLOAT_EQ(F2, c.F2) << c.note;
    EXPECT_FLOAT_EQ(F3, c.F3) << c.note;
    EXPECT_FLOAT_EQ(F4, c.F4) << c.note;
    EXPECT_FLOAT_EQ(R1, c.R1) << c.note;
  }
}

}  // namespace
