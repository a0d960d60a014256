// co2flood: screening of a CO2 miscible flood with water-alternating-gas
// injection. The program asks on the console for its deck and report files.
#include <memory>

#include "co2flood/flood.h"

int main() {
  // The blocks are large; they live on the heap for the whole run.
  auto flood = std::make_unique<co2flood::Flood>();
  co2flood::FLOOD(*flood);
}
