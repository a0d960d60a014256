// Clearing the economic blocks.
#include "co2flood/econ/blocks.h"

namespace co2flood {

// The lists name each table by hand, so a table added to ANNVOL keeps its old values between cases
// until listed here.
void ANNVOL::clear() {
  for (YearsD* a : {&XOIL, &XGAS, &XWAT, &XCO2, &XPRICE, &XGASP, &XCO2P, &XWKOV, &XFIXOP,
                    &XVAROP, &XTREAT, &XTANG, &XINTG, &BORROW, &REPAY, &DEBTIN, &UNAMRT}) {
    a->fill(0.0);
  }
  for (Years* a : {&SQOIL, &SPRICE, &SGASP, &SFIXOP, &STREAT, &STANG, &SINTG, &SVAROP}) {
    a->fill(0.0f);
  }
}

}  // namespace co2flood
