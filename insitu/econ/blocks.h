// The named data blocks of insitu's project economics.
//
// ECOINP fills ECOPAR from the economic cards, the burn tables and the
// defaults, and builds the pattern and project schedules in it; MEANYR,
// ANNCSH and ECOTOT hold the yearly means and spreads, the yearly cash-flow
// series and the totals and results of the cash flow and its report, of
// which ECOINP already writes the well costs, the year endings, the
// overhead base, the overhead charge per pattern and the air injection
// rate. The program holds one instance of each for the whole run (in
// `Insitu`, combst.h), so a member that a case does not set keeps what an
// earlier case left. Members are in their layout order, 32-bit reals and
// integers; 50-year arrays are indexed by project year (the per-pattern
// ones by year of pattern life).
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"
#include "runtime/text.h"

namespace insitu {

inline constexpr int NYRMAX = 50;  // years of every yearly array
using Years = rt::Array<float, NYRMAX>;

// The number of project years the schedules, the cash flow and the report
// run over: NYRS as read, but at most the 50 years of the arrays (below 1:
// no year).
inline std::int32_t cap_years(std::int32_t NYRS) { return NYRS < NYRMAX ? NYRS : NYRMAX; }

// The economic data of the case: the cards, their defaults and the schedules.
struct ECOPAR {
  std::int32_t NYRS = 0;    // number of project years as read (the arrays hold 50)
  std::int32_t NLIFE = 0;   // years the schedules run over (cap_years(NYRS); the cash flow may shorten it)
  std::int32_t IOUT2 = 0;   // economic print option: above 0 the volume and capital reports
  std::int32_t ISTATE = 0;  // state number 1..53
  std::int32_t IDIST = 0;   // district code of the well costs
  std::int32_t IFIT = 0;    // federal income tax option
  std::int32_t IDISC = 0;   // discounting method
  std::int32_t ISO = 0;     // secondary oil decline data flag: 1 = the deck gives SECOIL
  std::int32_t IACRS = 0;   // depreciation: 0 straight line over DEPTIM, 1 the five-year schedule
  float PCTBOR = 0;         // percent of capital borrowed
  float DEBTIR = 0;         // interest rate on debt, percent
  std::int32_t IREP1 = 0;   // first year of principal repayment
  std::int32_t IREP2 = 0;   // last year of principal repayment
  std::int32_t LOAN = 0;    // debt flag: not 0 = the loan card follows
  float UCOMP = 0;          // compressor capital, $/HP
  float UWGAS = 0;          // waste gas treatment capital, $ per MSCF/D
  float UWTRT = 0;          // water treatment/recycle capital, $ per BBL/D
  float USURF = 0;          // air distribution, vapour recovery and surface facilities capital, $/acre
  float UWELL = 0;          // well drilling, completion and equipment capital, $/foot
  float UPLANT = 0;         // central plant facilities capital, $ per STB/D
  float WOCST = 0;          // well workover cost per pattern, $/yr
  float PWTRT = 0;          // produced water treating cost, $/bbl
  float PWDSP = 0;          // produced water disposal cost, $/bbl
  float CMAINT = 0;         // compressor maintenance and labour cost, $/MCF of air
  float TECHC = 0;          // technician and instrument cost, $/MCF of air
  float WCMON = 0;          // working capital, months
  float OILUNC = 0;         // oil rate uncertainty, fraction
  float STRTUP = 0;         // project startup costs, $1000 (MM$ after the cash flow)
  float FIXOL1 = 0;         // LOW fixed operating cost per pattern of year 1, $/yr
  float FIXOP1 = 0;         // MOST LIKELY one
  float FIXOH1 = 0;         // HIGH one
  float WPP1 = 0;           // injectors drilled per pattern
  float WPP2 = 0;           // producers drilled per pattern
  float WPP3 = 0;           // converted primary producers per pattern
  float WPP4 = 0;           // producers converted to injectors per pattern
  float SECBAS = 0;         // existing (secondary) oil production in 1979, MB/yr
  float SECRAT = 0;         // existing oil production at project start, MB/yr; then the related oil's rate
  float SECDCL = 0;         // decline of the existing oil, percent/yr as read, then a fraction
  float DISC = 0;           // discount rate, fraction
  float INFL = 0;           // inflation rate, fraction
  float ROY = 0;            // royalty rate, fraction
  float SEV = 0;            // severance tax rate, fraction
  float WPTRAT = 0;         // windfall excise tax rate, fraction
  float FIT = 0;            // federal income tax rate, fraction
  float ITC = 0;            // investment tax credit, fraction
  float DEPTIM = 0;         // straight-line depreciation time, years
  float SIT = 0;            // state income tax rate, fraction
  float WPTSTA = 0;         // windfall phase-out start date, year
  float WPTEND = 0;         // windfall phase-out end date, year
  float STDATE = 0;         // project start date, calendar year
  float WPTBAS = 0;         // base oil price of the windfall tax, $/bbl
  float ESCOIL = 0;         // oil price escalation rate, fraction/yr
  float ESCGAS = 0;         // gas price escalation rate (always 0)
  float ESCOP = 0;          // operating cost escalation rate
  float ESCDRV = 0;         // electric driver operating cost escalation rate
  float ESCTAN = 0;         // tangible capital escalation rate
  float ESCINT = 0;         // intangible capital escalation rate
  float ESCWO = 0;          // workover cost escalation rate
  float ESCWPT = 0;         // escalation of the windfall base price (INFL as read + 0.02)
  Years RELOIL{"RELOIL"};   // related oil, MB
  Years SECOIL{"SECOIL"};   // secondary oil, MB
  // From here through PATINI the run driver clears the block for every case.
  Years OILPRL{"OILPRL"}, OILPRM{"OILPRM"}, OILPRH{"OILPRH"};  // oil price, $/bbl
  Years GASPRL{"GASPRL"}, GASPRM{"GASPRM"}, GASPRH{"GASPRH"};  // gas price, $/MCF
  // Fixed operating cost: element 1 per pattern, then the project's, $/yr.
  Years FIXOPL{"FIXOPL"}, FIXOPM{"FIXOPM"}, FIXOPH{"FIXOPH"};
  Years VAROPL{"VAROPL"}, VAROPM{"VAROPM"}, VAROPH{"VAROPH"};  // variable operating cost, $/bbl of oil
  Years DRVL{"DRVL"}, DRVM{"DRVM"}, DRVH{"DRVH"};              // electric driver operating cost, $/kWh
  Years WTRTY{"WTRTY"};  // produced water treating cost by year, $/bbl
  Years WDSPY{"WDSPY"};  // produced water disposal cost by year, $/bbl
  Years CMNTY{"CMNTY"};  // compressor maintenance and labour cost by year, $/MCF
  Years PTANL{"PTANL"}, PTANM{"PTANM"}, PTANH{"PTANH"};  // tangible capital per pattern by pattern year, $
  Years PINTL{"PINTL"}, PINTM{"PINTM"}, PINTH{"PINTH"};  // intangible capital per pattern by pattern year, $
  Years JTANL{"JTANL"}, JTANM{"JTANM"}, JTANH{"JTANH"};  // project tangible capital, $
  Years JINTL{"JINTL"}, JINTM{"JINTM"}, JINTH{"JINTH"};  // project intangible capital, $
  Years JOILL{"JOILL"}, JOIL{"JOIL"}, JOILH{"JOILH"};    // project oil, MB, then bbl
  Years WOVER{"WOVER"};    // workover cost: element 1 per pattern, then the project's, $/yr
  Years WPTBY{"WPTBY"};    // windfall base oil price by year, $/bbl
  Years TECHY{"TECHY"};    // technician and instrument cost by year, $/MCF
  Years JGAS{"JGAS"};      // project waste gas produced, MMCF, then MCF
  Years JWAT{"JWAT"};      // project water produced, MB, then bbl
  Years JAIR{"JAIR"};      // project air injected, MMSCF, then MCF
  Years CMPCST{"CMPCST"};  // compressor capital by project year, $
  rt::Card TITLE;          // the case title, then the economic title
  Years JKWH{"JKWH"};      // project compressor energy, kWh
  Years JWINJ{"JWINJ"};    // project water injected, MB, then bbl
  Years JWDSP{"JWDSP"};    // project water disposal (produced less injected), MB, then bbl
  Years PKWH{"PKWH"};      // compressor energy of one pattern by pattern year, kWh
  Years PWINJ{"PWINJ"};    // water injected by one pattern and burn zone, MB
  Years POIL{"POIL"};      // oil produced by one pattern and burn zone, MB
  Years PGAS{"PGAS"};      // waste gas produced by one pattern and burn zone, MMCF
  Years PWAT{"PWAT"};      // water produced by one pattern and burn zone, MB
  Years PAIR{"PAIR"};      // air injected by one pattern and burn zone, MMSCF
  Years PATINI{"PATINI"};  // patterns initiated in each project year
  Years PATZON{"PATZON"};  // patterns entering a further burn zone in each project year

  // Sets every member from OILPRL through PATINI to 0 (TITLE to blanks);
  // the scalars, RELOIL, SECOIL and PATZON keep their values.
  void clear_schedules();
};

// Yearly mean values and spreads of the cash flow.
struct MEANYR {
  Years XOIL{"XOIL"};      // mean project oil, bbl/yr
  Years XGAS{"XGAS"};      // mean gas sold (always 0)
  Years XWAT{"XWAT"};      // project water, bbl/yr
  Years XAIR{"XAIR"};      // project air, MCF/yr
  Years XPRICE{"XPRICE"};  // mean oil price, MM$/bbl
  Years XGASP{"XGASP"};    // mean gas price, MM$/MCF
  Years XWKOV{"XWKOV"};    // mean workover cost, MM$
  Years XFIXOP{"XFIXOP"};  // mean fixed operating cost, MM$
  Years XVAROP{"XVAROP"};  // mean variable operating cost, MM$/bbl
  Years XDRVOP{"XDRVOP"};  // mean driver cost, MM$/kWh
  Years XTANG{"XTANG"};    // mean tangible capital, MM$
  Years XINTG{"XINTG"};    // mean intangible capital, MM$
  Years BORROW{"BORROW"};  // net borrowing, MM$
  Years REPAY{"REPAY"};    // principal repayment, MM$
  Years DEBTIN{"DEBTIN"};  // debt interest, MM$
  Years UNAMRT{"UNAMRT"};  // unamortized loan, MM$
  Years SQOIL{"SQOIL"};    // spread of project oil, bbl/yr
  Years SPRICE{"SPRICE"};  // spread of the oil price, MM$/bbl
  Years SGASP{"SGASP"};    // spread of the gas price, MM$/MCF
  Years SFIXOP{"SFIXOP"};  // spread of the fixed operating cost, MM$
  Years SDRVOP{"SDRVOP"};  // spread of the driver cost, MM$/kWh
  Years STANG{"STANG"};    // spread of the tangible capital, MM$
  Years SINTG{"SINTG"};    // spread of the intangible capital, MM$
  Years SVAROP{"SVAROP"};  // spread of the variable operating cost, MM$/bbl

  // Sets every element of the 24 tables to 0.
  void clear();
};

// Yearly cash-flow series (MM$ unless the comment says otherwise) and the
// overhead charge per pattern initiated.
struct ANNCSH {
  Years YEAR{"YEAR"};      // calendar year ending of each project year
  Years GOIL{"GOIL"};      // gross oil, MBBL
  Years NETOIL{"NETOIL"};  // net oil sold (less royalty), bbl while its year is computed, then MBBL
  Years OVHD{"OVHD"};      // overhead: first the base of the patterns initiated
  float CAPCHG = 0;        // overhead charge per pattern initiated, MM$ per pattern
  Years NETGAS{"NETGAS"};  // net gas (always 0)
  Years OILREV{"OILREV"};  // gross oil sales
  Years GASREV{"GASREV"};  // gas sales (always 0)
  Years RELCRD{"RELCRD"};  // windfall tax reduction for the related oil, MM$
  Years GROSS{"GROSS"};    // gross sales
  Years ROYAL{"ROYAL"};    // royalty
  Years NETREV{"NETREV"};  // net sales
  Years SEVTAX{"SEVTAX"};  // severance tax
  Years WTRCST{"WTRCST"};  // produced water treating cost
  Years DSPCST{"DSPCST"};  // produced water disposal cost
  Years CMNCST{"CMNCST"};  // compressor maintenance and labour cost
  Years TECCST{"TECCST"};  // technician and instrument cost
  Years FIXCST{"FIXCST"};  // fixed operating cost
  Years VARCST{"VARCST"};  // variable operating cost
  Years DRVCST{"DRVCST"};  // electric driver operating cost
  Years OPCOST{"OPCOST"};  // total operating cost, severance tax included
  Years INTDEP{"INTDEP"};  // intangibles and depreciation
  Years WPTDIF{"WPTDIF"};  // windfall price difference, $/bbl
  Years NILIM{"NILIM"};    // net income limit price, $/bbl (nothing fills it)
  Years ITCRED{"ITCRED"};  // investment tax credit
  Years DEPREC{"DEPREC"};  // depreciation
  Years WCAP{"WCAP"};      // working capital
  Years QOILD{"QOILD"};    // oil rate, bbl/d
  Years QGASD{"QGASD"};    // waste gas rate, MSCF/D
  Years QWATD{"QWATD"};    // water rate, bbl/d
  Years QAIRD{"QAIRD"};    // air injection rate, MSCF/D
  Years NOI{"NOI"};        // net operating income
  Years STTAX{"STTAX"};    // state income tax
  Years WPTAX{"WPTAX"};    // windfall excise tax
  Years TAXINC{"TAXINC"};  // net taxable income
  Years FEDTAX{"FEDTAX"};  // federal income tax after the credit
  Years ATCF{"ATCF"};      // after-tax cash flow
  Years CUMATC{"CUMATC"};  // cumulative after-tax cash flow
  Years CCATC{"CCATC"};    // the same in constant dollars
  Years DCATC{"DCATC"};    // the same discounted
  Years PVFAC{"PVFAC"};    // present-value factor of the year
  Years CUMNOI{"CUMNOI"};  // cumulative net operating income
  Years CUMBTC{"CUMBTC"};  // cumulative cash flow before taxes, before debt service
  Years CCBTC{"CCBTC"};    // cumulative before-tax cash flow after debt service, constant dollars
  Years DCBTC{"DCBTC"};    // the same discounted

  // Sets CAPCHG and every element of the 44 tables to 0.
  void clear();
};

// Totals, present values and results of the cash flow (MM$ unless the
// comment says otherwise), with the well costs of the case: 64 words, of
// which six are not used.
struct ECOTOT {
  float CUMOPR = 0;  // 1  cumulative oil produced over the economic life, MBBL
  float AORAT = 0;   // 2  cumulative air/oil ratio, MSCF/BBL
  float PVTAN = 0;   // 3  PV of the tangible capital
  float PVINT = 0;   // 4  PV of the intangible capital
  float WORD05 = 0, WORD06 = 0, WORD07 = 0, WORD08 = 0;  // 5-8 not used
  float PVWTR = 0;   // 9  PV of the produced water treating cost
  float CDRINJ = 0;  // 10 cost to drill a well, $/well
  float CEQPRD = 0;  // 11 cost to equip a producer, $/well
  float CUPSEC = 0;  // 12 cost to upgrade a secondary producer, $/well
  float CCONV = 0;   // 13 cost to convert a producer to an injector, $/well
  float CUPOPS = 0;  // 14 cost to upgrade a pattern to secondary operations, $ per pattern
  float CFIXOP = 0;  // 15 fixed operating cost per pattern of the well costs, $/yr (not used)
  float CFIXAD = 0;  // 16 additional fixed operating cost per pattern, $/yr (not used)
  float TGROSS = 0;  // 17 total gross sales
  float TNET = 0;    // 18 total net sales
  float TSEV = 0;    // 19 total severance tax
  float TFIX = 0;    // 20 total fixed operating cost
  float TVAR = 0;    // 21 total variable operating cost
  float TDRV = 0;    // 22 total electric driver operating cost
  float TWKOV = 0;   // 23 total workover cost
  float WORD24 = 0;  // 24 not used
  float TWC = 0;     // 25 total working capital
  float TWTR = 0;    // 26 total produced water treating cost
  float TDSP = 0;    // 27 total produced water disposal cost
  float TOVHD = 0;   // 28 total overhead
  float TTAN = 0;    // 29 total tangible capital
  float TINT = 0;    // 30 total intangible capital
  float TBTCF = 0;   // 31 total cash flow before tax, after debt service
  float TCMN = 0;    // 32 total compressor maintenance and labour cost
  float TTEC = 0;    // 33 total technician and instrument cost
  float TWPT = 0;    // 34 total windfall excise tax
  float TSIT = 0;    // 35 total state income tax
  float TFIT = 0;    // 36 total federal income tax
  float TATCF = 0;   // 37 total after-tax cash flow
  float TDEBT = 0;   // 38 total debt interest
  float TLOAN = 0;   // 39 total borrowing
  float PVDEBT = 0;  // 40 PV of the debt interest
  float PVREPY = 0;  // 41 PV of the principal repayment
  float PVGROS = 0;  // 42 PV of the gross sales
  float PVNET = 0;   // 43 PV of the net sales
  float PVSEV = 0;   // 44 PV of the severance tax
  float PVFIX = 0;   // 45 PV of the fixed operating cost
  float PVVAR = 0;   // 46 PV of the variable operating cost
  float PVDRV = 0;   // 47 PV of the electric driver operating cost
  float PVWKOV = 0;  // 48 PV of the workover cost
  float PVDSP = 0;   // 49 PV of the produced water disposal cost
  float PVOVHD = 0;  // 50 PV of the overhead
  float PVCMN = 0;   // 51 PV of the compressor maintenance and labour cost
  float PVTEC = 0;   // 52 PV of the technician and instrument cost
  float PVBTC = 0;   // 53 discounted cash flow before tax at the economic life
  float DCFMN = 0;   // 54 mean DCF: discounted after-tax cash flow at the economic life
  float SDDCF = 0;   // 55 standard deviation of the mean DCF
  float PAYOUT = 0;  // 56 payout, years
  float ELIFE = 0;   // 57 economic life, years
  float ROR = 0;     // 58 DCF rate of return, percent
  float RNOM = 0;    // 59 monetary discount rate, fraction
  float WORD60 = 0;  // 60 not used
  float PVWC = 0;    // 61 PV of the working capital
  float PVNOIL = 0;  // 62 PV of the net oil sold, MBBL
  float CUMNOS = 0;  // 63 cumulative net oil sold, MBBL
  float EFF = 0;     // 64 investment efficiency
};
static_assert(sizeof(ECOTOT) == 64 * sizeof(float), "ECOTOT is 64 words");

}  // namespace insitu
