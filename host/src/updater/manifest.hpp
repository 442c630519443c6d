#pragma once
// The update manifest served at <endpoint>/downloads/latest.json:
//   { "version": "0.1.5", "notes": "...", "pub_date": "...",
//     "platforms": { "linux-x86_64": { "url": "https://...", "signature": "<Base64 of the .minisig file>" } } }

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "result.hpp"
#include "semver.hpp"

namespace limberly {

inline constexpr std::string_view update_platform = "linux-x86_64";
inline constexpr std::size_t manifest_size_cap = 64 * 1024;

struct UpdateOffer {
  std::string version;
  std::optional<std::string> notes;     // handed to the page as `body`
  std::optional<std::string> pub_date;  // handed to the page as `date`
  std::string url;                      // of the package, always https
  std::string signature;                // Base64 of the whole minisign signature file
  nlohmann::json raw;                   // the manifest as it came
};

// The offer when the manifest names a strictly newer version for `platform`, nothing when it is
// sound but offers no newer version, and the reason when it cannot be used (garbage, no entry for
// the platform, a non-https package, a version that does not parse).
Result<std::optional<UpdateOffer>> parse_manifest(std::string_view text, const Version& running,
                                   std::string_view platform = update_platform);

// The trusted comment scripts/release.sh signs into a package: "limberly VERSION PLATFORM". The
// comment is covered by the signature, so it is what ties a signed package to one release.
std::string release_comment(std::string_view version, std::string_view platform = update_platform);

// Whether a verified trusted comment names exactly `version` (the offered one, as the manifest
// spells it) and `platform`. Anything else, however close, is another release's package: an
// older release replayed under a newer version would otherwise install and start.
Outcome check_release_comment(std::string_view comment, std::string_view version,
                              std::string_view platform = update_platform);

// Whether `url` is an https address with a host. Redirects are held to the same rule by the
// transport.
bool is_https_url(std::string_view url);

}  // namespace limberly
