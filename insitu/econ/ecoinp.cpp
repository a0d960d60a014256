// ECOINP: the economic cards of a case and the order of the economics.
//
// The cards follow the economic title on the scratch unit: the controls
// (E2), the loan (E3) when there is one, the capital, operating cost,
// working capital, wells, tax, windfall and secondary oil cards (E4 to
// E10), the secondary oil by year (E11) when ISO is 1, the escalation rates
// (E12), the patterns initiated (E13), the year-1 prices and costs (E14)
// when KPRICE is above 0 and the capital cards (E15). Every item left empty
// keeps its value; a member that the economics rewrites for its own use is
// first put back to what the previous case read, so that an empty item
// means the same in every case.
#include "insitu/econ/ecoinp.h"

#include <initializer_list>  // the list of arrays to clear
#include <string>            // std::to_string

#include "econlib/cstfac.h"
#include "econlib/secondary.h"
#include "econlib/stcode.h"
#include "econlib/yearly_cards.h"
#include "insitu/banner.h"
#include "insitu/econ/ecodef.h"
#include "insitu/econ/ecoinp_steps.h"
#include "insitu/econ/stcode.h"
#include "runtime/cards.h"

namespace insitu {

namespace {

// Card E2 and, with a loan, E3.
void read_controls(ECOPAR& e, EcoinpValues& own, const CASCTL& ctl, rt::Report& report) {
  rt::CardSource& cards = report.units().cards(ctl.ICARD);
  rt::read_items(cards, e.NYRS, e.ISTATE, e.IDIST, e.IOUT2, e.IFIT, own.KPRICE, own.NTANG, own.NINTG, e.IDISC,
                 e.ISO, e.LOAN);
  if (e.NYRS > NYRMAX) {
    report.put("('0',5X,'***** NUMBER OF PROJECT YEARS ',A,' IS ABOVE 50: ONLY THE FIRST 50 YEARS ARE EVALUATED')",
               std::to_string(e.NYRS));
  }
  if (e.ISTATE < 1 || e.ISTATE > econlib::NSTATE) {
    report.put(
        "('0',5X,'***** STATE NUMBER ',A,' IS NOT 1 TO 53: NO STATE CODE, ',"
        "'THE GENERAL OIL PRICE TABLE IS USED')",
        std::to_string(e.ISTATE));
  }
  if (e.LOAN != 0) rt::read_items(cards, e.PCTBOR, e.DEBTIR, e.IREP1, e.IREP2);
}

// The cards of one capital schedule (E15).
void read_capital(const char* what, std::int32_t count, Years& low, Years& most, Years& high, const CASCTL& ctl,
                  rt::Report& report) {
  econlib::read_amount_cards(report.units().cards(ctl.ICARD), count, low, most, high, [&](std::int32_t YEAR) {
    report.put("('0',5X,'***** ',A,' CAPITAL CARD OF YEAR ',A,' IS NOT FOR YEAR 1 TO 50 AND IS LEFT OUT')", what,
               std::to_string(YEAR));
  });
}

// Cards E4 to E15.
void read_data_cards(ECOPAR& e, EcoinpValues& own, const CASCTL& ctl, rt::Report& report) {
  rt::CardSource& cards = report.units().cards(ctl.ICARD);
  rt::read_items(cards, e.UCOMP, e.UWGAS, e.UWTRT, e.USURF, e.UWELL, e.UPLANT);
  rt::read_items(cards, e.WOCST, e.PWTRT, e.PWDSP, e.CMAINT, e.TECHC);
  e.STRTUP = own.STRTUP;
  rt::read_items(cards, e.WCMON, e.STRTUP, e.OILUNC);
  own.STRTUP = e.STRTUP;
  rt::read_items(cards, e.WPP1, e.WPP2, e.WPP3, e.WPP4);
  e.DEPTIM = own.DEPTIM;
  rt::read_items(cards, e.DISC, e.INFL, e.ROY, e.SEV, e.FIT, e.ITC, e.DEPTIM, e.SIT);
  own.DEPTIM = e.DEPTIM;
  rt::read_items(cards, e.WPTRAT, e.WPTSTA, e.WPTEND, e.STDATE, e.WPTBAS);
  e.SECRAT = own.SECRAT;
  e.SECDCL = own.SECDCL;
  rt::read_items(cards, e.SECBAS, e.SECRAT, e.SECDCL);
  own.SECRAT = e.SECRAT;
  own.SECDCL = e.SECDCL;
  if (e.ISO == 1) econlib::read_years(cards, e.SECOIL, e.NYRS);
  rt::read_items(cards, e.ESCOIL, e.ESCOP, e.ESCDRV, e.ESCTAN, e.ESCINT, e.ESCWO);
  econlib::read_years(cards, e.PATINI, e.NYRS);
  if (own.KPRICE > 0) {
    rt::read_items(cards, e.OILPRL(1), e.OILPRM(1), e.OILPRH(1));
    rt::read_items(cards, e.FIXOPL(1), e.FIXOPM(1), e.FIXOPH(1));
    rt::read_items(cards, e.VAROPL(1), e.VAROPM(1), e.VAROPH(1));
    rt::read_items(cards, e.DRVL(1), e.DRVM(1), e.DRVH(1));
  }
  read_capital("TANGIBLE", own.NTANG, e.PTANL, e.PTANM, e.PTANH, ctl, report);
  read_capital("INTANGIBLE", own.NINTG, e.PINTL, e.PINTM, e.PINTH, ctl, report);
}

// What ECOINP builds anew for every case.
void clear_case_arrays(ECOPAR& e, MEANYR& mean, ANNCSH& csh) {
  e.PCTBOR = 0.0f;
  e.DEBTIR = 0.0f;
  e.IREP1 = 0;
  e.IREP2 = 0;
  mean.clear();
  for (Years* a : {&e.JOILL,  &e.JOIL,   &e.JOILH,  &e.JGAS,   &e.JWAT,   &e.JAIR,   &e.JKWH,   &e.JWINJ,
                   &e.JWDSP,  &e.FIXOPL, &e.FIXOPM, &e.FIXOPH, &e.JTANL,  &e.JTANM,  &e.JTANH,  &e.JINTL,
                   &e.JINTM,  &e.JINTH,  &e.PTANL,  &e.PTANM,  &e.PTANH,  &e.PINTL,  &e.PINTM,  &e.PINTH,
                   &e.CMPCST, &e.WOVER,  &e.RELOIL, &e.SECOIL, &e.OILPRL, &e.OILPRM, &e.OILPRH, &e.GASPRL,
                   &e.GASPRM, &e.GASPRH, &e.VAROPL, &e.VAROPM, &e.VAROPH, &e.DRVL,   &e.DRVM,   &e.DRVH,
                   &csh.OVHD, &e.POIL,   &e.PGAS,   &e.PWAT,   &e.PAIR,   &e.PWINJ,  &e.PATINI, &e.PKWH,
                   &e.PATZON})
    a->fill(0.0f);
}

}  // namespace

void ECOINP(std::int32_t NT, float& OILP0, float& F1, float& F2, float& F3, float& F4, float& R1, const RESPAT& res,
            const OILPRP& oil, const PERFTB& tab, ECOPAR& eco, MEANYR& mean, ANNCSH& csh, ECOTOT& tot,
            EcoinpValues& own, const CASCTL& ctl, rt::Report& report) {
  // A clean start, the title under the banner, the cards.
  clear_case_arrays(eco, mean, csh);
  BANNER(eco.TITLE, report);
  read_controls(eco, own, ctl, report);
  read_data_cards(eco, own, ctl, report);

  // The yearly volumes of one pattern and burn zone.
  fill_pattern_volumes(NT, res.HP, tab, eco);

  // The cost factors of the deck's oil price, then the defaults.
  OILP0 = eco.OILPRM(1);
  if (OILP0 <= 0) OILP0 = 30.0f;
  econlib::CSTFAC(OILP0, F1, F2, F3, F4, R1, eco.ISTATE);
  ECODEF(res.DEPTH, res.PATAREA, oil.API, eco, tot, csh);

  // The state code, the echo of the economic data, of the taxes and
  // escalation rates and the PRICES AND COSTS page. A state number outside
  // the table has no code (its message came with card E2).
  rt::Text<4> CODE;  // the state code as the echo prints it
  if (eco.ISTATE >= 1 && eco.ISTATE <= econlib::NSTATE) STCODE(CODE, eco.ISTATE);
  print_economic_data(res.DEPTH, CODE, eco, report);
  print_taxes_and_escalation(eco, report);
  print_prices_and_costs(F3, eco, report);

  // The overhead base, then the echo of the capital schedules.
  add_overhead_base(F1, eco, csh);
  print_capital_schedules(own.NTANG, own.NINTG, eco, report);

  // Pattern life, project schedule of all zones, facilities and
  // compressors, related oil, the reports and the escalation.
  EcoinpWork w;
  w.F1 = F1;
  w.F2 = F2;
  w.F3 = F3;
  w.NTANG = own.NTANG;
  find_pattern_life(eco, csh.CAPCHG, w);
  set_aside_fixed_costs(eco);
  build_project(eco, w);
  add_burn_zones(ctl.NBZ, res.DEPTH, eco, w);
  add_facilities(eco, w);
  add_compressors(eco, csh);
  econlib::fill_related_oil(eco.SECBAS, eco.STDATE, eco.NLIFE, eco.SECOIL, eco.JOIL, eco.SECRAT, eco.RELOIL);
  if (eco.IOUT2 > 0) {
    print_volume_reports(res.OOIP, ctl.NBZ, eco, w, report);
    print_capital_reports(eco, csh, tot, w, report);
  }
  escalate_schedules(eco, csh);
}

}  // namespace insitu
