/*
 * Checks instance names and derives ids and folder names from them, turns locale names into
 * language tags, tests a data folder by writing to it, and rations reloads over a sliding time
 * window. The free functions keep no state between calls; the reload budget does, as a queue of
 * the times it has granted, oldest first.
 */
#include "startup.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace limberly {

bool valid_instance_name(std::string_view name) {
  if (name.empty() || name.size() > 40) return false;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(name.front())) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

std::string instance_app_id(std::string_view base_id, std::string_view instance) {
  std::string id(base_id);
  if (!instance.empty()) id += "." + std::string(instance);
  return id;
}

std::string instance_folder(std::string_view instance) {
  return instance.empty() ? std::string("limberly") : "limberly-" + std::string(instance);
}

std::vector<std::string> language_tags(const std::vector<std::string>& locale_names) {
  std::vector<std::string> tags;
  for (const std::string& name : locale_names) {
    // language[_territory][.codeset][@modifier]: the codeset and modifier say nothing WebKit uses.
    std::string tag = name.substr(0, name.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") continue;
    std::replace(tag.begin(), tag.end(), '_', '-');
    const bool plain = std::all_of(tag.begin(), tag.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
    if (!plain) continue;
    // "ru_RU.UTF-8" and "ru_RU" both come down to "ru-RU" here; keeping the first one preserves
    // the order of preference.
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  }
  return tags;
}

std::optional<std::string> data_folder_problem(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.message();
  if (!std::filesystem::is_directory(folder, error)) return "not a folder";
  // Permissions alone do not tell (read-only mounts, full disks, root): write and remove a file.
  std::random_device entropy;
  const std::filesystem::path probe = folder / (".write-check-" + std::to_string(entropy()));
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out) return std::strerror(errno);
    out << "limberly";
    out.flush();
    if (!out) {
      // Copied before the close and the remove, since either may change errno.
      const std::string reason = std::strerror(errno);
      out.close();
      std::filesystem::remove(probe, error);
      return reason;
    }
  }
  std::filesystem::remove(probe, error);
  return std::nullopt;
}

// With a limit of 2 and a window of 60 s, calls at 0 s and 10 s pass, one at 30 s is refused and
// not recorded, and one at 60 s passes because the entry from 0 s is then a full window old. Times
// must not go backwards: expiry looks only at the front.
bool ReloadBudget::allow(Clock::time_point now) {
  while (!recent_.empty() && now - recent_.front() >= window_) recent_.pop_front();
  if (static_cast<int>(recent_.size()) >= limit_) return false;
  recent_.push_back(now);
  return true;
}

}  // namespace limberly
