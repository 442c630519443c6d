/*
 * Works out the data and cache folders, finds programs installed beside this one, and replaces the
 * process image. The folder functions use only the values passed in and create nothing on disk.
 */
#include "paths.hpp"

#include <unistd.h>

namespace limberly {
namespace {

std::filesystem::path app_directory(const char* xdg_value, const char* home, std::string_view fallback) {
  // "/srv/d" gives "/srv/d/limberly"; a relative "d" falls through to the home folder.
  if (xdg_value && *xdg_value && std::filesystem::path(xdg_value).is_absolute()) {
    return std::filesystem::path(xdg_value) / "limberly";
  }
  const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::path("/tmp");
  return base / fallback / "limberly";
}

}  // namespace

std::filesystem::path data_directory(const char* xdg_data_home, const char* home) {
  return app_directory(xdg_data_home, home, ".local/share");
}

std::filesystem::path cache_directory(const char* xdg_cache_home, const char* home) {
  return app_directory(xdg_cache_home, home, ".cache");
}

std::string beside_this_program(std::string_view name) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (self.parent_path() / name).string();
}

void exec_program(const std::string& program, std::vector<std::string> args) {
  std::vector<char*> argv;
  // These pointers reach into the strings of args, which must stay unchanged until execv; the null
  // added below marks the list's end.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
}

}  // namespace limberly
