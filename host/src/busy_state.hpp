#pragma once
// Whether the user is busy with something a break must not ring into, decided from what the
// desktop reports: a call (another program capturing from a microphone), a full-screen window
// in front (a presentation, a video), or Do Not Disturb. The decisions are plain data so they
// can be tested without a display, a sound server or a bus; busy_monitor_linux.cpp feeds them.
//
// The "busy" host event and the busy_state command both carry busy_payload():
//   {"busy": false}                      nothing holds a break
//   {"busy": true, "reason": R}          R is "call", "fullscreen" or "dnd"
// A new event is sent whenever that payload changes (a reason giving way to another included).
// busy_state adds "watching": the reasons this desktop lets the program see (for example
// ["call", "dnd"] on Wayland without a session manager that tells of idle inhibitors).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace limberly {

enum class BusyReason { call, fullscreen, dnd };

std::string_view busy_reason_name(BusyReason reason);

// What each watch last saw. A watch that cannot see anything (no sound server, Wayland, no
// notification server) leaves its field false: it never makes the user busy.
struct BusySignals {
  bool call = false;
  bool fullscreen = false;
  // Where no window can be seen (Wayland): another program asks the session not to go idle, as
  // presentations and video players do in full screen.
  bool idle_inhibited = false;
  bool notifications_inhibited = false;  // the notification server's Inhibited property
  bool banners_off = false;              // GNOME's show-banners switched off
  bool server_paused = false;            // dunst paused (its `paused` property)
  bool xfce_do_not_disturb = false;      // xfce4-notifyd's /do-not-disturb in xfconf
};

// The reason a break would be held for, if any. A call names itself before a full-screen
// window (a shared screen during a call is still a call), and both before Do Not Disturb,
// which says least about what the user is doing.
std::optional<BusyReason> busy_reason(const BusySignals& signals);

nlohmann::json busy_payload(std::optional<BusyReason> reason);

// One capture stream as the sound server lists it, reduced to what decides whether it is a call.
struct CaptureStream {
  // The sound server's index of the source the stream records from.
  std::uint32_t source = 0;
  bool corked = false;  // paused: not capturing now
  // From the stream's properties; absent when the client did not say.
  std::optional<long> process_id;
  std::string application_id;
  std::string process_binary;
};

// Whether any of `streams` means another program is listening to a microphone. Streams that
// record a monitor source (what the speakers play: screen recorders, visualisers) do not count,
// nor paused ones, nor this program's own processes, nor the level meters of volume controls
// (they capture only to draw a bar).
bool microphone_in_use(const std::vector<CaptureStream>& streams, const std::set<std::uint32_t>& monitor_sources,
                       const std::set<long>& own_processes);

}  // namespace limberly
