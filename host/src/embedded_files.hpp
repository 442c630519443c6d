#pragma once
// The UI files carried inside the executable, and the rules for serving them.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace limberly {

struct EmbeddedFile {
  std::string_view path;                    // starts with "/"
  std::span<const unsigned char> brotli;    // the file compressed at build time
  std::size_t size;                         // the file's size before compression
};

// The generated table (see tools/embed_ui.cpp).
std::span<const EmbeddedFile> embedded_files();

// Finds the file that answers a request path: the path itself, then path + ".html", then
// path + "/index.html", then the page itself, so any unknown path inside the program shows the UI.
// Null only when even index.html is missing from the table.
const EmbeddedFile* resolve_request(std::span<const EmbeddedFile> files, std::string_view request_path);

// The Content-Type for a served file, from its name's extension.
std::string_view content_type_for(std::string_view path);

// The file's original bytes, or nothing when the stored data is damaged.
std::optional<std::string> decompress(const EmbeddedFile& file);

// Sent with every served file: the page may load only from the program's own origin and can
// neither be framed nor frame anything.
inline constexpr std::string_view content_security_policy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
    "font-src 'self'; connect-src 'self'; media-src 'self'; object-src 'none'; frame-src 'none'; "
    "child-src 'none'; worker-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'";

}  // namespace limberly
