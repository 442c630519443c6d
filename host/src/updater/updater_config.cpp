// Compiled once per executable with that executable's update settings (CMake cache variables),
// so a build for tests can point elsewhere without the shipped program reading any setting at
// run time.
#include "updater.hpp"

namespace limberly {

const UpdaterConfig& built_updater_config() {
  static const UpdaterConfig config{LIMBERLY_UPDATE_ENDPOINT, LIMBERLY_UPDATE_PUBLIC_KEY, LIMBERLY_UPDATE_CA_FILE};
  return config;
}

}  // namespace limberly
