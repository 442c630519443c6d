/*
 * Tests a table of files compiled into the program: finding the entry for a request path, choosing
 * a content type from a name, and unpacking the stored bytes. The lookup cases run on small tables
 * declared here, so they hold whatever the UI build contains. The last test instead walks the
 * build's output directory and compares it with the real table, so that directory must exist when
 * the tests run.
 */
#include "embedded_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;
using limberly::EmbeddedFile;

namespace {

// A small table of our own, so the lookup order is shown independently of what the UI build emits.
constexpr unsigned char no_data[] = {0};
// Lookup is checked by path alone, so the entries carry no data; no_data has one element because
// C++ has no zero-length arrays.
constexpr EmbeddedFile sample[] = {
    {"/index.html", {no_data, 0}, 0},
    {"/about.html", {no_data, 0}, 0},
    {"/guide/index.html", {no_data, 0}, 0},
    {"/assets/index-abc.js", {no_data, 0}, 0},
    {"/version.json", {no_data, 0}, 0},
};

TEST(EmbeddedFiles, RequestPathsResolveInOrder) {
  const std::map<std::string, std::string> cases = {
      {"/index.html", "/index.html"},
      {"/assets/index-abc.js", "/assets/index-abc.js"},
      {"/version.json", "/version.json"},
      {"/about", "/about.html"},              // path + ".html"
      {"/guide", "/guide/index.html"},        // path + "/index.html"
      {"/settings", "/index.html"},           // unknown: the page itself
      {"/", "/index.html"},
      {"/assets/missing.js", "/index.html"},
      {"/../etc/passwd", "/index.html"},      // no file system behind the table
  };
  for (const auto& [request, expected] : cases) {
    const EmbeddedFile* found = limberly::resolve_request(sample, request);
    // Must be an ASSERT: the next line dereferences the pointer.
    ASSERT_NE(found, nullptr) << request;
    EXPECT_EQ(found->path, expected) << request;
  }
}

// The fallback to the page is itself a table entry, so a table without /index.html yields null for
// an unknown path.
TEST(EmbeddedFiles, WithoutThePageAMissingPathIsNotFound) {
  const EmbeddedFile only_json[] = {{"/version.json", {no_data, 0}, 0}};
  EXPECT_EQ(limberly::resolve_request(only_json, "/settings"), nullptr);
  EXPECT_NE(limberly::resolve_request(only_json, "/version.json"), nullptr);
}

TEST(EmbeddedFiles, ContentTypesFollowTheExtension) {
  // ICON.PNG shows that case is ignored, and archive.html.bin that only the last extension counts.
  const std::map<std::string, std::string> cases = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-Bb5.js", "text/javascript; charset=utf-8"},
      {"/assets/index-Bb5.css", "text/css; charset=utf-8"},
      {"/version.json", "application/json"},
      {"/icon-512.png", "image/png"},
      {"/ICON.PNG", "image/png"},
      {"/figure.svg", "image/svg+xml"},
      {"/font.woff2", "font/woff2"},
      {"/noextension", "application/octet-stream"},
      {"/archive.html.bin", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(limberly::content_type_for(path), type) << path;
}

TEST(EmbeddedFiles, DamagedDataIsReportedNotServed) {
  constexpr unsigned char garbage[] = {0xde, 0xad, 0xbe, 0xef, 0x01, 0x02};
  const EmbeddedFile damaged{"/index.html", {garbage, sizeof garbage}, 100};
  EXPECT_FALSE(limberly::decompress(damaged).has_value());
}

// Binary mode prevents newline translation, which would break the byte comparison. A file that
// cannot be opened reads as an empty string.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The executable must carry exactly what the UI build produced: every file, byte for byte.
TEST(EmbeddedFiles, TableHoldsEveryBuiltFileExactly) {
  const fs::path dist = LIMBERLY_UI_DIST;
  std::map<std::string, fs::path> built;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    // Builds keys in the table's form: assets/a.js under dist becomes "/assets/a.js", with forward
    // slashes on every platform.
    if (entry.is_regular_file()) built["/" + fs::relative(entry.path(), dist).generic_string()] = entry.path();
  }
  ASSERT_FALSE(built.empty());
  // Equal counts, plus finding each embedded path in the build below, show that no built file was
  // left out, provided the table repeats no path.
  ASSERT_EQ(limberly::embedded_files().size(), built.size());
  for (const EmbeddedFile& file : limberly::embedded_files()) {
    const auto it = built.find(std::string(file.path));
    ASSERT_NE(it, built.end()) << file.path << " is embedded but not in the build";
    const auto bytes = limberly::decompress(file);
    ASSERT_TRUE(bytes.has_value()) << file.path;
    // EXPECT_TRUE on the comparison keeps a mismatch from printing whole files, as EXPECT_EQ
    // would.
    EXPECT_TRUE(*bytes == read_bytes(it->second)) << file.path << " differs from the built file";
  }
  // The checks above only show that table and build agree; this one catches a build that lacks a
  // needed file.
  for (const char* required : {"/index.html", "/version.json", "/favicon-16.png", "/favicon-32.png",
                               "/apple-touch-icon.png", "/icon-192.png", "/icon-512.png"}) {
    EXPECT_TRUE(built.count(required)) << required;
  }
}

}  // namespace
