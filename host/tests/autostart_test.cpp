/*
 * Tests the switch that starts the program at login through a desktop entry: where the entry
 * lives, which launcher path it names, how that path is quoted, and when it counts as on. Cases
 * that need files use real ones in a temporary folder, and what set_autostart writes is read back
 * by exec_program and autostart_enabled. A nullopt from set_autostart or launcher_path_problem
 * means no problem. The last test goes through dispatch, as a command call does, and steers the
 * entry's place with XDG_CONFIG_HOME.
 */
#include "autostart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commands.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, deleted with its content when the test's scope ends, also
// after a failed ASSERT.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "limberly-autostart-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, hence the writable string.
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

// A program file the entry may name.
fs::path executable(const fs::path& path, fs::perms perms = fs::perms::owner_all) {
  write(path, "#!/bin/sh\n");
  // Replaces the whole mode rather than adding to it, so passing only read and write yields a file
  // that cannot run.
  fs::permissions(path, perms);
  return path;
}

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The Exec line's value in an entry's text.
std::string exec_value(const std::string& text) {
  // 6 is the length of the line break plus "Exec=". The leading line break keeps keys that merely
  // end in Exec, such as TryExec, from matching; the text must hold such a line.
  const auto at = text.find("\nExec=") + 6;
  return text.substr(at, text.find('\n', at) - at);
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Directory order is unspecified; sorting lets the tests compare the whole list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Autostart, EntryLivesInTheConfigHomeAutostartFolder) {
  EXPECT_EQ(limberly::autostart_entry_path("/xdg/config", "/home/u"), fs::path("/xdg/config/autostart") / entry_name);
  EXPECT_EQ(limberly::autostart_entry_path(nullptr, "/home/u"), fs::path("/home/u/.config/autostart") / entry_name);
  EXPECT_EQ(limberly::autostart_entry_path("", "/home/u"), fs::path("/home/u/.config/autostart") / entry_name);
  // A relative XDG_CONFIG_HOME is treated like an unset or empty one and falls back to .config
  // under the home folder.
  EXPECT_EQ(limberly::autostart_entry_path("rel", "/home/u"), fs::path("/home/u/.config/autostart") / entry_name);
}

TEST(Autostart, PerUserInstallStartsThroughItsCurrentLink) {
  TempDir root;
  const fs::path binary = root.path / "versions/0.1.4/bin/limberly";
  write(binary, "");
  // Without the link the path is taken as it is: this is not a per-user install.
  EXPECT_EQ(limberly::stable_launcher(binary), binary);
  fs::create_directory_symlink("versions/0.1.4", root.path / "current");
  // The version number drops out of the path, so an entry written now still works when current
  // points to a later version.
  EXPECT_EQ(limberly::stable_launcher(binary), root.path / "current/bin/limberly");
  EXPECT_EQ(limberly::stable_launcher("/usr/bin/limberly"), fs::path("/usr/bin/limberly"));
  EXPECT_EQ(limberly::stable_launcher("/home/u/src/build/host/limberly"), fs::path("/home/u/src/build/host/limberly"));
}

// Two layers of escaping meet here. Inside quotes the Exec rules put a backslash before a double
// quote, a backtick, a dollar sign and the backslash itself; the string rules of the file then
// double each backslash. So one backslash in a path becomes two, then four, and a dollar sign ends
// up behind two. A percent sign is doubled too but needs no quotes.
TEST(Autostart, ExecLineQuotesWhatTheDesktopEntryRulesReserveAndReadsBackToTheSamePath) {
  const struct {
    const char* launcher;
    const char* exec;  // as it stands in the file; empty: only the round trip is checked
  } rows[] = {
      {"/usr/bin/limberly", "Exec=/usr/bin/limberly --minimized\n"},
      {"/home/a b/limberly", "Exec=\"/home/a b/limberly\" --minimized\n"},
      {"/home/$x/li\"m", "Exec=\"/home/\\\\$x/li\\\\\"m\" --minimized\n"},
      {"/opt/100%/limberly", "Exec=/opt/100%%/limberly --minimized\n"},
      {"/opt/50% off/%u", "Exec=\"/opt/50%% off/%%u\" --minimized\n"},
      {"/opt/a\\b/limberly", "Exec=\"/opt/a\\\\\\\\b/limberly\" --minimized\n"},
      {"/opt/`id`/limberly", "Exec=\"/opt/\\\\`id\\\\`/limberly\" --minimized\n"},
      {"/opt/it's/limberly", "Exec=\"/opt/it's/limberly\" --minimized\n"},
      {"/opt/%%/limberly", "Exec=/opt/%%%%/limberly --minimized\n"},
      {"/home/юля/limberly", "Exec=/home/юля/limberly --minimized\n"},
      {"/opt/a=b,c/limberly", "Exec=/opt/a=b,c/limberly --minimized\n"},
      {"/opt/~#;|&<>*?()/limberly", ""},
      {"/opt/\\s\\n/limberly", ""},
      {"/opt/ends with backslash\\", ""},
  };
  for (const auto& row : rows) {
    const std::string text = limberly::autostart_entry_text(row.launcher);
    if (*row.exec) {
      // The expected text runs from the key to the line break, so anything extra after --minimized
      // fails too.
      EXPECT_NE(text.find(row.exec), std::string::npos) << row.launcher << "\n" << text;
    }
    const std::string value = exec_value(text);
    EXPECT_EQ(limberly::exec_program(value), std::optional<std::string>(row.launcher)) << value;
  }
}

TEST(Autostart, ExecValuesAreReadByTheDesktopEntryRules) {
  // The values are as they stand in the file, with both layers still in place: in the row with two
  // backslashes before a quote, the string rules take one and the quoting rules the other, leaving
  // /a"b.
  const struct {
    const char* value;
    std::optional<std::string> program;
  } rows[] = {
      {"limberly --minimized", "limberly"},
      {"  /usr/bin/limberly  ", "/usr/bin/limberly"},
      {"\"/a b/limberly\" %U", "/a b/limberly"},
      {"/opt/100%%/limberly", "/opt/100%/limberly"},
      {"\"/a\\\\\"b\"", "/a\"b"},
      {"", std::nullopt},
      {"/opt/%f/limberly", std::nullopt},            // a field code is no program
      {"/opt/100%", std::nullopt},
      {"\"/a b/limberly", std::nullopt},              // never closed
      {"\"/a b\"limberly", std::nullopt},             // text glued to the quotes
      {"/a$b/limberly", std::nullopt},                // reserved, unquoted
      {"/a\\qb", std::nullopt},                       // no such string escape
      {"/a\\", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(limberly::exec_program(row.value), row.program) << row.value;
}

TEST(Autostart, PathsAnEntryCannotHoldAreRefusedWhateverIsOnDisk) {
  using namespace std::string_literals;
  const struct {
    // A std::string, filled with the s suffix where needed, because a plain C string would end at
    // the NUL byte and that row would test /home/a instead.
    std::string path;
    bool usable;
  } rows[] = {
      {"/usr/bin/limberly", true},
      {"/home/a b/$x/100%/limberly", true},
      {"/home/юля/limberly", true},
      {"/home/a\nb/limberly", false},
      {"/home/a\rb/limberly", false},
      {"/home/a\tb/limberly", false},
      {"/home/a\x1b[31m/limberly", false},
      {"/home/a\x7f/limberly", false},
      {"/home/a\0b/limberly"s, false},
      {"/home/\xff/limberly", false},        // not UTF-8
      {"/home/\xc0\xaf/limberly", false},    // overlong
      {"/home/\xed\xa0\x80/limberly", false},  // a surrogate
      {"/home/\xd1/limberly", false},        // cut short
      {"limberly", false},
      {"bin/limberly", false},
      {"", false},
  };
  for (const auto& row : rows) {
    const auto problem = limberly::launcher_path_problem(row.path);
    EXPECT_EQ(!problem, row.usable) << row.path;
    if (problem) {
      EXPECT_TRUE(problem->starts_with(limberly::launcher_unusable)) << *problem;
      // The reason is one line of valid text, whatever the path held.
      EXPECT_EQ(problem->find_first_of("\n\r\x1b\x7f"s + '\0'), std::string::npos) << *problem;
      EXPECT_EQ(problem->find('\xff'), std::string::npos) << *problem;
    }
  }
}

TEST(Autostart, OnlyAnExecutableFileIsWrittenAndARefusalKeepsTheEntryThatWas) {
  TempDir dir;
  const fs::path entry = dir.path / "autostart" / entry_name;
  const fs::path good = executable(dir.path / "bin/limberly");
  fs::create_directory_symlink("bin", dir.path / "current");
  fs::create_directories(dir.path / "folder");
  const struct {
    const char* what;
    fs::path launcher;
    std::string_view reason;  // empty: written
  } rows[] = {
      {"an executable file", good, ""},
      {"one through a link", dir.path / "current/limberly", ""},
      // What /proc/self/exe names once an upgrade replaced the running file.
      {"a replaced file", dir.path / "bin/limberly (deleted)", limberly::launcher_missing},
      {"a missing file", dir.path / "gone/limberly", limberly::launcher_missing},
      {"a folder", dir.path / "folder", limberly::launcher_missing},
      {"a file that cannot run", executable(dir.path / "bin/plain", fs::perms::owner_read | fs::perms::owner_write),
       limberly::launcher_missing},
      {"a line break in the path", executable(dir.path / "a\nb/limberly"), limberly::launcher_unusable},
  };
  // A good entry must stand first, so that a refused row has something it could damage.
  ASSERT_EQ(limberly::set_autostart(entry, good, true), std::nullopt);
  const std::string before = read(entry);
  for (const auto& row : rows) {
    const auto failure = limberly::set_autostart(entry, row.launcher, true);
    if (row.reason.empty()) {
      EXPECT_EQ(failure, std::nullopt) << row.what;
      // The entry names the launcher path as given: the row through the link must keep
      // current/limberly, not the bin/limberly behind it.
      EXPECT_EQ(limberly::exec_program(exec_value(read(entry))), std::optional<std::string>(row.launcher.string()))
          << row.what;
      // Puts the first entry back, so before still matches in the rows that follow.
      ASSERT_EQ(limberly::set_autostart(entry, good, true), std::nullopt);
    } else {
      ASSERT_TRUE(failure.has_value()) << row.what;
      EXPECT_TRUE(failure->starts_with(row.reason)) << row.what << ": " << *failure;
      EXPECT_EQ(read(entry), before) << row.what;
    }
    EXPECT_EQ(names_in(entry.parent_path()), std::vector<std::string>{entry_name}) << row.what << ": nothing left beside it";
  }
}

TEST(Autostart, AnEntryWhoseProgramIsGoneCountsAsOff) {
  TempDir dir;
  const fs::path entry = dir.path / "autostart" / entry_name;
  const fs::path program = executable(dir.path / "a b/limberly");
  ASSERT_EQ(limberly::set_autostart(entry, program, true), std::nullopt);
  EXPECT_TRUE(limberly::autostart_enabled(entry));
  fs::permissions(program, fs::perms::owner_read);
  EXPECT_FALSE(limberly::autostart_enabled(entry)) << "no longer executable";
  fs::remove(program);
  EXPECT_FALSE(limberly::autostart_enabled(entry)) << "removed";
  // A folder usually has execute bits too, so a check of the permissions alone would take it for a
  // program.
  fs::create_directory(program);
  EXPECT_FALSE(limberly::autostart_enabled(entry)) << "a folder in its place";

  // Entries written by hand or by other tools: a program on PATH counts; Exec outside the
  // entry's group, or none at all, starts nothing.
  write(entry, "[Desktop Entry]\nType=Application\nExec=sh -c true\n");
  EXPECT_TRUE(limberly::autostart_enabled(entry));
  write(entry, "[Desktop Entry]\nType=Application\nExec=no-such-program-anywhere --minimized\n");
  EXPECT_FALSE(limberly::autostart_enabled(entry));
  // Here sh would be found, so only its place in another group can turn the result to off.
  write(entry, "[Desktop Entry]\nType=Application\n[Desktop Action x]\nExec=sh\n");
  EXPECT_FALSE(limberly::autostart_enabled(entry));
}

TEST(Autostart, ALinkPlantedBesideTheEntryIsNeverWrittenThrough) {
  TempDir dir;
  const fs::path folder = dir.path / "autostart";
  const fs::path entry = folder / entry_name;
  const fs::path program = executable(dir.path / "bin/limberly");
  write(dir.path / "victim", "precious");
  fs::create_directories(folder);
  // Where a writer that reuses one name for its partial file would write.
  fs::create_symlink(dir.path / "victim", entry.string() + ".partial");
  // Both the plain and the dotted name are covered; a write to either would follow the link and
  // change victim.
  fs::create_symlink(dir.path / "victim", folder / ("." + entry_name + ".partial"));
  ASSERT_EQ(limberly::set_autostart(entry, program, true), std::nullopt);
  EXPECT_EQ(read(dir.path / "victim"), "precious");
  // symlink_status does not follow links, so an entry that had become a link itself would fail
  // here.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"." + entry_name + ".partial", entry_name, entry_name + ".partial"}));
}

TEST(Autostart, SwitchWritesAndRemovesTheEntryAndHonoursSessionToolsTurningItOff) {
  TempDir home;
  const fs::path entry = home.path / "autostart" / entry_name;
  const fs::path program = executable(home.path / "bin/limberly");
  EXPECT_FALSE(limberly::autostart_enabled(entry));
  EXPECT_EQ(limberly::set_autostart(entry, program, true), std::nullopt);
  EXPECT_TRUE(limberly::autostart_enabled(entry));
  EXPECT_EQ(names_in(entry.parent_path()), std::vector<std::string>{entry_name});
  EXPECT_EQ(limberly::set_autostart(entry, program, true), std::nullopt) << "again changes nothing";
  EXPECT_EQ(limberly::set_autostart(entry, program, false), std::nullopt);
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_EQ(limberly::set_autostart(entry, program, false), std::nullopt) << "removing nothing is fine";

  // The program exists and can run, as the first half showed, so Hidden=true alone must turn the
  // entry off.
  write(entry, "[Desktop Entry]\nExec=" + program.string() + "\nHidden=true\n");
  EXPECT_FALSE(limberly::autostart_enabled(entry));
  // The spaces around the equals sign are part of the test: the key must be recognised with them.
  write(entry, "[Desktop Entry]\nExec=" + program.string() + "\nX-GNOME-Autostart-enabled = false\n");
  EXPECT_FALSE(limberly::autostart_enabled(entry));
}

TEST(Autostart, AnUnwritableFolderIsReportedWithItsPath) {
  TempDir home;
  // A plain file at this name makes it impossible to create a folder below it, for root as well,
  // unlike a permission bit.
  write(home.path / "blocked", "a file where the folder should be");
  const fs::path entry = home.path / "blocked/autostart" / entry_name;
  const auto failure = limberly::set_autostart(entry, executable(home.path / "bin/limberly"), true);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find((home.path / "blocked/autostart").string()), std::string::npos) << *failure;
  EXPECT_FALSE(limberly::autostart_enabled(entry));
}

// Does nothing and gives fixed answers, so that dispatch has the services it asks for.
// run_blocking drops both the job and its callback: a command that relied on it would never answer
// here.
struct NoServices final : limberly::HostServices {
  void show_notification(const limberly::NotificationRequest&, std::function<void(bool)> done) override {
    done(false);
  }
  void close_notification() override {}
  std::string notification_permission() override { return "granted"; }
  void show_fallback_notification(const std::string&, const std::string&) override {}
  std::optional<std::string> open_url(const std::string&) override { return std::nullopt; }
  std::string restart() override { return "no"; }
  void run_blocking(std::function<std::string()>, std::function<void(std::optional<std::string>)>) override {}
};

// Sends one command through dispatch and returns the answer. The reply must arrive before dispatch
// returns: last is handed back right after, and the callback holds it by reference. Without a
// reply the result is a default Answer.
limberly::Answer call(const std::string& cmd, nlohmann::json args) {
  NoServices services;
  limberly::Answer last;
  limberly::dispatch(limberly::Call{1, cmd, std::move(args)}, services, [&](limberly::Answer a) { last = std::move(a); });
  return last;
}

TEST(Autostart, CommandsReadAndSetTheEntryOfTheUsersConfigHome) {
  // Holds the entry in a temporary folder, so the test does not touch the autostart entry of the
  // user who runs it.
  TempDir config;
  ::setenv("XDG_CONFIG_HOME", config.path.c_str(), 1);
  const fs::path entry = config.path / "autostart" / entry_name;

  EXPECT_EQ(call("autostart_enabled", nlohmann::json::object()).result, false);
  EXPECT_EQ(call("set_autostart", {{"enabled", true}}).result, true);
  ASSERT_TRUE(fs::exists(entry));
  EXPECT_EQ(call("autostart_enabled", nlohmann::json::object()).result, true);
  // The result is the state after the call: false means switched off, not failed.
  EXPECT_EQ(call("set_autostart", {{"enabled", false}}).result, false);
  EXPECT_FALSE(fs::exists(entry));

  const auto bad = call("set_autostart", {{"enabled", "yes"}});
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.error, "set_autostart: argument 'enabled' must be true or false");

  // The folder has to go first, as a file takes its name; set_autostart then cannot create the
  // folder, and the error must carry the command's name.
  fs::remove_all(config.path / "autostart");
  write(config.path / "autostart", "a file where the folder should be");
  const auto blocked = call("set_autostart", {{"enabled", true}});
  EXPECT_FALSE(blocked.ok);
  EXPECT_NE(blocked.error.find("set_autostart: cannot"), std::string::npos) << blocked.error;
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
