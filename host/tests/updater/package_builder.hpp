/*
 * Turns a list of Entry values into a gzip-compressed pax archive held in memory, using
 * libarchive. Names, types and link targets go in as given, so a test can describe an archive that
 * an unpacker must refuse. good_package uses the same path to build a small valid tree whose files
 * carry a marker.
 */
#pragma once
// Builds .tar.gz packages in memory for the tests, hostile ones included.

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdint>
#include <string>
#include <vector>

namespace limberly::testing {

struct Entry {
  // The defaults describe an empty regular file with mode 0644; directories and programs need
  // their mode spelled out.
  Entry(std::string path_, mode_t type_ = AE_IFREG, std::string content_ = {}, std::string link_ = {},
        mode_t perm_ = 0644)
      : path(std::move(path_)), type(type_), content(std::move(content_)), link(std::move(link_)), perm(perm_) {}
  std::string path;
  mode_t type;
  std::string content;  // regular files
  std::string link;     // symbolic and hard links
  mode_t perm;
};

inline std::vector<std::uint8_t> make_package(const std::vector<Entry>& entries) {
  // libarchive writes into this fixed buffer and does not grow it, so the compressed package must
  // fit in 4 MiB.
  std::vector<std::uint8_t> buffer(4 * 1024 * 1024);
  std::size_t used = 0;
  archive* out = archive_write_new();
  archive_write_add_filter_gzip(out);
  archive_write_set_format_pax_restricted(out);
  archive_write_open_memory(out, buffer.data(), buffer.size(), &used);
  for (const Entry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.path.c_str());
    archive_entry_set_filetype(entry, e.type);
    archive_entry_set_perm(entry, e.perm);
    if (e.type == AE_IFREG) archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
    if (e.type == AE_IFLNK) archive_entry_set_symlink(entry, e.link.c_str());
    if (e.type == AE_IFCHR) archive_entry_set_rdev(entry, makedev(1, 3));
    // A hard link is a regular entry with a link target; there is no separate type for it.
    if (!e.link.empty() && e.type == AE_IFREG) archive_entry_set_hardlink(entry, e.link.c_str());
    archive_write_header(out, entry);
    if (e.type == AE_IFREG && !e.content.empty()) archive_write_data(out, e.content.data(), e.content.size());
    archive_entry_free(entry);
  }
  archive_write_close(out);
  archive_write_free(out);
  // Closing flushes the last compressed bytes and brings `used` up to date, so the buffer can be
  // trimmed only after it.
  buffer.resize(used);
  return buffer;
}

// A whole version tree: the program and one data file.
inline std::vector<std::uint8_t> good_package(const std::string& marker = "new") {
  return make_package({
      {"./", AE_IFDIR, "", "", 0755},
      {"./bin/", AE_IFDIR, "", "", 0755},
      {"./bin/limberly", AE_IFREG, "#!/bin/sh\necho " + marker + "\n", "", 0755},
      {"./share/limberly/notes.txt", AE_IFREG, marker, "", 0644},
      {"./share/limberly/notes-link", AE_IFLNK, "", "notes.txt", 0777},
  });
}

}  // namespace limberly::testing
