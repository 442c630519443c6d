/*
 * Checks which addresses count as the program's own by running a table of URLs and expected
 * verdicts through is_own_url.
 */
#include "navigation.hpp"

#include <gtest/gtest.h>

#include <utility>

// Letter case and a missing path do not matter, but a longer host, a user part or a port makes the
// address foreign.
TEST(Navigation, OnlyTheProgramsOwnOriginIsOwn) {
  const std::pair<const char*, bool> cases[] = {
      {"app://main/", true},
      {"app://main/index.html", true},
      {"app://main/settings?x=1#top", true},
      {"APP://Main/index.html", true},
      {"app://main", true},
      {"app://mainx/", false},
      {"app://other/index.html", false},
      {"app://main@evil/", false},
      {"app://main:80/", false},
      {"app:/main/", false},
      {"https://main/", false},
      {"http://example.com/", false},
      {"file:///etc/passwd", false},
      {"about:blank", false},
      {"javascript:alert(1)", false},
      {"data:text/html,hi", false},
      {"", false},
  };
  for (const auto& [url, own] : cases) EXPECT_EQ(limberly::is_own_url(url), own) << url;
}
