/*
 * Finds, labels and unpacks the page files built into the program. resolve_request maps a
 * requested path to an entry of the file table, content_type_for derives a MIME type from a path's
 * extension, and decompress restores an entry's bytes from Brotli.
 */
#include "embedded_files.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace limberly {
namespace {

const EmbeddedFile* find_exact(std::span<const EmbeddedFile> files, std::string_view path) {
  const auto it = std::find_if(files.begin(), files.end(), [&](const EmbeddedFile& f) { return f.path == path; });
  // The pointer leads into the caller's table and is valid only as long as that table.
  return it == files.end() ? nullptr : &*it;
}

bool ends_with_ci(std::string_view text, std::string_view suffix) {
  // Must come first: for a shorter text, the subtraction below would point before its beginning.
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) {
                      // Folds ASCII letters only, whatever the locale: 'A' is 65 and becomes 97,
                      // 'a'.
                      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
                      return lower(a) == lower(b);
                    });
}

}  // namespace

const EmbeddedFile* resolve_request(std::span<const EmbeddedFile> files, std::string_view request_path) {
  const std::string path(request_path);
  // The first match wins: "/about" tries "/about", "/about.html", "/about/index.html", then
  // "/index.html". An unknown path therefore gets the start page, and null comes back only when
  // the table lacks that too.
  for (const std::string& candidate : {path, path + ".html", path + "/index.html", std::string("/index.html")}) {
    if (const EmbeddedFile* found = find_exact(files, candidate)) return found;
  }
  return nullptr;
}

std::string_view content_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> types{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".webp", "image/webp"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".txt", "text/plain; charset=utf-8"},
      {".wasm", "application/wasm"},
  }};
  // The dot is part of each suffix, so "x.mjs" does not match ".js" and the order of rows does not
  // matter.
  for (const auto& [extension, type] : types) {
    if (ends_with_ci(path, extension)) return type;
  }
  return "application/octet-stream";
}

std::optional<std::string> decompress(const EmbeddedFile& file) {
  std::string out(file.size, '\0');
  size_t decoded = out.size();
  // An empty output buffer is fine for an empty file, but Brotli wants a valid pointer.
  uint8_t scratch = 0;
  uint8_t* target = out.empty() ? &scratch : reinterpret_cast<uint8_t*>(out.data());
  // `decoded` goes in as the buffer's capacity and comes back as the number of bytes written. Data
  // longer than file.size makes the decoder fail, and shorter data is caught by the comparison, so
  // a partial file is never returned.
  if (BrotliDecoderDecompress(file.brotli.size(), file.brotli.data(), &decoded, target) != BROTLI_DECODER_RESULT_SUCCESS ||
      decoded != file.size) {
    return std::nullopt;
  }
  return out;
}

}  // namespace limberly
