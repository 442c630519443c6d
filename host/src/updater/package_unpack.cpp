/*
 * Unpacks a .tar.gz held in memory into an existing directory, stopping at the first entry that
 * breaks a rule. For each header unpack_package splits the name with safe_entry_path, walks down
 * from the root descriptor with enter_directory, and creates the last part in the directory it
 * reached. Opens below the root do not follow links, so a link made by one entry cannot redirect a
 * later one. The running total is handed by reference to write_file and bounds the whole package.
 * A failure leaves earlier entries on disk for the caller to remove.
 */
#include "package_unpack.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace limberly {
namespace {

// Sole owner of a file descriptor, closed on destruction; a negative value means none. Moving
// leaves -1 behind, so one descriptor is not closed twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct ArchiveDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};

// libarchive leaves the text unset for some failures.
std::string archive_reason(archive* a) {
  const char* text = archive_error_string(a);
  return text ? text : "unreadable";
}

std::string errno_text(const std::string& what) { return what + ": " + std::strerror(errno); }

// Opens (creating it when missing) the directory `name` inside `parent`, never through a link.
Fd enter_directory(int parent, const std::string& name) {
  // A name that exists already is accepted here, and the open then decides: O_DIRECTORY with
  // O_NOFOLLOW fails on a file or a link.
  if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return Fd();
  return Fd(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

Outcome write_file(archive* in, int dir, const std::string& name, mode_t mode, const std::string& shown,
                   std::uint64_t& total, std::uint64_t cap) {
  // O_EXCL makes a package that lists the same file twice fail instead of overwriting the first.
  Fd out(::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!out) return Failure{errno_text("cannot create " + shown)};
  const void* block = nullptr;
  std::size_t size = 0;
  la_int64_t offset = 0;
  std::uint64_t end = 0;
  for (;;) {
    const int status = archive_read_data_block(in, &block, &size, &offset);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK) return Failure{"damaged package at " + shown + ": " + archive_reason(in)};
    if (offset < 0) return Failure{"damaged package at " + shown};
    const auto block_end = static_cast<std::uint64_t>(offset) + size;
    // Sparse holes count too: what lands on disk is bounded, not just what was read.
    if (block_end > end) {
      // A 4096-byte block at offset 0 adds 4096. If the next has the same size at offset 1048576,
      // block_end is 1052672 and 1048576 is added, gap included.
      total += block_end - end;
      end = block_end;
    }
    if (total > cap) return Failure{"package unpacks to more than the size cap"};
    const auto* bytes = static_cast<const char*>(block);
    std::size_t written = 0;
    // pwrite may take fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from what was written.
    while (written < size) {
      const ssize_t n = ::pwrite(out.get(), bytes + written, size - written, static_cast<off_t>(offset) + static_cast<off_t>(written));
      if (n < 0) {
        if (errno == EINTR) continue;
        return Failure{errno_text("cannot write " + shown)};
      }
      written += static_cast<std::size_t>(n);
    }
  }
  // A hole at the end of a file brings no bytes to write, so the full length is set here.
  if (::ftruncate(out.get(), static_cast<off_t>(end)) != 0) return Failure{errno_text("cannot write " + shown)};
  if (::fsync(out.get()) != 0) return Failure{errno_text("cannot write " + shown)};
  return Done{};
}

}  // namespace

// Splits at slashes and drops empty and "." parts: "./bin//limberly" gives bin and limberly. An
// empty list, as from "./", means the root itself, unlike nullopt, which is a refusal. "a/../b" is
// refused although it would stay inside.
std::optional<std::vector<std::string>> safe_entry_path(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string> parts;
  while (!name.empty()) {
    const auto at = name.find('/');
    const std::string_view part = name.substr(0, at);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (at == std::string_view::npos) break;
    name.remove_prefix(at + 1);
  }
  return parts;
}

// Only a whole ".." component is refused, so "lib..so" passes, while "../x" fails even where it
// would still end inside the tree.
bool safe_link_target(std::string_view target) {
  if (target.empty() || target.front() == '/' || target.find('\0') != std::string_view::npos) return false;
  while (!target.empty()) {
    const auto at = target.find('/');
    if (target.substr(0, at) == "..") return false;
    if (at == std::string_view::npos) break;
    target.remove_prefix(at + 1);
  }
  return true;
}

Outcome unpack_package(std::span<const std::uint8_t> bytes, const std::filesystem::path& destination,
                       const UnpackLimits& limits) {
  std::unique_ptr<archive, ArchiveDeleter> in(archive_read_new());
  if (!in) return Failure{"libarchive could not start"};
  archive_read_support_filter_gzip(in.get());
  archive_read_support_format_tar(in.get());
  if (archive_read_open_memory(in.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
    return Failure{std::string("package is not a .tar.gz: ") + archive_reason(in.get())};
  }
  Fd root(::open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!root) return Failure{errno_text("cannot open " + destination.string())};

  std::uint64_t total = 0;
  std::size_t count = 0;
  archive_entry* entry = nullptr;
  for (;;) {
    const int status = archive_read_next_header(in.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // A warning still leaves a usable header, so only worse results stop the unpacking.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
      return Failure{std::string("damaged package: ") + archive_reason(in.get())};
    }
    if (++count > limits.entries) return Failure{"package holds too many entries"};
    const char* raw_name = archive_entry_pathname(entry);
    const std::string shown = raw_name ? std::string(raw_name).substr(0, 200) : "(nameless entry)";
    const auto parts = raw_name ? safe_entry_path(raw_name) : std::nullopt;
    if (!parts) return Failure{"package entry leaves the tree: " + shown};
    if (archive_entry_hardlink(entry) != nullptr) return Failure{"package holds a hard link: " + shown};
    const mode_t type = archive_entry_filetype(entry);
    if (parts->empty()) {
      if (type == AE_IFDIR) continue;
      return Failure{"package entry has no name: " + shown};
    }
    if (type != AE_IFDIR && type != AE_IFREG && type != AE_IFLNK) {
      return Failure{"package holds a device, fifo or socket: " + shown};
    }
    // Refuses on the declared size before a file is created; write_file still counts what arrives.
    // The subtraction cannot wrap, because an entry that takes total past the cap ends the
    // unpacking.
    if (type == AE_IFREG && archive_entry_size_is_set(entry) &&
        static_cast<std::uint64_t>(std::max<la_int64_t>(archive_entry_size(entry), 0)) > limits.total_bytes - total) {
      return Failure{"package unpacks to more than the size cap"};
    }

    // A duplicate, because the walk below closes each directory as it moves on, and root is needed
    // again for the next entry.
    Fd dir(::dup(root.get()));
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
      dir = enter_directory(dir.get(), (*parts)[i]);
      if (!dir) return Failure{errno_text("cannot enter a directory for " + shown)};
    }
    const std::string& last = parts->back();
    switch (type) {
      case AE_IFDIR: {
        // A directory that is there already passes, so a package may list it after its contents or
        // more than once.
        if (!enter_directory(dir.get(), last)) return Failure{errno_text("cannot make directory " + shown)};
        break;
      }
      case AE_IFREG: {
        // Permissions come down to two cases, before the umask: 0700 becomes 0755 and 0600 becomes
        // 0644. Setuid and setgid bits are not carried over.
        const mode_t mode = (archive_entry_perm(entry) & 0111) ? 0755 : 0644;
        if (auto written = write_file(in.get(), dir.get(), last, mode, shown, total, limits.total_bytes); !written) {
          return written;
        }
        break;
      }
      // Only symbolic links reach this case, as the types other than directory and regular file
      // were refused above.
      default: {
        const char* target = archive_entry_symlink(entry);
        if (!target || !safe_link_target(target)) return Failure{"package link points out of the tree: " + shown};
        if (::symlinkat(target, dir.get(), last.c_str()) != 0) return Failure{errno_text("cannot make link " + shown)};
        break;
      }
    }
  }
  if (::fsync(root.get()) != 0) return Failure{errno_text("cannot sync " + destination.string())};
  return Done{};
}

}  // namespace limberly
