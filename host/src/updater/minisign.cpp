/*
 * Parses minisign public keys and signature files and verifies a package against them with
 * libsodium. verify_package runs the whole path: Base64 to file text, text to lines, lines to
 * fixed-size fields, then verify_minisign. Two Ed25519 signatures must hold, one for the data and
 * one for the first signature together with the trusted comment. Parsing alone proves nothing, so
 * a parsed trusted_comment stays unverified until verify_minisign succeeds, and verify_package
 * returns it only then.
 */
#include "minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace limberly {
namespace {

bool sodium_ready() {
  static const bool ready = sodium_init() >= 0;  // thread-safe, and safe to call again
  return ready;
}

// Decodes the text whole or not at all: a result longer than max fails, and so does anything left
// over after the Base64, which `end` reveals. The buffer starts at max bytes and is cut to the
// decoded length.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text, std::size_t max) {
  std::vector<std::uint8_t> out(max);
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

// The views point into text, which must outlive them. A final newline adds no empty line, so two
// lines that each end in one give two views, and a carriage return before the newline is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto at = text.find('\n');
    std::string_view line = text.substr(0, at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return lines;
}

constexpr std::string_view untrusted_prefix = "untrusted comment: ";
constexpr std::string_view trusted_prefix = "trusted comment: ";

// The 42 bytes are 2 of algorithm, 8 of key id and 32 of key, hence the offsets 2 and 10 below.
Result<MinisignPublicKey> parse_key_line(std::string_view line) {
  const auto bytes = decode_base64(line, 64);
  if (!bytes || bytes->size() != 42) return Failure{"public key is not a minisign key"};
  if ((*bytes)[0] != 'E' || (*bytes)[1] != 'd') return Failure{"public key algorithm is not Ed25519"};
  MinisignPublicKey key;
  std::copy_n(bytes->begin() + 2, 8, key.key_id.begin());
  std::copy_n(bytes->begin() + 10, 32, key.key.begin());
  return key;
}

}  // namespace

Result<MinisignPublicKey> parse_public_key_file(std::string_view text) {
  auto lines = lines_of(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // A lone line is taken as the key itself, without its comment line.
  if (lines.size() == 1) return parse_key_line(lines[0]);
  if (lines.size() != 2 || !lines[0].starts_with(untrusted_prefix)) return Failure{"public key file is malformed"};
  return parse_key_line(lines[1]);
}

Result<MinisignPublicKey> parse_public_key_base64(std::string_view base64) {
  const auto file = decode_base64(base64, 1024);
  if (!file) return Failure{"public key is not Base64"};
  return parse_public_key_file(std::string_view(reinterpret_cast<const char*>(file->data()), file->size()));
}

Result<MinisignSignature> parse_signature_file(std::string_view text) {
  auto lines = lines_of(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The order is fixed: untrusted comment, signature, trusted comment, global signature.
  if (lines.size() != 4 || !lines[0].starts_with(untrusted_prefix) || !lines[2].starts_with(trusted_prefix)) {
    return Failure{"signature file is malformed"};
  }
  const auto sig = decode_base64(lines[1], 128);
  // 74 bytes: 2 of algorithm, 8 of key id and 64 of signature.
  if (!sig || sig->size() != 74) return Failure{"signature line is malformed"};
  MinisignSignature out;
  if ((*sig)[0] == 'E' && (*sig)[1] == 'D') {
    out.prehashed = true;
  } else if ((*sig)[0] == 'E' && (*sig)[1] == 'd') {
    out.prehashed = false;
  } else {
    return Failure{"signature algorithm is unknown"};
  }
  std::copy_n(sig->begin() + 2, 8, out.key_id.begin());
  std::copy_n(sig->begin() + 10, 64, out.signature.begin());
  // Stored without its prefix, since the global signature covers the comment's text alone.
  out.trusted_comment = std::string(lines[2].substr(trusted_prefix.size()));
  const auto global = decode_base64(lines[3], 128);
  if (!global || global->size() != 64) return Failure{"global signature is malformed"};
  std::copy_n(global->begin(), 64, out.global_signature.begin());
  return out;
}

Result<MinisignSignature> parse_signature_base64(std::string_view base64) {
  const auto file = decode_base64(base64, 4096);
  if (!file) return Failure{"signature is not Base64"};
  return parse_signature_file(std::string_view(reinterpret_cast<const char*>(file->data()), file->size()));
}

Outcome verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                        std::span<const std::uint8_t> data) {
  if (!sodium_ready()) return Failure{"libsodium could not start"};
  // The id only singles out a wrong key early, with a clearer reason; the signature checks below
  // are what prove the match.
  if (signature.key_id != key.key_id) return Failure{"signed with another key (key id differs)"};
  int verified = -1;
  if (signature.prehashed) {
    // In this form the signature covers the 64-byte digest, not the data itself, so a digest of
    // another length would not verify.
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    verified = crypto_sign_verify_detached(signature.signature.data(), digest.data(), digest.size(), key.key.data());
  } else {
    verified = crypto_sign_verify_detached(signature.signature.data(), data.data(), data.size(), key.key.data());
  }
  if (verified != 0) return Failure{"signature does not match the package"};
  // The trusted comment is bound to the signature, so neither can be swapped on its own.
  std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
  // The signed message is the 64 signature bytes followed directly by the comment; a 30-byte
  // comment gives 94 bytes.
  global.insert(global.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), global.data(), global.size(), key.key.data()) != 0) {
    return Failure{"trusted comment signature does not match"};
  }
  return Done{};
}

Result<std::string> verify_package(std::string_view public_key_base64, std::string_view signature_base64,
                                   std::span<const std::uint8_t> data) {
  const auto key = parse_public_key_base64(public_key_base64);
  // The added word tells a bad key on this side apart from a bad signature that came with the
  // package.
  if (!key) return Failure{"configured " + key.reason()};
  const auto signature = parse_signature_base64(signature_base64);
  if (!signature) return Failure{signature.reason()};
  if (auto verified = verify_minisign(*key, *signature, data); !verified) return Failure{verified.reason()};
  return signature->trusted_comment;
}

}  // namespace limberly
