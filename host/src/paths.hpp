#pragma once
// Where the program keeps what the web view stores between runs.

#include <filesystem>
#include <string_view>

namespace limberly {

// $XDG_DATA_HOME/limberly, or ~/.local/share/limberly when XDG_DATA_HOME is unset, empty or
// relative (the XDG rules say a relative value is to be ignored).
std::filesystem::path data_directory(const char* xdg_data_home, const char* home);

// The same for the cache ($XDG_CACHE_HOME, ~/.cache).
std::filesystem::path cache_directory(const char* xdg_cache_home, const char* home);

}  // namespace limberly
