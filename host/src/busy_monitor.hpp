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

#include <functional>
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
  // Calls `done` with state() once every watch has had its first look (the sound server listed
  // its streams, the notification server answered), or after a few seconds of waiting for that:
  // a page that starts during a call must not be told "free" before the call was seen.
  void when_ready(std::function<void(nlohmann::json)> done);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace limberly
