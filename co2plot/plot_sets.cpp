// The plot data sets of co2plot's three pages.
#include "co2plot/plot_sets.h"

namespace co2plot {

namespace {

// Titles, masks and plotting characters of the four frames of a page.
struct FrameSetup {
  const char* ylab;
  std::int32_t mask;
  char sym;
};

void set_frames(PlotSet& plot, const FrameSetup (&frames)[4]) {
  for (int k = 1; k <= 4; ++k) {
    plot.XLAB(k) = rt::Text<35>("TIME IN YEARS");
    if (frames[k - 1].ylab != nullptr) plot.YLAB(k) = rt::Text<35>(frames[k - 1].ylab);
    plot.MASK(k) = frames[k - 1].mask;
    plot.SYM(k) = frames[k - 1].sym;
  }
}

// The running sum of series / 1000 into row of P: -1 in a year whose value
// is below 0, and a new start in the year after one.
void set_cumulative(const rt::Array<float, YEARS>& series, int row, PlotSet& plot) {
  for (int i = 1; i <= YEARS; ++i) {
    if (series(i) < 0.0f) {
      plot.P(row, i) = -1.0f;
    } else if (i == 1 || plot.P(row, i - 1) < 0.0f) {
      plot.P(row, i) = series(i) / 1000.0f;
    } else {
      plot.P(row, i) = plot.P(row, i - 1) + series(i) / 1000.0f;
    }
  }
}

}  // namespace

void set_rate_page(const PlotCase& data, PlotSet& plot) {
  for (int i = 1; i <= YEARS; ++i) {
    plot.P(1, i) = data.POIL(i);
    plot.P(2, i) = data.PWAT(i);
    plot.P(3, i) = data.JOIL(i) / 1000.0f;
    plot.P(4, i) = data.JWAT(i) / 1000.0f;
    plot.P(5, i) = static_cast<float>(i);
  }
  const FrameSetup frames[4] = {
      {"PATTERN OIL PROD. IN MBBL PER YR", 2, 'O'},
      {"PATTERN WATER PROD. IN MBBL PER YR", 4, 'W'},
      {"PROJECT OIL PROD. IN MBBL PER YR", 8, 'O'},
      {"PROJECT WATER PROD. IN MBBL PER YR", 16, 'W'},
  };
  set_frames(plot, frames);
}

void set_cumulative_page(const PlotCase& data, PlotSet& plot) {
  set_cumulative(data.JOIL, 1, plot);
  set_cumulative(data.JWAT, 2, plot);
  for (int i = 1; i <= YEARS; ++i) {
    plot.P(3, i) = data.POIL(i) >= 0.05f ? data.PWAT(i) / data.POIL(i) : -1.0f;
    plot.P(4, i) = data.JOIL(i) >= 0.05f ? data.JWAT(i) / data.JOIL(i) : -1.0f;
  }
  const FrameSetup frames[4] = {
      {"CUMULATIVE PROJECT OIL IN MBBL", 2, 'O'},
      {"CUMULATIVE PROJECT WATER IN MBBL", 4, 'W'},
      {"PATTERN WATER OIL RATIO", 8, '*'},
      {"PROJECT WATER OIL RATIO", 16, '*'},
  };
  set_frames(plot, frames);
}

void set_injection_page(const PlotCase& data, PlotSet& plot) {
  for (int i = 1; i <= YEARS; ++i) {
    plot.P(1, i) = data.PCO2(i);
    plot.P(2, i) = data.JCO2(i) / 1000.0f;
    plot.P(4, i) = i == 1 ? plot.P(2, 1) : plot.P(4, i - 1) + data.JCO2(i) / 1000.0f;
  }
  const FrameSetup frames[4] = {
      {"PATTERN CO2 INJECTED IN MMSCF", 2, 'C'},
      {"PROJECT CO2 INJECTED IN MMSCF", 4, 'C'},
      {nullptr, 0, '*'},  // the ratio of page 2 stays in row 3, its frame is left out
      {"CUMULATIVE PROJECT CO2 INJ IN MMSCF", 16, 'C'},
  };
  set_frames(plot, frames);
}

}  // namespace co2plot
