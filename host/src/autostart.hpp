#pragma once
// Starting the program at login: an entry in the desktop's autostart folder, named after the
// application id like the program's desktop file, that runs it with --minimized.

#include <filesystem>
#include <optional>
#include <string>

namespace limberly {

// $XDG_CONFIG_HOME/autostart/<app id>.desktop, or ~/.config/autostart/… when XDG_CONFIG_HOME is
// unset, empty or relative.
std::filesystem::path autostart_entry_path(const char* xdg_config_home, const char* home);

// What the entry should run, given the running executable's real path. A per-user install keeps
// each version in <root>/versions/<version>/bin and points <root>/current at one of them; the
// entry goes through `current` so that an update or a rollback never leaves it behind.
std::filesystem::path stable_launcher(const std::filesystem::path& executable);

// The entry's text for `launcher`, quoted by the desktop entry rules.
std::string autostart_entry_text(const std::filesystem::path& launcher);

// Whether the entry exists and is not switched off (Hidden=true, or the GNOME key set to false,
// which session tools write when a user turns an entry off there).
bool autostart_enabled(const std::filesystem::path& entry);

// Writes (atomically) or removes the entry. The reason when it could not be done.
std::optional<std::string> set_autostart(const std::filesystem::path& entry, const std::filesystem::path& launcher,
                                         bool enabled);

}  // namespace limberly
