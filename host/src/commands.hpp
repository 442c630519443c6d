#pragma once
// The commands a page may send to the host, as data: what each is called, which thread it runs
// on, how its arguments are checked, and what the window is permitted to call.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "bridge_protocol.hpp"
#include "tray_model.hpp"
#include "window_background.hpp"

namespace limberly {

// What a command answers: a JSON result, or an error text for the page's promise to reject with.
struct Answer {
  bool ok = true;
  nlohmann::json result;
  std::string error;

  static Answer value(nlohmann::json v) { return {true, std::move(v), {}}; }
  static Answer failure(std::string message) { return {false, nullptr, std::move(message)}; }
};

using Reply = std::function<void(Answer)>;

// A notification the page asks for.
struct NotificationRequest {
  std::string title;
  std::string body;
  // Stays until the user answers it (a break's call), rather than for the server's usual time.
  bool persistent = false;
  // The label of a button that brings the window up; none when empty. Some servers run actions
  // from buttons only, so a click on the bare notification would merely dismiss it.
  std::string action;
};

// What the commands need from the operating system; one implementation per platform, fakes in tests.
class HostServices {
 public:
  virtual ~HostServices() = default;
  // Main thread; never waits. `done` runs later on the main thread, once, with true when the
  // notification server accepted the notification (false on any failure or timeout).
  virtual void show_notification(const NotificationRequest& request, std::function<void(bool)> done) = 0;
  // Main thread; never waits. Withdraws the program's notification, after any show still in
  // flight; failures are silent.
  virtual void close_notification() = 0;
  // Worker thread. "granted" or "denied".
  virtual std::string notification_permission() = 0;
  // Main thread. The independent notification path the page falls back to.
  virtual void show_fallback_notification(const std::string& title, const std::string& body) = 0;
  // Main thread. Opens an address with the system's handler; the error text on failure.
  virtual std::optional<std::string> open_url(const std::string& url) = 0;
  // Main thread. Starts a fresh run of the program once the window has closed; empty when that
  // is under way (the page goes away unanswered), else the reason it cannot be done.
  virtual std::string restart() = 0;
  // Main thread. The data folder and why it cannot be written, when it cannot (read at start).
  virtual std::optional<std::pair<std::string, std::string>> data_folder_problem() { return std::nullopt; }
  // Main thread; `done` on the main thread, once the desktop's watches have had their first
  // look (a few seconds at most). Whether a break should be held now, as the "busy" event
  // carries it (busy_state.hpp); a host that watches nothing is never busy.
  virtual void busy_state(std::function<void(nlohmann::json)> done) { done({{"busy", false}}); }
  // Main thread. Whether the user is away now (see away_tracker.hpp); a host that cannot tell
  // answers that they are present.
  virtual nlohmann::json away_state() { return {{"away", false}, {"watching", nlohmann::json::array()}}; }
  // Runs `job` on a worker thread and then `done` on the main thread, with nothing when the job
  // failed (threw).
  virtual void run_blocking(std::function<std::string()> job,
                            std::function<void(std::optional<std::string>)> done) = 0;
  // Main thread; `reply` on the main thread later. A host that installs no updates of its own
  // (the build tree, a system package) never offers one.
  virtual void check_update(Reply reply) { reply(Answer::value(nullptr)); }
  // Main thread. The page's background, for the window to show before the page draws (at the
  // next start, and behind a reload); failures to keep it are silent.
  virtual void set_window_background(Rgb) {}
  virtual void install_update(std::int64_t rid, Reply reply) {
    reply(Answer::failure("plugin:updater|download_and_install: no update with rid " + std::to_string(rid)));
  }
  // Main thread. What the tray shows, and whether closing the window keeps the program running
  // there. Both answer whether a tray holds the program's icon now (a host without one: never).
  virtual bool set_tray_state(const TrayState&) { return false; }
  virtual bool set_keep_running(bool) { return false; }
  // Main thread; never waits. Asks the user where to save `text` (the desktop's save dialog,
  // offering `suggested_name`) and writes it there; `reply` later with "saved" or "cancelled",
  // or the reason it failed. The page never learns the path.
  virtual void save_text_file(const std::string& suggested_name, const std::string& text, Reply reply) {
    (void)suggested_name;
    (void)text;
    reply(Answer::failure("save_text_file: saving files is not available here"));
  }
};

enum class CommandThread { main, worker };

// A file name most file systems take, for `save_text_file`.
inline constexpr std::size_t max_suggested_name_bytes = 255;

struct CommandSpec {
  std::string_view name;
  CommandThread thread;
  // Runs the command; must call `reply` exactly once, except for a restart that succeeds.
  void (*run)(const nlohmann::json& args, HostServices& services, Reply reply);
  // The largest envelope this command takes, arguments and all: the one place its size is
  // decided (at most largest_envelope_bytes).
  std::size_t max_bytes = default_envelope_bytes;
};

// A permission entry: the command's name and, for commands that take an address, the prefixes
// it may start with (empty: any arguments).
struct PermissionRule {
  std::string_view command;
  std::span<const std::string_view> url_prefixes;
};

std::span<const CommandSpec> program_commands();
// The envelope limit of the program's command `cmd` (the default for a name it does not know),
// for parse_envelope.
std::size_t program_envelope_limit(std::string_view cmd);
std::span<const PermissionRule> main_window_permissions();

// Looks the call up, checks the window's permission, and runs it. `reply` is called exactly
// once (a successful restart never returns). Nothing thrown escapes.
void dispatch(const Call& call, HostServices& services, const Reply& reply,
              std::span<const CommandSpec> commands = program_commands(),
              std::span<const PermissionRule> permissions = main_window_permissions());

}  // namespace limberly
