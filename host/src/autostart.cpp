/*
 * Writes, removes and reads back the desktop entry that starts the program at login. On the way
 * in, set_autostart checks the launcher, has autostart_entry_text quote it through exec_argument,
 * and puts the text in place by a synced temporary file and a rename. On the way back,
 * autostart_enabled parses the entry, and exec_program undoes the quoting to find a program that
 * runnable can look for on disk. exec_argument and exec_program must therefore change together, or
 * a freshly written entry could read as switched off.
 */
#include "autostart.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace limberly {
namespace {

// Characters the desktop entry rules reserve in an Exec argument: it must be quoted to hold them.
constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";

// Decodes each sequence into its code point rather than only checking the bit patterns, because
// overlong forms and surrogates have well-formed bytes and show only in the value.
bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      length = 2;
      code = c & 0x1fu;
    } else if ((c & 0xf0) == 0xe0) {
      length = 3;
      code = c & 0x0fu;
    } else if ((c & 0xf8) == 0xf0) {
      length = 4;
      code = c & 0x07u;
    } else {
      return false;
    }
    // Checked before the loop reads text[i + k], so a sequence cut off at the end is refused
    // instead of read past.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      // Each continuation byte adds six bits: for c3 a9 the code starts as 0x03 and becomes (0x03
      // << 6) | 0x29 = 0xe9.
      code = (code << 6) | (next & 0x3fu);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by sequence length, so its first two places are unused. The bytes c0 af
    // decode to 0x2f, below the 0x80 that two bytes must reach, and are refused.
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

// Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
// control characters.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A path as a reason may show it: control characters (and any byte of text that is not UTF-8)
// as \xNN, so the reason stays one line of valid text.
std::string shown(std::string_view path) {
  const bool utf8 = valid_utf8(path);
  std::string out;
  for (const char c : path) {
    // A newline becomes \x0a. High bytes pass through when the whole path is valid UTF-8;
    // otherwise each of them is escaped, even those in well-formed sequences.
    if (is_control(c) || (!utf8 && static_cast<unsigned char>(c) >= 0x80)) {
      constexpr char hex[] = "0123456789abcdef";
      const auto byte = static_cast<unsigned char>(c);
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

std::string trim(std::string_view text) {
  // Line feeds are not in the set, since getline has already removed them; the carriage return of
  // a CRLF file is.
  const auto first = text.find_first_not_of(" \t\r");
  const auto last = text.find_last_not_of(" \t\r");
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

// The escapes of a desktop entry's string value; nothing when the value uses one that does not exist.
std::optional<std::string> unescape_string_value(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    // A backslash with nothing after it is malformed.
    if (++i == value.size()) return std::nullopt;
    switch (value[i]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Whether `program` names an executable file: as a path when it holds a slash, else on $PATH.
bool runnable(const std::string& program) {
  const auto executable = [](const std::string& path) {
    struct stat info {};
    // The file type is tested as well because directories usually have the execute bit too. stat
    // follows links, so a link to a program counts.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
  };
  if (program.empty()) return false;
  // A relative path with a slash is refused, as its meaning would depend on the working directory.
  if (program.find('/') != std::string::npos) return program.front() == '/' && executable(program);
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const auto colon = dirs.find(':');
    // In the last folder colon is npos, and substr then takes all that is left.
    const std::string_view dir = dirs.substr(0, colon);
    // Empty and relative folders in PATH are skipped, for they too would depend on the working
    // directory.
    if (!dir.empty() && dir.front() == '/' && executable(std::string(dir) + "/" + program)) return true;
    if (colon == std::string_view::npos) return false;
    dirs.remove_prefix(colon + 1);
  }
}

std::string random_suffix() {
  // Seeded once per thread; later calls continue the same sequence.
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string out;
  for (int i = 0; i < 8; ++i) out += letters[generator() % (sizeof letters - 1)];
  return out;
}

std::string errno_text(int error) { return std::error_code(error, std::generic_category()).message(); }

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin without progress.
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::filesystem::path autostart_entry_path(const char* xdg_config_home, const char* home) {
  std::filesystem::path config;
  // A relative value is treated like an unset one and falls through to the home folder.
  if (xdg_config_home && *xdg_config_home && std::filesystem::path(xdg_config_home).is_absolute()) {
    config = xdg_config_home;
  } else {
    config = std::filesystem::path(home && *home ? home : "/tmp") / ".config";
  }
  return config / "autostart" / (std::string(LIMBERLY_APP_ID) + ".desktop");
}

const std::filesystem::path& executable_at_start() {
  static const std::filesystem::path executable = [] {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
  }();
  return executable;
}

std::filesystem::path stable_launcher(const std::filesystem::path& executable) {
  // <root>/versions/<version>/bin/<name>
  const std::filesystem::path bin = executable.parent_path();
  const std::filesystem::path version = bin.parent_path();
  const std::filesystem::path versions = version.parent_path();
  if (bin.filename() != "bin" || versions.filename() != "versions") return executable;
  const std::filesystem::path current = versions.parent_path() / "current";
  std::error_code error;
  // The error overload keeps a failed lookup from throwing; a `current` that is missing or is a
  // plain folder leaves the executable's own path in use.
  if (!std::filesystem::is_symlink(current, error)) return executable;
  // With `current` a link, /opt/app/versions/1.2/bin/app becomes /opt/app/current/bin/app. Only
  // the link itself was checked here; launcher_problem later tests the file behind it.
  return current / "bin" / executable.filename();
}

std::optional<std::string> launcher_path_problem(std::string_view launcher) {
  const std::string prefix = std::string(launcher_unusable) + ": ";
  // An empty launcher is caught first, since front() on an empty view is undefined.
  if (launcher.empty() || launcher.front() != '/') return prefix + "not an absolute path: " + shown(launcher);
  for (const char c : launcher) {
    if (is_control(c)) return prefix + "it holds a control character: " + shown(launcher);
  }
  if (!valid_utf8(launcher)) return prefix + "it is not UTF-8: " + shown(launcher);
  return std::nullopt;
}

std::optional<std::string> launcher_problem(const std::filesystem::path& launcher) {
  // The text of the path is judged before the disk is touched, so an unusable path is reported as
  // such even when no file is there.
  if (auto problem = launcher_path_problem(launcher.native())) return problem;
  const std::string prefix = std::string(launcher_missing) + ": " + shown(launcher.native());
  struct stat info {};
  // stat follows links, so a launcher that goes through `current` is judged by the file it
  // reaches.
  if (::stat(launcher.c_str(), &info) != 0) return prefix + ": " + errno_text(errno);
  if (!S_ISREG(info.st_mode)) return prefix + ": not a file";
  if (::access(launcher.c_str(), X_OK) != 0) return prefix + ": not executable: " + errno_text(errno);
  return std::nullopt;
}

// Works in two layers, quoting first and string escapes second. /opt/a$b becomes /opt/a\$b in the
// first pass and "/opt/a\\$b" in the file; a literal backslash ends up as four.
std::string exec_argument(std::string_view value) {
  const bool needs_quotes = value.find_first_of(reserved) != std::string_view::npos;
  std::string out;
  for (const char c : value) {
    // Doubled with or without quotes, and not a reason to quote: 50% is written as 50%%.
    if (c == '%') {
      out += "%%";
    } else if (needs_quotes && (c == '"' || c == '`' || c == '$' || c == '\\')) {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  if (!needs_quotes) return out;
  // The value itself is a desktop-entry string, where a backslash (and a line break or tab,
  // should one ever get here) is escaped once more.
  std::string escaped = "\"";
  for (const char c : out) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\r') {
      escaped += "\\r";
    } else {
      escaped += c;
    }
  }
  return escaped + "\"";
}

// Undoes the layers of exec_argument in reverse: string escapes, then quotes, then percent signs.
// Another order would misread a backslash that belongs to a different layer.
std::optional<std::string> exec_program(std::string_view exec_value) {
  const auto value = unescape_string_value(trim(exec_value));
  if (!value || value->empty()) return std::nullopt;
  std::string word;
  std::size_t i = 0;
  if ((*value)[0] == '"') {
    for (i = 1;; ++i) {
      if (i == value->size()) return std::nullopt;  // never closed
      const char c = (*value)[i];
      if (c == '"') break;
      // Inside quotes a backslash escapes only these four characters; before anything else it
      // stays in the word as it is.
      if (c == '\\' && i + 1 < value->size() && std::string_view("\"`$\\").find((*value)[i + 1]) != std::string_view::npos) {
        word += (*value)[++i];
      } else {
        word += c;
      }
    }
    // Steps past the closing quote, so that the check below sees what follows it.
    ++i;
  } else {
    for (; i < value->size() && (*value)[i] != ' ' && (*value)[i] != '\t'; ++i) {
      // Unquoted, a reserved character is not allowed.
      if (reserved.find((*value)[i]) != std::string_view::npos) return std::nullopt;
      word += (*value)[i];
    }
  }
  // A quoted program must be followed by a blank or the end: "a"b is refused. The unquoted loop
  // stops only at one of those.
  if (i < value->size() && (*value)[i] != ' ' && (*value)[i] != '\t') return std::nullopt;
  // Field codes: "%%" is a percent sign; any other has no place in the program's name.
  std::string program;
  // 50%% gives 50%, while %u or a single percent sign at the end makes the value malformed.
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (word[k] != '%') {
      program += word[k];
    } else if (k + 1 < word.size() && word[k + 1] == '%') {
      program += '%';
      ++k;
    } else {
      return std::nullopt;
    }
  }
  return program;
}

// Checks nothing itself; set_autostart runs launcher_problem on the launcher first.
std::string autostart_entry_text(const std::filesystem::path& launcher) {
  std::ostringstream text;
  text << "[Desktop Entry]\n"
       << "Type=Application\n"
       << "Name=Limberly\n"
       << "Comment=Get up, move, get back to work.\n"
       << "Comment[ru]=Встань, подвигайся, возвращайся к работе.\n"
       << "Exec=" << exec_argument(launcher.native()) << " --minimized\n"
       << "Icon=" << LIMBERLY_APP_ID << "\n"
       << "Terminal=false\n"
       << "X-GNOME-Autostart-enabled=true\n";
  return text.str();
}

bool autostart_enabled(const std::filesystem::path& entry) {
  // Only a regular file of sane size is an entry; a link to a device or a huge file is not read.
  std::error_code error;
  // Links are followed here, so an entry that is a link to a regular file is still read.
  if (!std::filesystem::is_regular_file(entry, error)) return false;
  std::ifstream file(entry, std::ios::binary);
  if (!file) return false;
  std::string text(64 * 1024, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cut to what was really read. Anything beyond the first 64 KiB is ignored, so a key placed
  // there has no effect.
  text.resize(static_cast<std::size_t>(file.gcount()));

  bool in_entry_group = false;
  std::optional<std::string> exec;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string trimmed = trim(line);
    if (trimmed.starts_with('[')) {
      // Another group's header switches this off again, so an Exec in a desktop action group is
      // not taken for the entry's own.
      in_entry_group = trimmed == "[Desktop Entry]";
      continue;
    }
    const auto equals = trimmed.find('=');
    // Comment lines need no case of their own: "# Exec=x" yields the key "# Exec", which matches
    // nothing below.
    if (!in_entry_group || equals == std::string::npos) continue;
    const std::string key = trim(std::string_view(trimmed).substr(0, equals));
    const std::string value = trim(std::string_view(trimmed).substr(equals + 1));
    if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false")) {
      return false;
    }
    // Kept rather than acted on, because a later line may still switch the entry off. If Exec is
    // repeated, the last one stands.
    if (key == "Exec") exec = value;
  }
  // An entry whose program is gone (an upgrade moved it, the program was removed) starts nothing.
  if (!exec) return false;
  const auto program = exec_program(*exec);
  // A malformed Exec value and a program that is not there both read as off.
  return program && runnable(*program);
}

std::optional<std::string> set_autostart(const std::filesystem::path& entry, const std::filesystem::path& launcher,
                                         bool enabled) {
  std::error_code error;
  if (!enabled) {
    // Removing an entry that does not exist is no error, so switching off twice succeeds.
    std::filesystem::remove(entry, error);
    if (error) return "cannot remove " + entry.string() + ": " + error.message();
    return std::nullopt;
  }
  // Comes before any change on disk: a refused launcher leaves the folder and an existing entry as
  // they were.
  if (auto problem = launcher_problem(launcher)) return problem;
  std::filesystem::create_directories(entry.parent_path(), error);
  if (error) return "cannot create " + entry.parent_path().string() + ": " + error.message();

  // A fresh file of a name no one could have prepared, never through a link, synced before it
  // takes the entry's place: a session starting now reads the old entry or the whole new one.
  std::filesystem::path partial;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    // In the entry's own folder, because a rename cannot cross file systems. app.desktop gets a
    // name such as .app.desktop.k3Xw9ZbQ.
    partial = entry.parent_path() / ("." + entry.filename().string() + "." + random_suffix());
    fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Another random name helps only when this one was taken; a missing permission or a full disk
    // would fail again.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot write " + entry.string() + ": " + errno_text(errno);
  const std::string text = autostart_entry_text(launcher);
  int failed = 0;
  // A failed write skips the sync. EIO stands in when errno is zero, because failed must be
  // nonzero for the steps below to stop.
  if (!write_all(fd, text) || ::fsync(fd) != 0) failed = errno != 0 ? errno : EIO;
  // The descriptor is closed whatever happened before, and an earlier error is kept over one from
  // close.
  if (::close(fd) != 0 && failed == 0) failed = errno;
  // Reached with a rename only if write, sync and close all succeeded; until then the old entry
  // stays in place.
  if (failed == 0 && ::rename(partial.c_str(), entry.c_str()) != 0) failed = errno;
  if (failed != 0) {
    ::unlink(partial.c_str());
    return "cannot write " + entry.string() + ": " + errno_text(failed);
  }
  // The rename itself reaches the disk with the folder.
  const int folder = ::open(entry.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure from here on is not reported, since the new entry already has its name.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

}  // namespace limberly
