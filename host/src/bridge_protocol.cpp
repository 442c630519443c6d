/*
 * Turns the text of one page call into a checked Call or an EnvelopeError, and builds the JSON
 * text of the answers. parse_envelope repairs lone surrogate escapes before parsing, reads the id
 * before it checks the token so that later refusals can carry it, and applies the command's own
 * size limit once the command is known. The functions share no state, so each message is judged by
 * itself.
 */
#include "bridge_protocol.hpp"

#include <cmath>

namespace limberly {
namespace {

// ORs the differences of all characters together instead of stopping at the first, so the time
// taken does not tell where a wrong token departs from the right one. An empty expected token
// matches nothing, not even an empty one.
bool same_token(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size() || expected.empty()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    diff = static_cast<unsigned char>(diff | (given[i] ^ expected[i]));
  }
  return diff == 0;
}

// Reads four hex digits, highest first, in either case: "00e9" gives 0xE9, or 233.
std::optional<unsigned> hex4(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    value <<= 4;
    if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
  }
  return value;
}

// Rewrites every unpaired surrogate escape (\uD800 to \uDFFF without its partner) as \uFFFF;
// everything else is left for the JSON parser to judge.
std::string mark_lone_surrogates(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i++];
      continue;
    }
    // Both characters are consumed together to stay in step: after an escaped backslash, the text
    // uD800 is plain letters and must not be rewritten.
    if (text[i + 1] != 'u') {  // a two-character escape, such as \\ or \"
      out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    const auto unit = hex4(text, i + 2);
    // Only the backslash and the u are copied here; the digits follow as ordinary characters, so a
    // malformed escape reaches the parser unchanged.
    if (!unit || *unit < 0xD800 || *unit > 0xDFFF) {
      out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    if (*unit <= 0xDBFF && i + 12 <= text.size() && text[i + 6] == '\\' && text[i + 7] == 'u') {
      const auto low = hex4(text, i + 8);
      if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
        out.append(text.substr(i, 12));
        i += 12;
        continue;
      }
    }
    out += "\\uFFFF";
    i += 6;
  }
  return out;
}

}  // namespace

std::variant<Call, EnvelopeError> parse_envelope(std::string_view text, std::string_view expected_token,
                                                 EnvelopeLimit limit_for) {
  if (text.size() > largest_envelope_bytes) {
    return EnvelopeError{"message too large (" + std::to_string(text.size()) + " bytes)", std::nullopt};
  }
  nlohmann::json envelope = nlohmann::json::parse(mark_lone_surrogates(text), nullptr, /*allow_exceptions=*/false);
  if (envelope.is_discarded()) return EnvelopeError{"malformed message: not JSON", std::nullopt};
  if (!envelope.is_object()) return EnvelopeError{"malformed message: not an object", std::nullopt};

  std::optional<double> id;
  if (const auto it = envelope.find("id"); it != envelope.end() && it->is_number()) {
    const double value = it->get<double>();
    if (std::isfinite(value)) id = value;
  }
  const auto token = envelope.find("token");
  if (token == envelope.end() || !token->is_string() || !same_token(token->get_ref<const std::string&>(), expected_token)) {
    return EnvelopeError{"message refused: missing or wrong token", id};
  }
  if (!id) return EnvelopeError{"malformed message: 'id' must be a finite number", std::nullopt};
  const auto cmd = envelope.find("cmd");
  if (cmd == envelope.end() || !cmd->is_string()) {
    return EnvelopeError{"malformed message: 'cmd' must be text", id};
  }
  Call call;
  call.id = *id;
  call.cmd = cmd->get<std::string>();
  // The limit covers the whole envelope as it arrived, token included: at the default, 65536 bytes
  // pass and 65537 are refused.
  const std::size_t limit = limit_for ? limit_for(call.cmd) : default_envelope_bytes;
  if (text.size() > limit) {
    return EnvelopeError{"message too large for " + call.cmd + " (" + std::to_string(text.size()) +
                             " bytes, at most " + std::to_string(limit) + ")",
                         id};
  }
  if (const auto args = envelope.find("args"); args != envelope.end() && !args->is_null()) {
    if (!args->is_object()) return EnvelopeError{"malformed message: 'args' must be an object", id};
    call.args = std::move(*args);
  }
  return call;
}

// With the replace handler, invalid UTF-8 in the result becomes U+FFFD; the default handler would
// throw and leave the call without this answer.
std::string reply_ok(double id, const nlohmann::json& result) {
  return nlohmann::json{{"id", id}, {"ok", true}, {"result", result}}.dump(-1, ' ', false,
                                                                          nlohmann::json::error_handler_t::replace);
}

std::string reply_error(double id, std::string_view message) {
  return nlohmann::json{{"id", id}, {"ok", false}, {"error", std::string(message)}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace limberly
