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
#include <functional>

#include "host_events.hpp"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace limberly {

class AwayMonitor {
 public:
  virtual ~AwayMonitor() = default;
  // {"away": true, "since": T} or {"away": false}, with "watching": the signals in use. A return
  // handed over from the other form of the program (see carry_return) is answered once as
  // {"away": false, "since": T, "at": U}, as the event would have said it.
  virtual nlohmann::json state() const = 0;
  // The other form of the program (the full one or the tray process) saw the user leave at
  // `since` and is gone: the absence goes on from then, as long as this monitor's own signals
  // say the user is still away once they have had their first look.
  virtual void carry(std::int64_t since) = 0;
  // ...or saw the user come back at `at` from an absence that began at `since`.
  virtual void carry_return(std::int64_t since, std::int64_t at) = 0;
  // A return carried over that the page has not asked for yet.
  virtual bool return_pending() const = 0;
};

// The X server, where the session has one: the connection, and the events of the alarms the
// monitor creates on it. The full program hands over GDK's connection, the tray process its own.
class X11Events {
 public:
  virtual ~X11Events() = default;
  virtual Display* display() const = 0;
  // `handler` sees each event of the connection; true when it was one of its own.
  virtual void listen(std::function<bool(const XEvent&)> handler) = 0;
};

// GDK's connection where its display is X11 (the full program), or one of the process's own where
// the session is X11 (the tray process); null otherwise. Each lives until the process ends.
X11Events* gdk_x11_events();
X11Events* own_x11_events();

// Starts watching at once; main thread only. `session` is the session bus (may be null);
// `idle_threshold_ms` 0 watches no idleness; `x11` null where there is no X server to ask. Lives
// until the process ends: the bus keeps calling back into it.
AwayMonitor* start_away_monitor(EventSink& events, GDBusConnection* session, std::int64_t idle_threshold_ms,
                                X11Events* x11);

}  // namespace limberly
