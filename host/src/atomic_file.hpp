#pragma once
// Writing a file the user chose so that it is never left half-written: the text goes to a fresh
// file beside it, is synced, and only then takes the chosen name. On any failure the chosen file
// keeps its old bytes (or stays absent) and nothing partial is left behind.
//
// A symbolic link at the chosen path is followed: the file it points to gets the new text and the
// link stays as it was (the user chose the name they see, and the link is theirs). A file with
// other hard links gets a new inode under the chosen name; the other names keep the old text.
//
// Plain POSIX, no GLib: blocking, so callers run it off the main thread.

#include <optional>
#include <string>
#include <string_view>

namespace limberly {

// Nothing when the whole text is in place; otherwise the reason, with the file left unchanged.
std::optional<std::string> replace_file_contents(const std::string& path, std::string_view text);

}  // namespace limberly
