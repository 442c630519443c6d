// The full program's X server connection, GDK's own, for the away monitor's idle alarms.
#include <gdk/gdkx.h>

#include <vector>

#include "away_monitor.hpp"

namespace limberly {
namespace {

class GdkX11Events final : public X11Events {
 public:
  explicit GdkX11Events(GdkDisplay* display) : display_(display) {}
  Display* display() const override { return GDK_DISPLAY_XDISPLAY(display_); }
  void listen(std::function<bool(const XEvent&)> handler) override {
    // Added to what GDK does with the connection's events, not instead of it.
    if (handlers_.empty()) gdk_window_add_filter(nullptr, filter, this);
    handlers_.push_back(std::move(handler));
  }

 private:
  static GdkFilterReturn filter(GdkXEvent* native, GdkEvent*, gpointer self) {
    const auto* event = static_cast<const XEvent*>(native);
    for (const auto& handler : static_cast<GdkX11Events*>(self)->handlers_) {
      if (handler(*event)) return GDK_FILTER_REMOVE;
    }
    return GDK_FILTER_CONTINUE;
  }

  GdkDisplay* display_;
  std::vector<std::function<bool(const XEvent&)>> handlers_;
};

}  // namespace

X11Events* gdk_x11_events() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display || !GDK_IS_X11_DISPLAY(display)) return nullptr;
  return new GdkX11Events(display);
}

}  // namespace limberly
