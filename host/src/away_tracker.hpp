#pragma once
// Whether the user is at the computer, from whatever the desktop tells: sleep, the session's
// lock, a screen saver, five minutes without input. No display and no bus here, so unit tests
// reach every rule; host/src/away_monitor_linux.cpp feeds it from the desktop.
//
// The page hears the outcome as the host event "away" (moments are wall-clock milliseconds since
// the epoch, as the page's own deadlines are):
//   {"away": true, "since": T}             the user left at T: the lock, the sleep, or the last
//                                          input before five minutes without any, whichever came
//                                          first; sent again, with an earlier T, if a signal
//                                          that began earlier is heard later
//   {"away": false, "since": T, "at": U}   back at U from the absence that began at T
// and the command `away_state` answers {"away": true, "since": T} or {"away": false}, with
// "watching": the signals this desktop gives (for example ["sleep", "lock", "idle:mutter"]).

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace limberly {

// Each signal the desktop may give; they are independent (a locked screen may also be idle).
// `carried` is an absence the other form of the program saw begin (the program hands over between
// its full and its tray form while it waits): it lasts only while a signal of this process's own
// backs it, once they have all had their first look (settle_carried).
enum class AwaySignal : std::size_t { sleep, session_lock, freedesktop_screensaver, gnome_screensaver, idle, carried, count };

struct AwayChange {
  bool away = false;
  std::int64_t since = 0;
  std::int64_t at = 0;  // when back; the same as `since` when leaving
};

class AwayTracker {
 public:
  // Signal `signal` began (at `since`) or ended (at `now`). What the page must hear, if anything.
  std::optional<AwayChange> set(AwaySignal signal, bool on, std::int64_t since, std::int64_t now);
  bool away() const { return since_.has_value(); }
  // The own signals have had their first look: a carried absence none of them backs is over.
  std::optional<AwayChange> settle_carried(std::int64_t now);
  nlohmann::json state() const;

 private:
  bool own_signal_on() const;
  std::array<std::optional<std::int64_t>, static_cast<std::size_t>(AwaySignal::count)> active_{};
  std::optional<std::int64_t> since_;
};

nlohmann::json away_payload(const AwayChange& change);

// How long without input makes the user away. Tests give a shorter one, and only a host driven by
// a test (`--automation`) takes it; a driven host without one watches no idleness at all, since
// nobody touches the keyboard of a test display and every test would otherwise find its user gone.
// 0: do not watch idleness.
std::int64_t away_idle_threshold_ms(bool automation, const char* test_threshold);

// When a polled idle reading should next be taken: while the user is present, no sooner than
// idleness could reach the threshold; while away, soon, so a return is heard at once.
std::int64_t next_idle_poll_ms(std::int64_t idle_ms, std::int64_t threshold_ms, bool idle_away);

}  // namespace limberly
