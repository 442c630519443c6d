#pragma once
// The envelope of a page-to-host call and of its answer. The page-side half of this protocol
// is described beside ui/system/bridge.ts; the injected script that speaks it is bridge_script.cpp.
//
//   page -> host  {"id": <number>, "cmd": "<name>", "args": {...}, "token": "<per-launch secret>"}
//   host -> page  {"id": <number>, "ok": true, "result": <json>}
//                 {"id": <number>, "ok": false, "error": "<text>"}

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace limberly {

// Larger envelopes are refused unread: no command of the program needs more.
inline constexpr std::size_t max_envelope_bytes = 64 * 1024;

// What a lone UTF-16 surrogate in the page's text (an escape JSON.stringify writes for it) turns
// into when the envelope is read: U+FFFF, a noncharacter no command accepts, so the command can
// refuse the field by name instead of the whole message failing as "not JSON".
inline constexpr std::string_view lone_surrogate_mark = "\xEF\xBF\xBF";

struct Call {
  double id = 0;
  std::string cmd;
  nlohmann::json args = nlohmann::json::object();
};

struct EnvelopeError {
  std::string message;
  // The call's id when it could be read, so the page's promise can still be settled.
  std::optional<double> id;
};

// Parses and checks one envelope: JSON object, numeric id, text cmd, object args (absent means
// empty), and a token equal to the expected one.
std::variant<Call, EnvelopeError> parse_envelope(std::string_view text, std::string_view expected_token);

std::string reply_ok(double id, const nlohmann::json& result);
std::string reply_error(double id, std::string_view message);

}  // namespace limberly
