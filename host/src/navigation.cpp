/*
 * Decides whether an address is the program's own by cutting out its scheme and authority and
 * comparing each as a whole.
 */
#include "navigation.hpp"

#include <algorithm>
#include <cctype>

namespace limberly {

bool is_own_url(std::string_view url) {
  const auto equal_ci = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || !equal_ci(url.substr(0, colon), app_scheme)) return false;
  std::string_view rest = url.substr(colon + 1);
  if (!rest.starts_with("//")) return false;
  rest.remove_prefix(2);
  const std::size_t end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  return equal_ci(authority, app_host);
}

}  // namespace limberly
