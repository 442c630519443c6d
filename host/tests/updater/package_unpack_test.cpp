/*
 * Checks how a package is unpacked into a directory: first the lexical rules for names and link
 * targets, then whole archives built in memory by make_package. Good archives are compared with
 * the exact tree they should produce. Refused ones are also checked for traces outside the target
 * directory, and cut or foreign bytes must fail as well.
 */
#include "updater/package_unpack.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "package_builder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace limberly;
using limberly::testing::Entry;
using limberly::testing::good_package;
using limberly::testing::make_package;

// The random suffix keeps parallel runs apart, and the destructor clears the directory even when
// an ASSERT leaves the test early.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("limberly-unpack-" + std::to_string(std::random_device{}()));
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Everything below `root` (links not followed), as sorted relative names.
std::vector<std::string> listing(const fs::path& root) {
  std::vector<std::string> names;
  // lexically_relative works on the names alone; resolving links would report a link under its
  // target's name. Directory order is unspecified, hence the sort.
  for (const auto& e : fs::recursive_directory_iterator(root)) names.push_back(e.path().lexically_relative(root).string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PackageUnpack, NamesAndLinkTargetsAreCheckedLexically) {
  EXPECT_EQ(safe_entry_path("./bin//limberly"), (std::vector<std::string>{"bin", "limberly"}));
  // "./" is the top directory itself and gives an empty list of parts, which is a success and not
  // the same as a refusal.
  EXPECT_EQ(safe_entry_path("./"), std::vector<std::string>{});
  // "a/.." would end up inside the tree, yet it is refused: a name may not contain .. at all.
  for (const char* bad : {"/etc/passwd", "../x", "bin/../../x", "a/..", ""}) EXPECT_FALSE(safe_entry_path(bad)) << bad;
  EXPECT_TRUE(safe_link_target("notes.txt"));
  EXPECT_TRUE(safe_link_target("./sub/file"));
  for (const char* bad : {"/etc/passwd", "..", "../x", "sub/../../x", ""}) EXPECT_FALSE(safe_link_target(bad)) << bad;
}

TEST(PackageUnpack, AGoodPackageUnpacksWhole) {
  TempDir dir;
  const Outcome done = unpack_package(good_package("v5"), dir.path);
  ASSERT_TRUE(done) << done.reason();
  EXPECT_EQ(listing(dir.path), (std::vector<std::string>{"bin", "bin/limberly", "share", "share/limberly",
                                                         "share/limberly/notes-link", "share/limberly/notes.txt"}));
  // Exactly 0755, the mode good_package gives the program; a missing or an extra bit fails.
  EXPECT_TRUE(fs::status(dir.path / "bin/limberly").permissions() == (fs::perms::owner_all | fs::perms::group_read |
                                                                      fs::perms::group_exec | fs::perms::others_read |
                                                                      fs::perms::others_exec));
  // Opened through the symbolic link, so this also shows that the relative target resolves inside
  // the unpacked tree.
  std::ifstream in(dir.path / "share/limberly/notes-link");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "v5");
}

TEST(PackageUnpack, HostilePackagesAreRefusedAndWriteNothingOutside) {
  const std::vector<std::pair<const char*, std::vector<Entry>>> cases = {
      {"absolute path", {{"/tmp/limberly-escape", AE_IFREG, "x"}}},
      {"dot-dot", {{"bin/../../limberly-escape", AE_IFREG, "x"}}},
      {"link out by ..", {{"up", AE_IFLNK, "", "../"}}},
      {"absolute link", {{"etc", AE_IFLNK, "", "/etc"}}},
      // A link to the top and a second climbing through it: inside on paper, outside on disk.
      {"link chain out", {{"top", AE_IFLNK, "", "."}, {"out", AE_IFLNK, "", "top/.."}}},
      // A file written through a link an earlier entry planted.
      {"write through a link", {{"sub", AE_IFDIR}, {"l", AE_IFLNK, "", "sub"}, {"l/file", AE_IFREG, "x"}}},
      {"hard link", {{"a", AE_IFREG, "x"}, {"b", AE_IFREG, "", "a"}}},
      {"device file", {{"null", AE_IFCHR}}},
      {"fifo", {{"pipe", AE_IFIFO}}},
      {"oversize", {{"big", AE_IFREG, std::string(4096, 'x')}}},
  };
  for (const auto& [what, entries] : cases) {
    TempDir dir;
    // The tree sits one level below the watched directory, so an escape by one level is still
    // seen. For example, new/bin/../../limberly-escape would land beside "new" and appear in the
    // listing.
    const fs::path tree = dir.path / "new";
    fs::create_directory(tree);
    // Of the contents above, just the 4096-byte one exceeds 1024; the others hold at most one byte
    // and must be refused for their own reasons.
    const Outcome done = unpack_package(make_package(entries), tree, UnpackLimits{1024, 100});
    EXPECT_FALSE(done) << what;
    // The listing is sorted, so a stray "limberly-escape" would come before "new" and be the front
    // element.
    EXPECT_EQ(listing(dir.path).front(), "new") << what;
    for (const auto& name : listing(dir.path)) EXPECT_TRUE(name.starts_with("new")) << what << ": " << name;
  }
  EXPECT_FALSE(fs::exists("/tmp/limberly-escape"));
}

TEST(PackageUnpack, TruncatedOrForeignBytesAreRefused) {
  const auto whole = good_package();
  // 10 bytes is the length of a plain gzip header, and dropping the last 8 removes the checksum
  // and length that end the stream while leaving the compressed data whole.
  for (const std::size_t keep : {std::size_t{0}, std::size_t{10}, whole.size() / 2, whole.size() - 8}) {
    TempDir dir;
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_FALSE(unpack_package(cut, dir.path)) << keep << " of " << whole.size();
  }
  TempDir dir;
  const std::string text = "just some text, not an archive";
  EXPECT_FALSE(unpack_package(std::vector<std::uint8_t>(text.begin(), text.end()), dir.path));
}

}  // namespace
