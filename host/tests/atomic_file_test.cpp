/*
 * Checks that replace_file_contents swaps a file's text as a whole: on success the new text is
 * there with the old permissions and links, on failure the old file is untouched. Each test works
 * in a fresh folder and counts the entries in it to catch leftover temporary files. A result of
 * nullopt means success; otherwise it holds the error text.
 */
#include "atomic_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("limberly-atomic-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // One test takes write permission from the folder; without giving it back, remove_all could
    // not delete the files inside.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  // Only the chosen files: no temporary file may be left beside them.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
  fs::path dir;
};

TEST_F(AtomicFile, WritesNewAndReplacesOldKeepingPermissionsAndLinks) {
  const fs::path fresh = dir / "fresh.csv";
  EXPECT_EQ(limberly::replace_file_contents(fresh, "new text"), std::nullopt);
  EXPECT_EQ(read(fresh), "new text");

  const fs::path old = dir / "old.csv";
  // Longer than the replacement, so a write over the old text without truncation would leave a
  // tail of it behind.
  write(old, std::string(12000, 'o'));
  ::chmod(old.c_str(), 0640);
  EXPECT_EQ(limberly::replace_file_contents(old, "replaced"), std::nullopt);
  EXPECT_EQ(read(old), "replaced");
  EXPECT_EQ(fs::status(old).permissions() & fs::perms::all, fs::perms(0640));

  // A symbolic link stays a link; the file it names gets the text.
  const fs::path link = dir / "link.csv";
  fs::create_symlink(old, link);
  EXPECT_EQ(limberly::replace_file_contents(link, "through the link"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read(old), "through the link");
  EXPECT_EQ(entries(), 3u);
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileWholeAndNothingPartial) {
  const fs::path old = dir / "history.csv";
  const std::string before(12000, 'k');
  write(old, before);
  // A file-size limit stops the write part of the way, as a full disk does.
  struct sigaction ignore {};
  struct sigaction previous {};
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG, whose text is
  // "File too large".
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // 16384 bytes lies between the old 12000 and the new 53248, so the write starts well and fails
  // midway. Only the soft limit drops, which lets the process raise it again afterwards.
  const rlimit small{16384, limit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  const auto error = limberly::replace_file_contents(old, std::string(53248, 'n'));
  const auto fresh_error = limberly::replace_file_contents(dir / "absent.csv", std::string(53248, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("File too large"), std::string::npos) << *error;
  EXPECT_EQ(read(old), before);
  EXPECT_TRUE(fresh_error.has_value());
  EXPECT_FALSE(fs::exists(dir / "absent.csv"));
  EXPECT_EQ(entries(), 1u);

  // A folder it may not write to: refused, nothing changed.
  if (::geteuid() != 0) {
    // Root would pass the permission check regardless, hence the condition on the user id.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(limberly::replace_file_contents(old, "x").has_value());
    EXPECT_EQ(read(old), before);
  }
  EXPECT_TRUE(limberly::replace_file_contents((dir / "no-such-folder" / "x.csv").string(), "x").has_value());
}

}  // namespace
