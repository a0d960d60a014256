// PLTDRV: the plot data sets of the three pages and their drawing.
#include "insitu/pltdrv.h"

#include <algorithm>  // std::min

#include "plotlib/prplot.h"

namespace insitu {

namespace {

constexpr std::int32_t MAXPT = 50;  // points the plot data set has room for
constexpr std::int32_t NROW = 5;    // curves 1 to 4, then the year number

// One page's plot data set: four curves and the year number by point, and
// per frame its titles, its mask and its curve's character.
struct PlotSet {
  rt::Array2<float, NROW, MAXPT> Y{"Y"};
  rt::Array<rt::Text<35>, 4> XLAB{"XLAB"};
  rt::Array<rt::Text<35>, 4> YLAB{"YLAB"};
  rt::Array<std::int32_t, 4> MASK{"MASK"};
  rt::Array<char, 4> SYM{"SYM"};
};

// The titles and characters of a page; frame k shows curve k.
void set_frames(PlotSet& plot, const char* const (&ylab)[4], const char (&sym)[5]) {
  for (int k = 1; k <= 4; ++k) {
    plot.XLAB(k) = rt::Text<35>("TIME IN YEARS");
    plot.YLAB(k) = rt::Text<35>(ylab[k - 1]);
    plot.MASK(k) = 1 << k;
    plot.SYM(k) = sym[k - 1];
  }
}

// The running sum of series / 1000 into row of Y over points 1..N: -1 (no
// point) in a year without production, and a new start after such a year.
void set_cumulative(const Years& series, int row, std::int32_t N, PlotSet& plot) {
  for (std::int32_t I = 1; I <= N; ++I) {
    if (series(I) <= 0) {
      plot.Y(row, I) = -1.0f;
    } else if (I == 1 || plot.Y(row, I - 1) <= 0) {
      plot.Y(row, I) = series(I) / 1000;
    } else {
      plot.Y(row, I) = plot.Y(row, I - 1) + series(I) / 1000;
    }
  }
}

// The water-oil ratio water / oil, or -1 where the oil is below 0.05.
float find_water_oil_ratio(float water, float oil) { return oil >= 0.05f ? water / oil : -1.0f; }

}  // namespace

void PLTDRV(std::int32_t N, rt::Units& units, const CASCTL& ctl, const ECOPAR& e) {
  const std::int32_t points = std::min(N, MAXPT);      // points filled
  const std::int32_t NPT = std::min(e.NLIFE, points);  // points plotted
  if (NPT < 1) return;
  PlotSet plot;
  auto draw = [&] {
    plotlib::PRPLOT(units, MAXPT, ctl.IPLT, NPT, 4, 4, NROW, plot.XLAB, plot.YLAB, plot.MASK, e.TITLE, plot.SYM,
                    plot.Y.view());
  };

  for (std::int32_t I = 1; I <= points; ++I) {
    plot.Y(1, I) = e.POIL(I);
    plot.Y(2, I) = e.PWAT(I);
    plot.Y(3, I) = e.JOIL(I) / 1000;
    plot.Y(4, I) = e.JWAT(I) / 1000;
    plot.Y(5, I) = static_cast<float>(I);
  }
  set_frames(plot,
             {"PATTERN OIL PROD. IN MBBL PER YR", "PATTERN WATER PROD. IN MBBL PER YR",
              "PROJECT OIL PROD. IN MBBL PER YR", "PROJECT WATER PROD. IN MBBL PER YR"},
             "OWOW");
  draw();

  set_cumulative(e.JOIL, 1, points, plot);
  set_cumulative(e.JWAT, 2, points, plot);
  for (std::int32_t I = 1; I <= points; ++I) {
    plot.Y(3, I) = find_water_oil_ratio(e.PWAT(I), e.POIL(I));
    plot.Y(4, I) = find_water_oil_ratio(e.JWAT(I), e.JOIL(I));
  }
  set_frames(plot,
             {"CUMULATIVE PROJECT OIL IN MBBL", "CUMULATIVE PROJECT WATER IN MBBL", "PATTERN WATER OIL RATIO",
              "PROJECT WATER OIL RATIO"},
             "OW**");
  draw();

  for (std::int32_t I = 1; I <= points; ++I) {
    plot.Y(1, I) = e.PAIR(I);
    plot.Y(2, I) = e.PWINJ(I);
    plot.Y(3, I) = e.JAIR(I) / 1000;
    plot.Y(4, I) = e.JWINJ(I) / 1000;
  }
  set_frames(plot,
             {"PATTERN AIR INJECTED IN MMSCF", "PATTERN WATER INJECTED IN MBBL", "PROJECT AIR INJECTED IN MMSCF",
              "PROJECT WATER INJECTED IN MBBL"},
             "AWAW");
  draw();
}

}  // namespace insitu
