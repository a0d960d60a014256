// WELCST: well costs by depth, state and district.
//
// A state falls in one of seven formula groups; each group pairs a drilling
// formula (1 to 7) with a set of equipment and operating cost formulas (1 to
// 7). Groups 1 (NM, TX and any number without an entry) and 5 (the
// Gulf states) choose by district as well.
#include "econlib/welcst.h"

#include <cmath>  // std::pow

#include "econlib/stcode.h"

namespace econlib {

namespace {

// Formula group of each state number 1..52, a table so that a change of a
// state's group touches one entry.
constexpr int GROUP[52] = {
    5, 4, 5, 3, 4, 6, 6, 6, 5,  //  1-9   AL AZ AR CA CO CT DE DC FL
    5, 4, 6, 6, 6, 2, 6, 5, 6,  // 10-18  GA ID IL IN IA KS KY LA ME
    6, 6, 6, 6, 5, 6, 4, 2, 3,  // 19-27  MD MA MI MN MS MO MT NE NV
    6, 6, 1, 6, 6, 4, 6, 2, 3,  // 28-36  NH NJ NM NY NC ND OH OK OR
    6, 6, 5, 4, 6, 1, 4, 6, 6,  // 37-45  PA RI SC SD TN TX UT VT VA
    3, 6, 6, 4,                 // 46-49  WA WV WI WY
    3, 3,                       // 50-51  AK HI
    7,                          // 52     PO
};

// The cost to drill a well by drilling formula n (1..7).
float drilling_cost(int n, float D) {
  switch (n) {
    case 1: return (2.53E-10f * std::pow(D, 2.8f) + 0.0004439f * D + 41.583f) * D;
    case 2: return (2.839E-10f * std::pow(D, 2.8f) + 0.002472f * D + 34.483f) * D;
    case 3: return (1.901E-10f * std::pow(D, 2.8f) + 0.004688f * D + 77.08f) * D;
    case 4: return (0.0063f * std::pow(D, 1.2f) - 0.03855f * D + 95.54f) * D;
    case 5: return (2.255E-10f * std::pow(D, 2.8f) + 0.004526f * D + 32.25f) * D;
    case 6: return (1.502E-08f * std::pow(D, 2.4f) + 0.001175f * D + 33.522f) * D;
    default: return 0.03043f * (D * D) - 56.3271f * D + 458492.0f;
  }
}

struct CostSet {
  float CEQPRD, CUPSEC, CCONV, CUPOPS, CFIXOP;
};

// Equipment and operating costs by set n (1..6; set 7 is PO's, apart).
CostSet cost_set(int n, float D) {
  const float D2 = D * D;
  const float D3 = D * D * D;
  switch (n) {
    case 1:
      return {18.0632f * D + 15145.0f, 22.486f * D + 14830.0f, 5.979f * D + 5463.0f,
              0.00032082f * D2 - 1.1398E-08f * D3 - 0.8017f * D + 19047.0f,
              4.159f * D + 15440.0f};
    case 2:
      return {18.8818f * D + 11455.0f, 22.037f * D + 11330.0f, 5.888f * D + 6051.0f,
              7.4214E-05f * D2 - 4.9619E-09f * D3 + 1.5242f * D + 16656.0f,
              5.222f * D + 13205.0f};
    case 3:
      return {29.0925f * D + 17635.0f, 33.467f * D + 17480.0f, 6.051f * D + 6924.0f,
              3.0716f * D - 0.00010204f * D2 - 4.4933E-11f * D3 + 31981.0f,
              9.062f * D + 13068.0f};
    case 4:
      return {18.2418f * D + 15615.0f, 22.901f * D + 11775.0f, 6.109f * D + 6240.0f,
              7.3254E-05f * D2 - 2.6723E-09f * D3 + 0.7057f * D + 23846.0f,
              4.384f * D + 19459.0f};
    case 5:
      return {21.0825f * D + 12585.0f, 24.234f * D + 12460.0f, 5.95f * D + 6280.0f,
              5.7947f * D - 0.00037218f * D2 + 8.0871E-09f * D3 + 16816.0f,
              5.597f * D + 21570.0f};
    default:
      return {19.4718f * D + 11755.0f, 22.653f * D + 11645.0f, 5.921f * D + 5679.0f,
              4.5661f * D - 0.0002153f * D2 + 2.6401E-09f * D3 + 16143.0f,
              5.459f * D + 19456.0f};
  }
}

// Drilling formula and cost set of the state and district.
struct Choice {
  int drilling;
  int set;
};

Choice choose(std::int32_t ISTATE, std::int32_t IDIST) {
  const int group = ISTATE >= 1 && ISTATE <= 52 ? GROUP[ISTATE - 1] : 1;
  bool gulf = group == 5;
  if (group == 1) {
    if (ISTATE == STATE_TX && IDIST < 70) {
      gulf = true;
    } else if (IDIST == 100) {
      return {2, 2};
    } else if (ISTATE == STATE_NM && IDIST == 1) {
      return {1, 4};
    } else if (ISTATE == STATE_TX && IDIST == 90) {
      return {1, 2};
    } else {
      return {1, 1};
    }
  }
  if (gulf) {
    if (ISTATE == STATE_FL) return {5, 5};
    if (ISTATE == STATE_TX && IDIST <= 40) return {5, 6};
    if (ISTATE == STATE_LA && IDIST == 2) return {5, 5};
    return {5, 2};
  }
  switch (group) {
    case 2: return {2, 2};
    case 3: return {3, 3};
    case 4: return {4, 4};
    case 6: return {6, 2};
    default: return {7, 7};
  }
}

}  // namespace

void WELCST(std::int32_t ISTATE, std::int32_t IDIST, float DEPTH, float OFFPAR, float GASP,
            float& CDRINJ, float& CEQPRD, float& CUPSEC, float& CCONV, float& CUPOPS,
            float& CFIXOP, float& CFIXAD) {
  CDRINJ = CEQPRD = CUPSEC = CCONV = CUPOPS = CFIXOP = CFIXAD = 0;
  const float D = DEPTH;
  const float Z = OFFPAR;
  const Choice c = choose(ISTATE, IDIST);
  CDRINJ = drilling_cost(c.drilling, D);
  if (c.set == 7) {
    CUPSEC = 650000.0f + 230000.0f * Z - 2800.0f * (Z * Z);
    CCONV = 21.825f * D + 171366.0f;
    CFIXOP = 169000.0f;
    CFIXAD = 8080.0f * GASP * Z + 40200.0f * Z;
    return;
  }
  const CostSet s = cost_set(c.set, D);
  CEQPRD = s.CEQPRD;
  CUPSEC = s.CUPSEC;
  CCONV = s.CCONV;
  CUPOPS = s.CUPOPS;
  CFIXOP = s.CFIXOP;
}

}  // namespace econlib
