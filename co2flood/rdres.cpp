// RDRES: reading, presetting, checking and completing the reservoir data of
// a case.
//
// Items left empty on a card keep their value: the presets of this call for
// the preset items, otherwise what the previous case left (as read or as
// filled by a correlation).
#include "co2flood/rdres.h"

#include "co2flood/banner.h"
#include "co2flood/saturation_search.h"
#include "runtime/cards.h"
#include "runtime/convert.h"

namespace co2flood {

namespace {

// Sets ICHK to code and prints its check line.
void fail_input_check(std::int32_t code, CNTRL& cntrl, rt::Report& report) {
  cntrl.ICHK = code;
  report.put("('0',5X,'***** REQUIRED RESERVOIR DATA IS MISSING ','OR IN ERROR - ICHK =',I5)", code);
}

void preset(RESDAT& r, CNTRL& cntrl, PHASE& phase, RdresValues& own) {
  r.IRES = 1;
  cntrl.IOUT = 0;
  own.ISOL = 0;
  r.IECON = 0;
  r.KVKH = 0;
  r.EXPW = 2.0f;
  r.EXPO = 2.0f;
  r.KRWMAX = 0.2f;
  r.KROMAX = 1.0f;
  r.SWC = 0.2f;
  r.SORW = 0.2f;
  r.HKOV = 1.0f;
  r.VDP = 0;
  r.C2INJ = 1E-6f;
  phase.KVAL(1) = 0.01f;
  phase.KVAL(2) = 100.0f;
}

void read_cards(RESDAT& r, CNTRL& cntrl, RESCON& c, RdresValues& own, rt::Units& units) {
  rt::CardSource& cards = units.cards(cntrl.ICARD);
  rt::read_items(cards, r.IRES, cntrl.IOUT, own.ISOL, r.IECON);
  cntrl.ICHK = 0;
  rt::read_items(cards, c.PRES, c.TEMP, r.PHI, r.H, r.AREA, r.PERM, r.DEPTH);
  rt::read_items(cards, r.KVKH, c.SALIN, r.BO, r.RS, r.BW, r.BCO2, r.API, own.GASGRV);
  rt::read_items(cards, c.FOINIT, r.DT, r.DELC, r.QINJ, r.WAG, r.SLUG, r.HCPVMX);
  rt::read_items(cards, r.VISW, own.VISOIN, own.VISCIN, r.VDP, r.YK, r.VDPL, r.LAYERS);
  rt::read_items(cards, rt::list_range(own.RPIN, 1, 6));
}

void check_required(const RESDAT& r, CNTRL& cntrl, rt::Report& report) {
  if (r.PHI <= 0) fail_input_check(2, cntrl, report);
  if (r.PERM <= 0) fail_input_check(3, cntrl, report);
  if (r.H <= 0) fail_input_check(4, cntrl, report);
  if (r.DEPTH <= 0) fail_input_check(5, cntrl, report);
  if (r.AREA <= 0) fail_input_check(6, cntrl, report);
}

// Values that pass the required checks but would divide by zero or take the
// logarithm of a value not above zero further on.
void check_consistency(const RESDAT& r, const RESCON& c, CNTRL& cntrl, rt::Report& report) {
  if (r.SWC + r.SORW >= 1) fail_input_check(7, cntrl, report);
  if (r.VDP >= 1) fail_input_check(8, cntrl, report);
  if (r.VDPL >= 1 && r.LAYERS >= 2) fail_input_check(9, cntrl, report);
  if (c.FOINIT > 1) fail_input_check(10, cntrl, report);
}

void fill_defaults(RESDAT& r, RESCON& c, const RdresValues& own) {
  if (r.DELC <= 0) r.DELC = 0.001f;
  r.NPRINT = rt::INT(0.01f / r.DELC + 0.01f);
  if (r.NPRINT < 1) r.NPRINT = 1;
  if (r.IRES <= 0) r.IRES = 1;
  if (c.FOINIT <= 0.001f) c.FOINIT = 0.001f;
  if (r.DT <= 0) r.DT = 0.5f;
  if (r.WAG < 0.05f) r.WAG = 0.05f;
  if (r.SLUG <= 0) r.SLUG = 1.0f;
  if (r.HCPVMX <= 0) r.HCPVMX = 4.0f;
  r.MU(1) = r.VISW;
  r.MU(2) = own.VISOIN;
  r.MU(3) = own.VISCIN;
  if (own.RPIN(1) > 0) r.EXPO = own.RPIN(1);
  if (own.RPIN(2) > 0) r.EXPW = own.RPIN(2);
  if (own.RPIN(3) > 0) r.KROMAX = own.RPIN(3);
  if (own.RPIN(4) > 0) r.KRWMAX = own.RPIN(4);
  if (own.RPIN(5) > 0) r.SWC = own.RPIN(5);
  if (own.RPIN(6) > 0) r.SORW = own.RPIN(6);
}

}  // namespace

void RDRES(RESDAT& r, RESCON& c, PHASE& phase, RdresValues& own, const PVTTAB& pvttab,
           CNTRL& cntrl, rt::Report& report) {
  rt::Units& units = report.units();
  preset(r, cntrl, phase, own);

  std::optional<rt::Card> title = units.read_card(cntrl.ICARD);
  if (!title) units.stop("END OF FILE", 1);
  r.TITLE = *title;
  BANNER(r.TITLE, report);

  read_cards(r, cntrl, c, own, units);

  if (r.LAYERS < 1) r.LAYERS = 1;
  if (r.LAYERS > 5) r.LAYERS = 5;
  if (r.IRES == 1) r.LAYERS = 1;
  c.YKCARD = r.YK;

  if (r.API != 0) {
    check_required(r, cntrl, report);
    fill_fluid_properties(r, c, phase, own, pvttab, cntrl, report);
    fill_defaults(r, c, own);
  }
  if (r.API <= 0) fail_input_check(1, cntrl, report);
  if (r.API > 0) check_consistency(r, c, cntrl, report);
  if (cntrl.ICHK != 0) return;

  // The injected and initial compositions (C2INJ is preset), and the
  // initial phase saturations.
  set_start_compositions(r, c.FOINIT, (1 - (r.SWC + r.SORW)) / 20, phase, report);

  if (cntrl.IOUT > 0 && r.NCASE <= 1) BANNER(r.TITLE, report);
  print_input_summary(r, c, own, cntrl, report);
  c.RSWC = own.RSW;
  print_relperm_table(r, report);
}

}  // namespace co2flood
