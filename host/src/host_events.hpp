#pragma once
// Events from the host to the page: the one channel by which something the desktop did (the
// user left, a call started, a tray menu item was chosen) reaches the page, which owns every
// rule about what follows. Like the commands, the events are a closed table; the page listens
// by name through `window.__LIMBERLY_BRIDGE__.listen` (see ui/system/host-events.ts).
//
// The host delivers an event by running a fixed call to the injected bridge script in the
// page, signed with the per-launch token; the payload is JSON the host built, written with
// every non-ASCII character escaped, so it is data whatever text it carries.

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace limberly {

// The names a host source may send. Each source documents its payload beside its own code.
std::span<const std::string_view> host_event_names();

bool is_host_event(std::string_view name);

// The script that hands `payload` to the page's listeners of `name`; nothing for a name outside
// the table (a fault of the host's own, which the caller reports).
std::optional<std::string> event_script(std::string_view token, std::string_view name, const nlohmann::json& payload);

// Where the host's sources send their events. Main thread only; an event sent while no page
// listens is dropped, so a source whose state matters keeps it where a command can read it.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void emit(std::string_view name, const nlohmann::json& payload) = 0;
};

}  // namespace limberly
