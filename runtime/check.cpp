// The line of a broken invariant and the abort.
#include "runtime/check.h"

#include <cerrno>  // program_invocation_short_name (GNU C library)
#include <cstdio>
#include <cstdlib>

namespace rt {

std::string CheckValue::text() const {
  std::string out(name_);
  out += " = ";
  char number[32];
  switch (kind_) {
    case Kind::Integer:
      std::snprintf(number, sizeof number, "%lld", static_cast<long long>(integer_));
      return out + number;
    case Kind::Float:
      std::snprintf(number, sizeof number, "%.9g", real_);
      return out + number;
    case Kind::Double:
      std::snprintf(number, sizeof number, "%.17g", real_);
      return out + number;
    case Kind::Text:
      break;
  }
  return out += text_;
}

void fail_check(std::string_view check, std::initializer_list<CheckValue> values) {
  std::string line;
#ifdef __GLIBC__
  // The C library's name of the program (argv[0] without its directory),
  // set before main: the check needs no state of its own to name it.
  line = program_invocation_short_name;
  line += ": ";
#endif
  line += "broken invariant: ";
  line += check;
  const char* separator = "; ";
  for (const CheckValue& value : values) {
    line += separator;
    line += value.text();
    separator = ", ";
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace rt
