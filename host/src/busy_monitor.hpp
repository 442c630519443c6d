#pragma once
// Watches the desktop for what a break must not ring into (a call, a full-screen window in
// front, Do Not Disturb) and tells the page through the "busy" host event whenever the outcome
// changes; state() answers the busy_state command for a page that starts late. The payload and
// the rules that decide it are in busy_state.hpp.
//
// Every watch is driven by the desktop's own notifications (sound server subscriptions, X11
// property changes, D-Bus and GSettings signals) on the main loop; nothing polls, and nothing
// waits on another process. A watch the session cannot offer says so once on stderr and never
// reports busy. Main thread only.

#include <nlohmann/json.hpp>

#include <memory>

#include "host_events.hpp"

namespace limberly {

class BusyMonitor {
 public:
  explicit BusyMonitor(EventSink& events);
  ~BusyMonitor();
  BusyMonitor(const BusyMonitor&) = delete;
  BusyMonitor& operator=(const BusyMonitor&) = delete;

  nlohmann::json state() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace limberly
