// The line of a broken invariant (runtime/check.h) as the regular expression
// of a death test, for the tests of every folder.
#pragma once

#include <string>       // std::string
#include <string_view>  // std::string_view

namespace eortest {

// The whole of standard error of an abort at the check: "^P: broken
// invariant: CHECK; VALUES\n$", P any program name, the check and the values
// (none: values "") matched character for character.
inline std::string broken_invariant(std::string_view check, std::string_view values = "") {
  std::string line = std::string(check);
  if (!values.empty()) line += "; " + std::string(values);
  std::string regex = "^[^:]+: broken invariant: ";
  for (char c : line) {
    if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) regex += '\\';
    regex += c;
  }
  return regex + "\n$";
}

}  // namespace eortest
