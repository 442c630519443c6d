/*
 * Replaces a file by building its successor in the same folder and renaming it into place.
 * replace_file_contents resolves a link, opens the folder, and does the rest relative to that
 * descriptor: create, write, sync, close, rename, sync the folder. The order matters, because the
 * rename must not expose text that has not reached the disk. Failures come back as text built from
 * errno, and those after the temporary file exists also remove it.
 */
#include "atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace limberly {
namespace {

// Reads errno, so it has to run before any other call that could change it.
std::string reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Closes a descriptor on every path out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string temp_name() {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string name = ".limberly-";
  for (int i = 0; i < 10; ++i) name += letters[random() % (sizeof letters - 1)];
  return name + ".tmp";
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> replace_file_contents(const std::string& path, std::string_view text) {
  std::string target = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return reason("the link's file cannot be reached");
    target = real;
    std::free(real);
  }
  // Fills info afresh for the resolved target; its mode and owner are used below.
  const bool existed = ::stat(target.c_str(), &info) == 0;
  if (existed && !S_ISREG(info.st_mode)) return std::string("not a regular file");

  const std::size_t slash = target.rfind('/');
  // "a.txt" gives "." and "a.txt"; "/a.txt" gives "/" and "a.txt".
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) return reason("cannot open the folder");

  std::string temp;
  Fd file;
  for (int attempt = 0; attempt < 16 && file.fd < 0; ++attempt) {
    temp = temp_name();
    file.fd = ::openat(dir.fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       existed ? (info.st_mode & 07777) : 0666);
    // Only a name collision is worth another try.
    if (file.fd < 0 && errno != EEXIST) break;
  }
  if (file.fd < 0) return reason("cannot create a file in the folder");
  const auto fail = [&](const char* what) {
    // Taken before unlinkat, which may overwrite errno.
    std::string why = reason(what);
    ::unlinkat(dir.fd, temp.c_str(), 0);
    return why;
  };
  // Owner first, then mode: a change of owner can clear the set-user-ID and set-group-ID bits.
  if (existed) {
    // The replaced file keeps its owner (where allowed) and its permissions, past the umask.
    [[maybe_unused]] const int owned = ::fchown(file.fd, info.st_uid, info.st_gid);
    ::fchmod(file.fd, info.st_mode & 07777);
  }
  if (!write_all(file.fd, text)) return fail("cannot write");
  if (::fsync(file.fd) != 0) return fail("cannot sync");
  const int fd = file.fd;
  // Given up before the close, so that the destructor does not close the same number again.
  file.fd = -1;
  if (::close(fd) != 0) return fail("cannot finish writing");
  if (::renameat(dir.fd, temp.c_str(), dir.fd, name.c_str()) != 0) return fail("cannot put the file in place");
  ::fsync(dir.fd);  // the new name survives a crash; the data already did
  return std::nullopt;
}

}  // namespace limberly
