// The small tray process: what Limberly is while it waits in the tray with its window closed. It
// shows the tray icon with its countdown and menu, and waits on the wall clock for the next
// break; nothing of GTK's windows or WebKit is loaded. The full program hands over to it by exec
// (handover.hpp), and it hands back the same way, in the same process:
//   - shortly before the break is due, with the window hidden, so the page rings on time;
//   - when the user comes back from an absence long enough for the page to count as a break, so
//     the page can start a fresh working period then;
//   - at once when the user wants the program: Show window, Take a break now or Start work in the
//     menu, a click on the icon, or Limberly started again (the same application id, so a second
//     start reaches this process).
//
//   limberly-tray [--instance=NAME] [-- ARGUMENTS FOR THE FULL PROGRAM...]
//
// The state comes from the hand-over file in the data folder, which the full program removes once
// it has read it back.
#include <gio/gio.h>
#include <glib-unix.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "atomic_file.hpp"
#include "away_monitor.hpp"
#include "away_tracker.hpp"
#include "embedded_files.hpp"
#include "handover.hpp"
#include "paths.hpp"
#include "startup.hpp"
#include "tray_linux.hpp"

namespace limberly {
namespace {

// The file is a few hundred bytes; anything much longer is not ours.
constexpr gsize handover_max_bytes = 64 * 1024;
// After a failed exec for a due break, how soon it is tried again.
constexpr guint retry_ms = 30'000;

std::int64_t now_ms() { return g_get_real_time() / 1000; }

std::string icon_png() {
  for (const EmbeddedFile& file : embedded_files()) {
    if (file.path == "/icon-192.png") return decompress(file).value_or("");
  }
  return {};
}

class TrayProcess final : public EventSink {
 public:
  TrayProcess(std::string app_id, std::filesystem::path data_dir, std::vector<std::string> program_args)
      : app_id_(std::move(app_id)), data_dir_(std::move(data_dir)), program_args_(std::move(program_args)) {}
  TrayProcess(const TrayProcess&) = delete;
  TrayProcess& operator=(const TrayProcess&) = delete;

  // Runs until the user quits from the menu or the session ends it; returns the exit code. A
  // hand-back replaces the process and does not return.
  int run(const std::optional<Handover>& handover) {
    loop_ = g_main_loop_new(nullptr, FALSE);
    program_ = handover ? handover->program : beside_this_program("limberly");
    app_ = g_application_new(app_id_.c_str(), G_APPLICATION_IS_SERVICE);
    GError* error = nullptr;
    if (!g_application_register(app_, nullptr, &error)) {
      // Another Limberly holds the id (a full program started meanwhile): it has the break.
      std::fprintf(stderr, "limberly-tray: %s; leaving the tray to the running program\n",
                   error ? error->message : "cannot take the application id");
      if (error) g_error_free(error);
      return 0;
    }
    if (!handover) {
      // Nothing to wait for: the page knows the state, so the full program comes back, shown.
      hand_back(HandBack::show);
      g_main_loop_run(loop_);
      return exit_code_;
    }
    g_signal_connect(app_, "activate", G_CALLBACK(+[](GApplication*, gpointer self) {
                       static_cast<TrayProcess*>(self)->hand_back(HandBack::show);
                     }),
                     this);
    attach_tray(handover->tray);
    watch_away(*handover);
    arm_wait();
    g_unix_signal_add(SIGTERM, quit_on_signal, this);
    g_unix_signal_add(SIGINT, quit_on_signal, this);
    g_main_loop_run(loop_);
    if (tray_) tray_->stop();
    if (GDBusConnection* bus = g_application_get_dbus_connection(app_)) g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    return exit_code_;
  }

 private:
  // The away monitor's reports. The page is not here to hear them: the monitor keeps the state
  // for the hand-back, and a return the page would count hands back at once.
  void emit(std::string_view name, const nlohmann::json& payload) override {
    if (name != "away" || !payload.is_object() || payload.value("away", true)) return;
    const std::int64_t since = payload.value("since", std::int64_t{0});
    const std::int64_t at = payload.value("at", std::int64_t{0});
    if (!hand_back_for_return(since, at)) return;
    returned_ = std::make_pair(since, at);
    hand_back(HandBack::user_back);
  }

  void watch_away(const Handover& handover) {
    const bool automation =
        std::find(program_args_.begin(), program_args_.end(), std::string("--automation")) != program_args_.end();
    away_ = start_away_monitor(*this, g_application_get_dbus_connection(app_),
                               away_idle_threshold_ms(automation, std::getenv("LIMBERLY_AWAY_IDLE_MS")), own_x11_events());
    if (handover.away_since && !handover.back_at) away_->carry(*handover.away_since);
  }

  // What the full program must know, written whole before the exec: the tray's state (unchanged
  // here) and the absence the monitor saw.
  bool write_handover() {
    Handover handover{tray_->state(), program_, {}, {}};
    if (returned_) {
      handover.away_since = returned_->first;
      handover.back_at = returned_->second;
    } else if (away_) {
      const nlohmann::json state = away_->state();
      if (state.value("away", false)) handover.away_since = state.value("since", std::int64_t{0});
    }
    if (const auto problem = replace_file_contents(handover_file(data_dir_).string(), format_handover(handover))) {
      std::fprintf(stderr, "limberly-tray: cannot write the hand-over file: %s\n", problem->c_str());
      return false;
    }
    return true;
  }

  static gboolean quit_on_signal(gpointer self) {
    g_main_loop_quit(static_cast<TrayProcess*>(self)->loop_);
    return G_SOURCE_CONTINUE;
  }

  void attach_tray(const TrayState& state) {
    LinuxTray::Hooks hooks;
    hooks.window_shown = [] { return false; };
    hooks.show_window = [this] { hand_back(HandBack::show); };
    hooks.hide_window = [] {};
    hooks.quit = [this] { g_main_loop_quit(loop_); };
    hooks.page_action = [this](std::string_view action) {
      if (const auto reason = parse_hand_back(action)) hand_back(*reason);
    };
    hooks.availability_changed = [this](bool available) {
      // Without a tray nothing can bring the window back: it comes back now.
      if (!available) hand_back(HandBack::show);
    };
    tray_ = new LinuxTray(g_application_get_dbus_connection(app_), icon_png(), std::move(hooks));
    tray_->set_state(state);
  }

  // A timer on the wall clock, not on the time the process has been running: a suspend or a
  // clock change wakes it (the kernel cancels it on a clock change) and the rule is read again.
  void arm_wait() {
    const auto at = hand_back_at_ms(tray_->state(), lead_ms_);
    if (!at) return;
    if (timer_fd_ < 0) {
      timer_fd_ = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
      if (timer_fd_ < 0) {
        std::fprintf(stderr, "limberly-tray: no wall-clock timer (%s); handing back now\n", std::strerror(errno));
        hand_back(HandBack::due);
        return;
      }
      g_unix_fd_add(timer_fd_, G_IO_IN, on_timer, this);
    }
    itimerspec when{};
    const std::int64_t target = std::max<std::int64_t>(*at, 1);
    when.it_value.tv_sec = static_cast<time_t>(target / 1000);
    when.it_value.tv_nsec = static_cast<long>((target % 1000) * 1'000'000);
    if (timerfd_settime(timer_fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) != 0) {
      std::fprintf(stderr, "limberly-tray: cannot set the wall-clock timer (%s); handing back now\n", std::strerror(errno));
      hand_back(HandBack::due);
    }
  }

  static gboolean on_timer(gint fd, GIOCondition, gpointer data) {
    auto* self = static_cast<TrayProcess*>(data);
    std::uint64_t expirations = 0;
    const ssize_t got = read(fd, &expirations, sizeof expirations);
    if (got < 0 && errno == EAGAIN) return G_SOURCE_CONTINUE;
    // Expired, or cancelled by a clock change: either way the wall clock decides now.
    const auto at = hand_back_at_ms(self->tray_->state(), self->lead_ms_);
    if (at && now_ms() >= *at) {
      // Disarmed, so a clock change that cancelled it does not keep the descriptor readable
      // should the hand-back fail and be tried again later.
      const itimerspec off{};
      timerfd_settime(fd, 0, &off, nullptr);
      self->hand_back(HandBack::due);
    } else {
      self->tray_->set_state(self->tray_->state());  // the minutes left, counted again
      self->arm_wait();
    }
    return G_SOURCE_CONTINUE;
  }

  // Not from inside the D-Bus call that asked (a menu click, an activation): that call is
  // answered first, then the process becomes the full program.
  void hand_back(HandBack reason) {
    if (pending_) return;
    pending_ = reason;
    g_idle_add_full(G_PRIORITY_DEFAULT, [](gpointer self) -> gboolean {
      static_cast<TrayProcess*>(self)->exec_program();
      return G_SOURCE_REMOVE;
    }, this, nullptr);
  }

  void exec_program() {
    const HandBack reason = *pending_;
    // Without the file the full program would still read the page's own storage; only what the
    // monitor saw would be lost, so the hand-back goes ahead.
    if (tray_) write_handover();
    GDBusConnection* bus = g_application_get_dbus_connection(app_);
    if (bus) {
      g_dbus_connection_flush_sync(bus, nullptr, nullptr);
      // Given up before the exec, so the full program finds the id free rather than this
      // process still holding it while the bus notices the closed connection.
      call_bus(bus, "ReleaseName");
    }
    std::vector<std::string> args{program_};
    args.insert(args.end(), program_args_.begin(), program_args_.end());
    args.push_back("--hand-back=" + std::string(hand_back_name(reason)));
    limberly::exec_program(program_, args);
    std::string why = std::strerror(errno);
    std::fprintf(stderr, "limberly-tray: cannot start %s: %s\n", program_.c_str(), why.c_str());
    // The program named in the file may be gone (an update removed its version): the one
    // installed beside this process is the next best.
    if (const std::string beside = beside_this_program("limberly"); !beside.empty() && beside != program_) {
      limberly::exec_program(beside, args);
      why = std::strerror(errno);
      std::fprintf(stderr, "limberly-tray: cannot start %s: %s\n", beside.c_str(), why.c_str());
    }
    // Still here: the tray stays, says so, and the break keeps its time.
    if (bus) call_bus(bus, "RequestName");
    pending_.reset();
    if (!tray_) {
      exit_code_ = 1;
      g_main_loop_quit(loop_);
      return;
    }
    tray_->set_note("Cannot open Limberly: " + why);
    if (reason == HandBack::due) {
      g_timeout_add_full(G_PRIORITY_DEFAULT, retry_ms, [](gpointer self) -> gboolean {
        static_cast<TrayProcess*>(self)->hand_back(HandBack::due);
        return G_SOURCE_REMOVE;
      }, this, nullptr);
    }
  }

  // The application id's bus name, given up or taken back. Only around an exec, when the loop
  // is about to end anyway.
  void call_bus(GDBusConnection* bus, const char* method) {
    GVariant* parameters = std::strcmp(method, "RequestName") == 0 ? g_variant_new("(su)", app_id_.c_str(), 4u)
                                                                   : g_variant_new("(s)", app_id_.c_str());
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", method, parameters,
                                                  G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
  }

  std::string app_id_;
  std::filesystem::path data_dir_;
  AwayMonitor* away_ = nullptr;
  std::optional<std::pair<std::int64_t, std::int64_t>> returned_;
  const std::int64_t lead_ms_ = hand_back_lead(std::getenv("LIMBERLY_TRAY_LEAD_MS"));
  std::vector<std::string> program_args_;
  std::string program_;
  GMainLoop* loop_ = nullptr;
  GApplication* app_ = nullptr;
  // Lives until the process ends or is replaced; the bus calls back into it.
  LinuxTray* tray_ = nullptr;
  int timer_fd_ = -1;
  std::optional<HandBack> pending_;
  int exit_code_ = 0;
};

std::optional<Handover> read_handover(const std::filesystem::path& file) {
  gchar* text = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(file.c_str(), &text, &size, &error)) {
    std::fprintf(stderr, "limberly-tray: no hand-over: %s\n", error ? error->message : file.c_str());
    if (error) g_error_free(error);
    return std::nullopt;
  }
  HandoverParse parsed{std::nullopt, "longer than a hand-over file"};
  if (size <= handover_max_bytes) parsed = parse_handover(std::string_view(text, size));
  g_free(text);
  if (!parsed.handover) std::fprintf(stderr, "limberly-tray: hand-over %s refused: %s\n", file.c_str(), parsed.error.c_str());
  return parsed.handover;
}

}  // namespace
}  // namespace limberly

int main(int argc, char** argv) {
  std::string instance;
  if (const char* name = std::getenv("LIMBERLY_INSTANCE")) instance = name;
  std::vector<std::string> program_args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      program_args.assign(argv + i + 1, argv + argc);
      break;
    }
    if (std::strncmp(argv[i], "--instance=", 11) == 0) {
      instance = argv[i] + 11;
    } else {
      std::fprintf(stderr, "limberly-tray: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  if (!instance.empty() && !limberly::valid_instance_name(instance)) {
    std::fprintf(stderr, "limberly-tray: instance name '%s' refused\n", instance.c_str());
    return 2;
  }
  g_set_application_name("Limberly");
  g_set_prgname(LIMBERLY_APP_ID);
  const std::filesystem::path data_dir =
      limberly::data_directory(std::getenv("XDG_DATA_HOME"), g_get_home_dir()).parent_path() /
      limberly::instance_folder(instance);
  const auto handover = limberly::read_handover(limberly::handover_file(data_dir));
  auto* process = new limberly::TrayProcess(limberly::instance_app_id(LIMBERLY_APP_ID, instance), data_dir, program_args);
  return process->run(handover);
}
