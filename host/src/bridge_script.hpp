#pragma once

#include <string>
#include <string_view>

namespace limberly {

// The name of the script message handler the injected script posts to.
inline constexpr std::string_view bridge_handler_name = "limberly";

// The script injected at document start into the top frame. It defines the one global the page
// calls the host through (window.__LIMBERLY_BRIDGE__), and signs every call with `token`, a
// per-launch secret that no other frame or document can know.
std::string bridge_script(std::string_view token);

// A fresh random token: 32 hex digits.
std::string make_bridge_token();

}  // namespace limberly
