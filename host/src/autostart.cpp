#include "autostart.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace limberly {
namespace {

// One Exec argument: quoted when it holds anything the desktop entry rules reserve, with the
// characters that stay special inside quotes escaped; '%' doubled, since it starts a field code.
std::string exec_argument(const std::string& value) {
  const bool needs_quotes = value.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos;
  std::string out;
  for (const char c : value) {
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
  // The value itself is a desktop-entry string, where a backslash must be escaped once more.
  std::string escaped = "\"";
  for (const char c : out) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped + "\"";
}

std::string trim(std::string text) {
  const auto first = text.find_first_not_of(" \t\r");
  const auto last = text.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

std::filesystem::path autostart_entry_path(const char* xdg_config_home, const char* home) {
  std::filesystem::path config;
  if (xdg_config_home && *xdg_config_home && std::filesystem::path(xdg_config_home).is_absolute()) {
    config = xdg_config_home;
  } else {
    config = std::filesystem::path(home && *home ? home : "/tmp") / ".config";
  }
  return config / "autostart" / (std::string(LIMBERLY_APP_ID) + ".desktop");
}

std::filesystem::path stable_launcher(const std::filesystem::path& executable) {
  // <root>/versions/<version>/bin/<name>
  const std::filesystem::path bin = executable.parent_path();
  const std::filesystem::path version = bin.parent_path();
  const std::filesystem::path versions = version.parent_path();
  if (bin.filename() != "bin" || versions.filename() != "versions") return executable;
  const std::filesystem::path current = versions.parent_path() / "current";
  std::error_code error;
  if (!std::filesystem::is_symlink(current, error)) return executable;
  return current / "bin" / executable.filename();
}

std::string autostart_entry_text(const std::filesystem::path& launcher) {
  std::ostringstream text;
  text << "[Desktop Entry]\n"
       << "Type=Application\n"
       << "Name=Limberly\n"
       << "Comment=Get up, move, get back to work.\n"
       << "Comment[ru]=Встань, подвигайся, возвращайся к работе.\n"
       << "Exec=" << exec_argument(launcher.string()) << " --minimized\n"
       << "Icon=" << LIMBERLY_APP_ID << "\n"
       << "Terminal=false\n"
       << "X-GNOME-Autostart-enabled=true\n";
  return text.str();
}

bool autostart_enabled(const std::filesystem::path& entry) {
  std::ifstream file(entry);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = trim(line.substr(0, equals));
    const std::string value = trim(line.substr(equals + 1));
    if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false")) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> set_autostart(const std::filesystem::path& entry, const std::filesystem::path& launcher,
                                         bool enabled) {
  std::error_code error;
  if (!enabled) {
    std::filesystem::remove(entry, error);
    if (error) return "cannot remove " + entry.string() + ": " + error.message();
    return std::nullopt;
  }
  std::filesystem::create_directories(entry.parent_path(), error);
  if (error) return "cannot create " + entry.parent_path().string() + ": " + error.message();
  // Written beside the entry and renamed over it, so a session starting now never reads half.
  const std::filesystem::path partial = entry.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << autostart_entry_text(launcher);
    file.close();
    if (!file) {
      std::filesystem::remove(partial, error);
      return "cannot write " + entry.string();
    }
  }
  std::filesystem::rename(partial, entry, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return "cannot write " + entry.string() + ": " + error.message();
  }
  return std::nullopt;
}

}  // namespace limberly
