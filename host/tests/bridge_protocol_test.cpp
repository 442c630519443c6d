/*
 * Checks both directions of the bridge between page and host: envelopes from the page are parsed
 * into a Call or an EnvelopeError, and answers go back as JSON text. A call has to carry the token
 * that the bridge script was made with, so the last test checks that a new token ends up inside
 * that script. Refusals are compared word for word, along with whether the call's id survived.
 */
#include "bridge_protocol.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge_script.hpp"

namespace {

// The raw string envelopes below spell this value out again, so the two have to change together.
constexpr const char* token = "0123456789abcdef0123456789abcdef";

TEST(BridgeProtocol, WellFormedCallsParse) {
  const auto parsed = limberly::parse_envelope(
      R"({"id":3,"cmd":"show_notification","args":{"title":"T","body":"B"},"token":"0123456789abcdef0123456789abcdef"})",
      token);
  ASSERT_TRUE(std::holds_alternative<limberly::Call>(parsed));
  const auto& call = std::get<limberly::Call>(parsed);
  EXPECT_EQ(call.id, 3);
  EXPECT_EQ(call.cmd, "show_notification");
  EXPECT_EQ(call.args["title"], "T");

  const auto no_args = limberly::parse_envelope(
      R"({"id":4,"cmd":"close_notification","token":"0123456789abcdef0123456789abcdef"})", token);
  ASSERT_TRUE(std::holds_alternative<limberly::Call>(no_args));
  // A call without `args` gets an empty object, so handlers can look up keys without testing for
  // null first.
  EXPECT_TRUE(std::get<limberly::Call>(no_args).args.is_object());
}

TEST(BridgeProtocol, BadEnvelopesAreRefusedWithAReason) {
  // Rows aimed at later checks append this, since a missing token would be refused with its own
  // message instead.
  const std::string good_token = std::string("\"token\":\"") + token + "\"";
  struct Case {
    std::string text;
    std::string error;
    // Whether the error still names the call, which is what lets an answer be matched to it.
    bool has_id;
  };
  // The last row's size is the 65536 letters plus 77 bytes around them: 31 before the text, 3
  // after it, 42 for the token field and the closing brace. The row before it is one byte over 65
  // MiB and is refused by size alone, with no id.
  const std::vector<Case> cases = {
      {"{not json", "malformed message: not JSON", false},
      {"[1,2]", "malformed message: not an object", false},
      {R"({"id":1,"cmd":"x"})", "message refused: missing or wrong token", true},
      {R"({"id":1,"cmd":"x","token":"guess"})", "message refused: missing or wrong token", true},
      {R"({"id":1,"cmd":"x","token":7})", "message refused: missing or wrong token", true},
      {R"({"cmd":"x",)" + good_token + "}", "malformed message: 'id' must be a finite number", false},
      {R"({"id":"1","cmd":"x",)" + good_token + "}", "malformed message: 'id' must be a finite number", false},
      {R"({"id":1,"cmd":5,)" + good_token + "}", "malformed message: 'cmd' must be text", true},
      {R"({"id":1,"cmd":"x","args":[1],)" + good_token + "}", "malformed message: 'args' must be an object", true},
      {std::string(limberly::largest_envelope_bytes + 1, ' '), "message too large (68157441 bytes)", false},
      // Without a command table, every command gets the default limit.
      {R"({"id":2,"cmd":"x","args":{"t":")" + std::string(limberly::default_envelope_bytes, 'a') + R"("},)" + good_token +
           "}",
       "message too large for x (65613 bytes, at most 65536)", true},
  };
  for (const Case& c : cases) {
    const auto parsed = limberly::parse_envelope(c.text, token);
    // The text is cut to 80 characters because one of the cases is over 65 MiB long.
    ASSERT_TRUE(std::holds_alternative<limberly::EnvelopeError>(parsed)) << c.text.substr(0, 80);
    const auto& error = std::get<limberly::EnvelopeError>(parsed);
    EXPECT_EQ(error.message, c.error) << c.text.substr(0, 80);
    EXPECT_EQ(error.id.has_value(), c.has_id) << c.text.substr(0, 80);
  }
}

TEST(BridgeProtocol, AnswersAreJsonData) {
  // Parsed before comparing, so key order and spacing in the answer do not matter.
  EXPECT_EQ(nlohmann::json::parse(limberly::reply_ok(2, true)),
            (nlohmann::json{{"id", 2}, {"ok", true}, {"result", true}}));
  // Text that would break out of a script literal stays inert data.
  const auto error = nlohmann::json::parse(limberly::reply_error(5, "bad '</script>\"\\u2028"));
  EXPECT_EQ(error["error"], "bad '</script>\"\\u2028");
  EXPECT_EQ(error["ok"], false);
  // Invalid UTF-8 from the system does not make the answer unreadable.
  EXPECT_NO_THROW(nlohmann::json::parse(limberly::reply_error(1, "\xff\xfe")));
}

TEST(BridgeScript, CarriesAFreshTokenOnly) {
  const std::string a = limberly::make_bridge_token();
  const std::string b = limberly::make_bridge_token();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  const std::string script = limberly::bridge_script(a);
  EXPECT_NE(script.find("'" + a + "'"), std::string::npos);
  // The placeholder must be gone entirely; the script would otherwise hold a token no envelope
  // check accepts.
  EXPECT_EQ(script.find("@TOKEN@"), std::string::npos);
  EXPECT_NE(script.find("__LIMBERLY_BRIDGE__"), std::string::npos);
}

}  // namespace
