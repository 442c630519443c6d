#pragma once
// Starting the program at login: an entry in the desktop's autostart folder, named after the
// application id like the program's desktop file, that runs it with --minimized.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace limberly {

// $XDG_CONFIG_HOME/autostart/<app id>.desktop, or ~/.config/autostart/… when XDG_CONFIG_HOME is
// unset, empty or relative.
std::filesystem::path autostart_entry_path(const char* xdg_config_home, const char* home);

// The running executable's path as it was when the program started; empty when it could not be
// read. The first call reads it and main makes that call before anything else: once a package
// upgrade has replaced the running file, /proc/self/exe names "<path> (deleted)", which no
// session can start, while the path itself holds the new version.
const std::filesystem::path& executable_at_start();

// What the entry should run, given the running executable's real path. A per-user install keeps
// each version in <root>/versions/<version>/bin and points <root>/current at one of them; the
// entry goes through `current` so that an update or a rollback never leaves it behind.
std::filesystem::path stable_launcher(const std::filesystem::path& executable);

// Why `launcher` cannot go into an entry, or nothing when it can. The reasons start with one of
// these, which the page tells apart:
inline constexpr std::string_view launcher_unusable = "launcher path unusable";  // control character, not UTF-8, relative
inline constexpr std::string_view launcher_missing = "launcher missing";         // gone, or not an executable file
// A path an entry cannot hold, whatever is on disk: not absolute, not UTF-8, or holding a
// control character (a newline would end the Exec line and start a key of its own).
std::optional<std::string> launcher_path_problem(std::string_view launcher);
// The above, then that it names an executable regular file now.
std::optional<std::string> launcher_problem(const std::filesystem::path& launcher);

// One Exec argument quoted and escaped by the desktop entry rules, as it stands in the file:
// quoted when it holds a reserved character, '"', '`', '$' and '\' escaped inside the quotes,
// '%' doubled (it starts a field code), and the backslashes escaped once more for the string value.
std::string exec_argument(std::string_view value);

// The program an Exec value runs (its first argument, unescaped and unquoted by the same rules),
// or nothing when the value is malformed.
std::optional<std::string> exec_program(std::string_view exec_value);

// The entry's text for `launcher`.
std::string autostart_entry_text(const std::filesystem::path& launcher);

// Whether the entry exists, is not switched off (Hidden=true, or the GNOME key set to false,
// which session tools write when a user turns an entry off there), and its Exec still names an
// executable program: a session cannot start anything else, so such an entry counts as off.
bool autostart_enabled(const std::filesystem::path& entry);

// Writes or removes the entry. A launcher `launcher_problem` refuses is never written. The entry
// is written to a fresh file beside it, synced and renamed over it, so a session starting now
// never reads half of it and a link planted beside it is never written through. The reason when
// it could not be done.
std::optional<std::string> set_autostart(const std::filesystem::path& entry, const std::filesystem::path& launcher,
                                         bool enabled);

}  // namespace limberly
