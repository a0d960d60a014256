// FLOOD: the run driver of co2flood and its case loop.
//
// The deck is copied to the scratch unit a case at a time, with its echo;
// each case is then read back, checked and calculated. The layer loop works
// on the case's values layer by layer and puts the case's own values back
// when the case ends, however it ends, so that an empty item of the next
// case never picks up a layer's value. A case that is not run to its end
// (its checks fail, a layer abandons it, the deck ends before its END card)
// is named on standard error with its number and the reason.
#include "co2flood/flood.h"

#include <string>

#include "co2flood/disp1d.h"
#include "co2flood/econ/cashfl.h"
#include "co2flood/econ/ecoinp.h"
#include "co2flood/econ/ecorpt.h"
#include "co2flood/laydat.h"
#include "co2flood/laymul.h"
#include "co2flood/pattern.h"
#include "co2flood/rdres.h"
#include "runtime/deck_copy.h"
#include "runtime/xfr_records.h"

namespace co2flood {

namespace {

constexpr int PROMPTS = 3;  // console unit of the prompts
constexpr int ANSWERS = 4;  // console unit of the answers
constexpr int DECK = 5;     // the input deck

void start_run(Flood& f) {
  rt::Units& units = f.units;
  DriverState& d = f.driver;
  units.open_console(PROMPTS);
  units.open_console(ANSWERS);
  units.open_scratch(f.cntrl.ICARD);
  units.put(PROMPTS, "(A)", "PLEASE ENTER THE INPUT FILE NAME : ");
  d.PLTNAM = rt::Text<64>(units.read_answer(ANSWERS));
  units.open_old(DECK, d.PLTNAM.trimmed());
  units.put(PROMPTS, "(A)", "PLEASE ENTER THE OUTPUT FILE NAME : ");
  d.PLTNAM = rt::Text<64>(units.read_answer(ANSWERS));
  units.open_new(f.report.unit(), d.PLTNAM.trimmed());
  units.name_report(f.report.unit());
  d.PLTNAM = rt::Text<64>("...");
  d.plot_named = false;
  f.resdat.NCASE = 0;
}

[[noreturn]] void end_run(Flood& f) {
  rt::Units& units = f.units;
  f.report.put("('1')");
  if (f.resdat.IECON >= 2) units.close(XFR);
  units.close(f.cntrl.ICARD);
  units.close(f.report.unit());
  units.close(DECK);
  units.close(ANSWERS);
  units.close(PROMPTS);
  units.stop("NORMAL STOP", 0);
}

}  // namespace

void clear_case(Flood& f) {
  f.laynum.LAYNUM = 0;
  PATHS& p = f.paths;
  for (auto* a : {&p.C2S, &p.C3S, &p.S2S, &p.DVS, &p.F3S, &p.C2F, &p.C3F, &p.S2F, &p.DVF, &p.F2F,
                  &p.F3F, &p.C1F, &p.F1F, &p.S1F, &p.DTC, &p.DTS, &p.C2BAR, &p.C3BAR}) {
    a->fill(0.0);
  }
  RATPRF& r = f.ratprf;
  for (auto* a : {&r.TYR1D, &r.QOIL, &r.QWAT, &r.GOR, &r.WOR, &r.HCPVT, &r.HCPVC, &r.HCPVW,
                  &r.RECI, &r.RECO, &r.QGAS, &r.QCO2}) {
    a->fill(0.0);
  }
  PROFIL& q = f.profil;
  for (auto* a : {&q.CUMOIL, &q.CUMWAT, &q.CUMCO2, &q.CUMGAS, &q.CUMCIN, &q.CUMWIN, &q.TIMEYR,
                  &q.QCO2IN, &q.QWATIN, &q.TDIM}) {
    a->fill(0.0);
  }
  f.cntrl.IOUT = 0;
  f.phase.S.fill(0.0);
  f.phase.C.fill(0.0);
  f.phase.KVAL.fill(0.0);
  f.driver.IERR = 0;
}

namespace {

// The plot file prompt of the first case with IECON = 2 that passes its
// checks: the plot file is created empty, CO2.XFR is created and gets the
// plot file's name as its first record.
void open_plot_files(Flood& f) {
  rt::Units& units = f.units;
  DriverState& d = f.driver;
  units.put(PROMPTS, "(A)", "PLEASE ENTER A NAME FOR THE PLOT OUTPUT FILE");
  d.PLTNAM = rt::Text<64>(units.read_answer(ANSWERS));
  d.plot_named = true;
  units.open_new(XFR, d.PLTNAM.trimmed());
  units.close(XFR);
  units.open_xfr_new(XFR, "CO2.XFR");
  rt::XfrRecordWriter record(rt::XFR_NAME_RECORD);
  record.put_text(d.PLTNAM.view());
  units.write_xfr(XFR, record.bytes());
}

void save_case_values(Flood& f) {
  const RESDAT& r = f.resdat;
  DriverState& d = f.driver;
  d.VDP0 = r.VDP;
  d.QINJ0 = r.QINJ;
  d.SLUG0 = r.SLUG;
  d.PERM0 = r.PERM;
  d.HCPVM0 = r.HCPVMX;
  d.H0 = r.H;
  d.RS0 = r.RS;
  d.YK0 = r.YK;
  d.NTMAX = 0;
}

// The case's own values again, whatever the layer loop left.
void restore_case_values(Flood& f) {
  RESDAT& r = f.resdat;
  const DriverState& d = f.driver;
  r.H = d.H0;
  r.PERM = d.PERM0;
  r.QINJ = d.QINJ0;
  r.SLUG = d.SLUG0;
  r.HCPVMX = d.HCPVM0;
  r.RS = d.RS0;
  r.YK = d.YK0;
}

// The Dykstra-Parsons coefficient of layer L: the case's, or the layer's
// own when the case gives none.
double layer_vdp(const DriverState& d, std::int32_t L) { return d.VDP0 > 0 ? d.VDP0 : d.VDPLY(L); }

// The values of layer L out of the case's: thickness, permeability, rate,
// slug and maximum HCPV scaled by the layer's multipliers.
void set_layer_values(Flood& f, std::int32_t layers) {
  RESDAT& r = f.resdat;
  const DriverState& d = f.driver;
  const std::int32_t L = d.L;
  f.laynum.LAYNUM = L;
  r.VDP = layer_vdp(d, L);
  r.QINJ = d.RATEM(L) * d.QINJ0;
  r.PERM = d.PERML(L);
  r.HCPVMX = d.PVM(L) * d.HCPVM0;
  r.H = d.H0 / layers;
  r.SLUG = d.PVM(L) * d.SLUG0;
  // The pattern prediction of the previous layer left RS in MSCF/STB.
  if (L > 1) convert_rs_to_scf_per_stb(r);
}

}  // namespace

PatternValues run_pattern_layer(Flood& f, const LayerDisplacement& disp) {
  DriverState& d = f.driver;
  const PatternValues pv = predict_pattern(disp, d.L, d.NPROF, f.resdat, f.paths, f.phase,
                                           f.laynum, f.profil, f.ratprf, f.alllay, f.cntrl,
                                           f.report);
  if (d.NPROF > d.NTMAX) d.NTMAX = d.NPROF;
  d.NTL(d.L) = d.NPROF;
  return pv;
}

namespace {

// The layer loop over the layers the case had when the loop started. It
// is false when a layer abandons the case, and true when the case goes on:
// after every layer, or after the first layer of a one-dimensional case.
// pattern holds the last layer's pattern volumes.
bool run_layers(Flood& f, PatternValues& pattern) {
  DriverState& d = f.driver;
  const std::int32_t layers = f.resdat.LAYERS;
  for (d.L = 1; d.L <= layers; ++d.L) {
    set_layer_values(f, layers);
    if (layers >= 2) LAYDAT(f.resdat, f.rescon, f.phase, f.laynum, f.cntrl, f.report);
    // The next layer traces this layer's paths again when it has the same
    // heterogeneity (the K-factor comes from it), so they are kept for it;
    // the last layer, or the only one of a one-dimensional case, has none
    // after it. Keeping only saves work: a path takes only its own steps.
    f.path_flows.keeping =
        f.resdat.IRES >= 2 && d.L < layers && layer_vdp(d, d.L + 1) == f.resdat.VDP;
    DISP1D(f.resdat, d.IERR, d.layer, f.paths, f.ratprf, f.phase, f.path_flows, f.cntrl, f.report);
    d.NPROF = d.layer.NPTS;
    // Paths that cannot be combined abandon the case, without totals or economics.
    if (d.IERR != 0) return false;
    // A one-dimensional case goes on to the economics with its first layer.
    if (f.resdat.IRES <= 1) return true;
    pattern = run_pattern_layer(f, d.layer);
  }
  return true;
}

// The economics of the case on the profile that the layers left, and its
// record pair in CO2.XFR for IECON of 2 or more. The cost factors that
// ECOINP returns are not the driver's concern.
void run_economics(Flood& f) {
  float OILP0 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, R1 = 0;
  const float API = static_cast<float>(f.resdat.API);
  ECOINP(f.driver.NPROF, static_cast<float>(f.resdat.DEPTH), API, OILP0, F1, F2, F3, F4, F5, R1,
         f.profil, f.ecodat, f.ecoaux, f.annvol, f.anncf, f.ecosum, f.ecoinp, f.cntrl, f.report);
  CASHFL(API, f.ecodat, f.annvol, f.anncf, f.ecosum, f.report);
  ECORPT(f.ecodat, f.annvol, f.anncf, f.ecosum, f.report);
  if (f.resdat.IECON >= 2) ECXFR(f.ecodat, f.units);
}

// Says on standard error why the case of the layer loop was abandoned, with
// its layer when it has more than one.
void note_abandoned(Flood& f) {
  const DriverState& d = f.driver;
  std::string outcome = "abandoned";
  if (f.resdat.LAYERS > 1) outcome += " in layer " + std::to_string(d.L);
  rt::note_case(f.units, f.resdat.NCASE, outcome, d.layer.abandoned);
}

void run_case(Flood& f) {
  clear_case(f);
  RDRES(f.resdat, f.rescon, f.phase, f.rdres, f.pvttab, f.cntrl, f.report);
  if (f.cntrl.ICHK != 0) {
    rt::note_case(f.units, f.resdat.NCASE, "not run",
                  "input checks failed (ICHK = " + std::to_string(f.cntrl.ICHK) + ")");
    return;
  }
  if (f.resdat.IECON == 2 && !f.driver.plot_named) open_plot_files(f);

  DriverState& d = f.driver;
  save_case_values(f);
  LAYMUL(d.PERM0, f.resdat.VDPL, f.resdat.LAYERS, d.RATEM, d.PVM, d.PERML, d.VDPLY, f.report);
  PatternValues pattern;
  const bool goes_on = run_layers(f, pattern);
  if (!goes_on) note_abandoned(f);
  if (goes_on && f.resdat.IRES >= 2 && f.resdat.LAYERS > 1) {
    total_all_layers(f, pattern.PV, pattern.HCPV, pattern.OOIP, pattern.IOIP);
  }
  if (goes_on && f.resdat.IECON != 0) run_economics(f);
  restore_case_values(f);
}

}  // namespace

void FLOOD(Flood& f) {
  start_run(f);
  for (;;) {
    // copy_case rewinds the scratch unit before and after the copy.
    f.resdat.NCASE = f.resdat.NCASE + 1;
    std::int32_t ncard = 0;  // cards of the case echoed
    if (!rt::copy_case(DECK, f.cntrl.ICARD, ncard, f.report)) {
      if (ncard > 0) rt::report_cut_off_case(f.resdat.NCASE, f.report);
      end_run(f);
    }
    run_case(f);
  }
}

}  // namespace co2flood
