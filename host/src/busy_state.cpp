/*
 * Reduces the desktop's signals to one busy reason and wraps it as JSON for the page.
 * microphone_in_use filters the sound server's capture streams to tell whether one counts as a
 * call; busy_reason ranks the flags, and busy_payload turns its result into JSON through
 * busy_reason_name. No state is kept between calls.
 */
#include "busy_state.hpp"

#include <algorithm>
#include <array>

namespace limberly {
namespace {

// Volume controls open a capture stream on every source to draw its level.
constexpr std::array<std::string_view, 3> level_meter_ids = {
    "org.PulseAudio.pavucontrol",
    "org.gnome.VolumeControl",
    "org.kde.plasma-pa",
};
constexpr std::array<std::string_view, 2> level_meter_binaries = {"pavucontrol", "pavucontrol-qt"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, const std::string& value) {
  // An empty value means the client gave no name. It matches nothing, so such a stream can still
  // count as a call.
  return !value.empty() && std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::string_view busy_reason_name(BusyReason reason) {
  switch (reason) {
    case BusyReason::call:
      return "call";
    case BusyReason::fullscreen:
      return "fullscreen";
    case BusyReason::dnd:
      return "dnd";
  }
  // Reached only by a value outside the enumerators.
  return "dnd";
}

std::optional<BusyReason> busy_reason(const BusySignals& signals) {
  if (signals.call) return BusyReason::call;
  if (signals.fullscreen || signals.idle_inhibited) return BusyReason::fullscreen;
  if (signals.notifications_inhibited || signals.banners_off || signals.server_paused || signals.xfce_do_not_disturb) {
    return BusyReason::dnd;
  }
  return std::nullopt;
}

nlohmann::json busy_payload(std::optional<BusyReason> reason) {
  if (!reason) return {{"busy", false}};
  return {{"busy", true}, {"reason", std::string(busy_reason_name(*reason))}};
}

bool microphone_in_use(const std::vector<CaptureStream>& streams, const std::set<std::uint32_t>& monitor_sources,
                       const std::set<long>& own_processes) {
  return std::any_of(streams.begin(), streams.end(), [&](const CaptureStream& stream) {
    if (stream.corked || monitor_sources.contains(stream.source)) return false;
    // A stream without a process id cannot be recognised as the program's own, so it goes on to
    // the name checks.
    if (stream.process_id && own_processes.contains(*stream.process_id)) return false;
    return !listed(level_meter_ids, stream.application_id) && !listed(level_meter_binaries, stream.process_binary);
  });
}

}  // namespace limberly
