/*
 * Checks two small values kept in files between runs: a background colour and an on/off setting.
 * Both are tested by writing exact bytes and reading them back, with unusual content giving no
 * value instead of a guess. The colour file is also replaced by links and a FIFO, which the reader
 * must turn down.
 */
#include "window_background.hpp"
#include "remembered.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <utility>

namespace {

using limberly::Rgb;

TEST(WindowBackground, ParsesOnlySixHexDigitsAfterAHash) {
  EXPECT_EQ(limberly::parse_background("#121714"), (Rgb{0x12, 0x17, 0x14}));
  EXPECT_EQ(limberly::parse_background("#F3f6F1"), (Rgb{0xf3, 0xf6, 0xf1}));
  // The parser refuses even a trailing newline; it is read_background that tolerates one at the
  // end of the file.
  for (const char* bad : {"", "#", "121714", "#12171", "#1217145", "#12171g", "#12 714", "rgb(1,2,3)", "#121714\n"}) {
    EXPECT_FALSE(limberly::parse_background(bad)) << bad;
  }
  // Lower case with leading zeros, so the output always has the seven characters the parser
  // expects.
  EXPECT_EQ(limberly::format_background({0x0a, 0xff, 0x00}), "#0aff00");
}

TEST(WindowBackground, ReadsWhatWasKeptAndNothingElse) {
  const auto dir = std::filesystem::temp_directory_path() / ("limberly-bg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_FALSE(limberly::read_background(dir));  // no file yet
  // The temporary stream truncates the file and closes it at the end of the statement, so a read
  // that follows sees just this text.
  const auto write = [&](const std::string& text) { std::ofstream(limberly::background_file(dir)) << text; };
  write("#121714\n");
  EXPECT_EQ(limberly::read_background(dir), (Rgb{0x12, 0x17, 0x14}));
  write("#121714");
  EXPECT_EQ(limberly::read_background(dir), (Rgb{0x12, 0x17, 0x14}));
  write("#121714\n#ffffff\n");
  EXPECT_FALSE(limberly::read_background(dir));
  write(std::string(1 << 20, '#'));
  EXPECT_FALSE(limberly::read_background(dir));
  // What is not a plain file is never read: a FIFO would hold start-up, /dev/zero never ends.
  std::filesystem::remove(limberly::background_file(dir));
  std::filesystem::create_symlink("/dev/zero", limberly::background_file(dir));
  EXPECT_FALSE(limberly::read_background(dir));
  std::filesystem::remove(limberly::background_file(dir));
  // The target holds a valid colour, so the refusal below is due to the link and not to the
  // content.
  std::filesystem::create_symlink(dir / "elsewhere", limberly::background_file(dir));
  std::ofstream(dir / "elsewhere") << "#121714\n";
  EXPECT_FALSE(limberly::read_background(dir));
  // The old name has to go first, since mkfifo fails if the path exists.
  std::filesystem::remove(limberly::background_file(dir));
  ASSERT_EQ(::mkfifo(limberly::background_file(dir).c_str(), 0600), 0);
  EXPECT_FALSE(limberly::read_background(dir));
  std::filesystem::remove_all(dir);
}

TEST(Remembered, KeepRunningIsOnOffOrUnknown) {
  const auto dir = std::filesystem::temp_directory_path() / ("limberly-keep-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_EQ(limberly::read_keep_running(dir), std::nullopt);
  // Three outcomes: nullopt means that nothing usable was kept, which a caller can tell apart from
  // a stored "off". A missing final newline is accepted, a second line is not.
  const std::pair<std::string, std::optional<bool>> cases[] = {
      {limberly::format_keep_running(true), true}, {limberly::format_keep_running(false), false}, {"on", true},
      {"yes\n", std::nullopt}, {"on\noff\n", std::nullopt}, {"", std::nullopt}, {std::string(4096, 'o'), std::nullopt}};
  for (const auto& [text, expected] : cases) {
    std::ofstream(limberly::keep_running_file(dir), std::ios::trunc) << text;
    EXPECT_EQ(limberly::read_keep_running(dir), expected) << text.substr(0, 20);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
