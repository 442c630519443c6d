/*
 * Parses version text strictly and orders the results by Semantic Versioning precedence. Parsing
 * cuts the text from the right: build metadata first, then the pre-release, then the three core
 * numbers, and a part that breaks the rules makes the whole text no version. Comparison relies on
 * what parsing has checked, so a Version filled in by hand must keep the same rules for its
 * pre-release identifiers.
 */
#include "semver.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace limberly {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_digit); }

std::optional<std::uint64_t> number(std::string_view s) {
  if (!all_digits(s) || (s.size() > 1 && s.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : s) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests for overflow before multiplying. With 1844674407370955161 so far, a next digit of 5
    // gives exactly the 64-bit maximum and passes, while 6 lowers the bound to 1844674407370955160
    // and is refused.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

bool identifier_chars(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// Keeps empty parts: "a..b" gives "a", "" and "b", and empty text gives one empty part, so the
// callers' checks see and refuse them.
std::vector<std::string_view> split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = s.find(separator);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

}  // namespace

std::strong_ordering Version::operator<=>(const Version& other) const {
  if (auto c = std::tie(major, minor, patch) <=> std::tie(other.major, other.minor, other.patch); c != 0) return c;
  // A pre-release comes before its release.
  if (prerelease.empty() && other.prerelease.empty()) return std::strong_ordering::equal;
  if (prerelease.empty()) return std::strong_ordering::greater;
  if (other.prerelease.empty()) return std::strong_ordering::less;
  const std::size_t n = std::min(prerelease.size(), other.prerelease.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& a = prerelease[i];
    const std::string& b = other.prerelease[i];
    const bool a_num = all_digits(a);
    const bool b_num = all_digits(b);
    if (a_num && b_num) {
      // No leading zeros (checked at parsing), so length orders numbers before the digits do.
      if (auto c = a.size() <=> b.size(); c != 0) return c;
      if (auto c = a.compare(b) <=> 0; c != 0) return c;
    } else if (a_num != b_num) {
      // A numeric identifier ranks below one with letters or hyphens, so 1.0.0-1 comes before
      // 1.0.0-alpha.
      return a_num ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = a.compare(b) <=> 0; c != 0) {
      return c;
    }
  }
  // The shared identifiers are all equal, so the longer list wins: 1.0.0-rc comes before
  // 1.0.0-rc.1.
  return prerelease.size() <=> other.prerelease.size();
}

std::optional<Version> parse_version(std::string_view text) {
  // Build metadata goes first because it may itself hold a hyphen: in 1.0.0+a-b the hyphen must
  // not start a pre-release.
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    for (const std::string_view part : split(text.substr(plus + 1), '.')) {
      if (!identifier_chars(part)) return std::nullopt;
    }
    text = text.substr(0, plus);
  }
  std::string_view pre;
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    pre = text.substr(dash + 1);
    if (pre.empty()) return std::nullopt;
    text = text.substr(0, dash);
  }
  const auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  Version version;
  const auto major = number(core[0]);
  const auto minor = number(core[1]);
  const auto patch = number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  if (!pre.empty()) {
    for (const std::string_view part : split(pre, '.')) {
      if (!identifier_chars(part)) return std::nullopt;
      if (all_digits(part) && !number(part)) return std::nullopt;  // leading zero or too long
      version.prerelease.emplace_back(part);
    }
  }
  return version;
}

}  // namespace limberly
