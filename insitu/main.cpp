// insitu: in-situ combustion (fire flood) screening model.
//
// Asks for the input deck and report names, works through the deck a case
// at a time and ends with "NORMAL STOP".
#include "insitu/combst.h"

int main() {
  insitu::Insitu run;  // the run's blocks, kept until the stop
  insitu::COMBST(run);
}
