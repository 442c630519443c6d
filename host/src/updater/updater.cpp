/*
 * Checks an endpoint for a newer version and installs the one the caller picks by its handle. Both
 * commands hand a job to a detached worker thread, and the jobs work on copies of the settings and
 * the offer. The answer is posted back to the main thread, where the offers and the installing
 * flag are changed without a lock. A check must come first, since it files the offer under the rid
 * that the install looks up.
 */
#include "updater.hpp"

#include <cstdio>
#include <memory>
#include <thread>

#include "https_fetch.hpp"
#include "minisign.hpp"

namespace limberly {

Updater::Updater(UpdaterConfig config, std::optional<InstallTree> tree, PostToMain post)
    : config_(std::move(config)), tree_(std::move(tree)), post_(std::move(post)) {}

// The worker captures this and calls post_ when the job ends, so the updater must outlive every
// running job. post_ is called from the worker thread and has to accept that.
void Updater::run(std::function<Answer()> job, Reply reply) {
  std::thread([this, job = std::move(job), reply = std::move(reply)]() mutable {
    // Stays the answer when something not derived from std::exception is thrown; an exception
    // leaving the thread would end the process.
    Answer answer = Answer::failure("updater: failed");
    try {
      answer = job();
    } catch (const std::exception& error) {
      answer = Answer::failure(std::string("updater: ") + error.what());
    } catch (...) {
    }
    post_([reply = std::move(reply), answer = std::move(answer)]() mutable { reply(std::move(answer)); });
  }).detach();
}

void Updater::check(Reply reply) {
  // Without a key nothing could ever be verified, so nothing is offered (and nothing is fetched).
  if (!tree_ || config_.endpoint.empty() || config_.public_key.empty()) return reply(Answer::value(nullptr));
  const auto running = parse_version(LIMBERLY_VERSION);
  if (!running) return reply(Answer::value(nullptr));

  // The offer travels back as a value; the handle is given out on the main thread.
  auto found = std::make_shared<std::optional<UpdateOffer>>();
  // The worker writes found and the main thread reads it only in the posted reply, so the two
  // never use it at once.
  auto fetch = [endpoint = config_.endpoint, ca = config_.ca_file, running = *running, found]() -> Answer {
    auto body = https_get(endpoint, manifest_fetch, ca);
    if (!body) return Answer::failure("plugin:updater|check: " + body.reason());
    auto parsed = parse_manifest(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()), running);
    if (!parsed) return Answer::failure("plugin:updater|check: " + parsed.reason());
    *found = std::move(*parsed);
    return Answer::value(nullptr);
  };
  run(std::move(fetch), [this, found, reply = std::move(reply)](Answer answer) {
    if (!answer.ok) std::fprintf(stderr, "limberly: %s\n", answer.error.c_str());
    // An ok answer with no offer passes on the null: there is nothing newer to install.
    if (!answer.ok || !*found) return reply(std::move(answer));
    UpdateOffer& offer = **found;
    const std::int64_t rid = next_rid_++;
    nlohmann::json description{{"rid", rid},
                               {"currentVersion", LIMBERLY_VERSION},
                               {"version", offer.version},
                               {"rawJson", offer.raw}};
    if (offer.pub_date) description["date"] = *offer.pub_date;
    if (offer.notes) description["body"] = *offer.notes;
    // Moves the offer away, so the description must be complete by now.
    offers_.insert_or_assign(rid, std::move(offer));
    reply(Answer::value(std::move(description)));
  });
}

void Updater::download_and_install(std::int64_t rid, Reply reply) {
  const auto it = offers_.find(rid);
  if (it == offers_.end() || !tree_) {
    return reply(Answer::failure("plugin:updater|download_and_install: no update with rid " + std::to_string(rid)));
  }
  if (installing_) return reply(Answer::failure("plugin:updater|download_and_install: an update is being installed"));
  installing_ = true;
  // Copies the offer and leaves it in offers_, so the same rid can be tried again after a failed
  // install.
  auto install = [offer = it->second, key = config_.public_key, ca = config_.ca_file, tree = *tree_]() -> Answer {
    auto package = https_get(offer.url, package_fetch, ca);
    if (!package) return Answer::failure("plugin:updater|download_and_install: " + package.reason());
    // Nothing is unpacked before the signature holds, and the signed comment names the very
    // release on offer: the manifest alone may not relabel an older package as newer.
    const auto signed_as = verify_package(key, offer.signature, *package);
    if (!signed_as) return Answer::failure("plugin:updater|download_and_install: " + signed_as.reason());
    if (auto named = check_release_comment(*signed_as, offer.version); !named) {
      return Answer::failure("plugin:updater|download_and_install: " + named.reason());
    }
    if (auto installed = install_version(tree, offer.version, *package); !installed) {
      return Answer::failure("plugin:updater|download_and_install: " + installed.reason());
    }
    return Answer::value(nullptr);
  };
  run(std::move(install), [this, reply = std::move(reply)](Answer answer) {
    // Cleared before the reply, so the caller may start another install from within it.
    installing_ = false;
    if (!answer.ok) std::fprintf(stderr, "limberly: %s\n", answer.error.c_str());
    reply(std::move(answer));
  });
}

}  // namespace limberly
