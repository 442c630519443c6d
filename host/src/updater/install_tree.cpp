/*
 * Installs versions side by side under one root and chooses between them by switching two symbolic
 * links. install_version unpacks into a hidden staging directory, checks the program, renames the
 * directory into versions/, then sets `previous` and `current` and prunes the rest.
 * find_install_tree yields the InstallTree that install_version takes, while roll_back exchanges
 * the links from the root alone. The links hold relative text such as versions/0.1.5, and it is
 * this text that gets compared, not resolved paths.
 */
#include "install_tree.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "semver.hpp"

namespace limberly {
namespace fs = std::filesystem;
namespace {

constexpr const char* executable_name = "limberly";

std::string random_suffix() {
  std::random_device entropy;
  static constexpr char digits[] = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 12; ++i) s += digits[entropy() % 16];
  return s;
}

// Gives the link's stored text without resolving it, and nothing when the path is missing, is not
// a link or cannot be read.
std::optional<std::string> link_target(const fs::path& link) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(link, error))) return std::nullopt;
  const fs::path target = fs::read_symlink(link, error);
  if (error) return std::nullopt;
  return target.string();
}

void sync_directory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Points <root>/<name> at `target` (a version directory's name) by renaming a fresh link over it.
Outcome point_link(const fs::path& root, const std::string& name, const std::string& target) {
  // symlink() will not replace an existing name, so the link is made under a spare name and
  // rename() swaps it in as one step: a reader sees the old target or the new one, never a gap.
  const fs::path temporary = root / ("." + name + "-" + random_suffix());
  if (::symlink(target.c_str(), temporary.c_str()) != 0) return Failure{"cannot make link: " + std::string(std::strerror(errno))};
  if (::rename(temporary.c_str(), (root / name).c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(temporary.c_str());
    return Failure{"cannot switch " + name + ": " + reason};
  }
  sync_directory(root);
  return Done{};
}

bool is_version_name(const std::string& name) { return parse_version(name).has_value(); }

// What `current` and `previous` hold for a version: a path relative to the root.
std::string link_to(const std::string& version) { return "versions/" + version; }

}  // namespace

fs::path install_root(const char* home) {
  return fs::path(home && *home ? home : "/tmp") / ".local" / "lib" / "limberly";
}

// Works upward from the path: with a root R, R/versions/0.1.5/bin/limberly gives version 0.1.5,
// and `current` must then hold exactly versions/0.1.5. An absolute link to the same directory does
// not match.
std::optional<InstallTree> find_install_tree(const fs::path& executable, const fs::path& expected_root) {
  std::error_code error;
  if (executable.filename() != executable_name || executable.parent_path().filename() != "bin") return std::nullopt;
  const fs::path version_dir = executable.parent_path().parent_path();
  if (version_dir.parent_path().filename() != "versions") return std::nullopt;
  const fs::path root = version_dir.parent_path().parent_path();
  if (!is_version_name(version_dir.filename().string())) return std::nullopt;
  // The executable's path is already resolved, so the expected root must be resolved too before
  // the two can compare equal.
  const fs::path expected = fs::weakly_canonical(expected_root, error);
  if (error || root != expected) return std::nullopt;
  const auto current = link_target(root / "current");
  if (!current || *current != link_to(version_dir.filename().string())) return std::nullopt;
  return InstallTree{root, version_dir.filename().string()};
}

Outcome install_version(const InstallTree& tree, const std::string& version, std::span<const std::uint8_t> package,
                        const UnpackLimits& limits) {
  if (!is_version_name(version)) return Failure{"version is not a directory name: " + version};
  if (version == tree.running_version) return Failure{"version is already installed: " + version};
  std::error_code error;
  // Staged under the same root so that the later rename need not cross file systems, which
  // rename() cannot do.
  const fs::path staging = tree.root / (".incoming-" + version + "-" + random_suffix());
  if (!fs::create_directory(staging, error) || error) return Failure{"cannot make " + staging.string() + ": " + error.message()};
  auto discard = [&](std::string reason) -> Outcome {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return Failure{std::move(reason)};
  };

  if (auto unpacked = unpack_package(package, staging, limits); !unpacked) return discard(unpacked.reason());
  struct stat info {};
  const fs::path program = staging / "bin" / executable_name;
  // lstat does not follow links, so a bin/limberly that is itself a link is refused, as is one
  // without its owner's execute bit.
  if (::lstat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & S_IXUSR) == 0) {
    return discard("package has no bin/limberly program");
  }

  // A directory of this name can only be left from an earlier attempt or an older rollback:
  // neither is what `current` points at, which was checked above.
  const fs::path final_dir = tree.root / "versions" / version;
  // symlink_status makes a dangling link of this name count as present, so it is cleared too.
  // Clearing is needed because rename() cannot replace a directory that has content.
  if (fs::exists(fs::symlink_status(final_dir, error))) {
    if (link_target(tree.root / "current") == link_to(version)) return discard("version is already current: " + version);
    fs::remove_all(final_dir, error);
    if (error) return discard("cannot replace " + final_dir.string() + ": " + error.message());
  }
  fs::create_directories(final_dir.parent_path(), error);
  if (::rename(staging.c_str(), final_dir.c_str()) != 0) return discard("cannot move the new version in: " + std::string(std::strerror(errno)));
  sync_directory(tree.root);

  // The staging directory has become final_dir by now, so failures clean up that instead.
  // point_link reports failure only when its rename did not happen, so `current` does not yet name
  // the directory being removed.
  auto undo = [&](std::string reason) -> Outcome {
    std::error_code ignored;
    fs::remove_all(final_dir, ignored);
    return Failure{std::move(reason)};
  };
  // `previous` goes first, so the way back is recorded by the time `current` switches. Stopping
  // between the two leaves both on the running version, which roll_back reports as nothing to go
  // back to.
  if (auto linked = point_link(tree.root, "previous", link_to(tree.running_version)); !linked) return undo(linked.reason());
  if (auto linked = point_link(tree.root, "current", link_to(version)); !linked) return undo(linked.reason());

  // Only what a rollback could still need stays.
  auto prune = [&](const fs::path& dir, auto&& unwanted) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(dir, ignored)) {
      const std::string name = entry.path().filename().string();
      if (unwanted(name) && !entry.is_symlink()) fs::remove_all(entry.path(), ignored);
    }
  };
  // With 0.1.4 running and 0.1.5 just installed, a 0.1.3 directory goes, while names that do not
  // parse as versions stay.
  prune(tree.root / "versions",
        [&](const std::string& name) { return is_version_name(name) && name != version && name != tree.running_version; });
  // Clears staging directories left by interrupted attempts; this attempt's own was renamed away.
  // Installs into one tree must not overlap, because the match is on the prefix alone.
  prune(tree.root, [](const std::string& name) { return name.starts_with(".incoming-"); });
  return Done{};
}

Outcome roll_back(const fs::path& root) {
  // Both links are read before either is changed, since the second switch writes the old value of
  // `current`. For versions/0.1.4 the check below skips the nine characters of the prefix and
  // parses 0.1.4.
  const auto current = link_target(root / "current");
  const auto previous = link_target(root / "previous");
  if (!current) return Failure{"no per-user install at " + root.string()};
  if (!previous || *previous == *current) return Failure{"there is no earlier version to go back to"};
  // Only a version this tree installed: `previous` may have been pointed anywhere by anyone.
  if (!previous->starts_with("versions/") || !is_version_name(previous->substr(9))) {
    return Failure{"the earlier version's link points outside the installed versions: " + *previous};
  }
  std::error_code error;
  if (!fs::is_regular_file(root / *previous / "bin" / executable_name, error)) {
    return Failure{"the earlier version " + *previous + " is no longer whole"};
  }
  if (auto linked = point_link(root, "current", *previous); !linked) return linked;
  if (auto linked = point_link(root, "previous", *current); !linked) return linked;
  return Done{};
}

fs::path current_executable(const fs::path& root) { return root / "current" / "bin" / executable_name; }

}  // namespace limberly
