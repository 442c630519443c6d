/*
 * Runs the minisign parser and verifier over fixture files: two key files, one data file and
 * signatures made with different algorithms and keys. Vectors loads the keys and the data afresh
 * for a test, which then alters one part of a parsed signature or of the data and expects
 * verification to fail. Where several checks could refuse the input, the reason text is compared
 * too, so a refusal at the wrong step fails the test. The Base64 helper builds the form in which
 * verify_package takes whole key and signature files.
 */
#include "updater/minisign.hpp"

#include <gtest/gtest.h>
#include <sodium.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string here, not an error, so the failure shows up
// later in the parser.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(LIMBERLY_UPDATER_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::string base64(const std::string& s) {
  // The encoded length counts a terminating NUL, so the string is sized with room for it and
  // shortened afterwards.
  std::string out(sodium_base64_encoded_len(s.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(s.data()), s.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating NUL
  return out;
}

using namespace limberly;

struct Vectors {
  // The parse results are dereferenced unchecked: both key fixtures must be well formed.
  MinisignPublicKey key = *parse_public_key_file(fixture("test.pub"));
  MinisignPublicKey other_key = *parse_public_key_file(fixture("other.pub"));
  std::vector<std::uint8_t> data = bytes(fixture("data.txt"));
};

TEST(Minisign, GoodSignaturesOfBothAlgorithmsVerify) {
  Vectors v;
  for (const char* name : {"data.txt.minisig", "data.txt.legacy.minisig"}) {
    const auto signature = parse_signature_file(fixture(name));
    ASSERT_TRUE(signature) << name << ": " << signature.reason();
    // The two files differ in algorithm: the plain one must parse as prehashed, the legacy one
    // must not.
    EXPECT_EQ(signature->prehashed, std::string(name) == "data.txt.minisig") << name;
    const Outcome verified = verify_minisign(v.key, *signature, v.data);
    EXPECT_TRUE(verified) << name << ": " << verified.reason();
  }
  // The forms the build and the manifest carry: Base64 of the whole files.
  const std::string configured_key = base64(fixture("test.pub"));
  // 152 Base64 characters encode 112 to 114 bytes (38 groups of three), the comment line of the
  // key file included.
  EXPECT_EQ(configured_key.size(), 152u);
  EXPECT_TRUE(verify_package(configured_key, base64(fixture("data.txt.minisig")), v.data));
}

TEST(Minisign, TamperingIsCaught) {
  Vectors v;
  for (const char* name : {"data.txt.minisig", "data.txt.legacy.minisig"}) {
    const MinisignSignature good = *parse_signature_file(fixture(name));

    auto tampered_data = v.data;
    // One flipped bit keeps the length the same; the truncated copy below covers a changed length.
    tampered_data[0] ^= 1;
    EXPECT_FALSE(verify_minisign(v.key, good, tampered_data)) << name << ": tampered file";
    auto truncated = v.data;
    truncated.pop_back();
    EXPECT_FALSE(verify_minisign(v.key, good, truncated)) << name << ": truncated file";

    MinisignSignature comment = good;
    // The data and its signature stay valid here, so the refusal has to come from the signature
    // over the comment.
    comment.trusted_comment += " (edited)";
    const Outcome edited = verify_minisign(v.key, comment, v.data);
    EXPECT_FALSE(edited) << name << ": tampered trusted comment";
    if (!edited) { EXPECT_EQ(edited.reason(), "trusted comment signature does not match"); }

    MinisignSignature key_id = good;
    key_id.key_id[0] ^= 1;
    const Outcome wrong_id = verify_minisign(v.key, key_id, v.data);
    EXPECT_FALSE(wrong_id) << name << ": wrong key id";
    if (!wrong_id) { EXPECT_EQ(wrong_id.reason(), "signed with another key (key id differs)"); }
  }
}

TEST(Minisign, AnotherKeysSignatureIsRefusedEvenUnderOurKeyId) {
  Vectors v;
  const MinisignSignature theirs = *parse_signature_file(fixture("data.txt.other.minisig"));
  EXPECT_TRUE(verify_minisign(v.other_key, theirs, v.data));  // sound on its own terms
  EXPECT_FALSE(verify_minisign(v.key, theirs, v.data));
  MinisignSignature relabelled = theirs;
  // With our key id copied in, the id comparison passes, and it is the signature itself that must
  // fail.
  relabelled.key_id = v.key.key_id;
  const Outcome forged = verify_minisign(v.key, relabelled, v.data);
  EXPECT_FALSE(forged);
  if (!forged) { EXPECT_EQ(forged.reason(), "signature does not match the package"); }
}

TEST(Minisign, MalformedFilesAreRefused) {
  const std::string good = fixture("data.txt.minisig");
  const std::string cases[] = {
      "",
      good.substr(0, good.rfind("trusted comment")),        // no trusted comment
      good.substr(good.find('\n') + 1),                      // no untrusted comment line
      "untrusted comment: x\nRWQ=\ntrusted comment: x\nAAAA\n",  // short signature line
      good + "extra line\n",
  };
  for (const std::string& text : cases) EXPECT_FALSE(parse_signature_file(text)) << text;
  EXPECT_FALSE(parse_signature_base64("not base64!"));
  EXPECT_FALSE(parse_public_key_base64(base64("untrusted comment: x\nAAAA\n")));
  EXPECT_FALSE(verify_package("", base64(good), bytes(fixture("data.txt"))));
}

}  // namespace
