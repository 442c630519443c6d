#pragma once
// What the tray shows, as plain data: the tooltip and label for the phase the page reported, and
// the menu whose items follow that phase. No D-Bus and no GTK here, so the rules are tested
// without a display; tray_linux.cpp puts them on the bus.
//
// The page owns the break cycle. It tells the host the phase, the moment a timed phase ends, the
// language and why a due break is held back (command `set_tray_state`), only when one of them
// changes; the host counts the minutes down itself, once a minute, so the page never wakes for
// the tray.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace limberly {

// `starting` until the page first reports its phase: a menu that offered the cycle's items before
// the page listens would send a choice nobody hears.
enum class TrayPhase { idle, working, alert, snoozed, exercising, back, starting };
enum class TrayLanguage { en, ru };
// Why a due break waits unannounced, as the dial says it: a call, a full-screen window, Do Not
// Disturb, or the user away from the computer.
enum class TrayHold { call, fullscreen, dnd, away };

struct TrayState {
  TrayPhase phase = TrayPhase::starting;
  // Wall-clock end of a timed phase, in ms since the epoch; nothing for idle, alert and back.
  std::optional<std::int64_t> ends_at_ms;
  TrayLanguage language = TrayLanguage::en;
  // Only in the alert phase: the break is due but not announced, so the tray must not call either.
  std::optional<TrayHold> held;

  bool operator==(const TrayState&) const = default;
};

// The arguments of `set_tray_state`: {phase, endsAt: number|null, language, held?: reason|null}.
// A phase outside the six, an end that is not a finite number, an end on an untimed phase, a
// reason outside the four or one outside the alert phase is refused with a text that names the
// argument (and an unknown reason); an unknown language falls back to English.
struct TrayStateParse {
  std::optional<TrayState> state;
  std::string error;
};
TrayStateParse parse_tray_state(const nlohmann::json& args);

// A break waits for the user's answer and nothing holds it: the tray asks for attention.
bool tray_calls_user(const TrayState& state);

// Whole minutes left, rounded up, never below zero; nothing for an untimed phase.
std::optional<std::int64_t> remaining_minutes(const TrayState& state, std::int64_t now_ms);

// Milliseconds from `now_ms` until the minute count changes (at least 1); nothing when it never
// will (an untimed phase, or one that has run out and waits for the page).
std::optional<std::int64_t> next_change_in_ms(const TrayState& state, std::int64_t now_ms);

// The short text beside the icon ("24 min"); empty when the phase counts nothing down.
std::string tray_label(const TrayState& state, std::int64_t now_ms);
// The tooltip's line under the program's name ("Next break in 24 min").
std::string tray_tooltip(const TrayState& state, std::int64_t now_ms);

enum class TrayAction { toggle_window, start_work, break_now, go, snooze, quit };

struct TrayMenuItem {
  // Stable per action, so a click on an item of a menu drawn before a phase change still names
  // what the user chose; 0 is the menu's root.
  std::int32_t id = 0;
  // A separator has no action and no label.
  bool separator = false;
  TrayAction action = TrayAction::quit;
  std::string label;

  bool operator==(const TrayMenuItem&) const = default;
};

// The menu for a phase, top to bottom: Show or Hide window (always), the phase's own items, a
// separator, Quit (always).
std::vector<TrayMenuItem> tray_menu(TrayPhase phase, TrayLanguage language, bool window_shown);

// The item with `id` in the menu of `phase`: a click on an item the phase no longer offers (the
// menu was open while the phase moved on) finds nothing and does nothing.
std::optional<TrayAction> tray_action_for(std::int32_t id, TrayPhase phase);

// The name the page's `tray` event carries for an action it carries out (the cycle's
// operations); nothing for the host's own (the window, quitting).
std::optional<std::string_view> page_action_name(TrayAction action);

// Sorts the ids of one menu call (GetGroupProperties, EventGroup) that any program on the bus
// may send, however long and repetitive: each id of the menu is taken at most once, unknown ids
// are reported at most once each and never more of them than the menu has items, so what the
// call costs is bounded by the menu, not by the request.
class MenuIdFilter {
 public:
  explicit MenuIdFilter(std::vector<std::int32_t> menu_ids);
  enum class Verdict { take, unknown, skip };
  Verdict check(std::int32_t id);
  // Every id of the menu has been taken: the rest of the request can change nothing.
  bool complete() const { return taken_count_ == menu_ids_.size(); }

 private:
  std::vector<std::int32_t> menu_ids_;
  std::vector<bool> taken_;
  std::size_t taken_count_ = 0;
  std::vector<std::int32_t> unknown_;
};

}  // namespace limberly
