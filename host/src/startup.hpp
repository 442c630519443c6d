#pragma once
// Decisions the shell makes around its window that need no display: which instance this is,
// which languages the page is offered, whether the data folder takes writes, and when a
// crashed page is reloaded. Kept apart from GTK so the unit tests can reach them.

#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace limberly {

// A name for a separate instance (tests run several side by side): a letter, then up to 39
// letters, digits or underscores, so it can end an application id and a folder name.
bool valid_instance_name(std::string_view name);

// The application id, and the data and cache folder name, of an instance: the program's own
// for the unnamed one, with ".<name>" and "-<name>" appended for a named one.
std::string instance_app_id(std::string_view base_id, std::string_view instance);
std::string instance_folder(std::string_view instance);

// The locale names GLib reports (g_get_language_names: "ru_RU.UTF-8", "ru_RU", "ru", "C") as
// BCP 47 tags in the same order, without duplicates or the C/POSIX locale: "ru-RU", "ru".
std::vector<std::string> language_tags(const std::vector<std::string>& locale_names);

// Why the data folder cannot hold the page's data (it cannot be created, or a file cannot be
// written in it), or nothing when it can. Creates the folder when it is missing.
std::optional<std::string> data_folder_problem(const std::filesystem::path& folder);

// Allows at most `limit` reloads within any `window`; older reloads no longer count, so a
// crash long after the last ones is reloaded again.
class ReloadBudget {
 public:
  using Clock = std::chrono::steady_clock;
  ReloadBudget(int limit, Clock::duration window) : limit_(limit), window_(window) {}
  // True (and counted) when another reload is allowed at `now`.
  bool allow(Clock::time_point now);

 private:
  int limit_;
  Clock::duration window_;
  std::deque<Clock::time_point> recent_;
};

}  // namespace limberly
