#pragma once
// The window shell: one window whose web view shows the embedded UI. One implementation per
// platform (shell_linux.cpp here), chosen by the build.

#include <optional>
#include <string>

#include "handover.hpp"

namespace limberly {

struct ShellOptions {
  // Lets a WebDriver session (started by WebKit's driver with --automation) take over the
  // window's web view. Off unless asked for on the command line; nothing a page does turns it on.
  bool automation = false;
  // A named instance keeps its own application id and data folders, so several can run side by
  // side (the desktop tests do); empty for the user's one instance.
  std::string instance;
  // Started at login (--minimized): the cycle runs while the window waits iconified.
  bool minimized = false;
  // Started by the small tray process in its place (--hand-back=...): why, and so whether the
  // window comes up at once or stays hidden while the page rings or carries out a menu item.
  std::optional<HandBack> hand_back;
};

// Builds the window and runs the event loop until the window closes. One instance per session:
// when the program already runs, its window is raised and this returns 0 at once. Returns the
// process exit code: 0 after a normal close, non-zero when the window or web view could not be
// created. A restart the page asked for replaces the process and does not return.
int run_shell(int& argc, char**& argv, const ShellOptions& options);

}  // namespace limberly
