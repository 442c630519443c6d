#pragma once
// The host's operating-system services on Linux: notifications through the session's
// org.freedesktop.Notifications server, GIO for the fallback notification and opening
// addresses. Nothing here waits on another process: every D-Bus call is asynchronous with a
// timeout of its own.

#include <gio/gio.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "busy_monitor.hpp"
#include "away_monitor.hpp"
#include "commands.hpp"
#include "tray_linux.hpp"
#include "save_dialog_linux.hpp"
#include "updater/updater.hpp"

namespace limberly {

class LinuxHostServices final : public HostServices {
 public:
  // `bus` is the session bus (may be null: notifications then fail at once), `app` the
  // program's registered application (for the fallback notification; may be null).
  // `on_restart` closes the window and starts the program again; it is called from the main
  // loop, never inside a command. `icon_png` is shown with notifications (may be empty).
  LinuxHostServices(GDBusConnection* bus, GApplication* app, std::function<void()> on_restart, std::string icon_png);
  ~LinuxHostServices() override;
  LinuxHostServices(const LinuxHostServices&) = delete;
  LinuxHostServices& operator=(const LinuxHostServices&) = delete;

  void show_notification(const NotificationRequest& request, std::function<void(bool)> done) override;
  void close_notification() override;
  std::string notification_permission() override;
  void show_fallback_notification(const std::string& title, const std::string& body) override;
  std::optional<std::string> open_url(const std::string& url) override;
  std::string restart() override;
  void run_blocking(std::function<std::string()> job, std::function<void(std::optional<std::string>)> done) override;
  void check_update(Reply reply) override;
  void install_update(std::int64_t rid, Reply reply) override;
  std::optional<std::pair<std::string, std::string>> data_folder_problem() override { return data_folder_problem_; }
  void set_window_background(Rgb colour) override {
    if (on_background_) on_background_(colour);
  }
  // What the window does with the page's background (shows and keeps it).
  void on_window_background(std::function<void(Rgb)> apply) { on_background_ = std::move(apply); }
  void busy_state(std::function<void(nlohmann::json)> done) override {
    if (busy_) return busy_->when_ready(std::move(done));
    HostServices::busy_state(std::move(done));
  }
  // The watch the busy_state command reads; it outlives these services.
  void set_busy_monitor(BusyMonitor* monitor) { busy_ = monitor; }
  void save_text_file(const std::string& suggested_name, const std::string& text, Reply reply) override {
    save_dialog_.run(suggested_name, text, std::move(reply));
  }
  // The window dialogs are modal to. Under automation, LIMBERLY_TEST_SAVE_ANSWER (a file, or
  // empty to cancel) answers the save dialog for the desktop tests.
  void attach_window(GtkWindow* window, bool automation);
  // The file a restart should start: what an install's `current` points at now (the new
  // version after an update), or empty outside an install tree.
  std::string restart_executable() const;
  nlohmann::json away_state() override { return away_ ? away_->state() : HostServices::away_state(); }
  void set_away_monitor(const AwayMonitor* away) { away_ = away; }
  void set_data_folder_problem(std::string path, std::string reason) {
    data_folder_problem_.emplace(std::move(path), std::move(reason));
  }
  // The tray the page's tray commands reach (may stay unset: no tray).
  void attach_tray(LinuxTray* tray) { tray_ = tray; }
  bool set_tray_state(const TrayState& state) override {
    if (tray_) tray_->set_state(state);
    if (on_tray_state_) on_tray_state_();
    return tray_ && tray_->available();
  }
  bool set_keep_running(bool on) override {
    if (tray_) tray_->set_keep_running(on);
    if (on_keep_running_) on_keep_running_(on);
    return tray_ && tray_->available();
  }
  // Keeps the page's setting for the next start, before which the page has said nothing.
  void on_keep_running(std::function<void(bool)> keep) { on_keep_running_ = std::move(keep); }
  // The page reported its phase (it listens for the tray's events from then on).
  void on_tray_state(std::function<void()> reported) { on_tray_state_ = std::move(reported); }
  // Called on the main thread when the user clicks the program's notification, with the
  // activation token the server sent with the click (empty when it sent none): on Wayland a
  // window may take the focus only with it.
  void on_notification_clicked(std::function<void(const std::string& token)> clicked) {
    notification_clicked_ = std::move(clicked);
  }

  // What the server said it can do; unknown until it answers, and again after it restarts.
  enum class Markup { unknown, plain, markup };

 private:
  struct Step;
  void enqueue(std::function<void(std::function<void()> finished)> step);
  void pump();
  void read_capabilities(std::function<void(bool ok)> then);
  void read_server_name(std::uint64_t generation, bool markup, std::function<void(bool ok)> then);
  void server_appeared(std::string owner);
  void server_vanished();

  std::function<void(Rgb)> on_background_;
  std::function<void(bool)> on_keep_running_;
  std::function<void()> on_tray_state_;
  GDBusConnection* bus_ = nullptr;
  GApplication* app_ = nullptr;
  std::function<void()> on_restart_;
  GVariant* icon_hint_ = nullptr;  // image-data hint, built once
  guint watch_id_ = 0;
  Markup markup_ = Markup::unknown;
  // The server brings the sender's window forward on a click by itself (GNOME Shell).
  bool raises_sender_ = false;
  // Notify and Close run one after another, in the order the page asked for them, so a close
  // that comes while its show is still in flight closes the id that show receives.
  std::deque<std::function<void(std::function<void()>)>> steps_;
  bool running_step_ = false;
  // The server's id of the program's notification, so a new one replaces it and close can
  // withdraw it. Main thread only.
  std::uint32_t shown_id_ = 0;
  bool restarting_ = false;
  LinuxTray* tray_ = nullptr;
  std::function<void(const std::string&)> notification_clicked_;
  guint action_subscription_ = 0;
  // The server's token for the click on the shown notification (ActivationToken comes just
  // before ActionInvoked).
  std::string activation_token_;
  std::optional<std::pair<std::string, std::string>> data_folder_problem_;
  BusyMonitor* busy_ = nullptr;
  const AwayMonitor* away_ = nullptr;
  // Bumped whenever the server goes away, so late answers of a gone server change nothing.
  std::uint64_t server_generation_ = 0;
  std::string server_owner_;  // the unique name holding the notification server's name
  // Found once at start: after an update `current` no longer points at the running version.
  std::optional<InstallTree> install_tree_;
  Updater updater_;
  SaveDialog save_dialog_;
};

}  // namespace limberly
