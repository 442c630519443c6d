#pragma once
// The host's operating-system services on Linux: notifications through the session's
// org.freedesktop.Notifications server, GIO for the fallback notification and opening
// addresses, exec for restarting.

#include <gio/gio.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands.hpp"
#include "updater/updater.hpp"

namespace limberly {

class LinuxHostServices final : public HostServices {
 public:
  // `argv` is kept for restarting; `icon_png` is shown with notifications (may be empty).
  LinuxHostServices(std::vector<std::string> argv, std::string icon_png);
  ~LinuxHostServices() override;
  LinuxHostServices(const LinuxHostServices&) = delete;
  LinuxHostServices& operator=(const LinuxHostServices&) = delete;

  bool show_notification(const std::string& title, const std::string& body) override;
  void close_notification() override;
  std::string notification_permission() override;
  void show_fallback_notification(const std::string& title, const std::string& body) override;
  std::optional<std::string> open_url(const std::string& url) override;
  std::string restart() override;
  void run_blocking(std::function<std::string()> job, std::function<void(std::optional<std::string>)> done) override;
  void check_update(Reply reply) override;
  void install_update(std::int64_t rid, Reply reply) override;

 private:
  std::vector<std::string> argv_;
  GVariant* icon_hint_ = nullptr;  // image-data hint, built once
  GApplication* fallback_app_ = nullptr;
  // The one value kept between calls: the server's id of the program's notification, so a new
  // one replaces it and close can withdraw it. Touched on the main thread only.
  std::uint32_t shown_id_ = 0;
  // Found once at start: after an update `current` no longer points at the running version.
  std::optional<InstallTree> install_tree_;
  Updater updater_;
};

}  // namespace limberly
