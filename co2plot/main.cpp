// co2plot: draws the character plots of a co2flood run into its plot file.
// It asks nothing and prints nothing but a line on standard error when
// there is nothing to plot; faults end it with a message on standard error
// and exit code 1.
#include "co2plot/xfrplt.h"

int main() {
  rt::Units units("co2plot");
  co2plot::Co2plot run;  // the program's data for the whole run
  co2plot::XFRPLT(units, run);
  return 0;
}
