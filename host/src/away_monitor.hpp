#pragma once
// Watches the desktop for the user leaving and coming back, and tells the page (the host event
// "away"; the payload and the rules are in away_tracker.hpp). Every signal is watched
// asynchronously: D-Bus signals where the desktop sends them, a polled reading where it only
// answers (idle time on KDE, the X server's screen saver extension on plain X11); nothing waits on
// a bus from the main loop.
//
// Signals, each used where the session offers it:
//   sleep        org.freedesktop.login1.Manager PrepareForSleep (system bus)
//   lock         the session's LockedHint, Lock and Unlock on login1 (system bus)
//   screensaver  org.freedesktop.ScreenSaver and org.gnome.ScreenSaver ActiveChanged (session bus)
//   idle         the first of: org.gnome.Mutter.IdleMonitor watches; org.freedesktop.ScreenSaver
//                GetSessionIdleTime (milliseconds, as KDE answers it); XScreenSaverQueryInfo on X11

#include <nlohmann/json.hpp>

#include <cstdint>

#include "host_events.hpp"

typedef struct _GDBusConnection GDBusConnection;

namespace limberly {

class AwayMonitor {
 public:
  virtual ~AwayMonitor() = default;
  // {"away": true, "since": T} or {"away": false}, with "watching": the signals in use.
  virtual nlohmann::json state() const = 0;
};

// Starts watching at once; main thread only. `session` is the session bus (may be null);
// `idle_threshold_ms` 0 watches no idleness. Lives until the process ends: the bus keeps calling
// back into it.
AwayMonitor* start_away_monitor(EventSink& events, GDBusConnection* session, std::int64_t idle_threshold_ms);

}  // namespace limberly
