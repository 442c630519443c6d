/*
 * Checks and runs the calls a page sends to the host. dispatch finds the command's row in the
 * table, applies the permission rules, refuses text that could not be passed on intact, and only
 * then runs the handler, on the thread dispatch was called on. Handlers that take arguments check
 * them before acting, then answer through a Reply, either at once or from a callback that holds
 * the Reply until the service is done. A new command needs a row in both tables, since either one
 * alone leaves it refused.
 */
#include "commands.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "autostart.hpp"

namespace limberly {
namespace {

using nlohmann::json;

// A notification button's label: a few words, never a paragraph.
constexpr std::size_t max_action_label_bytes = 64;

// The text argument `name`, or the error that names it and the command.
std::variant<std::string, std::string> text_argument(const json& args, const char* name, std::string_view command) {
  // Index 0 holds the text, index 1 the error. Both alternatives are strings, so only the index
  // tells them apart: callers test index() before std::get, and construction has to name the index
  // because the type alone would be ambiguous. An explicit null counts as missing, while an empty
  // string passes.
  const auto it = args.find(name);
  if (it == args.end() || it->is_null()) {
    return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                  std::string(command) + ": missing argument '" + name + "'");
  }
  if (!it->is_string()) {
    return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                  std::string(command) + ": argument '" + name + "' must be text");
  }
  return std::variant<std::string, std::string>(std::in_place_index<0>, it->get<std::string>());
}

void show_notification(const json& args, HostServices& services, Reply reply) {
  auto title = text_argument(args, "title", "show_notification");
  if (title.index() == 1) return reply(Answer::failure(std::get<1>(title)));
  auto body = text_argument(args, "body", "show_notification");
  if (body.index() == 1) return reply(Answer::failure(std::get<1>(body)));
  NotificationRequest request{std::get<0>(title), std::get<0>(body), false, {}};
  // Optional arguments may be absent or null, which leaves the request's default, but a value of
  // the wrong type is an error rather than being ignored.
  if (const auto persistent = args.find("persistent"); persistent != args.end() && !persistent->is_null()) {
    if (!persistent->is_boolean()) return reply(Answer::failure("show_notification: argument 'persistent' must be true or false"));
    request.persistent = persistent->get<bool>();
  }
  if (const auto action = args.find("action"); action != args.end() && !action->is_null()) {
    // size() counts bytes, not letters: 33 letters of two bytes each make 66 and are refused.
    if (!action->is_string() || action->get_ref<const std::string&>().empty() ||
        action->get_ref<const std::string&>().size() > max_action_label_bytes) {
      return reply(Answer::failure("show_notification: argument 'action' must be a label of 1 to " +
                                   std::to_string(max_action_label_bytes) + " bytes"));
    }
    request.action = action->get<std::string>();
  }
  // The answer waits for the notification server's verdict. The reply moves into the callback, so
  // nothing after this line may use it.
  services.show_notification(request, [reply = std::move(reply)](bool shown) { reply(Answer::value(shown)); });
}

void close_notification(const json&, HostServices& services, Reply reply) {
  // Withdrawing reports no result, so the null that follows does not tell whether a notification
  // was there.
  services.close_notification();
  reply(Answer::value(nullptr));
}

void notification_permission(const json&, HostServices& services, Reply reply) {
  // Both permission commands lead here, so requesting permission gives the same answer as reading
  // it. The job holds `services` by reference and may run after this function has returned, so
  // `services` must outlive it.
  services.run_blocking([&services] { return services.notification_permission(); },
                        [reply = std::move(reply)](std::optional<std::string> state) {
                          // Only the two answers are ever given; a failed read means "granted".
                          reply(Answer::value(state == "denied" ? "denied" : "granted"));
                        });
}

void plugin_notify(const json& args, HostServices& services, Reply reply) {
  const auto options = args.find("options");
  if (options == args.end() || !options->is_object()) {
    return reply(Answer::failure("plugin:notification|notify: argument 'options' must be an object"));
  }
  // The texts sit one level down, inside 'options', and only the title is required; a missing or
  // null body becomes an empty one.
  auto title = text_argument(*options, "title", "plugin:notification|notify");
  if (title.index() == 1) return reply(Answer::failure(std::get<1>(title)));
  std::string body;
  if (const auto it = options->find("body"); it != options->end() && !it->is_null()) {
    if (!it->is_string()) return reply(Answer::failure("plugin:notification|notify: argument 'body' must be text"));
    body = it->get<std::string>();
  }
  // The service returns nothing here, so the null answer means the notification was handed over,
  // not that it was shown.
  services.show_fallback_notification(std::get<0>(title), body);
  reply(Answer::value(nullptr));
}

void open_url(const json& args, HostServices& services, Reply reply) {
  auto url = text_argument(args, "url", "plugin:opener|open_url");
  if (url.index() == 1) return reply(Answer::failure(std::get<1>(url)));
  // A page that passes 'with' gets an error instead of a success that silently ignored it.
  if (const auto it = args.find("with"); it != args.end() && !it->is_null()) {
    return reply(Answer::failure("plugin:opener|open_url: argument 'with' is not supported"));
  }
  // Which addresses may be opened is decided earlier, in refused(), by the prefixes in
  // `permissions`. Nothing here checks them again, so widening that rule widens what reaches the
  // system's handler.
  if (auto error = services.open_url(std::get<0>(url))) {
    return reply(Answer::failure("plugin:opener|open_url: " + *error));
  }
  reply(Answer::value(nullptr));
}

void updater_check(const json&, HostServices& services, Reply reply) { services.check_update(std::move(reply)); }

void updater_download_and_install(const json& args, HostServices& services, Reply reply) {
  constexpr const char* command = "plugin:updater|download_and_install";
  const auto rid = args.find("rid");
  // Only JSON integers pass: 3 is taken, while 3.0 and "3" are refused.
  if (rid == args.end() || !rid->is_number_integer()) {
    return reply(Answer::failure(std::string(command) + ": argument 'rid' must be a whole number"));
  }
  // Progress is not streamed; the channel is accepted so the page's call has its usual shape.
  if (const auto channel = args.find("onEvent"); channel != args.end() && !channel->is_null()) {
    if (!channel->is_string() || !channel->get_ref<const std::string&>().starts_with("__CHANNEL__:")) {
      return reply(Answer::failure(std::string(command) + ": argument 'onEvent' must be a channel"));
    }
  }
  services.install_update(rid->get<std::int64_t>(), std::move(reply));
}

void restart(const json&, HostServices& services, Reply reply) {
  // An empty text means the restart is under way. The call is then left unanswered on purpose,
  // because the page is about to go away.
  const std::string error = services.restart();
  if (!error.empty()) reply(Answer::failure("plugin:process|restart: " + error));
}

// null while the page's data is kept; {path, reason} when the folder cannot be written.
void data_folder_status(const json&, HostServices& services, Reply reply) {
  const auto problem = services.data_folder_problem();
  reply(Answer::value(problem ? json{{"path", problem->first}, {"reason", problem->second}} : json(nullptr)));
}

void busy_state(const json&, HostServices& services, Reply reply) {
  services.busy_state([reply = std::move(reply)](json state) { reply(Answer::value(std::move(state))); });
}
// {"away": true, "since": T} or {"away": false}: for a page that starts while the user is away.
void away_state(const json&, HostServices& services, Reply reply) { reply(Answer::value(services.away_state())); }

void set_window_background(const json& args, HostServices& services, Reply reply) {
  auto text = text_argument(args, "color", "set_window_background");
  if (text.index() == 1) return reply(Answer::failure(std::get<1>(text)));
  const auto colour = parse_background(std::get<0>(text));
  if (!colour) return reply(Answer::failure("set_window_background: argument 'color' must be #rrggbb"));
  services.set_window_background(*colour);
  reply(Answer::value(nullptr));
}

std::filesystem::path autostart_entry() {
  // getenv gives null for an unset variable; both values are passed on as they are, so
  // autostart_entry_path has to cope with null. The path is worked out afresh on each call.
  return autostart_entry_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

void autostart_state(const json&, HostServices&, Reply reply) {
  reply(Answer::value(autostart_enabled(autostart_entry())));
}

void set_autostart_state(const json& args, HostServices&, Reply reply) {
  const auto enabled = args.find("enabled");
  if (enabled == args.end() || !enabled->is_boolean()) {
    return reply(Answer::failure("set_autostart: argument 'enabled' must be true or false"));
  }
  // Where the program was at start: by now an upgrade may have replaced the running file.
  const std::filesystem::path& executable = executable_at_start();
  if (executable.empty()) return reply(Answer::failure("set_autostart: cannot tell where the program is"));
  if (auto failure = set_autostart(autostart_entry(), stable_launcher(executable), enabled->get<bool>())) {
    return reply(Answer::failure("set_autostart: " + *failure));
  }
  // Answers with the state read back after the change, not with the value asked for, so the page
  // sees what actually holds.
  reply(Answer::value(autostart_enabled(autostart_entry())));
}

// {available}: whether a tray holds the icon, so the page can offer (or explain) keeping the
// program running there.
void set_tray_state(const json& args, HostServices& services, Reply reply) {
  const TrayStateParse parsed = parse_tray_state(args);
  if (!parsed.state) return reply(Answer::failure(parsed.error));
  reply(Answer::value(json{{"available", services.set_tray_state(*parsed.state)}}));
}

void set_keep_running(const json& args, HostServices& services, Reply reply) {
  const auto enabled = args.find("enabled");
  if (enabled == args.end() || !enabled->is_boolean()) {
    return reply(Answer::failure("set_keep_running: argument 'enabled' must be true or false"));
  }
  // The answer tells whether a tray holds the icon, not whether the setting is on: asking for true
  // can still give {"available": false}.
  reply(Answer::value(json{{"available", services.set_keep_running(enabled->get<bool>())}}));
}

// A name the save dialog may offer: one plain file name, nothing that reaches another folder
// or hides the file, no control characters, within the length file systems allow.
std::optional<std::string> bad_file_name(const std::string& name) {
  // Each result is the end of a sentence. The caller puts the argument's name in front, giving for
  // example "argument 'suggested_name' must not be empty".
  if (name.empty()) return "must not be empty";
  if (name.size() > max_suggested_name_bytes) return "is longer than " + std::to_string(max_suggested_name_bytes) + " bytes";
  // This also refuses "." and "..", which name folders.
  if (name.front() == '.') return "must not start with a dot";
  for (const char ch : name) {
    // Without the cast, bytes of non-ASCII letters would be negative where char is signed and
    // would count as control characters: 0xC3, the first byte of "é", would be -61, which is below
    // 0x20.
    const auto c = static_cast<unsigned char>(ch);
    // The backslash is refused along with the slash because Windows separates folders with it,
    // though on Linux it is an ordinary character.
    if (c == '/' || c == '\\') return "must be a file name, not a path";
    if (c < 0x20 || c == 0x7f) return "holds a control character";
  }
  return std::nullopt;
}

void save_text_file(const json& args, HostServices& services, Reply reply) {
  constexpr const char* command = "save_text_file";
  auto name = text_argument(args, "suggested_name", command);
  if (name.index() == 1) return reply(Answer::failure(std::get<1>(name)));
  if (auto problem = bad_file_name(std::get<0>(name))) {
    return reply(Answer::failure(std::string(command) + ": argument 'suggested_name' " + *problem));
  }
  auto text = text_argument(args, "text", command);
  if (text.index() == 1) return reply(Answer::failure(std::get<1>(text)));
  // Only the name is restricted. The text may be empty, and its size is bounded by this command's
  // envelope limit in the table below.
  services.save_text_file(std::get<0>(name), std::get<0>(text), std::move(reply));
}

// Keep the array's size in step with its rows: too many rows do not compile, but too few leave
// trailing entries with an empty name and a null handler. Rows that give no limit take
// default_envelope_bytes.
constexpr std::array<CommandSpec, 18> commands{{
    {"show_notification", CommandThread::main, show_notification},
    {"close_notification", CommandThread::main, close_notification},
    {"notification_permission", CommandThread::worker, notification_permission},
    {"request_notification_permission", CommandThread::worker, notification_permission},
    {"plugin:notification|notify", CommandThread::main, plugin_notify},
    {"plugin:opener|open_url", CommandThread::main, open_url},
    {"plugin:process|restart", CommandThread::main, restart},
    {"data_folder_status", CommandThread::main, data_folder_status},
    {"plugin:updater|check", CommandThread::worker, updater_check},
    {"plugin:updater|download_and_install", CommandThread::worker, updater_download_and_install},
    {"autostart_enabled", CommandThread::main, autostart_state},
    {"set_autostart", CommandThread::main, set_autostart_state},
    {"busy_state", CommandThread::main, busy_state},
    {"set_tray_state", CommandThread::main, set_tray_state},
    {"set_keep_running", CommandThread::main, set_keep_running},
    {"away_state", CommandThread::main, away_state},
    // Far more than ten years of the exercise log as CSV (about 6 MB), escaped for the envelope.
    {"save_text_file", CommandThread::main, save_text_file, 64u * 1024u * 1024u},
    {"set_window_background", CommandThread::main, set_window_background},
}};
static_assert(std::ranges::all_of(commands, [](const CommandSpec& spec) { return spec.max_bytes <= largest_envelope_bytes; }),
              "a command may not take more than any envelope may hold");

// The rule for open_url holds a span over this array, not a copy, so the array must live as long
// as the rules do.
constexpr std::array<std::string_view, 2> settings_pages{"ms-settings:", "x-apple.systempreferences:"};

// A command missing here is refused even though it is in `commands`. An empty prefix list means
// the arguments are not looked at, so a command that opens addresses needs a list of its own.
constexpr std::array<PermissionRule, 18> permissions{{
    {"show_notification", {}},
    {"close_notification", {}},
    {"notification_permission", {}},
    {"request_notification_permission", {}},
    {"plugin:notification|notify", {}},
    {"plugin:opener|open_url", settings_pages},
    {"plugin:process|restart", {}},
    {"data_folder_status", {}},
    {"plugin:updater|check", {}},
    {"plugin:updater|download_and_install", {}},
    {"autostart_enabled", {}},
    {"set_autostart", {}},
    {"busy_state", {}},
    {"set_tray_state", {}},
    {"set_keep_running", {}},
    {"away_state", {}},
    {"save_text_file", {}},
    {"set_window_background", {}},
}};

// Whether the window may make this call; the error text when not.
std::optional<std::string> refused(const Call& call, std::span<const PermissionRule> rules) {
  // Names must match exactly, and no match means refusal.
  const auto rule = std::find_if(rules.begin(), rules.end(), [&](const PermissionRule& r) { return r.command == call.cmd; });
  if (rule == rules.end()) return "command not allowed: " + call.cmd;
  if (rule->url_prefixes.empty()) return std::nullopt;
  const auto url = call.args.find("url");
  if (url != call.args.end() && url->is_string()) {
    const std::string& text = url->get_ref<const std::string&>();
    for (const std::string_view prefix : rule->url_prefixes) {
      // The comparison is case-sensitive and looks only at the start: "ms-settings:display" passes
      // for the prefix "ms-settings:", "MS-Settings:display" does not.
      if (text.starts_with(prefix)) return std::nullopt;
    }
    return "command not allowed: " + call.cmd + " for " + text.substr(0, 200);
  }
  // Reached when 'url' is absent or not text, so a call cannot get round the prefixes by leaving
  // the address out.
  return "command not allowed: " + call.cmd + " without a permitted 'url'";
}

// The first text in `value` (keys included) that GLib or D-Bus could not carry as it is: the
// field's path and what is wrong with it.
std::optional<std::string> unsafe_text(const json& value, const std::string& path) {
  // `where` is only used to word the error; the check itself looks at `text`, which may be a key
  // or a value.
  const auto check = [&](const std::string& text, const std::string& where) -> std::optional<std::string> {
    if (text.find('\0') != std::string::npos) return "argument '" + where + "' holds a NUL character";
    if (text.find(lone_surrogate_mark) != std::string::npos) return "argument '" + where + "' holds a lone surrogate";
    return std::nullopt;
  };
  if (value.is_string()) return check(value.get_ref<const std::string&>(), path);
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      // The path grows with the depth: a bad title in {"options": {"title": ...}} is reported as
      // 'options.title', and the second item of a list "tags" as 'tags[1]'. The top level starts
      // with an empty path, so no dot comes first.
      const std::string where = path.empty() ? key : path + "." + key;
      if (auto problem = check(key, where)) return problem;
      if (auto problem = unsafe_text(item, where)) return problem;
    }
  } else if (value.is_array()) {
    std::size_t index = 0;
    for (const auto& item : value) {
      if (auto problem = unsafe_text(item, path + "[" + std::to_string(index++) + "]")) return problem;
    }
  }
  // Numbers, booleans and null carry no text and end up here, as do containers in which nothing
  // was found.
  return std::nullopt;
}

}  // namespace

std::span<const CommandSpec> program_commands() { return commands; }
std::size_t program_envelope_limit(std::string_view cmd) {
  // Works from the name alone, so a limit can be had before any arguments have been parsed.
  const auto spec = std::ranges::find(commands, cmd, &CommandSpec::name);
  return spec == commands.end() ? default_envelope_bytes : spec->max_bytes;
}
std::span<const PermissionRule> main_window_permissions() { return permissions; }

void dispatch(const Call& call, HostServices& services, const Reply& reply, std::span<const CommandSpec> table,
              std::span<const PermissionRule> rules) {
  // The order matters: the handler must not see a call that the rules or the text check would
  // refuse. An unknown name is cut to 200 bytes so that the error stays short.
  const auto spec = std::find_if(table.begin(), table.end(), [&](const CommandSpec& c) { return c.name == call.cmd; });
  if (spec == table.end()) return reply(Answer::failure("unknown command: " + call.cmd.substr(0, 200)));
  if (auto error = refused(call, rules)) return reply(Answer::failure(*error));
  // A NUL would silently cut the text at the C boundary; a lone surrogate is not UTF-8 at all.
  if (auto problem = unsafe_text(call.args, "")) return reply(Answer::failure(call.cmd + ": " + *problem));

  // Exactly one answer, whatever the handler does.
  auto answered = std::make_shared<bool>(false);
  // Handlers take the Reply by value and copies of it may live on in callbacks, so the flag is
  // shared between the copies; a plain captured bool would let each copy answer once. The first
  // answer wins and later ones are dropped.
  Reply once = [reply, answered](Answer answer) {
    if (std::exchange(*answered, true)) return;
    reply(std::move(answer));
  };
  try {
    spec->run(call.args, services, once);
  } catch (const std::exception& error) {
    // If the handler had already answered before it threw, `once` drops this failure and the page
    // keeps the first answer.
    once(Answer::failure(call.cmd + ": " + error.what()));
  } catch (...) {
    once(Answer::failure(call.cmd + ": failed"));
  }
}

}  // namespace limberly
