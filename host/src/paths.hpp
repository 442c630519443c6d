#pragma once
// Where the program keeps what the web view stores between runs.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace limberly {

// $XDG_DATA_HOME/limberly, or ~/.local/share/limberly when XDG_DATA_HOME is unset, empty or
// relative (the XDG rules say a relative value is to be ignored).
std::filesystem::path data_directory(const char* xdg_data_home, const char* home);

// The same for the cache ($XDG_CACHE_HOME, ~/.cache).
std::filesystem::path cache_directory(const char* xdg_cache_home, const char* home);

// The program `name` in the folder of this process's own executable ("" when that is unknown):
// the full program and the small tray process are installed side by side.
std::string beside_this_program(std::string_view name);

// Turns this process into `program`, started with `args` (its argv, argv[0] included); returns
// only if that failed, with errno saying why.
void exec_program(const std::string& program, std::vector<std::string> args);

}  // namespace limberly
