#pragma once
// Which addresses belong to the program. The web view shows nothing else.

#include <string_view>

namespace limberly {

inline constexpr std::string_view app_scheme = "app";
inline constexpr std::string_view app_host = "main";
inline constexpr std::string_view start_url = "app://main/index.html";

// True only for app://main/... (case of scheme and host ignored, no user info, no port).
bool is_own_url(std::string_view url);

}  // namespace limberly
