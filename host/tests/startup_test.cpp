/*
 * Pins down rules used at startup: which instance names are accepted and how they extend the
 * application id and folder name, how locale names become language tags, whether the data folder
 * is usable, and how many reloads a time window allows. The tests share no state, and the folder
 * test works under a temporary directory named after the process id.
 */
#include "startup.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using limberly::ReloadBudget;

TEST(Instance, NamesIdsAndFolders) {
  for (const char* good : {"a", "test_1", "Tb3f0c2a1"}) EXPECT_TRUE(limberly::valid_instance_name(good)) << good;
  // Named, not a temporary in the list: a temporary's text would be gone before the loop reads it.
  const std::string too_long(41, 'a');
  for (const char* bad : {"", "1abc", "_x", "a.b", "a-b", "a/b", "../x", "é", too_long.c_str()}) {
    EXPECT_FALSE(limberly::valid_instance_name(bad)) << bad;
  }
  EXPECT_EQ(limberly::instance_app_id("app.limberly.Limberly", ""), "app.limberly.Limberly");
  EXPECT_EQ(limberly::instance_app_id("app.limberly.Limberly", "t1"), "app.limberly.Limberly.t1");
  EXPECT_EQ(limberly::instance_folder(""), "limberly");
  EXPECT_EQ(limberly::instance_folder("t1"), "limberly-t1");
}

TEST(Languages, LocaleNamesBecomeTags) {
  // The encoding is dropped, the underscore becomes a hyphen and repeats collapse into the first:
  // ru_RU.UTF-8 and ru_RU give one ru-RU, and C gives nothing.
  EXPECT_EQ(limberly::language_tags({"ru_RU.UTF-8", "ru_RU", "ru.UTF-8", "ru", "C"}),
            (std::vector<std::string>{"ru-RU", "ru"}));
  EXPECT_EQ(limberly::language_tags({"sr_RS@latin", "sr_RS", "sr", "en_US.utf8", "POSIX", "C.UTF-8"}),
            (std::vector<std::string>{"sr-RS", "sr", "en-US"}));
  EXPECT_TRUE(limberly::language_tags({"C", "", "\"x\""}).empty());
}

TEST(DataFolder, CreatedWhenMissingAndRefusedUnderAFile) {
  const auto root = std::filesystem::temp_directory_path() / ("limberly-folder-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const auto folder = root / "share" / "limberly";
  // No value means no problem. The parent "share" is missing too, so the whole path has to be
  // created.
  EXPECT_EQ(limberly::data_folder_problem(folder), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));  // the write check leaves nothing behind

  std::ofstream(root / "file") << "x";
  const auto problem = limberly::data_folder_problem(root / "file" / "limberly");
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("directory"), std::string::npos) << *problem;  // "Not a directory"
  std::filesystem::remove_all(root);
}

TEST(ReloadBudget, ThreeWithinAMinuteThenAgainLater) {
  ReloadBudget budget(3, std::chrono::seconds(60));
  // Times are passed in, so the test steps through an hour without sleeping.
  const auto start = ReloadBudget::Clock::time_point{} + std::chrono::hours(5);
  using std::chrono::seconds;
  EXPECT_TRUE(budget.allow(start));
  EXPECT_TRUE(budget.allow(start + seconds(1)));
  EXPECT_TRUE(budget.allow(start + seconds(2)));
  EXPECT_FALSE(budget.allow(start + seconds(3)));
  EXPECT_FALSE(budget.allow(start + seconds(59)));
  EXPECT_TRUE(budget.allow(start + seconds(60)));   // the first has aged out
  // Refused calls use up nothing: at 60 s the grants from 1 s and 2 s still count, the call above
  // took the third place, and this one finds the budget full.
  EXPECT_FALSE(budget.allow(start + seconds(60)));
  EXPECT_TRUE(budget.allow(start + std::chrono::hours(1)));  // an hour later: reload again
}

}  // namespace
