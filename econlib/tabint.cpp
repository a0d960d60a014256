// TABINT in single precision, on the scan shared with co2flood's double one.
#include "econlib/tabint.h"

namespace econlib {

float TABINT(rt::View<const float> X, rt::View<const float> Y, std::int32_t N, float XV) {
  std::int32_t I = 0;
  std::int32_t IFLAG = 0;
  return scan_table<float>(X, Y, N, XV, I, IFLAG);
}

}  // namespace econlib
