#include "paths.hpp"

namespace limberly {
namespace {

std::filesystem::path app_directory(const char* xdg_value, const char* home, std::string_view fallback) {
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

}  // namespace limberly
