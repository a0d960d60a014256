// The check of the plot file before co2plot writes into it.
#include "co2plot/plot_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "plotlib/prplot.h"

namespace co2plot {

void check_plot_file(rt::Units& units, std::string_view name) {
  const std::string path(name);
  auto refuse = [&](const char* reason) { units.fail("'" + path + "' " + reason + "; nothing written"); };
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return;
  if (!std::filesystem::is_regular_file(status)) refuse("is not a regular file");
  // Whole pages or nothing: a file of any other size is refused unread.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size % plotlib::PLOT_PAGE_BYTES != 0) refuse("is not an empty plot file");
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be read is left to the opening, which names the reason.
  if (!file) return;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!plotlib::is_plot_pages(text)) refuse("is not an empty plot file");
}

}  // namespace co2plot
