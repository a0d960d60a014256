// WELCST: the well costs of one flood pattern from the formation depth, by
// state and district (both models' economics call it unchanged).
#pragma once

#include <cstdint>  // std::int32_t

namespace econlib {

// Sets the seven well costs, all first 0, by the formula group of the state
// number ISTATE (1..52; 53 and any other number take the group of NM and TX)
// and the district code IDIST (the Texas, New Mexico and Louisiana district
// rules and district 100), from the depth DEPTH in feet. OFFPAR is the
// parameter of the PO formulas (state 52) and GASP the most-likely year-1
// gas price, $/MSCF, which only PO's CFIXAD uses; with OFFPAR 0, as the
// economics pass it, PO's CUPSEC is 650000 and CFIXAD is 0. Outputs: the cost
// to drill a well, to equip a producer, to upgrade a secondary producer and
// to convert a producer to an injector ($/well), to upgrade a pattern to
// secondary operations ($ per pattern), and the fixed and additional fixed
// operating costs per pattern ($/yr; CFIXAD is 0 outside PO). The formulas
// are meant for positive depths; a negative one gives NaN where a real power
// of it is taken.
void WELCST(std::int32_t ISTATE, std::int32_t IDIST, float DEPTH, float OFFPAR, float GASP,
            float& CDRINJ, float& CEQPRD, float& CUPSEC, float& CCONV, float& CUPOPS,
            float& CFIXOP, float& CFIXAD);

}  // namespace econlib
