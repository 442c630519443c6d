#include "autostart.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "commands.hpp"

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "limberly-autostart-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

const std::string entry_name = std::string(LIMBERLY_APP_ID) + ".desktop";

TEST(Autostart, EntryLivesInTheConfigHomeAutostartFolder) {
  EXPECT_EQ(limberly::autostart_entry_path("/xdg/config", "/home/u"), fs::path("/xdg/config/autostart") / entry_name);
  EXPECT_EQ(limberly::autostart_entry_path(nullptr, "/home/u"), fs::path("/home/u/.config/autostart") / entry_name);
  EXPECT_EQ(limberly::autostart_entry_path("", "/home/u"), fs::path("/home/u/.config/autostart") / entry_name);
  EXPECT_EQ(limberly::autostart_entry_path("rel", "/home/u"), fs::path("/home/u/.config/autostart") / entry_name);
}

TEST(Autostart, PerUserInstallStartsThroughItsCurrentLink) {
  TempDir root;
  const fs::path binary = root.path / "versions/0.1.4/bin/limberly";
  write(binary, "");
  // Without the link the path is taken as it is: this is not a per-user install.
  EXPECT_EQ(limberly::stable_launcher(binary), binary);
  fs::create_directory_symlink("versions/0.1.4", root.path / "current");
  EXPECT_EQ(limberly::stable_launcher(binary), root.path / "current/bin/limberly");
  EXPECT_EQ(limberly::stable_launcher("/usr/bin/limberly"), fs::path("/usr/bin/limberly"));
  EXPECT_EQ(limberly::stable_launcher("/home/u/src/build/host/limberly"), fs::path("/home/u/src/build/host/limberly"));
}

TEST(Autostart, ExecLineQuotesWhatTheDesktopEntryRulesReserve) {
  const struct {
    const char* launcher;
    const char* exec;
  } rows[] = {
      {"/usr/bin/limberly", "Exec=/usr/bin/limberly --minimized\n"},
      {"/home/a b/limberly", "Exec=\"/home/a b/limberly\" --minimized\n"},
      {"/home/$x/li\"m", "Exec=\"/home/\\\\$x/li\\\\\"m\" --minimized\n"},
      {"/opt/100%/limberly", "Exec=/opt/100%%/limberly --minimized\n"},
  };
  for (const auto& row : rows) {
    EXPECT_NE(limberly::autostart_entry_text(row.launcher).find(row.exec), std::string::npos) << row.launcher;
  }
}

TEST(Autostart, SwitchWritesAndRemovesTheEntryAndHonoursSessionToolsTurningItOff) {
  TempDir home;
  const fs::path entry = home.path / "autostart" / entry_name;
  EXPECT_FALSE(limberly::autostart_enabled(entry));
  EXPECT_EQ(limberly::set_autostart(entry, "/usr/bin/limberly", true), std::nullopt);
  EXPECT_TRUE(limberly::autostart_enabled(entry));
  EXPECT_FALSE(fs::exists(entry.string() + ".partial"));
  EXPECT_EQ(limberly::set_autostart(entry, "/usr/bin/limberly", true), std::nullopt) << "again changes nothing";
  EXPECT_EQ(limberly::set_autostart(entry, "/usr/bin/limberly", false), std::nullopt);
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_EQ(limberly::set_autostart(entry, "/usr/bin/limberly", false), std::nullopt) << "removing nothing is fine";

  write(entry, "[Desktop Entry]\nExec=limberly\nHidden=true\n");
  EXPECT_FALSE(limberly::autostart_enabled(entry));
  write(entry, "[Desktop Entry]\nExec=limberly\nX-GNOME-Autostart-enabled = false\n");
  EXPECT_FALSE(limberly::autostart_enabled(entry));
}

TEST(Autostart, AnUnwritableFolderIsReportedWithItsPath) {
  TempDir home;
  write(home.path / "blocked", "a file where the folder should be");
  const fs::path entry = home.path / "blocked/autostart" / entry_name;
  const auto failure = limberly::set_autostart(entry, "/usr/bin/limberly", true);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find((home.path / "blocked/autostart").string()), std::string::npos) << *failure;
  EXPECT_FALSE(limberly::autostart_enabled(entry));
}

struct NoServices final : limberly::HostServices {
  void show_notification(const std::string&, const std::string&, std::function<void(bool)> done) override {
    done(false);
  }
  void close_notification() override {}
  std::string notification_permission() override { return "granted"; }
  void show_fallback_notification(const std::string&, const std::string&) override {}
  std::optional<std::string> open_url(const std::string&) override { return std::nullopt; }
  std::string restart() override { return "no"; }
  void run_blocking(std::function<std::string()>, std::function<void(std::optional<std::string>)>) override {}
};

limberly::Answer call(const std::string& cmd, nlohmann::json args) {
  NoServices services;
  limberly::Answer last;
  limberly::dispatch(limberly::Call{1, cmd, std::move(args)}, services, [&](limberly::Answer a) { last = std::move(a); });
  return last;
}

TEST(Autostart, CommandsReadAndSetTheEntryOfTheUsersConfigHome) {
  TempDir config;
  ::setenv("XDG_CONFIG_HOME", config.path.c_str(), 1);
  const fs::path entry = config.path / "autostart" / entry_name;

  EXPECT_EQ(call("autostart_enabled", nlohmann::json::object()).result, false);
  EXPECT_EQ(call("set_autostart", {{"enabled", true}}).result, true);
  ASSERT_TRUE(fs::exists(entry));
  EXPECT_EQ(call("autostart_enabled", nlohmann::json::object()).result, true);
  EXPECT_EQ(call("set_autostart", {{"enabled", false}}).result, false);
  EXPECT_FALSE(fs::exists(entry));

  const auto bad = call("set_autostart", {{"enabled", "yes"}});
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.error, "set_autostart: argument 'enabled' must be true or false");

  fs::remove_all(config.path / "autostart");
  write(config.path / "autostart", "a file where the folder should be");
  const auto blocked = call("set_autostart", {{"enabled", true}});
  EXPECT_FALSE(blocked.ok);
  EXPECT_NE(blocked.error.find("set_autostart: cannot"), std::string::npos) << blocked.error;
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
