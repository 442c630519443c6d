/*
 * Checks the order and the strictness of parsed versions. Pairs are compared in both directions,
 * and malformed texts must fail to parse rather than be read in part.
 */
#include "updater/semver.hpp"

#include <gtest/gtest.h>

namespace {

using limberly::parse_version;

TEST(Semver, PrecedenceFollowsTheRules) {
  // Each pair: the first is lower than the second.
  const std::pair<const char*, const char*> ordered[] = {
      {"0.1.4", "0.1.5"},          {"0.1.9", "0.1.10"},          {"0.9.0", "0.10.0"},
      {"0.1.5-beta", "0.1.5"},     {"0.1.5-alpha", "0.1.5-beta"}, {"0.1.5-alpha", "0.1.5-alpha.1"},
      {"0.1.5-alpha.2", "0.1.5-alpha.10"}, {"0.1.5-1", "0.1.5-alpha"}, {"1.0.0-rc.1", "1.0.0"},
      {"0.1.4", "1.0.0-alpha"},
  };
  // Comparing text would put 0.1.10 before 0.1.9; the parts must be compared as numbers, in
  // pre-release labels too (alpha.2 before alpha.10).
  for (const auto& [low, high] : ordered) {
    const auto a = parse_version(low);
    const auto b = parse_version(high);
    ASSERT_TRUE(a && b) << low << " " << high;
    EXPECT_LT(*a, *b) << low << " < " << high;
    EXPECT_GT(*b, *a) << high << " > " << low;
  }
  // Build metadata after + does not count in the comparison.
  EXPECT_EQ(*parse_version("0.1.5+build.7"), *parse_version("0.1.5"));
}

TEST(Semver, MalformedVersionsDoNotParse) {
  // The twenty-digit major number does not fit in 64 bits and must be refused, not wrapped round.
  for (const char* text : {"", "0.1", "0.1.4.1", "v0.1.5", "01.1.5", "0.1.5-", "0.1.5-01", "0.1.5-a..b", "0.1.5+",
                           "0.1.x", " 0.1.5", "0.1.5 ", "99999999999999999999.0.0", "0.1.5-b_c"}) {
    EXPECT_FALSE(parse_version(text)) << '"' << text << '"';
  }
}

}  // namespace
