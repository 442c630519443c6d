// The updater against a real HTTPS server on 127.0.0.1 (openssl s_server with a test CA made
// here) and packages signed here with the real minisign CLI: what reaches the install tree,
// and that every refusal leaves it as it was.
#include "updater/updater.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "package_builder.hpp"

// Handed to posix_spawnp, so the openssl child runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace limberly;
using limberly::testing::Entry;
using limberly::testing::good_package;
using limberly::testing::make_package;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are written out before a
  // later command or the server reads the file.
  std::ofstream(path, std::ios::binary) << bytes;
}

void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  write_file(path, std::string(bytes.begin(), bytes.end()));
}

std::string base64(const std::string& s) {
  // Sized with room for the NUL that libsodium appends; pop_back drops it again.
  std::string out(sodium_base64_encoded_len(s.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(s.data()), s.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();
  return out;
}

void run(const std::string& command) {
  // The parentheses make a subshell, so the redirection covers a whole chain joined by &&.
  // ASSERT_EQ returns from run() alone: the failure is recorded, but the caller carries on.
  ASSERT_EQ(std::system(("(" + command + ") >/dev/null 2>&1").c_str()), 0) << command;
}

// The server, the keys and the files, made once for the suite.
class UpdaterHttps : public ::testing::Test {
 protected:
  // Static, so the tests of the suite share one directory and one server; published names must
  // therefore not clash between tests.
  static inline fs::path dir;
  static inline std::string origin;  // https://127.0.0.1:<port>
  // Stays -1 until the spawn succeeds, which is how the teardown knows whether there is a process
  // to stop.
  static inline pid_t server = -1;
  static inline std::thread drain;  // keeps the server's output pipe from filling up

  // The order matters: the CA has to exist before it can sign the server certificate, and
  // certificate and key before the server starts. The port is known only once the server listens,
  // so `origin` is filled in last.
  static void SetUpTestSuite() {
    dir = fs::temp_directory_path() / ("limberly-https-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "www");
    const std::string d = dir.string();
    run("cd " + d + " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout ca.key"
        " -out ca.pem -days 1 -subj /CN=LimberlyTestCA");
    run("cd " + d + " && openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout server.key"
        " -out server.csr -subj /CN=127.0.0.1");
    write_file(dir / "ext", std::string("subjectAltName=IP:127.0.0.1\n"));
    run("cd " + d + " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem"
        " -days 1 -extfile ext");
    // -W creates secret keys without a password, so that later signing does not stop at a prompt.
    run("cd " + d + " && minisign -G -W -p test.pub -s test.key && minisign -G -W -p other.pub -s other.key");

    // Port 0: the system picks a free one, and the ACCEPT line says which once it listens.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, which is how the ACCEPT line
    // reaches this process.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string www = (dir / "www").string();
    const std::string cert = (dir / "server.pem").string();
    const std::string key = (dir / "server.key").string();
    posix_spawn_file_actions_addchdir_np(&actions, www.c_str());
    std::vector<std::string> args{"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", key, "-WWW"};
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, which must stay alive and unchanged until the
    // spawn returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawnp(&server, "openssl", &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's copy of the write end is closed by now. Were it open, reading would never reach
    // the end of the file after the server exits, and the drain thread would hang.
    FILE* lines = ::fdopen(out[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, lines)) {
      const std::string text(line);
      if (const auto at = text.find("ACCEPT 127.0.0.1:"); at != std::string::npos) {
        origin = "https://127.0.0.1:" + text.substr(at + 17, text.find_first_not_of("0123456789", at + 17) - at - 17);
        break;
      }
    }
    // Read to the end, so the server never writes into a closed or full pipe.
    drain = std::thread([lines] {
      char rest[256];
      while (std::fgets(rest, sizeof rest, lines)) {
      }
      // The thread owns the stream from its start on, so it is closed here and nowhere else.
      std::fclose(lines);
    });
    // If the server exits early, the loop above ends without a port. The check comes after the
    // thread has started, so the stream still has an owner that closes it.
    ASSERT_FALSE(origin.empty()) << "openssl s_server did not start";
  }

  static void TearDownTestSuite() {
    // Stopping the server closes its end of the pipe, which lets the drain thread finish. Joining
    // first would wait for ever.
    if (server > 0) {
      ::kill(server, SIGTERM);
      ::waitpid(server, nullptr, 0);
    }
    if (drain.joinable()) drain.join();
    fs::remove_all(dir);
  }

  // Serves `package` at /<name>.tar.gz signed with `key` ("test" or "other") and the trusted
  // comment a release of `signed_as` carries; the signature's Base64. `served` replaces the bytes
  // on the server after signing (tampering, truncation).
  static std::string publish(const std::string& name, const std::vector<std::uint8_t>& package,
                             const std::string& key = "test", std::optional<std::vector<std::uint8_t>> served = {},
                             const std::string& signed_as = release_comment("0.1.5")) {
    // The name is also the file name, so publishing twice under one name replaces the earlier
    // package and its signature.
    const fs::path file = dir / "www" / (name + ".tar.gz");
    write_file(file, package);
    // The comment stands in single quotes for the shell and so must not contain one itself.
    run("minisign -S -s " + (dir / (key + ".key")).string() + " -m " + file.string() + " -t '" + signed_as + "'");
    const std::string signature = base64(read_file(file.string() + ".minisig"));
    // The signature has been read by now and still belongs to the original bytes; what the server
    // hands out no longer matches it.
    if (served) write_file(file, *served);
    return signature;
  }

  // Serves a manifest at /<name>/latest.json; the endpoint to configure.
  static std::string manifest(const std::string& name, const std::string& version, const std::string& url,
                              const std::string& signature) {
    // The manifest has a single platform entry, linux-x86_64, and carries the signature as text
    // beside the address of the package.
    nlohmann::json doc{{"version", version},
                       {"notes", "Fixes"},
                       {"pub_date", "2026-12-01T00:00:00Z"},
                       {"platforms", {{"linux-x86_64", {{"url", url}, {"signature", signature}}}}}};
    // Each name has its own directory, so several manifests can be served side by side and point
    // to the same package.
    write_file(dir / "www" / name / "latest.json", doc.dump());
    return origin + "/" + name + "/latest.json";
  }

  // A per-user install of 0.1.4 (and 0.1.3 as the one to roll back to).
  struct Tree {
    fs::path root;
    Tree() {
      // Below the suite's directory, so the suite's teardown removes it; the random part gives
      // each Tree its own home.
      root = dir / ("home-" + std::to_string(std::random_device{}())) / ".local/lib/limberly";
      for (const char* version : {"0.1.3", "0.1.4"}) {
        // The program's content is its version number, so a test can tell whether the file was
        // replaced.
        write_file(root / "versions" / version / "bin/limberly", std::string(version));
        fs::permissions(root / "versions" / version / "bin/limberly", fs::perms::owner_all);
      }
      // The targets are relative to the root, and link() returns them unresolved, so tests compare
      // them as "versions/0.1.4".
      fs::create_directory_symlink("versions/0.1.4", root / "current");
      fs::create_directory_symlink("versions/0.1.3", root / "previous");
    }
    // Names from the root and from versions/ together, sorted. A leftover temporary directory or a
    // half-made version in either place makes the comparison fail.
    std::vector<std::string> entries() const {
      std::vector<std::string> names;
      for (const auto& e : fs::directory_iterator(root)) names.push_back(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(root / "versions")) names.push_back("versions/" + e.path().filename().string());
      std::sort(names.begin(), names.end());
      return names;
    }
    std::string link(const char* name) const { return fs::read_symlink(root / name).string(); }
  };

  // The main loop stand-in: answers posted from worker threads are run here, in order.
  struct MainQueue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> jobs;
    Updater::PostToMain poster() {
      // The returned function keeps a pointer to this queue, so the queue must outlive the
      // updater. The tests declare it first, and it is therefore destroyed last.
      return [this](std::function<void()> job) {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        ready.notify_one();
      };
    }
    void run_one() {
      std::unique_lock lock(mutex);
      // Waits without a time limit: a worker that never posts its answer hangs the test instead of
      // failing it.
      ready.wait(lock, [this] { return !jobs.empty(); });
      auto job = std::move(jobs.front());
      jobs.pop_front();
      // Unlocked before the job runs, because a job that posts another one would otherwise lock
      // the same mutex twice.
      lock.unlock();
      job();
    }
  };

  // Makes the updater's callback interface look synchronous: it starts the request, then runs
  // posted jobs on this thread until the reply has been stored. `rid` matters only for an install.
  // The reply refers to a local variable, so it must not be called after this returns.
  Answer call(Updater& updater, MainQueue& queue, bool install, std::int64_t rid = 0) {
    std::optional<Answer> answer;
    auto reply = [&](Answer a) { answer = std::move(a); };
    if (install) {
      updater.download_and_install(rid, reply);
    } else {
      updater.check(reply);
    }
    while (!answer) queue.run_one();
    return *answer;
  }

  UpdaterConfig config(const std::string& endpoint) const {
    // The key goes in as the Base64 of the whole public key file, and the CA file lets the client
    // accept the certificate made for the suite.
    return {endpoint, base64(read_file(dir / "test.pub")), (dir / "ca.pem").string()};
  }
};

TEST_F(UpdaterHttps, ANewerSignedVersionIsOfferedAndInstalled) {
  const std::string signature = publish("good", good_package("0.1.5"));
  Tree tree;
  MainQueue queue;
  Updater updater(config(manifest("offer", "0.1.5", origin + "/good.tar.gz", signature)), InstallTree{tree.root, "0.1.4"},
                  queue.poster());
  const Answer offer = call(updater, queue, false);
  ASSERT_TRUE(offer.ok) << offer.error;
  EXPECT_EQ(offer.result["version"], "0.1.5");
  // Compared with the version built into the program, not with the "0.1.4" that the install tree
  // is given.
  EXPECT_EQ(offer.result["currentVersion"], LIMBERLY_VERSION);
  EXPECT_EQ(offer.result["body"], "Fixes");
  EXPECT_EQ(offer.result["date"], "2026-12-01T00:00:00Z");
  EXPECT_EQ(offer.result["rawJson"]["version"], "0.1.5");

  // The install refers back to the offer by its `rid`, so a check has to come first.
  const Answer installed = call(updater, queue, true, offer.result["rid"].get<std::int64_t>());
  ASSERT_TRUE(installed.ok) << installed.error;
  EXPECT_EQ(tree.link("current"), "versions/0.1.5");
  // The version that was current becomes the one to roll back to, and 0.1.3, the previous one
  // until now, is gone from versions/.
  EXPECT_EQ(tree.link("previous"), "versions/0.1.4");
  EXPECT_EQ(tree.entries(), (std::vector<std::string>{"current", "previous", "versions", "versions/0.1.4", "versions/0.1.5"}));
  // Read through the `current` link, so it shows both that the link resolves and that the new
  // files are behind it.
  EXPECT_EQ(read_file(tree.root / "current/share/limberly/notes.txt"), "0.1.5");
}

TEST_F(UpdaterHttps, ChecksThatFindNothingToOffer) {
  const std::string signature = publish("any", good_package());
  write_file(dir / "www/garbage/latest.json", std::string("<html>not json</html>"));
  // Leading spaces are legal JSON, so the padding alone does not make this a syntax error.
  write_file(dir / "www/huge/latest.json", std::string(10 * 1024 * 1024, ' ') + "{}");
  struct Case {
    const char* what;
    std::string endpoint;
    bool ok;  // null answer rather than an error
    std::string ca;
  };
  const std::string ca = (dir / "ca.pem").string();
  // Two kinds of outcome: a version that is not newer is a normal answer with nothing in it, while
  // a bad manifest, address or connection is an error.
  const Case cases[] = {
      {"same version", manifest("same", LIMBERLY_VERSION, origin + "/any.tar.gz", signature), true, ca},
      {"downgrade", manifest("older", "0.1.3", origin + "/any.tar.gz", signature), true, ca},
      {"http package", manifest("plain", "0.1.5", "http://127.0.0.1/any.tar.gz", signature), false, ca},
      {"garbage", origin + "/garbage/latest.json", false, ca},
      {"10 MB manifest", origin + "/huge/latest.json", false, ca},
      {"missing manifest", origin + "/nothing/latest.json", false, ca},
      {"http endpoint", "http://127.0.0.1:1/latest.json", false, ca},
      {"unreachable", "https://127.0.0.1:1/latest.json", false, ca},
      // The system's authorities do not know the test CA: the certificate check is on.
      {"untrusted certificate", manifest("trusted", "0.1.5", origin + "/any.tar.gz", signature), false, ""},
  };
  for (const Case& c : cases) {
    Tree tree;
    MainQueue queue;
    UpdaterConfig settings = config(c.endpoint);
    // An empty ca_file in the last case replaces the test CA, although its manifest would
    // otherwise offer 0.1.5.
    settings.ca_file = c.ca;
    Updater updater(settings, InstallTree{tree.root, "0.1.4"}, queue.poster());
    const Answer answer = call(updater, queue, false);
    EXPECT_EQ(answer.ok, c.ok) << c.what << ": " << answer.error;
    if (answer.ok) {
      EXPECT_TRUE(answer.result.is_null()) << c.what;
    }
  }
}

TEST_F(UpdaterHttps, RefusedPackagesLeaveTheRunningVersionWhole) {
  const auto good = good_package("0.1.5");
  auto tampered = good;
  // One flipped bit in the middle leaves the size unchanged, so a comparison of lengths would not
  // notice it.
  tampered[tampered.size() / 2] ^= 0x40;
  const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  struct Case {
    const char* what;
    std::string signature;
  };
  // The first three fail on the signature. The next three are correctly signed but hold entries
  // that must not be unpacked. The last three are correctly signed too, with a trusted comment
  // that is not the one for 0.1.5 on this platform.
  const Case cases[] = {
      {"tampered", publish("tampered", good, "test", tampered)},
      {"truncated", publish("truncated", good, "test", truncated)},
      {"another key", publish("other-key", good, "other")},
      {"absolute path", publish("absolute", make_package({{"bin/limberly", AE_IFREG, "x", "", 0755},
                                                          {"/tmp/limberly-owned", AE_IFREG, "x"}}))},
      {"link out", publish("link-out", make_package({{"bin/limberly", AE_IFREG, "x", "", 0755},
                                                     {"home", AE_IFLNK, "", "../../"}}))},
      {"device file", publish("device", make_package({{"bin/limberly", AE_IFREG, "x", "", 0755}, {"dev", AE_IFCHR}}))},
      // Genuine packages of other releases, offered as 0.1.5 by the manifest.
      {"older release replayed", publish("replayed", good_package("0.1.3"), "test", {}, release_comment("0.1.3"))},
      {"another platform's", publish("platform", good_package("0.1.5"), "test", {}, release_comment("0.1.5", "linux-aarch64"))},
      {"comment with extra text", publish("extra", good_package("0.1.5"), "test", {}, release_comment("0.1.5") + " beta")},
  };
  // Paired with `cases` by index: names[i] must be the name that cases[i] was published under. For
  // i = 2 the manifest points to other-key.tar.gz, signed with the other key. A new case needs its
  // entry in the same place here.
  const std::vector<std::string> names = {"tampered", "truncated", "other-key", "absolute", "link-out", "device",
                                          "replayed", "platform", "extra"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    Tree tree;
    // Taken before the updater runs, so the later comparison also catches files left behind by a
    // refused install.
    const auto before = tree.entries();
    MainQueue queue;
    Updater updater(config(manifest("m-" + names[i], "0.1.5", origin + "/" + names[i] + ".tar.gz", c.signature)),
                    InstallTree{tree.root, "0.1.4"}, queue.poster());
    const Answer offer = call(updater, queue, false);
    // The check itself must succeed even for a bad package: it offers what the manifest says, and
    // the refusal belongs to the install step.
    ASSERT_TRUE(offer.ok && offer.result.is_object()) << c.what << ": " << offer.error;
    const Answer installed = call(updater, queue, true, offer.result["rid"].get<std::int64_t>());
    EXPECT_FALSE(installed.ok) << c.what;
    EXPECT_EQ(tree.entries(), before) << c.what;
    EXPECT_EQ(tree.link("current"), "versions/0.1.4") << c.what;
    EXPECT_EQ(tree.link("previous"), "versions/0.1.3") << c.what;
    EXPECT_EQ(read_file(tree.root / "versions/0.1.4/bin/limberly"), "0.1.4") << c.what;
  }
  // This path lies outside the temporary trees, so comparing their entries would not reveal it.
  EXPECT_FALSE(fs::exists("/tmp/limberly-owned"));
}

}  // namespace

namespace {

TEST_F(UpdaterHttps, WithoutABuiltInKeyOrAnInstallNothingIsOffered) {
  // The manifest offers a newer version, so the empty answers below come from the missing key and
  // the missing install.
  const std::string endpoint = manifest("keyless", "0.1.5", origin + "/any.tar.gz", publish("keyless", good_package()));
  Tree tree;
  MainQueue queue;
  UpdaterConfig keyless = config(endpoint);
  keyless.public_key.clear();
  Updater no_key(keyless, InstallTree{tree.root, "0.1.4"}, queue.poster());
  const Answer a = call(no_key, queue, false);
  // Having no key is not an error: the answer is ok and null, as when there is no newer version.
  EXPECT_TRUE(a.ok && a.result.is_null()) << a.error;
  Updater not_installed(config(endpoint), std::nullopt, queue.poster());
  const Answer b = call(not_installed, queue, false);
  EXPECT_TRUE(b.ok && b.result.is_null()) << b.error;
}

}  // namespace
