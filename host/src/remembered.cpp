/*
 * Reads short values back from the data folder, giving none for whatever does not fit. The
 * keep-running setting is written as one word and a line end, and read back through the same
 * bounded reader.
 */
#include "remembered.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace limberly {

std::optional<std::string> read_remembered(const std::filesystem::path& file, std::size_t max_bytes) {
  // O_NOFOLLOW makes a link fail to open, and O_NONBLOCK keeps a FIFO without a writer from
  // blocking the start.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // One byte more than allowed tells a longer file apart.
  std::vector<char> buffer(max_bytes + 1);
  ssize_t size = -1;
  // The type is taken from the open descriptor, so the file checked is the file read.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) size = ::read(fd, buffer.data(), buffer.size());
  ::close(fd);
  if (size < 0 || static_cast<std::size_t>(size) > max_bytes) return std::nullopt;
  std::string text(buffer.data(), static_cast<std::size_t>(size));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::filesystem::path keep_running_file(const std::filesystem::path& data_dir) { return data_dir / "keep-running"; }

std::optional<bool> read_keep_running(const std::filesystem::path& data_dir) {
  // Five bytes hold "off" with a two-byte line end.
  const auto text = read_remembered(keep_running_file(data_dir), 5);
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

std::string format_keep_running(bool on) { return on ? "on\n" : "off\n"; }

}  // namespace limberly
