#include "window_background.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace limberly {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgb> parse_background(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint8_t parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const int high = hex_digit(text[1 + 2 * i]);
    const int low = hex_digit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    parts[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Rgb{parts[0], parts[1], parts[2]};
}

std::string format_background(Rgb colour) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
    text += digits[part >> 4];
    text += digits[part & 15];
  }
  return text;
}

std::filesystem::path background_file(const std::filesystem::path& data_dir) { return data_dir / "window-background"; }

std::optional<Rgb> read_background(const std::filesystem::path& data_dir) {
  // Read before the window exists, so whatever sits at the path must not hold start-up: a link,
  // a FIFO or a device is not ours; at most one byte past the longest text we write is read.
  const int fd = ::open(background_file(data_dir).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  char buffer[17];
  ssize_t size = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) size = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  // A colour and perhaps a line end; a longer file is not ours to trust.
  if (size < 0 || size > 16) return std::nullopt;
  std::string text(buffer, static_cast<std::size_t>(size));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return parse_background(text);
}

}  // namespace limberly
