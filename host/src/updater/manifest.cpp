/*
 * Turns the text of an update manifest into an UpdateOffer and decides whether a package's signed
 * comment matches a given release. parse_manifest checks size, JSON and version first, then the
 * platform's entry, whose URL must pass is_https_url. The version is kept exactly as the manifest
 * spells it, because check_release_comment rebuilds the expected comment from such text and
 * compares it byte for byte.
 */
#include "manifest.hpp"

#include <algorithm>
#include <cctype>

namespace limberly {

// The scheme matches in upper or lower case. The authority runs up to the first slash, question
// mark or hash and must not be empty; an @ in it is refused because what stands before that sign
// is user information, which can look like the host.
bool is_https_url(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  const std::string_view rest = url.substr(scheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  // Control characters and spaces would be taken apart differently by different parsers.
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

std::string release_comment(std::string_view version, std::string_view platform) {
  return "limberly " + std::string(version) + " " + std::string(platform);
}

Outcome check_release_comment(std::string_view comment, std::string_view version, std::string_view platform) {
  // A space in either part would let one comment read as another split.
  const bool plain = !version.empty() && !platform.empty() && version.find(' ') == std::string_view::npos &&
                     platform.find(' ') == std::string_view::npos;
  // Without `plain`, version "1" with platform "a b" and version "1 a" with platform "b" would
  // both expect "limberly 1 a b".
  if (plain && comment == release_comment(version, platform)) return Done{};
  // The comment is shown as a hint only: printable, and short.
  std::string shown;
  for (const char c : comment.substr(0, 80)) {
    shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  }
  if (comment.size() > 80) shown += "...";
  return Failure{"package is signed as \"" + shown + "\", not as \"" + release_comment(version, platform) + "\""};
}

Result<std::optional<UpdateOffer>> parse_manifest(std::string_view text, const Version& running, std::string_view platform) {
  if (text.size() > manifest_size_cap) return Failure{"manifest larger than 64 KiB"};
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // tests.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Failure{"manifest is not a JSON object"};

  const auto version_it = doc.find("version");
  if (version_it == doc.end() || !version_it->is_string()) return Failure{"manifest has no version"};
  const std::string version_text = version_it->get<std::string>();
  const auto offered = parse_version(version_text);
  if (!offered) return Failure{"manifest version does not parse: " + version_text.substr(0, 64)};
  // Decided before the platforms are looked at, so a manifest for an equal or older version gives
  // an empty result, not a failure, even when it has no entry for this platform.
  if (!(*offered > running)) return std::optional<UpdateOffer>();

  const auto platforms = doc.find("platforms");
  if (platforms == doc.end() || !platforms->is_object()) return Failure{"manifest has no platforms"};
  const auto entry = platforms->find(std::string(platform));
  if (entry == platforms->end() || !entry->is_object()) return Failure{"manifest has no " + std::string(platform)};
  const auto url = entry->find("url");
  const auto signature = entry->find("signature");
  if (url == entry->end() || !url->is_string()) return Failure{"package url missing"};
  if (signature == entry->end() || !signature->is_string() || signature->get_ref<const std::string&>().empty()) {
    return Failure{"package signature missing"};
  }
  if (!is_https_url(url->get_ref<const std::string&>())) return Failure{"package url is not https"};

  UpdateOffer offer;
  offer.version = version_text;
  // Optional texts: anything but text is left out rather than refusing the offer.
  if (const auto notes = doc.find("notes"); notes != doc.end() && notes->is_string()) offer.notes = *notes;
  if (const auto date = doc.find("pub_date"); date != doc.end() && date->is_string()) offer.pub_date = *date;
  offer.url = *url;
  offer.signature = *signature;
  // Moved last: the iterators used above point into doc, and the strings have been copied out by
  // now.
  offer.raw = std::move(doc);
  return std::optional<UpdateOffer>(std::move(offer));
}

}  // namespace limberly
