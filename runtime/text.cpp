// Blank-padded texts.
#include "runtime/text.h"

#include <algorithm>

namespace rt {

void copy_padded(char* dest, int n, std::string_view text) {
  int len = std::min<int>(n, static_cast<int>(text.size()));
  std::copy_n(text.data(), len, dest);
  // No terminating null is written: with n = 4, "AB" gives len 2, then two blanks.
  std::fill(dest + len, dest + n, ' ');
}

std::string_view trim_right(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  // The result views the caller's characters, so it must not outlive them.
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace rt
