// Fuzz target: whatever the update endpoint answers goes through the manifest parser, and the
// signature it names through the minisign parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "updater/manifest.hpp"
#include "updater/minisign.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const limberly::Version running = *limberly::parse_version("0.1.4");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = limberly::parse_manifest(text, running);
  if (parsed && parsed->has_value()) {
    const auto& offer = **parsed;
    if (!limberly::is_https_url(offer.url)) __builtin_trap();  // only https is ever offered
    if (!(*limberly::parse_version(offer.version) > running)) __builtin_trap();  // only newer
    (void)limberly::parse_signature_base64(offer.signature);
  }
  (void)limberly::parse_signature_file(text);
  (void)limberly::parse_version(text);
  return 0;
}
