/*
 * Checks how an update manifest is judged before anything is downloaded, and how the comment
 * signed with a package is matched to the offered release. Parsing has three outcomes: a refusal
 * with a reason, a valid manifest that offers nothing newer, and an offer with its fields filled
 * in. The comment check then ties a package to exactly one version and platform.
 */
#include "updater/manifest.hpp"

#include <gtest/gtest.h>

namespace {

using limberly::parse_manifest;

// The version that offers are compared with. It is dereferenced at once, so the text must be one
// that parse_version accepts.
const limberly::Version running = *limberly::parse_version("0.1.4");

// Builds a complete manifest in which a test varies just the part it is about. The values are
// pasted in without escaping, so they must not contain quotes or backslashes.
std::string manifest(const std::string& version, const std::string& url = "https://example.test/limberly-0.1.5.tar.gz",
                     const std::string& platform = "linux-x86_64") {
  return R"({"version":")" + version + R"(","notes":"Fixes","pub_date":"2026-12-01T00:00:00Z","platforms":{")" +
         platform + R"(":{"url":")" + url + R"(","signature":"c2ln"}}})";
}

TEST(Manifest, NewerVersionIsOffered) {
  const auto parsed = parse_manifest(manifest("0.1.5"), running);
  ASSERT_TRUE(parsed) << parsed.reason();
  // Two layers: the outer result says the manifest was usable, the inner one that it holds an
  // offer. Hence the double dereference below.
  ASSERT_TRUE(parsed->has_value());
  const auto& offer = **parsed;
  EXPECT_EQ(offer.version, "0.1.5");
  EXPECT_EQ(offer.notes, "Fixes");
  EXPECT_EQ(offer.pub_date, "2026-12-01T00:00:00Z");
  EXPECT_EQ(offer.url, "https://example.test/limberly-0.1.5.tar.gz");
  EXPECT_EQ(offer.signature, "c2ln");
  EXPECT_EQ(offer.raw["platforms"]["linux-x86_64"]["signature"], "c2ln");
}

TEST(Manifest, SameOlderOrPreReleaseIsNoOffer) {
  // These are well formed, so they give no error, just no offer. By semantic versioning 0.1.4-rc.1
  // comes before 0.1.4, and build text such as +rebuild does not make a version newer.
  for (const char* version : {"0.1.4", "0.1.3", "0.0.9", "0.1.4-rc.1", "0.1.4+rebuild"}) {
    const auto parsed = parse_manifest(manifest(version), running);
    ASSERT_TRUE(parsed) << version << ": " << parsed.reason();
    EXPECT_FALSE(parsed->has_value()) << version;
  }
}

TEST(Manifest, UnusableManifestsAreRefused) {
  // Mostly one defect per row. The padded manifest is still valid JSON, as leading spaces are
  // allowed, so its size of over 70 KiB is what gets it refused. A manifest without an entry for
  // linux-x86_64 is an error here, not an empty offer.
  const std::string cases[] = {
      "",
      "not json",
      "[1,2]",
      std::string(70 * 1024, ' ') + manifest("0.1.5"),
      R"({"platforms":{}})",
      manifest("0.1"),
      manifest("v0.1.5"),
      manifest("0.1.5", "http://example.test/p.tar.gz"),
      manifest("0.1.5", "HTTP://example.test/p.tar.gz"),
      manifest("0.1.5", "file:///etc/passwd"),
      manifest("0.1.5", "https://"),
      manifest("0.1.5", "https://user@evil.test/p.tar.gz"),
      manifest("0.1.5", "https://example.test/p .tar.gz"),
      manifest("0.1.5", "https://example.test/p.tar.gz", "windows-x86_64"),
      R"({"version":"0.1.5","platforms":{"linux-x86_64":{"url":"https://e.test/p"}}})",
      R"({"version":"0.1.5","platforms":{"linux-x86_64":{"url":"https://e.test/p","signature":""}}})",
      R"({"version":5,"platforms":{}})",
  };
  for (const std::string& text : cases) {
    // The message is cut to 120 characters so that the padded case does not flood the output.
    EXPECT_FALSE(parse_manifest(text, running)) << text.substr(0, 120);
  }
}

TEST(Manifest, OnlyTheTrustedCommentOfTheOfferedReleaseIsAccepted) {
  using namespace std::string_literals;
  // What scripts/release.sh signs: the updater and the script must agree on it exactly.
  EXPECT_EQ(limberly::release_comment("0.1.6"), "limberly 0.1.6 linux-x86_64");
  const struct {
    // A std::string rather than a C string, so the row with a trailing zero byte keeps that byte.
    std::string comment;
    const char* version;  // offered
    bool accepted;
  } rows[] = {
      {"limberly 0.1.6 linux-x86_64", "0.1.6", true},
      {"limberly 0.1.6-rc.1+b7 linux-x86_64", "0.1.6-rc.1+b7", true},
      // An older (or any other) release's genuine package under the offered version.
      {"limberly 0.1.4 linux-x86_64", "0.1.6", false},
      {"limberly 0.1.6-rc.1 linux-x86_64", "0.1.6", false},
      {"limberly 0.1.6 linux-x86_64", "0.1.6-rc.1", false},
      {"limberly 0.1.6+b2 linux-x86_64", "0.1.6", false},
      // Another platform's package.
      {"limberly 0.1.6 linux-aarch64", "0.1.6", false},
      {"limberly 0.1.6 linux-x86_64-musl", "0.1.6", false},
      {"limberly 0.1.6", "0.1.6", false},
      // Extra text around the right words.
      {"limberly 0.1.6 linux-x86_64 ", "0.1.6", false},
      {"limberly 0.1.6 linux-x86_64\n", "0.1.6", false},
      {"limberly 0.1.6 linux-x86_64\0"s, "0.1.6", false},
      {" limberly 0.1.6 linux-x86_64", "0.1.6", false},
      {"limberly  0.1.6 linux-x86_64", "0.1.6", false},
      {"limberly 0.1.6 linux-x86_64 (0.1.4 rebuilt)", "0.1.6", false},
      {"not limberly 0.1.6 linux-x86_64", "0.1.6", false},
      // Prefixes of one another: 0.1.6 is not 0.1.60 nor 0.1.6x, and the name is not a prefix.
      {"limberly 0.1.60 linux-x86_64", "0.1.6", false},
      {"limberly 0.1.6 linux-x86_64", "0.1.60", false},
      {"limberlyx 0.1.6 linux-x86_64", "0.1.6", false},
      {"Limberly 0.1.6 linux-x86_64", "0.1.6", false},
      // What minisign writes when no comment is given, and nothing at all.
      {"timestamp:1765000000\tfile:limberly-0.1.6-linux-x86_64.tar.gz\thashed", "0.1.6", false},
      {"", "0.1.6", false},
      // An offered "version" that would smuggle a platform in is no version.
      {"limberly 0.1.6 linux-x86_64 linux-x86_64", "0.1.6 linux-x86_64", false},
      {"limberly  linux-x86_64", "", false},
  };
  for (const auto& row : rows) {
    // The match is exact, but comparing text is not enough. For the offered version "0.1.6
    // linux-x86_64", pasting it into the pattern gives "limberly 0.1.6 linux-x86_64 linux-x86_64",
    // the very comment in that row. It is refused because the version itself is malformed, and the
    // empty version likewise.
    const limberly::Outcome checked = limberly::check_release_comment(row.comment, row.version);
    EXPECT_EQ(static_cast<bool>(checked), row.accepted) << "\"" << row.comment << "\" offered as " << row.version;
  }
  // The refusal says what was signed (printable) and what was expected.
  const auto refused = limberly::check_release_comment("limberly 0.1.4 linux-x86_64\n", "0.1.6");
  ASSERT_FALSE(refused);
  // The newline at the end of the signed comment appears as "?", so the message stays on one line
  // and still shows that something extra was there.
  EXPECT_EQ(refused.reason(),
            "package is signed as \"limberly 0.1.4 linux-x86_64?\", not as \"limberly 0.1.6 linux-x86_64\"");
}

}  // namespace
