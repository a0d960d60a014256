// The payout time of both models from the discounted cumulative after-tax
// cash flow: between two year ends, at once, and not at all.
#include "econlib/payout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks find_payout against times interpolated on a straight line between two year ends, and
// checks that the caller's own value comes back when there is no payout.
TEST(Payout, BetweenTheYearEndsAtOnceOrNotAtAll) {
  const struct {
    std::vector<float> DCATC;  // years 1..
    // P is the last year whose cumulative flow is not above 0, or 0 when year 1 is already
    // positive. P equal to LIFE means the flow never turns positive.
    std::int32_t P, LIFE, NYEARS;
    float STRTUP;
    double payout;  // with none = -1
    const char* note;
  } cases[] = {
      {{-1.5f, -0.1661888f, 0.5938826f}, 2, 3, 3, 0.1f, 2 + 0.1661888 / (0.1661888 + 0.5938826),
       "between the ends of years 2 and 3"},
      {{0, 1}, 1, 2, 5, 0, 1, "a year ending at exactly 0 is the last before the payout"},
      {{1.5f, 2.5f}, 0, 2, 5, 1, 0.4, "within the first year, from minus the startup costs"},
      {{2, 4}, 0, 2, 5, 0, 0, "nothing to pay back: at once"},
      {{2, 4}, 0, 2, 5, -1, 0, "startup costs below 0 leave nothing to pay back either"},
      {{-2, -1, -0.5f}, 3, 3, 10, 1, -1, "not paid out within the economic life"},
      {{-2, -1, 3}, 2, 3, 3, 1, 2.25, "paid out in the last project year"},
      {{-2, -1, -0.5f, 4}, 3, 4, 3, 1, -1, "paid out at NYEARS or later: none"},
  };
  for (const auto& c : cases) {
    rt::Array<float, 50> DCATC{"DCATC"};
    for (std::size_t k = 0; k < c.DCATC.size(); ++k) DCATC(static_cast<int>(k) + 1) = c.DCATC[k];
    // For -1 in year 2 and 3 in year 3 the payout is 2 + 1 / (1 + 3) = 2.25. With P = 0 the line
    // starts at minus STRTUP: 1 / (1 + 1.5) = 0.4.
    EXPECT_NEAR(econlib::find_payout(c.P, c.LIFE, c.NYEARS, c.STRTUP, DCATC, -1), c.payout, 1e-6)
        << c.note;
  }
}

TEST(Payout, EachModelReportsItsOwnValueForNone) {
  rt::Array<float, 50> DCATC{"DCATC"};
  DCATC(1) = -1;
  EXPECT_EQ(econlib::find_payout(1, 1, 10, 1, DCATC, 999.0f), 999.0f);     // co2flood
  EXPECT_EQ(econlib::find_payout(1, 1, 10, 1, DCATC, 999.99f), 999.99f);   // insitu
}

}  // namespace
