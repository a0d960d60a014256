// RESPAT, OILPRP and NETPAY: the reservoir, pattern and oil-property blocks.
//
// Filled by the case input and its checks, the oil property correlations,
// the pattern design and the burn performance; read by the pattern report
// and the economics. None of them is cleared between cases: a member that a
// case does not set keeps the previous case's value.
#pragma once

#include "runtime/array.h"

namespace insitu {

struct RESPAT {
  float DEPTH = 0;    // formation depth, ft (card R3 item 1)
  float PI = 0;       // initial pressure, psia (card R3 item 2)
  float TI = 0;       // initial temperature, deg F (card R3 item 3)
  float H = 0;        // net thickness as read, then the burn-zone thickness, ft (card R4 item 1)
  float PERM = 0;     // permeability, md (card R4 item 2)
  float PHI = 0;      // porosity, fraction (card R4 item 3)
  float VISO = 0;     // oil viscosity, cp (card R6 item 2, else the correlation)
  float BO = 0;       // oil formation volume factor, RB/STB (card R6 item 3, else the correlation)
  float BW = 0;       // water formation volume factor, RB/STB (card R6 item 4, else the correlation)
  float AREA = 0;     // total developed area, acres (card R7 item 1)
  float WELLS = 0;    // number of producing wells (card R7 item 2)
  float SOI = 0;      // initial oil saturation, fraction (card R5 item 1)
  float SWI = 0;      // initial water saturation, fraction (card R5 item 3)
  float SGI = 0;      // initial gas saturation (card R5 item 2), always set to 0
  float HBZMAX = 0;   // maximum burn-zone thickness, ft (card R7 item 6)
  float OIP = 0;      // oil in place of one pattern and burn zone, MSTB
  float OOIP = 0;     // total initial oil in place of one burn zone, MM STB
  float PV = 0;       // initial pore volume of one burn zone, MM RB
  float EVMAX = 0;    // maximum volume swept, fraction (card R7 item 5, else the design default)
  float QAIRIN = 0;   // air injection rate as input, MSCF/D (card R7 item 3); 0 = design rate
  float QAIR = 0;     // air injection rate used, MSCF/D
  float PINJ = 0;     // injection pressure, psia
  float NPAT = 0;     // number of patterns (may be fractional)
  float HP = 0;       // compressor horsepower
  float PD = 0;       // compressor discharge pressure, psia
  float PATAREA = 0;  // pattern area, acres
  float WAR = 0;      // water/air ratio, STB/MSCF (card R7 item 4, negative = design rule)
  float AF = 0;       // air/fuel ratio, MSCF/STB
  float AR = 0;       // air requirement, MSCF per cubic foot burned
};

// The dead-oil viscosity and live-oil correction coefficients are preset
// values of the block; the sets of one row of coefficients are stored in the
// order of their terms.
struct OILPRP {
  float API = 0;     // oil gravity, deg API (card R6 item 1)
  float RS = 0;      // solution gas/oil ratio of the correlations, SCF/STB (100 for every case)
  float A = 0;       // dead-oil viscosity at 100 deg F, cp
  float B = 0;       // dead-oil viscosity at 210 deg F, cp
  float GASGRV = 0;  // gas gravity of the correlations (0.8 for every case)
  // ln A and ln B: terms times API, constant, over API, over API^2, ^3, ^4.
  rt::Array<float, 6> ACOEF = preset("ACOEF", {-0.0006768249f, -3.895707f, 272.18036f, -3470.8057f, 36881.453f, -148843.08f});
  rt::Array<float, 6> BCOEF = preset("BCOEF", {-0.025195293f, -0.9645287f, 95.05901f, -398.3689f, -190.39537f, 4161.011f});
  // Live-oil factors: terms times RS, constant, over RS, over RS^2, ^3, ^4.
  // F1LOW and F2LOW serve 20 <= RS < 100, F1HIGH and F2HIGH RS >= 100.
  rt::Array<float, 6> F1LOW = preset("F1LOW", {-0.001495773f, 0.944396f, 3.9846437f, -186.33887f, 3325.2007f, -18147.158f});
  rt::Array<float, 6> F1HIGH = preset("F1HIGH", {-4.5539124E-05f, 0.13421133f, 281.43747f, -53791.91f, 4985256.0f, -1.7309914E+08f});
  rt::Array<float, 6> F2LOW = preset("F2LOW", {-0.00047518837f, 0.8840198f, 7.3856544f, -237.47246f, 3301.2935f, -15644.022f});
  rt::Array<float, 6> F2HIGH = preset("F2HIGH", {-7.3467076E-05f, 0.5419122f, 133.64923f, -26771.344f, 2799780.5f, -1.10374E+08f});

 private:
  static rt::Array<float, 6> preset(const char* name, const float (&v)[6]) {
    rt::Array<float, 6> a(name);
    for (int i = 1; i <= 6; ++i) a(i) = v[i - 1];
    return a;
  }
};

struct NETPAY {
  float HNET = 0;  // formation net thickness as read on card R4, ft (before the split into burn zones)
};

}  // namespace insitu
