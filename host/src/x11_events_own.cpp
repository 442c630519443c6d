// The tray process's own X server connection, for the away monitor's idle alarms: it has no GDK
// to share one with, and needs nothing else of the display.
#include <X11/Xlib.h>
#include <glib-unix.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "away_monitor.hpp"

namespace limberly {
namespace {

class OwnX11Events final : public X11Events {
 public:
  explicit OwnX11Events(Display* display) : display_(display) {
    g_unix_fd_add(ConnectionNumber(display_), G_IO_IN, on_readable, this);
  }
  Display* display() const override { return display_; }
  void listen(std::function<bool(const XEvent&)> handler) override {
    handlers_.push_back(std::move(handler));
    // An event read in with the answer to an earlier request waits in Xlib's queue, where the
    // connection's readiness no longer tells of it.
    g_idle_add(on_readable_once, this);
  }

 private:
  static gboolean on_readable(gint, GIOCondition, gpointer self) {
    static_cast<OwnX11Events*>(self)->dispatch();
    return G_SOURCE_CONTINUE;
  }
  static gboolean on_readable_once(gpointer self) {
    static_cast<OwnX11Events*>(self)->dispatch();
    return G_SOURCE_REMOVE;
  }
  void dispatch() {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      for (const auto& handler : handlers_) {
        if (handler(event)) break;
      }
    }
  }

  Display* display_;
  std::vector<std::function<bool(const XEvent&)>> handlers_;
};

}  // namespace

X11Events* own_x11_events() {
  // Where the full program's GDK would take Wayland, an X server (XWayland) sees only its own
  // clients' input, which says nothing of the user's idleness.
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* backend = std::getenv("GDK_BACKEND");
  if (wayland && *wayland && !(backend && std::strncmp(backend, "x11", 3) == 0)) return nullptr;
  Display* display = XOpenDisplay(nullptr);
  return display ? new OwnX11Events(display) : nullptr;
}

}  // namespace limberly
