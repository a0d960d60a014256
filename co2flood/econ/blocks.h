// The named data blocks of co2flood's project economics.
//
// ECOINP fills ECODAT and ECOAUX from the economic cards and builds the
// project schedules in them; ANNVOL, ANNCF and ECOSUM hold the yearly means,
// the cash-flow series and the totals of the cash flow and its report, of
// which ECOINP already writes the well costs, the year endings, the overhead
// of the patterns initiated and the CO2 purchase cost. The program holds one
// instance of each for the whole run (in `Flood`), so a member that a case
// does not set keeps what an earlier case left. Members are in their layout
// order and single precision unless the comment says otherwise; 50-year
// arrays are indexed by project year (or, for the per-pattern arrays, by
// year of pattern life).
#pragma once

#include <cstdint>  // std::int32_t

#include "runtime/array.h"
#include "runtime/text.h"

namespace co2flood {

inline constexpr int NYRMAX = 50;  // project years of every yearly array
using Years = rt::Array<float, NYRMAX>;
using YearsD = rt::Array<double, NYRMAX>;

// The economic data of the case: the cards, their defaults and the schedules.
struct ECODAT {
  std::int32_t NYEARS = 0;  // number of project years (above 50 read as 50)
  std::int32_t NLIFE = 0;   // project economic life, years (NYEARS; the cash flow may shorten it)
  std::int32_t IOUT2 = 0;   // print control: not 0 volume and cost pages, above 1 also the ROR steps
  std::int32_t ISTATE = 0;  // state number 1..53
  std::int32_t IDIST = 0;   // district code of the well costs
  std::int32_t IFIT = 0;    // federal income tax option
  std::int32_t IDISC = 0;   // discounting method
  std::int32_t IACRS = 0;   // depreciation: 0 straight line over DEPTIM, 1 the five-year schedule
  std::int32_t IPLIF = 0;   // project economic life method
  std::int32_t ISO = 0;     // secondary oil decline flag: 1 = the deck gives SECOIL
  std::int32_t ICO2 = 0;    // CO2 plant option (may become 2 when the plant is sized)
  std::int32_t IPLTYR = 0;  // project year of the CO2 recycle plant's capital
  bool TWOPLT = false;      // the plant is built as two halves
  float PLTCAP = 0;   // capital for the CO2 recycle plant, M$
  float PLTSIZ = 0;   // capacity of the CO2 recycle plant, MMSCF/D
  float WOCST = 0;    // well workover cost per pattern, $/yr
  float WTRTC = 0;    // produced water treating/disposal cost, $/bbl
  float WPTSTA = 0;   // windfall tax phase-out start date, year
  float WPTEND = 0;   // windfall tax phase-out end date, year
  float STDATE = 0;   // project start date, calendar year
  float WPTBAS = 0;   // base oil price of the windfall tax, $/bbl
  float PLTFOP = 0;   // CO2 plant fixed operating cost, M$/yr
  float PIPFOP = 0;   // pipeline fixed operating cost, M$/yr
  float FIXOP1 = 0;   // most-likely fixed operating cost per pattern of year 1, $/yr
  float PIPDST = 0;   // distance from the CO2 pipeline, miles
  float CO2CAP = 0;   // project CO2 capacity, MMSCF/D (echoed only)
  float TERFAC = 0;   // pipeline terrain cost factor, M$/mile (echoed only)
  float PIPFOM = 0;   // pipeline fixed operating cost per mile, M$/mile/yr
  float PIPCST = 0;   // pipeline capital cost, M$
  float DEPTIM = 0;   // straight-line depreciation time, years
  float WCMON = 0;    // working capital, months
  float OILUNC = 0;   // oil rate uncertainty, fraction
  float STRTUP = 0;   // project startup costs, M$
  float DISC = 0;     // discount rate, fraction
  float INFL = 0;     // inflation rate, fraction
  float ROY = 0;      // royalty rate, fraction
  float SEV = 0;      // severance tax rate, fraction
  float WPTRAT = 0;   // windfall excise tax rate, fraction
  float FIT = 0;      // federal income tax rate, fraction
  float ITC = 0;      // investment tax credit, fraction
  float SIT = 0;      // state income tax rate, fraction
  float GASTAX = 0;   // per-unit tax on gas (always 0)
  float WATTAX = 0;   // per-unit tax on water (always 0)
  float PCTBOR = 0;   // percent of capital borrowed
  float DEBTIR = 0;   // interest rate on debt, percent
  std::int32_t IREP1 = 0;  // first year of principal repayment
  std::int32_t IREP2 = 0;  // last year of principal repayment
  std::int32_t LOAN = 0;   // loan flag: not 0 = the loan card follows
  float ESCOIL = 0;   // oil price escalation rate, fraction/yr
  float ESCGAS = 0;   // gas price escalation rate
  float ESCCO2 = 0;   // CO2 price escalation rate
  float ESCOP = 0;    // operating cost escalation rate
  float ESCTRT = 0;   // CO2 treating/recycle (and water treating) cost escalation rate
  float ESCTAN = 0;   // tangible investment escalation rate
  float ESCINT = 0;   // intangible investment escalation rate
  float ESCWO = 0;    // workover cost escalation rate
  float ESCWPT = 0;   // escalation of the windfall base price (INFL + 0.02)
  float WPP1 = 0;     // injectors drilled per pattern
  float WPP2 = 0;     // producers drilled per pattern
  float WPP3 = 0;     // converted primary producers per pattern
  float WPP4 = 0;     // producers converted to injectors per pattern
  float SECBAS = 0;   // secondary oil rate in the base year 1979, MB/yr
  float SECRAT = 0;   // secondary oil rate at project start, MB/yr; then the related oil's rate
  float SECDCL = 0;   // secondary oil decline, percent/yr as read, then a fraction
  Years RELOIL{"RELOIL"};  // related oil, MB
  Years SECOIL{"SECOIL"};  // secondary oil, MB
  Years OILPRL{"OILPRL"}, OILPRM{"OILPRM"}, OILPRH{"OILPRH"};  // oil price, $/bbl
  Years CO2PRL{"CO2PRL"}, CO2PRM{"CO2PRM"}, CO2PRH{"CO2PRH"};  // CO2 price, $/MSCF
  // Fixed operating cost: element 1 per pattern as given, then the project's, $/yr.
  Years FIXOPL{"FIXOPL"}, FIXOPM{"FIXOPM"}, FIXOPH{"FIXOPH"};
  Years VAROPL{"VAROPL"}, VAROPM{"VAROPM"}, VAROPH{"VAROPH"};  // variable operating cost, $/bbl oil
  Years TRTL{"TRTL"}, TRTM{"TRTM"}, TRTH{"TRTH"};              // CO2 treating and recycle cost, $/MSCF
  Years GASPRL{"GASPRL"}, GASPRM{"GASPRM"}, GASPRH{"GASPRH"};  // gas price, $/MSCF
  Years PTANL{"PTANL"}, PTANM{"PTANM"}, PTANH{"PTANH"};  // tangible investment per pattern, $
  Years PINTL{"PINTL"}, PINTM{"PINTM"}, PINTH{"PINTH"};  // intangible investment per pattern, $
  Years JTANL{"JTANL"}, JTANM{"JTANM"}, JTANH{"JTANH"};  // project tangible capital, $
  Years JINTL{"JINTL"}, JINTM{"JINTM"}, JINTH{"JINTH"};  // project intangible capital, $
  Years JOILL{"JOILL"}, JOIL{"JOIL"}, JOILH{"JOILH"};    // project oil, MB, then bbl
  Years WOVER{"WOVER"};  // workover cost: element 1 per pattern, then the project's, $/yr
  Years WPTBY{"WPTBY"};  // windfall base oil price by year, $/bbl
  Years WTRTY{"WTRTY"};  // produced water treating cost by year, $/bbl
  Years JGAS{"JGAS"};    // project gas produced, MMCF, then MCF
  Years JWAT{"JWAT"};    // project water produced, MB, then bbl
  Years JCO2{"JCO2"};    // project CO2 injected, MMCF, then MCF
  Years JCO2P{"JCO2P"};  // project CO2 produced, MMCF, then MCF
  rt::Card TITLE;        // economic title card
  Years POIL{"POIL"};    // oil per pattern, MB
  Years PGAS{"PGAS"};    // gas per pattern, MMCF
  Years PWAT{"PWAT"};    // water per pattern, MB
  Years PCO2{"PCO2"};    // CO2 injected per pattern, MMCF
  Years PCO2P{"PCO2P"};  // CO2 produced per pattern, MMCF
  Years PATINI{"PATINI"};  // patterns initiated in each project year
};

// Scratch of the economics.
struct ECOAUX {
  std::int32_t IFXFLG = 0;  // 1 when no fixed operating cost of year 1 was given
  float PCAPRD = 0;         // the CO2 plant capital as read (card E5 item 1), M$
};

// Yearly means, spreads and loan schedule of the cash flow: the first
// seventeen tables in double precision, the last eight in single.
struct ANNVOL {
  YearsD XOIL{"XOIL"};      // mean project oil produced, bbl/yr
  YearsD XGAS{"XGAS"};      // project gas sold, Mcf/yr
  YearsD XWAT{"XWAT"};      // project water produced, bbl/yr
  YearsD XCO2{"XCO2"};      // CO2 purchased (negative = resold), Mcf/yr
  YearsD XPRICE{"XPRICE"};  // mean oil price, MM$/bbl
  YearsD XGASP{"XGASP"};    // mean gas price, MM$/Mcf
  YearsD XCO2P{"XCO2P"};    // mean CO2 price, MM$/Mcf
  YearsD XWKOV{"XWKOV"};    // well workover cost, MM$/yr
  YearsD XFIXOP{"XFIXOP"};  // fixed operating cost, MM$/yr
  YearsD XVAROP{"XVAROP"};  // variable operating cost, MM$/bbl
  YearsD XTREAT{"XTREAT"};  // CO2 treating and recycle cost, MM$/Mcf
  YearsD XTANG{"XTANG"};    // project tangible capital, MM$
  YearsD XINTG{"XINTG"};    // project intangible capital, MM$
  YearsD BORROW{"BORROW"};  // new borrowing, MM$
  YearsD REPAY{"REPAY"};    // principal repayment, MM$
  YearsD DEBTIN{"DEBTIN"};  // debt interest, MM$
  YearsD UNAMRT{"UNAMRT"};  // unamortized loan after the year, MM$
  Years SQOIL{"SQOIL"};     // spread of project oil, bbl/yr
  Years SPRICE{"SPRICE"};   // spread of the oil price, MM$/bbl
  Years SGASP{"SGASP"};     // spread of the gas price, MM$/Mcf
  Years SFIXOP{"SFIXOP"};   // spread of the fixed operating cost, MM$/yr
  Years STREAT{"STREAT"};   // spread of the CO2 treating and recycle cost, MM$/Mcf
  Years STANG{"STANG"};     // spread of the tangible capital, MM$
  Years SINTG{"SINTG"};     // spread of the intangible capital, MM$
  Years SVAROP{"SVAROP"};   // spread of the variable operating cost, MM$/bbl

  // Sets every element of the 25 tables to 0.
  void clear();
};

// Yearly cash-flow series (MM$ unless the comment says otherwise).
struct ANNCF {
  Years YEAR{"YEAR"};      // calendar year ending of each project year
  Years GOIL{"GOIL"};      // gross oil sold, MBBL
  Years NETOIL{"NETOIL"};  // net oil sold, bbl while its year is computed, then MBBL
  Years NETGAS{"NETGAS"};  // net gas sold, MMSCF
  Years OILREV{"OILREV"};  // gross oil sales
  Years GASREV{"GASREV"};  // gross gas sales
  Years RELCRD{"RELCRD"};  // windfall tax reduction for the related oil, MM$
  Years GROSS{"GROSS"};    // total gross sales
  Years OVHD{"OVHD"};      // overhead: first the charge of the patterns initiated
  float CAPCHG = 0;        // overhead charge per pattern initiated, MM$ per pattern
  Years ROYAL{"ROYAL"};    // royalty
  Years NETREV{"NETREV"};  // net sales
  Years SEVTAX{"SEVTAX"};  // severance tax
  Years WTRCST{"WTRCST"};  // produced water treating cost
  Years CO2CST{"CO2CST"};  // CO2 purchase cost (M$ after ECOINP, MM$ after the cash flow)
  Years FIXCST{"FIXCST"};  // fixed operating cost
  Years VARCST{"VARCST"};  // variable operating cost
  Years PLTCST{"PLTCST"};  // CO2 plant operating cost
  Years OPCOST{"OPCOST"};  // total operating cost
  Years INTDEP{"INTDEP"};  // intangibles and depreciation
  Years WPTDIF{"WPTDIF"};  // windfall price difference, $/bbl
  Years NILIM{"NILIM"};    // net income limit price, $/bbl
  Years ITCRED{"ITCRED"};  // investment tax credit
  Years DEPREC{"DEPREC"};  // depreciation
  Years WCAP{"WCAP"};      // working capital
  Years QOILD{"QOILD"};    // oil production rate, bbl/d
  Years QGASD{"QGASD"};    // gas production rate, Mcf/d
  Years QWATD{"QWATD"};    // water production rate, bbl/d
  Years QCO2D{"QCO2D"};    // CO2 purchase rate, Mcf/d
  Years NOI{"NOI"};        // net operating income
  Years WPTAX{"WPTAX"};    // windfall profits tax
  Years STTAX{"STTAX"};    // state income tax
  Years TAXINC{"TAXINC"};  // net taxable income
  Years FEDTAX{"FEDTAX"};  // federal income tax after the investment tax credit
  Years ATCF{"ATCF"};      // after-tax cash flow
  Years CUMBTC{"CUMBTC"};  // cumulative cash flow before taxes and debt service, no startup
  Years CCBTC{"CCBTC"};    // cumulative before-tax cash flow after debt service, constant $
  Years DCBTC{"DCBTC"};    // cumulative discounted before-tax cash flow after debt service
  Years CUMNOI{"CUMNOI"};  // cumulative net operating income
  Years CUMATC{"CUMATC"};  // cumulative after-tax cash flow, from minus the startup costs
  Years CCATC{"CCATC"};    // the same in constant dollars
  Years DCATC{"DCATC"};    // the same discounted
  Years PVFAC{"PVFAC"};    // present-value factor of each year
};

// Totals, present values and results of the cash flow (MM$ unless the
// comment says otherwise), with the well costs of the case.
struct ECOSUM {
  float PVTAN = 0;   // present value of the tangible capital
  float PVINT = 0;   // present value of the intangible capital
  float CUMOSL = 0;  // cumulative gross oil sold, MBBL
  float CUMGSL = 0;  // cumulative gross gas sold, MMSCF
  float CUMCI = 0;   // cumulative CO2 injected, MMSCF
  float CUMCP = 0;   // cumulative CO2 produced, MMSCF
  float PVWTR = 0;   // present value of the produced water treating cost
  float PVDEBT = 0;  // present value of the debt interest
  float PVREPY = 0;  // present value of the principal repayment
  float CDRINJ = 0;  // cost to drill a well, $/well
  float CEQPRD = 0;  // cost to equip a producer, $/well
  float CUPSEC = 0;  // cost to upgrade a secondary producer, $/well
  float CCONV = 0;   // cost to convert a producer to an injector, $/well
  float CUPOPS = 0;  // cost to upgrade a pattern to secondary operations, $ per pattern
  float CFIXOP = 0;  // fixed operating cost per pattern, $/yr
  float CFIXAD = 0;  // additional fixed operating cost per pattern, $/yr
  float EFF = 0;     // mean investment efficiency
  float TGROSS = 0;  // total gross sales
  float TNET = 0;    // total net sales
  float TSEV = 0;    // total severance tax
  float TFIX = 0;    // total fixed operating cost
  float TVAR = 0;    // total variable operating cost
  float TTRT = 0;    // total CO2 plant operating cost
  float TWKOV = 0;   // total well workover cost
  float TCO2 = 0;    // total CO2 purchase cost
  float TWTR = 0;    // total produced water treating cost
  float TWC = 0;     // total working capital
  float TTAN = 0;    // total tangible capital
  float TINT = 0;    // total intangible capital
  float TBTCF = 0;   // total cash flow before tax, after debt service
  float TWPT = 0;    // total windfall profits tax
  float TSIT = 0;    // total state income tax
  float TFIT = 0;    // total federal income tax
  float TATCF = 0;   // total after-tax profit
  float TDEBT = 0;   // total debt interest
  float TLOAN = 0;   // total loan amount
  float TOVHD = 0;   // total overhead
  float PVOVHD = 0;  // present value of the overhead
  float PVGROS = 0;  // present value of the gross sales
  float PVNET = 0;   // present value of the net sales
  float PVSEV = 0;   // present value of the severance tax
  float PVFIX = 0;   // present value of the fixed operating cost
  float PVVAR = 0;   // present value of the variable operating cost
  float PVTRT = 0;   // present value of the CO2 plant operating cost
  float PVWKOV = 0;  // present value of the workover cost
  float PVBTC = 0;   // discounted before-tax cash flow at the economic life
  double DCFMN = 0;  // mean discounted cash flow at the economic life (double)
  float OILACT = 0;  // year-1 mean oil price, $/bbl
  float SDDCF = 0;   // standard deviation of the mean discounted cash flow
  float PAYOUT = 0;  // payout time, years (999 = none)
  float ELIFE = 0;   // project economic life, years
  float ROR = 0;     // mean discounted-cash-flow rate of return, percent
  float RNOM = 0;    // monetary discount rate, fraction
  float PVCO2 = 0;   // present value of the CO2 purchase cost
  float PVWC = 0;    // present value of the working capital
  float PVNOIL = 0;  // present value of the net oil sold, MBBL
  float CUMNOS = 0;  // cumulative net oil sold, MBBL
};

}  // namespace co2flood
