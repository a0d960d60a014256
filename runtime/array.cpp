// The abort of an array index out of range.
#include "runtime/array.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

void fail_index(const char* name, std::int64_t index, std::int64_t low, std::int64_t high) {
  std::fprintf(stderr, "index %lld out of range %lld..%lld of %s\n", static_cast<long long>(index),
               static_cast<long long>(low), static_cast<long long>(high), name);
  std::abort();
}

}  // namespace rt
