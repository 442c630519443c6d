/*
 * Checks how the data and cache folders follow from an XDG value and the home folder.
 */
#include "paths.hpp"

#include <gtest/gtest.h>

TEST(Paths, DataAndCacheFollowTheXdgRules) {
  EXPECT_EQ(limberly::data_directory("/xdg/data", "/home/u"), "/xdg/data/limberly");
  EXPECT_EQ(limberly::data_directory(nullptr, "/home/u"), "/home/u/.local/share/limberly");
  // An empty or relative value counts as unset, so the default under the home folder applies.
  EXPECT_EQ(limberly::data_directory("", "/home/u"), "/home/u/.local/share/limberly");
  EXPECT_EQ(limberly::data_directory("relative/dir", "/home/u"), "/home/u/.local/share/limberly");
  EXPECT_EQ(limberly::cache_directory("/xdg/cache", "/home/u"), "/xdg/cache/limberly");
  EXPECT_EQ(limberly::cache_directory(nullptr, "/home/u"), "/home/u/.cache/limberly");
}
