#pragma once
// The updater commands' work: check the endpoint for a newer version, then download, verify and
// install it. Network and file work runs on worker threads; answers come back on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "commands.hpp"
#include "install_tree.hpp"
#include "manifest.hpp"

namespace limberly {

struct UpdaterConfig {
  std::string endpoint;    // https://<host>/downloads/latest.json; empty: updates are off
  std::string public_key;  // Base64 of the minisign public-key file
  std::string ca_file;     // empty: the system's certificate authorities
};

// The configuration this executable was built with.
const UpdaterConfig& built_updater_config();

class Updater {
 public:
  // Runs a function on the main thread later.
  using PostToMain = std::function<void(std::function<void()>)>;

  Updater(UpdaterConfig config, std::optional<InstallTree> tree, PostToMain post);
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;

  // Main thread. Answers null (no newer version, or not a per-user install), the update
  // description, or an error (endpoint unreachable, manifest unusable).
  void check(Reply reply);
  // Main thread. Answers null once the new version is installed and `current` points at it.
  void download_and_install(std::int64_t rid, Reply reply);

 private:
  void run(std::function<Answer()> job, Reply reply);

  UpdaterConfig config_;
  std::optional<InstallTree> tree_;
  PostToMain post_;
  // Touched on the main thread only.
  std::map<std::int64_t, UpdateOffer> offers_;
  std::int64_t next_rid_ = 1;
  bool installing_ = false;
};

}  // namespace limberly
