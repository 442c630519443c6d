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

// What one call may hold is decided by its command (the `max_bytes` of its entry in the command
// table, commands.hpp); a command that says nothing may send this much.
inline constexpr std::size_t default_envelope_bytes = 64 * 1024;
// No command may allow more; a larger envelope is refused unread, before its command is known.
inline constexpr std::size_t largest_envelope_bytes = 65 * 1024 * 1024;
// The limit of the named command (a name nobody knows gets the default).
using EnvelopeLimit = std::size_t (*)(std::string_view cmd);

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
// empty), a token equal to the expected one, and a size within the command's limit (without
// `limit_for`, the default for every command).
std::variant<Call, EnvelopeError> parse_envelope(std::string_view text, std::string_view expected_token,
                                                 EnvelopeLimit limit_for = nullptr);

std::string reply_ok(double id, const nlohmann::json& result);
std::string reply_error(double id, std::string_view message);

}  // namespace limberly
