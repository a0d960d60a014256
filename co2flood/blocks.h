// The named data blocks of the CO2 flood performance model.
//
// Every routine of the performance model and of its economics works on these
// blocks; the program holds one instance of each for the whole run (in
// `Flood`, flood.h), so a member that a case does not set keeps the value an
// earlier case left. Members are in the order and of the types in which the
// blocks are laid out: doubles for the performance model, 32-bit integers,
// tables as 1-based bounds-checked arrays, and the run title as a card image.
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"
#include "runtime/text.h"

namespace co2flood {

// Unit numbers and controls of the case.
struct CNTRL {
  std::int32_t IOUT = 0;   // output control of the case (card 2); 0 before the case is read
  std::int32_t ICHK = 0;   // input check code set by RDRES; 0 = the case may run
  std::int32_t ICARD = 7;  // unit of the scratch copy of the deck; every card read uses it
  std::int32_t IPRNT = 6;  // unit of the report; the run's Report (flood.h) writes to it
};

// The number of the layer being calculated: 0 until the layer loop starts.
struct LAYNUM {
  std::int32_t LAYNUM = 0;
};

// The case record that RDRES fills (units in the comments).
struct RESDAT {
  std::int32_t IRES = 0;    // calculation method: 1 one-dimensional, 2 2D pattern, 3 3D pattern
  std::int32_t NPRINT = 0;  // print interval of the composition-path tables
  rt::Card TITLE;           // run title, 20 words of 4 characters
  std::int32_t IECON = 0;   // economics: 0 none, any other value runs them, 2 or more plot records
  std::int32_t NCASE = 0;   // number of the case in the deck, 1 for the first
  double PHI = 0;           // porosity, fraction
  double H = 0;             // net thickness, ft (the layer's in the layer loop)
  double AREA = 0;          // pattern area, acre
  double PERM = 0;          // permeability, md (the layer's in the layer loop)
  double KVKH = 0;          // vertical to horizontal permeability ratio
  double QINJ = 0;          // reservoir injection rate, RB/D
  double SLUG = 0;          // CO2/water slug size, HCPV
  double DEPTH = 0;         // formation depth, ft
  double RHOCO2 = 0;        // CO2 density at formation conditions, g/cc
  double VISCO2 = 0;        // CO2 viscosity from the table, cp
  double RHOW = 0;          // formation water density, g/cc
  double VISW = 0;          // water viscosity, cp
  double BW = 0;            // water formation volume factor, RB/STB
  double BO = 0;            // oil formation volume factor, RB/STB
  double BCO2 = 0;          // CO2 formation volume factor, RB/MCF
  double API = 0;           // oil gravity, deg API
  double C2INIT = 0;        // overall oil concentration of the initial mixture
  double C3INIT = 0;        // overall CO2 concentration of the initial mixture
  double C2INJ = 0;         // overall oil concentration of the injected mixture
  double C3INJ = 0;         // overall CO2 concentration of the injected mixture
  double DELC = 0;          // concentration increment of the composition paths
  double WAG = 0;           // injected water to CO2 ratio
  double RS = 0;            // solution gas-oil ratio, SCF/STB (MSCF/STB after a pattern layer)
  double DT = 0;            // time step of the pattern prediction, years
  rt::Array<double, 3> MU{"MU"};  // viscosities used: water, oil, CO2, cp
  double EXPW = 0;          // water relative permeability exponent
  double EXPO = 0;          // oil relative permeability exponent
  double KRWMAX = 0;        // water relative permeability end-point
  double KROMAX = 0;        // oil relative permeability end-point
  double SWC = 0;           // irreducible water saturation
  double SORW = 0;          // residual oil saturation after water
  double VDP = 0;           // Dykstra-Parsons coefficient within the layers
  double HKOV = 0;          // Koval heterogeneity factor used when VDP is not positive
  double YK = 0;            // Koval K-factor
  double S1INIT = 0;        // initial aqueous phase saturation
  double S2INIT = 0;        // initial oleic phase saturation
  double HCPVMX = 0;        // maximum HCPV injected, slug plus chase water
  std::int32_t LAYERS = 0;  // number of layers, 1 to 5
  double VDPL = 0;          // Dykstra-Parsons coefficient among all layers
};

// Formation conditions of the case.
struct RESCON {
  double PRES = 0;    // formation pressure, psia
  double TEMP = 0;    // formation temperature, deg F
  double SALIN = 0;   // formation water salinity, ppm
  double FOINIT = 0;  // initial oil fractional flow
  double ZCO2 = 0;    // CO2 compressibility factor at formation conditions
  double YKCARD = 0;  // the Koval K-factor as read on the deck
  double RSWC = 0;    // CO2 solubility in the formation water, SCF/BBL
};

// The built-in fluid property tables, preset once and never written. The
// values are single-precision numbers held as doubles. A grid runs its
// temperature index fastest: one row of temperatures per pressure (or
// salinity), as TABIN2 and TABPRT read it.
struct PVTTAB {
  PVTTAB();  // fills the tables (pvttab.cpp)

  rt::Array<double, 6> WTPCT{"WTPCT"};    // CO2 weight percent in water
  rt::Array<double, 6> WVFTAB{"WVFTAB"};  // water viscosity factor at those weight percents
  rt::Array<double, 4> SALTAB{"SALTAB"};  // salinity, ppm
  rt::Array<double, 4> SOLFAC{"SOLFAC"};  // CO2 solubility factor at those salinities
  rt::Array<double, 5> VISTMP{"VISTMP"};  // CO2 viscosity: temperatures, deg F
  rt::Array<double, 6> VISPRS{"VISPRS"};  //   pressures, psia
  rt::Array<double, 30> VISGRD{"VISGRD"}; //   grid, cp
  rt::Array<double, 5> DENTMP{"DENTMP"};  // CO2 density: temperatures
  rt::Array<double, 7> DENPRS{"DENPRS"};  //   pressures
  rt::Array<double, 35> DENGRD{"DENGRD"}; //   grid, g/cc
  rt::Array<double, 5> SOLTMP{"SOLTMP"};  // CO2 solubility in fresh water: temperatures
  rt::Array<double, 6> SOLPRS{"SOLPRS"};  //   pressures
  rt::Array<double, 30> SOLGRD{"SOLGRD"}; //   grid, SCF/BBL
  rt::Array<double, 7> ZTMP{"ZTMP"};      // CO2 compressibility factor: temperatures
  rt::Array<double, 19> ZPRS{"ZPRS"};     //   pressures
  rt::Array<double, 133> ZGRD{"ZGRD"};    //   grid
  rt::Array<double, 9> WDTMP{"WDTMP"};    // water density: temperatures
  rt::Array<double, 15> WDSAL{"WDSAL"};   //   salinities, ppm
  rt::Array<double, 135> WDGRD{"WDGRD"};  //   grid, g/cc
};

// Phase split of the last flash and the equilibrium ratios of the case.
// Component 1 water, 2 oil, 3 CO2; phase 1 aqueous, 2 oleic.
struct PHASE {
  rt::Array<double, 2> S{"S"};        // phase saturations
  rt::Array2<double, 3, 2> C{"C"};    // C(i,j): concentration of component i in phase j
  rt::Array<double, 3> KVAL{"KVAL"};  // equilibrium ratio C(i,2) / C(i,1) of each component
};

// The composition paths of a layer: the slow path, the fast path that
// becomes the combined path, and the combined path's averages.
struct PATHS {
  static constexpr int NMAX = 200;  // points of every path array
  std::int32_t NPS = 0;  // number of slow-path points
  std::int32_t NPF = 0;  // number of fast-path points
  rt::Array<double, NMAX> C2S{"C2S"};      // 1 slow path: oil concentration
  rt::Array<double, NMAX> C3S{"C3S"};      // 2 CO2 concentration
  rt::Array<double, NMAX> S2S{"S2S"};      // 3 oleic saturation
  rt::Array<double, NMAX> DVS{"DVS"};      // 4 dimensionless velocity
  rt::Array<double, NMAX> F2S{"F2S"};      // 5 oil fractional flow (kept from case to case)
  rt::Array<double, NMAX> F3S{"F3S"};      // 6 CO2 fractional flow
  rt::Array<double, NMAX> C2F{"C2F"};      // 7 fast, then combined path: oil concentration
  rt::Array<double, NMAX> C3F{"C3F"};      // 8 CO2 concentration
  rt::Array<double, NMAX> S2F{"S2F"};      // 9 oleic saturation
  rt::Array<double, NMAX> DVF{"DVF"};      // 10 dimensionless velocity
  rt::Array<double, NMAX> F2F{"F2F"};      // 11 oil fractional flow
  rt::Array<double, NMAX> F3F{"F3F"};      // 12 CO2 fractional flow
  rt::Array<double, NMAX> C1F{"C1F"};      // 13 water concentration of the combined path
  rt::Array<double, NMAX> F1F{"F1F"};      // 14 water fractional flow
  rt::Array<double, NMAX> S1F{"S1F"};      // 15 aqueous saturation
  rt::Array<double, NMAX> DTC{"DTC"};      // 16 dimensionless time, pore volumes injected
  rt::Array<double, NMAX> DTS{"DTS"};      // 17 dimensionless time of the slow path
  rt::Array<double, NMAX> C2BAR{"C2BAR"};  // 18 average oil concentration at arrival
  rt::Array<double, NMAX> C3BAR{"C3BAR"};  // 19 average CO2 concentration at arrival
};

// Time profile of the pattern prediction (cumulatives in thousands after a
// layer's wrap-up; STB and MCF during its time loop). The routines that
// change the units in place are in pattern.h.
struct PROFIL {
  static constexpr int NMAX = 1000;  // time points
  rt::Array<double, NMAX> CUMOIL{"CUMOIL"};  // cumulative oil produced, MSTB
  rt::Array<double, NMAX> CUMWAT{"CUMWAT"};  // cumulative water produced, MSTB
  rt::Array<double, NMAX> CUMCO2{"CUMCO2"};  // cumulative CO2 produced, MMSCF
  rt::Array<double, NMAX> CUMGAS{"CUMGAS"};  // cumulative gas produced, MMSCF
  rt::Array<double, NMAX> CUMCIN{"CUMCIN"};  // cumulative CO2 injected, MMSCF
  rt::Array<double, NMAX> CUMWIN{"CUMWIN"};  // cumulative water injected, MSTB
  rt::Array<double, NMAX> TIMEYR{"TIMEYR"};  // time since the start of the flood, years
  rt::Array<double, NMAX> QCO2IN{"QCO2IN"};  // CO2 injection rate, MCF/D
  rt::Array<double, NMAX> QWATIN{"QWATIN"};  // water injection rate, STB/D
  rt::Array<double, NMAX> TDIM{"TDIM"};      // injected pore volumes
};

// Rate profile on the time points of PROFIL.
struct RATPRF {
  static constexpr int NMAX = 1000;
  rt::Array<double, NMAX> TYR1D{"TYR1D"};  // time of the one-dimensional table's points, years
  rt::Array<double, NMAX> QOIL{"QOIL"};    // oil production rate, STB/D
  rt::Array<double, NMAX> QWAT{"QWAT"};    // water production rate, STB/D
  rt::Array<double, NMAX> GOR{"GOR"};      // producing gas-oil ratio, MCF/STB
  rt::Array<double, NMAX> WOR{"WOR"};      // producing water-oil ratio, STB/STB
  rt::Array<double, NMAX> HCPVT{"HCPVT"};  // HCPV injected, CO2 and water
  rt::Array<double, NMAX> HCPVC{"HCPVC"};  // HCPV of CO2 injected
  rt::Array<double, NMAX> HCPVW{"HCPVW"};  // HCPV of water injected
  rt::Array<double, NMAX> RECI{"RECI"};    // recovery of the oil in place at the start of the flood
  rt::Array<double, NMAX> RECO{"RECO"};    // recovery of the original oil in place
  rt::Array<double, NMAX> QGAS{"QGAS"};    // gas production rate, MCF/D
  rt::Array<double, NMAX> QCO2{"QCO2"};    // CO2 production rate, MCF/D
};

// The layers' saved series (point I of layer L at (I, L)) and their merge.
struct ALLLAY {
  static constexpr int NPT = 200;   // points per layer
  static constexpr int NLAY = 5;    // layers
  static constexpr int NALL = 1000; // merged points
  rt::Array2<double, NPT, NLAY> TLAY{"TLAY"};      // time, years
  rt::Array2<double, NPT, NLAY> QOLAY{"QOLAY"};    // oil production rate, STB/D
  rt::Array2<double, NPT, NLAY> QWLAY{"QWLAY"};    // water production rate, STB/D
  rt::Array2<double, NPT, NLAY> QGLAY{"QGLAY"};    // gas production rate, MCF/D
  rt::Array2<double, NPT, NLAY> QCLAY{"QCLAY"};    // CO2 production rate, MCF/D
  rt::Array2<double, NPT, NLAY> QCILAY{"QCILAY"};  // CO2 injection rate, MCF/D
  rt::Array2<double, NPT, NLAY> QWILAY{"QWILAY"};  // water injection rate, STB/D
  rt::Array<double, NALL> TALL{"TALL"};      // merged time axis, years
  rt::Array<double, NALL> TDALL{"TDALL"};    // dimensionless time of the merged points
  rt::Array<double, NALL> QOALL{"QOALL"};    // all-layer oil production rate
  rt::Array<double, NALL> QWALL{"QWALL"};    // all-layer water production rate
  rt::Array<double, NALL> QGALL{"QGALL"};    // all-layer gas production rate
  rt::Array<double, NALL> QCALL{"QCALL"};    // all-layer CO2 production rate
  rt::Array<double, NALL> QCIALL{"QCIALL"};  // all-layer CO2 injection rate
  rt::Array<double, NALL> QWIALL{"QWIALL"};  // all-layer water injection rate
};

}  // namespace co2flood
