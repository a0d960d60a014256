// The plot program's main routine: transfer file in, three pages out.
#include "co2plot/xfrplt.h"

#include <string>

#include "co2plot/plot_file.h"
#include "co2plot/plot_sets.h"
#include "co2plot/transfer.h"
#include "plotlib/prplot.h"

namespace co2plot {

namespace {

// Draws the page of run.plot: 50 points of room, four frames of four curves.
void draw_page(rt::Units& units, const Co2plot& run) {
  const PlotSet& plot = run.plot;
  plotlib::PRPLOT(units, YEARS, PLOT_UNIT, run.data.NPT, 4, 4, 5, plot.XLAB, plot.YLAB, plot.MASK,
                  run.data.TITLE, plot.SYM, plot.P.view());
}

}  // namespace

void XFRPLT(rt::Units& units, Co2plot& run) {
  units.open_xfr_old(TRANSFER_UNIT, TRANSFER_FILE);
  read_plot_name(units, TRANSFER_UNIT, run.data);
  check_plot_file(units, run.data.PLTNAM.trimmed());
  units.open_old(PLOT_UNIT, run.data.PLTNAM.trimmed());
  if (read_plot_case(units, TRANSFER_UNIT, run.data)) {
    set_rate_page(run.data, run.plot);
    draw_page(units, run);
    set_cumulative_page(run.data, run.plot);
    draw_page(units, run);
    set_injection_page(run.data, run.plot);
    draw_page(units, run);
  } else {
    units.note(std::string(TRANSFER_FILE) + " holds no economic case; nothing plotted into '" +
               std::string(run.data.PLTNAM.trimmed()) + "'");
  }
  units.close(PLOT_UNIT);
  units.close(TRANSFER_UNIT);
}

}  // namespace co2plot
