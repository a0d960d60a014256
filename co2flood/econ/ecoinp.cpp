// ECOINP: the economic cards of a case and the order of the economics.
//
// The cards follow the reservoir cards on the scratch unit: the title (E1),
// the controls (E2), the loan (E3) when there is one, the wells, plant,
// capital, pipeline, secondary oil, tax, windfall and escalation cards (E4
// to E12, with E9 for a given secondary oil), the patterns initiated (E13),
// the year-1 prices and costs (E14) when KPRICE is above 0 and the
// investment cards (E15). Every item left empty keeps its value; a member
// that the economics rewrites for its own use is first put back to what the
// previous case read, so that an empty item means the same in every case.
#include "co2flood/econ/ecoinp.h"

#include <string>  // std::to_string

#include "co2flood/banner.h"
#include "co2flood/econ/cstfac.h"
#include "co2flood/econ/ecodef.h"
#include "co2flood/econ/ecoinp_steps.h"
#include "econlib/secondary.h"
#include "econlib/stcode.h"
#include "econlib/yearly_cards.h"
#include "runtime/cards.h"

namespace co2flood {

namespace {

// Card E2 and, with a loan, E3.
void read_controls(ECODAT& e, EcoinpValues& own, const CNTRL& cntrl, rt::Report& report) {
  rt::CardSource& cards = report.units().cards(cntrl.ICARD);
  e.ICO2 = own.ICO2;
  rt::read_items(cards, e.NYEARS, e.ISTATE, e.IDIST, e.IOUT2, e.IFIT, own.KPRICE, own.NTANG,
                 own.NINTG, e.IDISC, e.ISO, e.ICO2, e.IPLIF, own.IPIPYR, e.IPLTYR, e.LOAN);
  own.ICO2 = e.ICO2;
  if (e.NYEARS > NYRMAX) e.NYEARS = NYRMAX;
  if (e.ISTATE < 1 || e.ISTATE > econlib::NSTATE) {
    report.put(
        "('0',5X,'***** STATE NUMBER',I6,' IS NOT 1 TO 53: NO STATE CODE, ',"
        "'THE GENERAL OIL PRICE TABLE IS USED')",
        e.ISTATE);
  }
  if (e.LOAN != 0) rt::read_items(cards, e.PCTBOR, e.DEBTIR, e.IREP1, e.IREP2);
}

// The cards of one investment schedule (E15).
void read_investment(const char* what, std::int32_t count, Years& low, Years& most, Years& high,
                     const CNTRL& cntrl, rt::Report& report) {
  econlib::read_amount_cards(report.units().cards(cntrl.ICARD), count, low, most, high,
                             [&](std::int32_t YEAR) {
                               report.put(
                                   "('0',5X,'***** ',A,' INVESTMENT CARD OF YEAR',I6,"
                                   "' IS NOT FOR YEAR 1 TO 50 AND IS LEFT OUT')",
                                   what, YEAR);
                             });
}

// Cards E4 to E15.
void read_data_cards(ECODAT& e, ECOAUX& aux, EcoinpValues& own, const CNTRL& cntrl,
                     rt::Report& report) {
  rt::CardSource& cards = report.units().cards(cntrl.ICARD);
  rt::read_items(cards, e.WPP1, e.WPP2, e.WPP3, e.WPP4);
  e.PLTSIZ = own.PLTSIZ;
  rt::read_items(cards, aux.PCAPRD, e.PLTSIZ, e.WOCST, e.WTRTC);
  own.PLTSIZ = e.PLTSIZ;
  e.PLTCAP = aux.PCAPRD;
  e.STRTUP = own.STRTUP;
  rt::read_items(cards, e.WCMON, e.OILUNC, e.STRTUP);
  own.STRTUP = e.STRTUP;
  rt::read_items(cards, e.PIPCST, e.PIPDST, e.CO2CAP, e.TERFAC, e.PIPFOM);
  e.SECRAT = own.SECRAT;
  e.SECDCL = own.SECDCL;
  rt::read_items(cards, e.SECBAS, e.SECRAT, e.SECDCL);
  own.SECRAT = e.SECRAT;
  own.SECDCL = e.SECDCL;
  if (e.ISO == 1) econlib::read_years(cards, e.SECOIL, e.NYEARS);
  e.DEPTIM = own.DEPTIM;
  rt::read_items(cards, e.DISC, e.INFL, e.ROY, e.SEV, e.FIT, e.ITC, e.DEPTIM, e.SIT);
  own.DEPTIM = e.DEPTIM;
  rt::read_items(cards, e.WPTRAT, e.WPTSTA, e.WPTEND, e.STDATE, e.WPTBAS);
  rt::read_items(cards, e.ESCOIL, e.ESCGAS, e.ESCCO2, e.ESCOP, e.ESCTRT, e.ESCTAN, e.ESCINT,
                 e.ESCWO);
  econlib::read_years(cards, e.PATINI, e.NYEARS);
  if (own.KPRICE > 0) {
    rt::read_items(cards, e.OILPRL(1), e.OILPRM(1), e.OILPRH(1));
    rt::read_items(cards, e.GASPRL(1), e.GASPRM(1), e.GASPRH(1));
    rt::read_items(cards, e.CO2PRL(1), e.CO2PRM(1), e.CO2PRH(1));
    rt::read_items(cards, e.FIXOPL(1), e.FIXOPM(1), e.FIXOPH(1));
    rt::read_items(cards, e.VAROPL(1), e.VAROPM(1), e.VAROPH(1));
    rt::read_items(cards, e.TRTL(1), e.TRTM(1), e.TRTH(1));
  }
  if (e.FIXOPM(1) == 0) aux.IFXFLG = 1;
  read_investment("TANGIBLE", own.NTANG, e.PTANL, e.PTANM, e.PTANH, cntrl, report);
  read_investment("INTANGIBLE", own.NINTG, e.PINTL, e.PINTM, e.PINTH, cntrl, report);
}

}  // namespace

void ECOINP(std::int32_t NPROF, float DEPTH, float API, float& OILP0, float& F1, float& F2,
            float& F3, float& F4, float& F5, float& R1, const PROFIL& profil, ECODAT& eco,
            ECOAUX& aux, ANNVOL& annvol, ANNCF& anncf, ECOSUM& ecosum, EcoinpValues& own,
            const CNTRL& cntrl, rt::Report& report) {
  // The title under the banner, the controls and the loan.
  aux.IFXFLG = 0;
  std::optional<rt::Card> title = report.units().read_card(cntrl.ICARD);
  if (!title) {
    rt::CardSource& cards = report.units().cards(cntrl.ICARD);
    cards.fail("end of file: the economic title card is missing after card " +
               std::to_string(cards.card_number()));
  }
  eco.TITLE = *title;
  BANNER(eco.TITLE, report);
  read_controls(eco, own, cntrl, report);

  // The yearly volumes of one pattern, then the data cards.
  fill_pattern_volumes(NPROF, profil, eco, annvol, anncf);
  read_data_cards(eco, aux, own, cntrl, report);

  // The cost factors of the deck's oil price, then the defaults.
  OILP0 = eco.OILPRM(1);
  if (OILP0 <= 0) OILP0 = 30.0f;
  CSTFAC(OILP0, F1, F2, F3, F4, F5, R1, eco.ISTATE);
  const float OFFPAR = 0.0f;  // parameter of the PO well-cost formulas
  ECODEF(NPROF, DEPTH, OFFPAR, API, own.GRVFAC, eco, ecosum, anncf);

  // The state code and the echo of the data.
  if (eco.ISTATE >= 1 && eco.ISTATE <= econlib::NSTATE) {
    econlib::STCODE(own.CODE, eco.ISTATE, econlib::NSTATE);
  } else {
    own.CODE = rt::Text<4>();
  }
  print_economic_data(DEPTH, own.CODE, eco, ecosum, report);
  print_taxes_and_escalation(eco, report);

  // The pipeline's operating cost, the year-1 fixed costs set aside,
  // the overhead of the patterns initiated; the investment schedules.
  EcoinpWork w;
  w.F1 = F1;
  w.F2 = F2;
  w.F3 = F3;
  w.F5 = F5;
  eco.PIPFOP = eco.PIPFOM * eco.PIPDST;
  set_aside_fixed_costs(eco, w);
  add_initiation_overhead(eco, anncf);
  print_investment_schedules(own.NTANG, own.NINTG, eco, report);

  // Pattern life, project, plant and pipeline, the pages, escalation.
  find_pattern_life(eco, w);
  build_project(eco, w);
  add_plant_and_pipeline(own.IPIPYR, eco, aux, w, report);
  print_prices_and_costs(eco, w, report);
  buy_co2(eco, w, anncf);
  econlib::fill_related_oil(eco.SECBAS, eco.STDATE, eco.NLIFE, eco.SECOIL, eco.JOIL, eco.SECRAT,
                            eco.RELOIL);
  if (eco.IOUT2 != 0) {
    print_volume_table(eco, w, report);
    print_major_costs(own.IPIPYR, eco, w, anncf, report);
  }
  escalate_schedules(eco, w, anncf);
}

}  // namespace co2flood
