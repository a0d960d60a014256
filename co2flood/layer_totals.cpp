// The all-layer totals: the merge of the layers' rates, the reservoir's
// cumulatives rebuilt from the summed rates, the profiles for the economics
// and the all-layer pages. A stretch of the run driver (declared in flood.h),
// entered after the last layer of a layered pattern case.
//
// Injected volumes take the rate at the end of each step for the whole step
// (injection rates change in steps), produced volumes the trapezoid of the
// step's two rates.
#include "co2flood/flood.h"

#include <cmath>
#include <cstdint>

#include "co2flood/field_units.h"
#include "co2flood/layer_totals_report.h"
#include "co2flood/laysum.h"
#include "co2flood/pattern.h"
#include "co2flood/ratio.h"

namespace co2flood {

void total_all_layers(Flood& f, double& PV, double& HCPV, double& OOIP, double& IOIP) {
  RESDAT& r = f.resdat;
  DriverState& d = f.driver;
  ALLLAY& a = f.alllay;
  PROFIL& p = f.profil;
  RATPRF& q = f.ratprf;
  const std::int32_t LAYERS = r.LAYERS;

  std::int32_t NTOT = d.NTMAX * LAYERS;  // merged points: capacity, then count

  PV = BBL_PER_ACRE_FOOT * r.PHI * r.AREA * d.H0;
  HCPV = (1 - r.SWC) * PV;
  OOIP = (1 - r.SWC) * PV / r.BO;
  IOIP = PV * r.S2INIT / r.BO;
  r.HCPVMX = d.HCPVM0;
  r.QINJ = d.QINJ0;

  LAYSUM(LAYERS, d.NTL, NTOT, a.QOALL, a.QOLAY, a.TALL, a.TLAY);
  LAYSUM(LAYERS, d.NTL, NTOT, a.QGALL, a.QGLAY, a.TALL, a.TLAY);
  LAYSUM(LAYERS, d.NTL, NTOT, a.QWALL, a.QWLAY, a.TALL, a.TLAY);
  LAYSUM(LAYERS, d.NTL, NTOT, a.QCALL, a.QCLAY, a.TALL, a.TLAY);
  LAYSUM(LAYERS, d.NTL, NTOT, a.QCIALL, a.QCILAY, a.TALL, a.TLAY);
  LAYSUM(LAYERS, d.NTL, NTOT, a.QWIALL, a.QWILAY, a.TALL, a.TLAY);

  for (std::int32_t I = 1; I <= NTOT; ++I) {
    p.CUMCIN(I) = 0;
    p.CUMWIN(I) = 0;
    p.CUMOIL(I) = 0;
    p.CUMWAT(I) = 0;
    p.CUMGAS(I) = 0;
    p.CUMCO2(I) = 0;
    q.HCPVT(I) = 0;
  }

  // The series keeps one point beyond the first that reached HCPVMX.
  std::int32_t kept = NTOT;
  for (std::int32_t I = 2; I <= NTOT; ++I) {
    const double DT = a.TALL(I) - a.TALL(I - 1);  // years
    p.CUMCIN(I) = p.CUMCIN(I - 1) + DT * a.QCIALL(I) * DAYS_PER_YEAR;
    q.HCPVC(I) = p.CUMCIN(I) * r.BCO2 / HCPV;
    p.CUMWIN(I) = p.CUMWIN(I - 1) + DT * a.QWIALL(I) * DAYS_PER_YEAR;
    q.HCPVW(I) = p.CUMWIN(I) * r.BW / HCPV;
    q.HCPVT(I) = q.HCPVC(I) + q.HCPVW(I);
    p.CUMOIL(I) = p.CUMOIL(I - 1) + DT * (a.QOALL(I - 1) + a.QOALL(I)) * DAYS_PER_YEAR / 2;
    p.CUMWAT(I) = p.CUMWAT(I - 1) + DT * (a.QWALL(I - 1) + a.QWALL(I)) * DAYS_PER_YEAR / 2;
    p.CUMGAS(I) = p.CUMGAS(I - 1) + DT * (a.QGALL(I - 1) + a.QGALL(I)) * DAYS_PER_YEAR / 2;
    p.CUMCO2(I) = p.CUMCO2(I - 1) + DT * (a.QCALL(I - 1) + a.QCALL(I)) * DAYS_PER_YEAR / 2;
    q.RECO(I) = p.CUMOIL(I) / OOIP;
    q.RECI(I) = p.CUMOIL(I) / IOIP;
    if (q.HCPVT(I - 1) >= r.HCPVMX) {
      kept = I;
      break;
    }
  }
  NTOT = kept;
  d.NPROF = kept;
  const std::int32_t NPROF = kept;

  // Summary ratios from the cumulatives in STB and MCF.
  AllLayerSummary s;
  s.RECO = ratio_or_zero(p.CUMOIL(NPROF), OOIP);
  s.RECI = ratio_or_zero(p.CUMOIL(NPROF), IOIP);
  s.gross = ratio_or_zero(p.CUMCIN(NPROF), p.CUMOIL(NPROF));
  s.net = ratio_or_zero(std::fabs(p.CUMCIN(NPROF) - p.CUMCO2(NPROF)), p.CUMOIL(NPROF));

  for (std::int32_t I = 1; I <= NPROF; ++I) {
    a.TDALL(I) = a.TALL(I) * d.QINJ0 * DAYS_PER_YEAR / PV;
    p.TDIM(I) = a.TDALL(I);
    convert_produced_to_thousands(p, I);
    p.TIMEYR(I) = a.TALL(I);
    q.QOIL(I) = a.QOALL(I);
    q.QGAS(I) = a.QGALL(I);
    q.QWAT(I) = a.QWALL(I);
    q.QCO2(I) = a.QCALL(I);
    p.QCO2IN(I) = a.QCIALL(I);
    p.QWATIN(I) = a.QWIALL(I);
    if (q.QOIL(I) > 0) {
      q.WOR(I) = q.QWAT(I) / q.QOIL(I);
      q.GOR(I) = q.QGAS(I) / q.QOIL(I);
    } else {
      q.WOR(I) = 0;
      q.GOR(I) = 0;
    }
  }

  s.oil = p.CUMOIL(NPROF);
  s.co2_injected = p.CUMCIN(NPROF) / 1000;
  s.co2_produced = p.CUMCO2(NPROF);
  s.OOIP = OOIP / 1000;
  s.IOIP = IOIP / 1000;

  const CNTRL& cntrl = f.cntrl;
  rt::Report& report = f.report;
  print_all_layer_summary(r.IRES, s, report);
  if (cntrl.IOUT >= 3) {
    print_all_layer_production_heading(r.IRES, report);
    for (std::int32_t I = 1; I <= NPROF; ++I) print_all_layer_production_row(I, a, p, q, report);
    print_all_layer_injection_heading(r.IRES, report);
  }

  for (std::int32_t I = 1; I <= NPROF; ++I) {
    convert_injected_to_thousands(p, I);
    const double WAGINS = ratio_or_zero(q.HCPVW(I), q.HCPVC(I));  // instantaneous WAG ratio
    if (cntrl.IOUT >= 3) print_all_layer_injection_row(I, WAGINS, a, p, q, report);
  }
}

}  // namespace co2flood
