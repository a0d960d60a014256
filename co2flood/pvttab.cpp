// The built-in fluid property tables of PVTTAB.
//
// The tables are kept as single-precision numbers, the way they were
// measured and published, and widened to doubles when the block is made, so
// every lookup sees exactly the single-precision value. Grids are written
// one row per pressure (or salinity), temperatures across, which is also
// their storage order.
#include "co2flood/blocks.h"

namespace co2flood {

namespace {

// N is deduced from both arguments, so a table and a value list of different lengths do not
// compile. A list with too few numbers for its declared length does compile, and its tail is
// filled with zeros.
template <int N>
void fill_table(rt::Array<double, N>& table, const float (&values)[N]) {
  // Tables count from 1 and the value lists from 0. Widening keeps the single-precision value:
  // 0.01f becomes about 0.0099999998, not the double 0.01.
  for (int i = 1; i <= N; ++i) table(i) = values[i - 1];
}

// Dissolved CO2 in water, weight percent, and the factor on water viscosity.
constexpr float WTPCT_V[6] = {0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f};
constexpr float WVFTAB_V[6] = {1.0f, 1.065f, 1.1289f, 1.1918f, 1.2537f, 1.3147f};

// Salinity, ppm, and the factor on CO2 solubility in fresh water.
constexpr float SALTAB_V[4] = {0.0f, 35000.0f, 100000.0f, 200000.0f};
// A multiplier, so 1.0 at zero salinity leaves the fresh-water solubility as it is. At 100000 ppm,
// 150 SCF/BBL becomes 0.73 * 150 = 109.5.
constexpr float SOLFAC_V[4] = {1.0f, 0.82f, 0.73f, 0.45f};

// CO2 viscosity, cp.
constexpr float VISTMP_V[5] = {100.0f, 150.0f, 200.0f, 250.0f, 300.0f};
// PRPTAB passes the axis lengths as plain numbers (5 and 6 here), so adding a pressure means
// changing that call and the table size in the block as well as these lists.
constexpr float VISPRS_V[6] = {0.0f, 1000.0f, 2000.0f, 3000.0f, 5000.0f, 7000.0f};
// Temperature t of pressure p is value t + 5 (p - 1), counting from 1. For 200 deg F and 2000 psia
// that is 3 + 5 * 2 = 13, which holds 0.027.
constexpr float VISGRD_V[30] = {
    0.01f,  0.01f,  0.01f,  0.01f,  0.01f,   // 0 psia
    0.027f, 0.017f, 0.017f, 0.017f, 0.017f,  // 1000
    0.065f, 0.035f, 0.027f, 0.025f, 0.023f,  // 2000
    0.082f, 0.056f, 0.041f, 0.034f, 0.027f,  // 3000
    0.102f, 0.079f, 0.064f, 0.053f, 0.046f,  // 5000
    0.115f, 0.094f, 0.078f, 0.066f, 0.059f,  // 7000
};

// CO2 density, g/cc.
constexpr float DENTMP_V[5] = {100.0f, 150.0f, 200.0f, 250.0f, 300.0f};
// This axis starts at 1000 psia, not 0, so a lower pressure takes the 1000 psia row: 0.203 g/cc at
// 100 deg F and 500 psia.
constexpr float DENPRS_V[7] = {1000.0f, 1500.0f, 2000.0f, 3000.0f, 4000.0f, 5000.0f, 7000.0f};
// Density climbs steeply at 100 deg F between 1000 and 1500 psia. A straight line from 1000 to
// 2000 psia would give about 0.502 at 1500, against the 0.704 held here.
constexpr float DENGRD_V[35] = {
    0.203f, 0.15f,  0.123f, 0.1f,   0.097f,  // 1000 psia
    0.704f, 0.275f, 0.212f, 0.175f, 0.155f,  // 1500
    0.801f, 0.5f,   0.317f, 0.25f,  0.217f,  // 2000
    0.868f, 0.7f,   0.517f, 0.405f, 0.346f,  // 3000
    0.907f, 0.775f, 0.656f, 0.55f,  0.46f,   // 4000
    0.936f, 0.83f,  0.739f, 0.635f, 0.553f,  // 5000
    0.994f, 0.91f,  0.831f, 0.74f,  0.682f,  // 7000
};

// CO2 solubility in fresh water, SCF/BBL.
constexpr float SOLTMP_V[5] = {70.0f, 100.0f, 130.0f, 160.0f, 190.0f};
// Solubility has its own temperature axis, ending at 190 deg F where viscosity and density reach
// 300. A hotter formation takes the 190 column for solubility only.
constexpr float SOLPRS_V[6] = {0.0f, 1000.0f, 1500.0f, 2000.0f, 3000.0f, 7000.0f};
// The zero row makes dissolved CO2 vanish at 0 psia, which in PRPTAB leads to a water viscosity
// factor of 1.
constexpr float SOLGRD_V[30] = {
    0.0f,   0.0f,   0.0f,   0.0f,   0.0f,    // 0 psia
    185.0f, 150.0f, 120.0f, 100.0f, 85.0f,   // 1000
    195.0f, 170.0f, 150.0f, 130.0f, 110.0f,  // 1500
    205.0f, 175.0f, 155.0f, 140.0f, 130.0f,  // 2000
    210.0f, 185.0f, 170.0f, 160.0f, 155.0f,  // 3000
    245.0f, 220.0f, 205.0f, 200.0f, 200.0f,  // 7000
};

// CO2 compressibility factor.
constexpr float ZTMP_V[7] = {100.0f, 160.0f, 220.0f, 260.0f, 340.0f, 400.0f, 460.0f};
constexpr float ZPRS_V[19] = {0.0f,    500.0f,  1000.0f, 1400.0f, 1500.0f, 2000.0f, 2333.0f,
                              2500.0f, 3000.0f, 3250.0f, 3500.0f, 3750.0f, 4000.0f, 4500.0f,
                              5000.0f, 5500.0f, 6000.0f, 6500.0f, 7000.0f};
// Seven temperatures per row, so 160 deg F at 2000 psia is value 2 + 7 * 5 = 37, or 0.4833. The
// 100 deg F column falls to 0.2533 at 1400 psia and then rises again, so one factor can belong to
// two pressures.
constexpr float ZGRD_V[133] = {
    1.0f,    1.0f,    1.0f,    1.0f,    1.0f,    1.0f,    1.0f,     // 0 psia
    0.83f,   0.8867f, 0.92f,   0.93f,   0.96f,   0.97f,   0.98f,    // 500
    0.575f,  0.76f,   0.83f,   0.885f,  0.92f,   0.9433f, 0.9583f,  // 1000
    0.2533f, 0.63f,   0.7633f, 0.84f,   0.89f,   0.9217f, 0.9417f,  // 1400
    0.2567f, 0.6f,    0.75f,   0.83f,   0.88f,   0.92f,   0.94f,    // 1500
    0.2933f, 0.4833f, 0.6767f, 0.785f,  0.85f,   0.895f,  0.9267f,  // 2000
    0.33f,   0.4567f, 0.6433f, 0.76f,   0.83f,   0.8833f, 0.92f,    // 2333
    0.35f,   0.46f,   0.63f,   0.75f,   0.8267f, 0.8767f, 0.9167f,  // 2500
    0.4133f, 0.48f,   0.61f,   0.73f,   0.81f,   0.8667f, 0.91f,    // 3000
    0.4367f, 0.4933f, 0.605f,  0.7233f, 0.8067f, 0.865f,  0.9083f,  // 3250
    0.47f,   0.51f,   0.6083f, 0.72f,   0.8033f, 0.8633f, 0.9067f,  // 3500
    0.495f,  0.5333f, 0.6133f, 0.7225f, 0.8f,    0.865f,  0.91f,    // 3750
    0.525f,  0.55f,   0.625f,  0.725f,  0.8033f, 0.8667f, 0.9133f,  // 4000
    0.575f,  0.5967f, 0.6533f, 0.7367f, 0.81f,   0.87f,   0.92f,    // 4500
    0.625f,  0.64f,   0.69f,   0.7567f, 0.82f,   0.88f,   0.9267f,  // 5000
    0.675f,  0.68f,   0.7267f, 0.78f,   0.84f,   0.8933f, 0.935f,   // 5500
    0.7267f, 0.7367f, 0.7733f, 0.815f,  0.8633f, 0.91f,   0.95f,    // 6000
    0.78f,   0.78f,   0.8133f, 0.85f,   0.885f,  0.93f,   0.965f,   // 6500
    0.8333f, 0.8233f, 0.8533f, 0.88f,   0.91f,   0.9505f, 0.98f,    // 7000
};

// Water density, g/cc, by salinity (rows) and temperature (columns).
constexpr float WDTMP_V[9] = {50.0f, 68.0f, 77.0f, 86.0f, 104.0f, 122.0f, 140.0f, 176.0f, 212.0f};
// The first two steps are 10000 ppm and the rest 20000, so a row cannot be found by dividing the
// salinity by a fixed step.
constexpr float WDSAL_V[15] = {0.0f,      10000.0f,  20000.0f,  40000.0f,  60000.0f,
                               80000.0f,  100000.0f, 120000.0f, 140000.0f, 160000.0f,
                               180000.0f, 200000.0f, 220000.0f, 240000.0f, 260000.0f};
// Nine temperatures per row: 100000 ppm at 140 deg F is value 7 + 9 * 6 = 61, or 1.0523. Density
// falls along each row and rises down each column, a quick check on an edited number.
constexpr float WDGRD_V[135] = {
    0.9997277f, 0.9982323f, 0.9970739f, 0.9956756f, 0.9922455f, 0.98807f, 0.98324f, 0.97183f, 0.95838f,  // 0 ppm
    1.00707f, 1.00534f, 1.00409f, 1.00261f, 0.99908f, 0.99482f, 0.99f,   0.9785f, 0.9651f,  // 10000
    1.01442f, 1.01246f, 1.01112f, 1.00957f, 1.00593f, 1.00161f, 0.9967f, 0.9852f, 0.9719f,  // 20000
    1.0292f,  1.0268f,  1.0253f,  1.02361f, 1.01977f, 1.01531f, 1.0103f, 0.998f,  0.9855f,  // 40000
    1.04408f, 1.04127f, 1.03963f, 1.03781f, 1.03378f, 1.02919f, 1.0241f, 1.0125f, 0.9994f,  // 60000
    1.05907f, 1.05589f, 1.05412f, 1.05219f, 1.04798f, 1.04326f, 1.0381f, 1.0264f, 1.0134f,  // 80000
    1.07419f, 1.07068f, 1.06879f, 1.06676f, 1.06238f, 1.05753f, 1.0523f, 1.0405f, 1.0276f,  // 100000
    1.08946f, 1.08566f, 1.08365f, 1.08153f, 1.07699f, 1.07202f, 1.0667f, 1.0549f, 1.042f,   // 120000
    1.10491f, 1.10085f, 1.09872f, 1.09651f, 1.09182f, 1.08674f, 1.0813f, 1.0694f, 1.0565f,  // 140000
    1.12056f, 1.11621f, 1.11401f, 1.11171f, 1.10688f, 1.1017f,  1.0962f, 1.0842f, 1.0713f,  // 160000
    1.13643f, 1.1319f,  1.12954f, 1.12715f, 1.12218f, 1.11691f, 1.1113f, 1.0993f, 1.0864f,  // 180000
    1.15254f, 1.14779f, 1.14533f, 1.14285f, 1.13774f, 1.13238f, 1.1268f, 1.1146f, 1.1017f,  // 200000
    1.16891f, 1.16395f, 1.1614f,  1.15883f, 1.15358f, 1.14812f, 1.1425f, 1.1303f, 1.1172f,  // 220000
    1.18557f, 1.1804f,  1.17776f, 1.17511f, 1.16971f, 1.16414f, 1.1584f, 1.1463f, 1.1331f,  // 240000
    1.20254f, 1.19717f, 1.19443f, 1.1917f,  1.18614f, 1.18045f, 1.1747f, 1.1626f, 1.1492f,  // 260000
};

}  // namespace

// Fills each axis together with its grid, so a new block is ready for lookups at once; the order
// of the calls does not matter. The length check in fill_table cannot catch a swap of equal-sized
// lists, such as VISPRS_V and SOLPRS_V with six values each.
PVTTAB::PVTTAB() {
  fill_table(WTPCT, WTPCT_V);
  fill_table(WVFTAB, WVFTAB_V);
  fill_table(SALTAB, SALTAB_V);
  fill_table(SOLFAC, SOLFAC_V);
  fill_table(VISTMP, VISTMP_V);
  fill_table(VISPRS, VISPRS_V);
  fill_table(VISGRD, VISGRD_V);
  fill_table(DENTMP, DENTMP_V);
  fill_table(DENPRS, DENPRS_V);
  fill_table(DENGRD, DENGRD_V);
  fill_table(SOLTMP, SOLTMP_V);
  fill_table(SOLPRS, SOLPRS_V);
  fill_table(SOLGRD, SOLGRD_V);
  fill_table(ZTMP, ZTMP_V);
  fill_table(ZPRS, ZPRS_V);
  fill_table(ZGRD, ZGRD_V);
  fill_table(WDTMP, WDTMP_V);
  fill_table(WDSAL, WDSAL_V);
  fill_table(WDGRD, WDGRD_V);
}

}  // namespace co2flood
