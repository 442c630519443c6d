/*
 * Checks the installed program's folder layout on a real temporary tree: versions side by side,
 * with the links current and previous choosing between them. The tests locate the tree from an
 * executable's path, install a package as a new version, and roll back to the earlier one. After a
 * refusal they compare the links, and for refused packages the folder listing too, to show that
 * nothing moved. Each Tree builds its own directory and deletes it when it goes out of scope.
 */
#include "updater/install_tree.hpp"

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

// <root>/0.1.3 and <root>/0.1.4 installed, current -> 0.1.4, previous -> 0.1.3.
struct Tree {
  fs::path base;
  fs::path root;
  // The random number keeps trees of parallel or repeated runs apart. Each program is a stub
  // holding its version text, made executable for its owner.
  Tree() {
    base = fs::temp_directory_path() / ("limberly-tree-" + std::to_string(std::random_device{}()));
    root = base / ".local/lib/limberly";
    for (const char* version : {"0.1.3", "0.1.4"}) {
      fs::create_directories(root / "versions" / version / "bin");
      std::ofstream(root / "versions" / version / "bin/limberly") << version;
      fs::permissions(root / "versions" / version / "bin/limberly", fs::perms::owner_all);
    }
    // The link text is relative to the root, so it resolves to root/versions/0.1.4. The tests
    // compare this text itself, so an absolute target would fail them.
    fs::create_directory_symlink("versions/0.1.4", root / "current");
    fs::create_directory_symlink("versions/0.1.3", root / "previous");
  }
  // Removes the links themselves without following them, along with anything a test put beside the
  // root.
  ~Tree() { fs::remove_all(base); }
  // Names 0.1.4 as the running version whatever the links say at that moment.
  InstallTree running() const { return {root, "0.1.4"}; }
  std::string link(const char* name) const { return fs::read_symlink(root / name).string(); }
  // Lists the root and, one level down, the versions folder, so a leftover working folder in
  // either would show up. Sorting is needed because directory iteration has no fixed order.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root)) names.push_back(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(root / "versions")) names.push_back("versions/" + e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(InstallTree, FindsOnlyTheVersionCurrentPointsAt) {
  Tree tree;
  const auto found = find_install_tree(tree.root / "versions/0.1.4/bin/limberly", tree.root);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->root, tree.root);
  EXPECT_EQ(found->running_version, "0.1.4");
  // This program exists inside the tree, but current points at 0.1.4, so it does not count as the
  // installed one.
  EXPECT_FALSE(find_install_tree(tree.root / "versions/0.1.3/bin/limberly", tree.root));  // started directly
  EXPECT_FALSE(find_install_tree(tree.root / "versions/0.1.4/bin/limberly", tree.base / "elsewhere"));
  EXPECT_FALSE(find_install_tree("/usr/bin/limberly", "/usr"));
  EXPECT_FALSE(find_install_tree(tree.base / "build/host/limberly", tree.root));
  EXPECT_EQ(install_root("/home/u"), "/home/u/.local/lib/limberly");  // where scripts/install.sh puts it
}

TEST(InstallTree, InstallSwitchesCurrentKeepsPreviousAndPrunesOlder) {
  Tree tree;
  // The running 0.1.4 becomes previous, and 0.1.3, which neither link names any longer, is
  // deleted.
  const Outcome done = install_version(tree.running(), "0.1.5", good_package("0.1.5"));
  ASSERT_TRUE(done) << done.reason();
  EXPECT_EQ(tree.link("current"), "versions/0.1.5");
  EXPECT_EQ(tree.link("previous"), "versions/0.1.4");
  EXPECT_EQ(tree.entries(), (std::vector<std::string>{"current", "previous", "versions", "versions/0.1.4", "versions/0.1.5"}));
  EXPECT_TRUE(fs::is_regular_file(current_executable(tree.root)));

  // Rolling back swaps the two links, so 0.1.5 stays on disk as previous.
  ASSERT_TRUE(roll_back(tree.root));
  EXPECT_EQ(tree.link("current"), "versions/0.1.4");
  EXPECT_EQ(tree.link("previous"), "versions/0.1.5");
}

TEST(InstallTree, ARefusedPackageLeavesTheTreeAsItWas) {
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"escaping entry", make_package({{"bin/limberly", AE_IFREG, "x", "", 0755}, {"../evil", AE_IFREG, "x"}})},
      {"no program", make_package({{"share/notes.txt", AE_IFREG, "x"}})},
      {"program not executable", make_package({{"bin/limberly", AE_IFREG, "x", "", 0644}})},
      {"program is a link", make_package({{"bin/real", AE_IFREG, "x", "", 0755}, {"bin/limberly", AE_IFLNK, "", "real"}})},
      {"garbage", std::vector<std::uint8_t>(100, 7)},
  };
  for (const auto& [what, package] : cases) {
    // A fresh tree for each package, so damage done by one case cannot hide or cause a failure in
    // the next.
    Tree tree;
    const auto before = tree.entries();
    EXPECT_FALSE(install_version(tree.running(), "0.1.5", package)) << what;
    EXPECT_EQ(tree.entries(), before) << what;
    EXPECT_EQ(tree.link("current"), "versions/0.1.4") << what;
    EXPECT_EQ(tree.link("previous"), "versions/0.1.3") << what;
    EXPECT_FALSE(fs::exists(tree.base / "evil")) << what;
  }
  Tree tree;
  // The package is good in both calls, so the version alone is the reason: one contains a path,
  // the other is the version already running.
  EXPECT_FALSE(install_version(tree.running(), "../0.1.5", good_package()));
  EXPECT_FALSE(install_version(tree.running(), "0.1.4", good_package()));
  EXPECT_EQ(tree.link("current"), "versions/0.1.4");
}

TEST(InstallTree, RollbackNeedsAWholeEarlierVersion) {
  Tree tree;
  // The link previous is still there but now leads nowhere, and current must not be switched to
  // it.
  fs::remove_all(tree.root / "versions/0.1.3");
  EXPECT_FALSE(roll_back(tree.root));
  EXPECT_EQ(tree.link("current"), "versions/0.1.4");
  EXPECT_FALSE(roll_back(tree.base / "nothing-here"));
  // A whole program elsewhere is not an earlier version of this one.
  for (const std::string& elsewhere : {(tree.base / "elsewhere").string(), std::string("../../elsewhere"),
                                      std::string("versions/../../elsewhere"), std::string("versions/latest")}) {
    fs::create_directories(tree.base / "elsewhere/bin");
    std::ofstream(tree.base / "elsewhere/bin/limberly") << "#!/bin/sh\n";
    // The old link has to go first, because create_symlink fails when the name is taken. Only the
    // link is removed, not its target.
    fs::remove(tree.root / "previous");
    fs::create_symlink(elsewhere, tree.root / "previous");
    EXPECT_FALSE(roll_back(tree.root)) << elsewhere;
    EXPECT_EQ(tree.link("current"), "versions/0.1.4") << elsewhere;
  }
}

}  // namespace
