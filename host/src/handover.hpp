#pragma once
// Handing the program over between its two forms while it waits in the tray: the full program
// (window and web view) and the small tray process (the icon, its menu and a wall-clock wait,
// nothing of GTK or WebKit). Each replaces the other in the same process by exec; what the next
// one must know travels in a small file in the data folder, written whole or not at all.
//
// No GLib here, so the rules and the file's format are tested without a display.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tray_model.hpp"

namespace limberly {

struct Handover {
  // What the page last reported: phase, end, language.
  TrayState tray;
  // The full program's file, to exec when the window is wanted again.
  std::string program;
  // The user left at `away_since` (ms since the epoch) and, with `back_at`, came back then; the
  // next form carries the absence on (see AwayMonitor::carry).
  std::optional<std::int64_t> away_since;
  std::optional<std::int64_t> back_at;

  bool operator==(const Handover&) const = default;
};

std::string format_handover(const Handover& handover);

// A file that is not exactly what format_handover writes (cut short, edited, of another version,
// a phase the tray process cannot stand in for) is refused with a reason: the caller then starts
// the full program, which reads the page's own storage, rather than guess.
struct HandoverParse {
  std::optional<Handover> handover;
  std::string error;
};
HandoverParse parse_handover(std::string_view text);

std::filesystem::path handover_file(const std::filesystem::path& data_dir);

// The phases the tray process can wait through: nothing counts down (not started), or a working
// period or a snooze runs towards a break. Every other phase needs the page now or soon.
bool waits_in_tray(const TrayState& state);

// How long before a break is due the tray process hands back, so the full program has loaded its
// page (seconds on a busy machine) before the page rings. Tests give a shorter one.
inline constexpr std::int64_t hand_back_lead_ms = 20'000;
std::int64_t hand_back_lead(const char* test_lead_ms);

// The wall-clock moment (ms since the epoch) at which the tray process must hand back for the
// break, `lead_ms` before it; nothing when no break is counted down. A moment already past means
// at once.
std::optional<std::int64_t> hand_back_at_ms(const TrayState& state, std::int64_t lead_ms);

// Whether the full program, its window hidden, should hand over now: only when the wait is worth
// a start of each form. A break due within three leads is rung by the page that is already there.
bool should_hand_over(const TrayState& state, std::int64_t now_ms, std::int64_t lead_ms);

// An absence shorter than this changes nothing while the cycle waits (the page takes no absence
// under two minutes for a break), so the tray process hands back only for a longer one.
inline constexpr std::int64_t away_matters_ms = 2 * 60000;
bool hand_back_for_return(std::int64_t since, std::int64_t at);

// What the full program is asked to do when the tray process hands back; the name travels as a
// command-line argument.
enum class HandBack { due, show, start_work, break_now, user_back };
std::string_view hand_back_name(HandBack reason);
std::optional<HandBack> parse_hand_back(std::string_view name);

}  // namespace limberly
