// Clearing the economic blocks: the run driver does it before each case,
// ECOINP clears MEANYR again before it reads the cards.
#include "insitu/econ/blocks.h"

#include <initializer_list>

namespace insitu {

// Each clear names its arrays one by one and fills all 50 years whatever NYRS is, so an array
// added to a block is reset only once it is listed here too.
void ECOPAR::clear_schedules() {
  for (Years* a : {&OILPRL, &OILPRM, &OILPRH, &GASPRL, &GASPRM, &GASPRH, &FIXOPL, &FIXOPM, &FIXOPH, &VAROPL,
                   &VAROPM, &VAROPH, &DRVL,   &DRVM,   &DRVH,   &WTRTY,  &WDSPY,  &CMNTY,  &PTANL,  &PTANM,
                   &PTANH,  &PINTL,  &PINTM,  &PINTH,  &JTANL,  &JTANM,  &JTANH,  &JINTL,  &JINTM,  &JINTH,
                   &JOILL,  &JOIL,   &JOILH,  &WOVER,  &WPTBY,  &TECHY,  &JGAS,   &JWAT,   &JAIR,   &CMPCST,
                   &JKWH,   &JWINJ,  &JWDSP,  &PKWH,   &PWINJ,  &POIL,   &PGAS,   &PWAT,   &PAIR,   &PATINI})
    a->fill(0.0f);
  // TITLE is a Card, not a Years array, so it cannot join the pointer list.
  TITLE = rt::Card();
}

// CASHFL sets years 1 to NYEARS only; without this, a 10-year case after a 30-year one would keep
// old values in years 11 to 30.
void MEANYR::clear() {
  for (Years* a : {&XOIL,   &XGAS,   &XWAT,   &XAIR,   &XPRICE, &XGASP, &XWKOV, &XFIXOP,
                   &XVAROP, &XDRVOP, &XTANG,  &XINTG,  &BORROW, &REPAY, &DEBTIN, &UNAMRT,
                   &SQOIL,  &SPRICE, &SGASP,  &SFIXOP, &SDRVOP, &STANG, &SINTG,  &SVAROP})
    a->fill(0.0f);
}

// Must run before the overhead base is stored in OVHD, which CASHFL then scales and adds to in
// place.
void ANNCSH::clear() {
  for (Years* a : {&YEAR,   &GOIL,   &NETOIL, &OVHD,   &NETGAS, &OILREV, &GASREV, &RELCRD, &GROSS,
                   &ROYAL,  &NETREV, &SEVTAX, &WTRCST, &DSPCST, &CMNCST, &TECCST, &FIXCST, &VARCST,
                   &DRVCST, &OPCOST, &INTDEP, &WPTDIF, &NILIM,  &ITCRED, &DEPREC, &WCAP,   &QOILD,
                   &QGASD,  &QWATD,  &QAIRD,  &NOI,    &STTAX,  &WPTAX,  &TAXINC, &FEDTAX, &ATCF,
                   &CUMATC, &CCATC,  &DCATC,  &PVFAC,  &CUMNOI, &CUMBTC, &CCBTC,  &DCBTC})
    a->fill(0.0f);
  CAPCHG = 0.0f;
}

}  // namespace insitu
