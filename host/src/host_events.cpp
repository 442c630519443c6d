#include "host_events.hpp"

#include <algorithm>
#include <array>

namespace limberly {
namespace {

constexpr std::array<std::string_view, 3> names = {
    "away",  // the user left the computer or came back (idle, lock, sleep)
    "busy",  // a call, a full-screen window or Do Not Disturb began or ended
    "tray",  // a tray menu item was chosen
};

}  // namespace

std::span<const std::string_view> host_event_names() { return names; }

bool is_host_event(std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); }

std::optional<std::string> event_script(std::string_view token, std::string_view name, const nlohmann::json& payload) {
  if (!is_host_event(name)) return std::nullopt;
  constexpr auto ascii = [](const nlohmann::json& value) {
    return value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  };
  return "(() => { const b = window.__LIMBERLY_BRIDGE__; if (b && b.deliver) b.deliver(" +
         ascii(std::string(token)) + ", " + ascii(std::string(name)) + ", " + ascii(payload) + "); })();";
}

}  // namespace limberly
