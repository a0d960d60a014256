// The broken bounds of an array index.
#include "runtime/array.h"

#include "runtime/check.h"

namespace rt {

void fail_index(const char* name, std::int64_t index, std::int64_t low, std::int64_t high) {
  fail_check("an index within the bounds of its array",
             {{"array", name}, {"index", index}, {"low", low}, {"high", high}});
}

}  // namespace rt
