#pragma once
// Unpacks an update package (.tar.gz of one version directory) without trusting it: nothing it
// holds can land outside the destination, whatever its names, links or sizes say.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace limberly {

struct UnpackLimits {
  std::uint64_t total_bytes = 512ull * 1024 * 1024;  // unpacked, all files together
  std::size_t entries = 20000;
};

// An entry's name split into its parts: relative, no "..", "." and empty parts dropped. Nothing
// for a name that would leave the tree. An empty list names the tree's top itself.
std::optional<std::vector<std::string>> safe_entry_path(std::string_view name);

// Whether a symbolic link with this target, wherever it sits in the tree, stays inside it: the
// target is relative and never climbs (no ".."). Links may point at links; since none of them
// climbs, no chain of them can leave the tree either.
bool safe_link_target(std::string_view target);

// Unpacks into `destination`, an existing empty directory. Only directories, regular files and
// links passing `safe_link_target` are accepted; hard links, devices, fifos and sockets are
// refused. Files are opened without following links at every step, so even a link planted by
// an earlier entry cannot redirect a later one. On failure the caller removes `destination`.
Outcome unpack_package(std::span<const std::uint8_t> archive, const std::filesystem::path& destination,
                       const UnpackLimits& limits = {});

}  // namespace limberly
