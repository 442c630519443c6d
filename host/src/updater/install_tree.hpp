#pragma once
// The per-user install tree that updates are installed into (see README.md beside this file):
//   <root>/versions/<version>/bin/limberly   one directory per installed version
//   <root>/current  -> versions/<version>    what the launcher starts
//   <root>/previous -> versions/<version>    what `limberly --rollback` goes back to

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "package_unpack.hpp"
#include "result.hpp"

namespace limberly {

struct InstallTree {
  std::filesystem::path root;
  std::string running_version;  // the name of the version directory the executable is in (under versions/)
};

// Where the per-user install tree lives: ~/.local/lib/limberly.
std::filesystem::path install_root(const char* home);

// The tree `executable` (a resolved path) belongs to, when it is
// <root>/versions/<version>/bin/limberly and <root>/current points at that version. Nothing for a build tree, a system package, or an old
// version started directly: updates come from where the program was installed.
std::optional<InstallTree> find_install_tree(const std::filesystem::path& executable,
                                             const std::filesystem::path& expected_root);

// Unpacks `package` (already verified) as <root>/versions/<version>, then points `previous` at the running
// version and `current` at the new one, each link replaced by a rename so a crash at any moment
// leaves a whole version behind `current`. Versions other than these two are removed afterwards.
// On failure nothing but the new version's own directory was written, and that is removed.
Outcome install_version(const InstallTree& tree, const std::string& version, std::span<const std::uint8_t> package,
                        const UnpackLimits& limits = {});

// Swaps `current` and `previous`. The reason when there is nothing to go back to.
Outcome roll_back(const std::filesystem::path& root);

// What a restart should start: the current version's executable.
std::filesystem::path current_executable(const std::filesystem::path& root);

}  // namespace limberly
