#pragma once
// Small values the host keeps in the data folder for its next start, read before the page has
// loaded: the page's background (window_background.hpp) and whether closing the window hides it.
// Whatever sits at such a path must not hold the start up or be trusted: a link, a FIFO or a
// device is not ours, and a file longer than the value is not the value.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace limberly {

// The file's text without its line end; none when it is missing, not a regular file, or longer
// than `max_bytes` (the line end included).
std::optional<std::string> read_remembered(const std::filesystem::path& file, std::size_t max_bytes);

// "Keep running in the tray", as the page last reported it, so that a close before the page has
// loaded does what the user chose.
std::filesystem::path keep_running_file(const std::filesystem::path& data_dir);
std::optional<bool> read_keep_running(const std::filesystem::path& data_dir);
std::string format_keep_running(bool on);

}  // namespace limberly
