// A window of another program for the desktop tests, standing in for a presentation. With no
// window manager under Xvfb, it does the manager's part itself: it marks its own window
// _NET_WM_STATE_FULLSCREEN and names it in the root window's _NET_ACTIVE_WINDOW. Each line on
// stdin changes that: "windowed" and "fullscreen" set its state, "inactive" makes no window
// active. Prints "ready" once the window is shown and active, and "ok" after each change; at the
// end of its input it makes no window active again and exits.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "fake-fullscreen-window: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Window window = XCreateSimpleWindow(display, root, 0, 0, 640, 480, 0, 0, 0);
  XMapWindow(display, window);
  const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);

  const auto set_state = [&](bool on) {
    if (on) {
      XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&fullscreen), 1);
    } else {
      XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, nullptr, 0);
    }
  };
  const auto set_active = [&](Window which) {
    XChangeProperty(display, root, active, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&which),
                    1);
  };
  set_state(true);
  set_active(window);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);

  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "windowed") set_state(false);
    else if (line == "fullscreen") set_state(true);
    else if (line == "inactive") set_active(None);
    XSync(display, False);
    std::printf("ok\n");
    std::fflush(stdout);
  }
  // Leaves the display as it found it for whatever runs next.
  set_active(None);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
