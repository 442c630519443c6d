#pragma once
// The tray icon on Linux: a StatusNotifierItem (org.kde.StatusNotifierItem) with its menu
// (com.canonical.dbusmenu), both served straight from GDBus on the session bus and registered
// with whichever org.kde.StatusNotifierWatcher the desktop runs. Without a watcher there is no
// tray: the item waits for one to appear, and the window closes as it always did.
//
// What the page hears of it, as the host event `tray` (see host_events.hpp):
//   {"action": "start" | "breakNow" | "go" | "snooze"}  a menu item the page carries out;
//   {"available": true | false}                          a watcher took the item, or went away.
// Show/Hide window and Quit are the host's own and never reach the page.
//
// Main thread only. Every call to the watcher is asynchronous with a timeout; nothing here
// waits on another process.

#include <gio/gio.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tray_model.hpp"

namespace limberly {

class LinuxTray {
 public:
  struct Hooks {
    std::function<bool()> window_shown;
    std::function<void()> show_window;
    std::function<void()> hide_window;
    std::function<void()> quit;
    // A menu item that is one of the cycle's operations (see page_action_name).
    std::function<void(std::string_view action)> page_action;
    // Also called once with the first answer, whichever it is.
    std::function<void(bool available)> availability_changed;
  };

  // `bus` may be null (no session bus): the tray is then never available. `icon_png` is the
  // program's icon, scaled for the item once here.
  LinuxTray(GDBusConnection* bus, const std::string& icon_png, Hooks hooks);
  ~LinuxTray();
  LinuxTray(const LinuxTray&) = delete;
  LinuxTray& operator=(const LinuxTray&) = delete;

  // The page's phase, end and language; re-reads the minutes once a minute from here on.
  void set_state(const TrayState& state);
  // The page's "keep running in the tray" setting; off until the page says otherwise.
  void set_keep_running(bool on) { keep_running_ = on; }
  // What the tray shows now.
  const TrayState& state() const { return state_; }
  // A line the tooltip shows under the phase's own, for something the user must know about the
  // program itself; empty for none.
  void set_note(std::string note);
  // A watcher has taken the item, so there is somewhere to bring the window back from.
  bool available() const { return registered_; }
  // Closing the window should hide it rather than end the program.
  bool hides_on_close() const { return keep_running_ && registered_; }
  // The program is quitting: the item and its menu leave the bus, and nothing reaches the
  // hooks any more. The object itself may still be on the stack of a menu call.
  void stop();
  // The window was shown or hidden: the menu's first item says the other.
  void window_visibility_changed();

 private:
  static void on_item_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                           GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self);
  static GVariant* on_item_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                    GError** error, gpointer self);
  static void on_menu_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                           GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self);
  static GVariant* on_menu_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                    GError** error, gpointer self);

  void watcher_appeared();
  void watcher_vanished();
  void set_registered(bool registered);
  void refresh(bool emit);
  void arm_minute_timer();
  void clicked(std::int32_t id);
  MenuIdFilter id_filter() const;
  GVariant* item_properties(const TrayMenuItem& item) const;
  GVariant* layout() const;
  // A break waits for the user: the attention status and the badged icon.
  bool calling() const;
  std::string status() const;
  void emit(const char* path, const char* interface_name, const char* signal, GVariant* parameters);

  GDBusConnection* bus_ = nullptr;
  Hooks hooks_;
  GDBusNodeInfo* item_node_ = nullptr;
  GDBusNodeInfo* menu_node_ = nullptr;
  guint item_registration_ = 0;
  guint menu_registration_ = 0;
  guint watch_id_ = 0;
  guint minute_timer_ = 0;
  GVariant* pixmaps_ = nullptr;  // a(iiay), built once
  GVariant* calling_pixmaps_ = nullptr;  // the same with the badge of a waiting break
  bool icon_calling_ = false;  // which of the two IconPixmap gives
  // Bumped whenever the watcher comes or goes, so a late answer of a gone one changes nothing.
  std::uint64_t watcher_generation_ = 0;
  bool registered_ = false;
  // Whether a watcher has answered at all: the first answer is reported even when it is "none",
  // so a program that starts without a window learns that there is no tray to wait in.
  bool answered_ = false;
  bool keep_running_ = true;  // the page's default, until it or the remembered choice says otherwise
  bool quitting_ = false;

  TrayState state_;
  std::string label_;
  std::string tooltip_;
  std::string note_;
  std::string status_ = "Active";
  std::vector<TrayMenuItem> menu_;
  std::uint32_t revision_ = 1;
};

}  // namespace limberly
