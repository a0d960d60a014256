// The one-dimensional forecast of a layer: each point of the combined path
// reaches the outlet at its dimensionless time; its flows, times the
// injection rate, are the producing rates until the next point arrives.
#include "co2flood/report1d.h"

#include "co2flood/field_units.h"

namespace co2flood {

void write_1d_summary(const RESDAT& res, std::int32_t NPTS, LayerDisplacement& out,
                      const PATHS& p, RATPRF& ratprf, const CNTRL& cntrl, rt::Report& report) {
  const double PV = BBL_PER_ACRE_FOOT * res.PHI * res.H * res.AREA;  // pore volume, bbl
  out.PVOL = PV / 1000;
  out.OHCPV = (1 - res.SWC) * PV / 1000;
  out.IHCPV = res.S2INIT * PV / 1000;
  const double OIP1D = out.IHCPV / res.BO;  // initial oil in place, thousand STB
  const bool printing = res.IRES == 1 || cntrl.IOUT >= 4;
  if (printing) {
    report.put("('1',/,2X,'1D SUMMARY',/,2X,10('-'),/,3X,"
               "'KOVAL \"H\" FACTOR (FUNCTION OF VDP) ..',F10.2,'          ',/,3X,"
               "'KOVAL \"E\" FACTOR (1/4 POWER RULE) ...',F10.2,'          ',/,3X,"
               "'KOVAL K-FACTOR ......................',F10.2,'  YK      ',/,3X,"
               "'PORE VOLUME .........................',F10.1,'  M.BBL   ',/,3X,"
               "'ORIGINAL HYDROCARBON PORE VOLUME ....',F10.1,'  M.RB    ',/,3X,"
               "'INITIAL  HYDROCARBON PORE VOLUME ....',F10.1,'  M.RB    ',/,3X,"
               "'INITIAL OIL IN PLACE ................',F10.1,'  M.STB   ')",
               out.HFAC, out.EFAC, res.YK, out.PVOL, out.OHCPV, out.IHCPV, OIP1D);
    report.put("(/,/,T40,'1D SUMMARY',/,5X,114('-'),/,/,/,5X,'TIME',4X,'DIM ',5X,'HCPV INJECTED',"
               "6X,'PRODUCING RATES',9X,'CUMULATIVE',1X,'PRODUCTION',7X,'CUMUL. INJECTION',5X,"
               "'OIL',/,5X,'YEARS',3X,'TIME',6X,'CO2    WATER',5X,'OIL     CO2   WATER',7X,'OIL',"
               "7X,'CO2',6X,'WATER',5X,'WATER',5X,'CO2',6X,'RECV',/,12X,' PV ',23X,"
               "'STB/D   MCF/D  STB/D',7X,'MSTB',6X,'MMCF',5X,'MSTB',6X,'MSTB',6X,'MMCF',4X,"
               "'FR IOIP',/)");
  }

  // In this table the work columns hold: HCPVT pore volumes injected, HCPVC
  // total HCPV injected, HCPVW HCPV of CO2 injected, RECI the recovery.
  double CUMO1D = 0;  // cumulative oil, MSTB
  double CUMC1D = 0;  // cumulative CO2, MMCF
  double CUMW1D = 0;  // cumulative water, MSTB
  bool table_open = printing;
  for (std::int32_t I = 1; I <= NPTS; ++I) {
    double T = p.DTC(I) * PV / res.QINJ / DAYS_PER_YEAR;  // years
    if (I == 1) T = 0;
    ratprf.TYR1D(I) = T;
    const double DTY = I == 1 ? 0.0 : T - ratprf.TYR1D(I - 1);
    const double QO1D = p.F2F(I) * res.QINJ / res.BO;    // STB/D
    const double QC1D = p.F3F(I) * res.QINJ / res.BCO2;  // MCF/D
    const double QW1D = p.F1F(I) * res.QINJ / res.BW;    // STB/D
    ratprf.HCPVT(I) = T * res.QINJ * DAYS_PER_YEAR / PV;
    ratprf.HCPVC(I) = T * res.QINJ * DAYS_PER_YEAR / ((1 - res.SWC) * PV);
    // The CO2 share freezes at the first point after the slug was passed.
    if (I == 1 || !(ratprf.HCPVC(I - 1) > res.SLUG)) {
      ratprf.HCPVW(I) = T * (1 / (res.WAG + 1)) * res.QINJ * DAYS_PER_YEAR / ((1 - res.SWC) * PV);
    } else {
      ratprf.HCPVW(I) = ratprf.HCPVW(I - 1);
    }
    const double WHCPV = ratprf.HCPVC(I) - ratprf.HCPVW(I);  // HCPV of water injected
    CUMO1D = CUMO1D + DTY * QO1D * DAYS_PER_YEAR / 1000;
    CUMC1D = CUMC1D + DTY * QC1D * DAYS_PER_YEAR / 1000;
    CUMW1D = CUMW1D + DTY * QW1D * DAYS_PER_YEAR / 1000;
    const double CWIN1D = WHCPV * (1 - res.SWC) * PV / res.BW / 1000;         // MSTB
    const double CCIN1D = ratprf.HCPVW(I) * (1 - res.SWC) * PV / res.BCO2 / 1000;  // MMCF
    ratprf.RECI(I) = CUMO1D / out.IHCPV * res.BO;
    if (table_open) {
      report.put("(1X,F9.3,F7.2,3X,2F8.3,3F8.1,5F10.2,F9.4)", T, ratprf.HCPVT(I),
                 ratprf.HCPVW(I), WHCPV, QO1D, QC1D, QW1D, CUMO1D, CUMC1D, CUMW1D, CWIN1D, CCIN1D,
                 ratprf.RECI(I));
      if (ratprf.HCPVC(I) > res.HCPVMX) table_open = false;
    }
  }
}

}  // namespace co2flood
