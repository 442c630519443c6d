#pragma once
// minisign public keys and signatures, verified with libsodium (Ed25519; BLAKE2b-512 prehash
// for the "ED" algorithm, the raw file for the legacy "Ed").

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "result.hpp"

namespace limberly {

using KeyId = std::array<std::uint8_t, 8>;

struct MinisignPublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
  bool prehashed = true;  // "ED"; false for the legacy "Ed"
  KeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

// The two-line public-key file ("untrusted comment: ..." then the key line), or just the key line.
Result<MinisignPublicKey> parse_public_key_file(std::string_view text);
// The form the build carries: the Base64 of the whole public-key file.
Result<MinisignPublicKey> parse_public_key_base64(std::string_view base64);

// The four-line signature file.
Result<MinisignSignature> parse_signature_file(std::string_view text);
// The form the manifest carries: the Base64 of the whole signature file.
Result<MinisignSignature> parse_signature_base64(std::string_view base64);

// Checks the key id, the signature over `data` and the trusted comment's global signature.
Outcome verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                        std::span<const std::uint8_t> data);

// Parses the Base64 signature and verifies `data` with it: the one call the installer makes. The
// trusted comment, once the signature holds; what it must say is the caller's rule.
Result<std::string> verify_package(std::string_view public_key_base64, std::string_view signature_base64,
                       std::span<const std::uint8_t> data);

}  // namespace limberly
