/*
 * Turns the state that passes between the program's two forms into JSON text and back, and holds
 * the timing rules for switching between them. Formatting checks nothing, while parsing checks
 * each field and stops at the first one that fails, giving a reason instead of a partial result.
 * The same test of which tray states can be waited through gates parsing, the hand-back moment and
 * the decision to hand over, so the three agree. Nothing here touches the disk or reads a clock:
 * callers pass in the text and the current time.
 */
#include "handover.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <utility>

namespace limberly {
namespace {

using nlohmann::json;

constexpr int format_version = 1;

std::string_view phase_name(TrayPhase phase) {
  switch (phase) {
    case TrayPhase::idle: return "idle";
    case TrayPhase::working: return "working";
    case TrayPhase::alert: return "alert";
    case TrayPhase::snoozed: return "snoozed";
    case TrayPhase::exercising: return "exercising";
    case TrayPhase::back: return "back";
    case TrayPhase::starting: return "starting";
  }
  return "starting";
}

// Read in both directions, by name and by value, so each name and each value must appear once; a
// new reason needs a row here or it is sent as "due" and cannot be parsed.
constexpr std::array<std::pair<std::string_view, HandBack>, 5> hand_back_names{{
    {"due", HandBack::due},
    {"return", HandBack::user_back},
    {"show", HandBack::show},
    {"start", HandBack::start_work},
    {"breakNow", HandBack::break_now},
}};

}  // namespace

std::string format_handover(const Handover& handover) {
  const TrayState& tray = handover.tray;
  json state{{"phase", phase_name(tray.phase)},
             {"endsAt", tray.ends_at_ms ? json(*tray.ends_at_ms) : json(nullptr)},
             {"language", tray.language == TrayLanguage::ru ? "ru" : "en"}};
  // The key is written even with no absence, as null, because the parser refuses a file without
  // it.
  json away = nullptr;
  if (handover.away_since) {
    away = json{{"since", *handover.away_since}};
    if (handover.back_at) away["at"] = *handover.back_at;
  }
  return json{{"version", format_version}, {"tray", state}, {"program", handover.program}, {"away", away}}.dump() + "\n";
}

HandoverParse parse_handover(std::string_view text) {
  const auto fail = [](std::string why) { return HandoverParse{std::nullopt, std::move(why)}; };
  // The false turns exceptions off: malformed text gives a discarded value, tested on the next
  // line.
  const json file = json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object()) return fail("not a JSON object");
  const auto version = file.find("version");
  // The type is tested before the value is read, since get throws on a mismatch; 1.0 is refused
  // too, being a float.
  if (version == file.end() || !version->is_number_integer() || version->get<std::int64_t>() != format_version) {
    return fail("not version " + std::to_string(format_version));
  }
  const auto tray = file.find("tray");
  if (tray == file.end()) return fail("no 'tray'");
  TrayStateParse state = parse_tray_state(*tray);
  if (!state.state) return fail(state.error);
  if (!waits_in_tray(*state.state)) return fail("'tray' is not a phase the tray waits through");
  const auto program = file.find("program");
  if (program == file.end() || !program->is_string()) return fail("'program' must be text");
  const std::string& path = program->get_ref<const std::string&>();
  // The tray process execs this file: it must name one, by its full path.
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) {
    return fail("'program' must be an absolute path");
  }
  Handover handover{*state.state, path, {}, {}};
  const auto away = file.find("away");
  if (away == file.end()) return fail("no 'away'");
  if (!away->is_null()) {
    const auto moment = [&](const char* name) -> std::optional<std::int64_t> {
      const auto value = away->find(name);
      if (value == away->end() || !value->is_number_integer() || value->get<std::int64_t>() <= 0) return std::nullopt;
      return value->get<std::int64_t>();
    };
    // The object test must come first, and the assignment inside the condition stores the moment
    // while checking it.
    if (!away->is_object() || !(handover.away_since = moment("since"))) return fail("'away' must name a moment 'since'");
    // A present but unusable "at", even null, refuses the whole file instead of counting as
    // absent; one equal to "since" passes.
    if (away->contains("at")) {
      handover.back_at = moment("at");
      if (!handover.back_at || *handover.back_at < *handover.away_since) return fail("'away' 'at' must be a moment after 'since'");
    }
  }
  return {handover, {}};
}

std::filesystem::path handover_file(const std::filesystem::path& data_dir) { return data_dir / "tray-handover.json"; }

// Phase and end must agree: idle with an end is refused, and so is working or snoozed without one.
bool waits_in_tray(const TrayState& state) {
  switch (state.phase) {
    case TrayPhase::idle: return !state.ends_at_ms;
    case TrayPhase::working:
    case TrayPhase::snoozed: return state.ends_at_ms.has_value();
    default: return false;
  }
}

std::int64_t hand_back_lead(const char* test_lead_ms) {
  if (!test_lead_ms || !*test_lead_ms) return hand_back_lead_ms;
  char* end = nullptr;
  const long long value = std::strtoll(test_lead_ms, &end, 10);
  // Text with no digits leaves end at its start, so "abc" and "50x" both fall back to the default;
  // 0 is accepted, and the default is also the ceiling.
  if (*end != '\0' || value < 0 || value > hand_back_lead_ms) return hand_back_lead_ms;
  return value;
}

std::optional<std::int64_t> hand_back_at_ms(const TrayState& state, std::int64_t lead_ms) {
  if (!waits_in_tray(state) || !state.ends_at_ms) return std::nullopt;
  return *state.ends_at_ms - lead_ms;
}

bool should_hand_over(const TrayState& state, std::int64_t now_ms, std::int64_t lead_ms) {
  if (!waits_in_tray(state)) return false;
  // With a lead of 20,000 ms, a break 60,000 ms away still hands over and one 59,999 ms away does
  // not; idle has no end and always does.
  return !state.ends_at_ms || *state.ends_at_ms - now_ms >= 3 * lead_ms;
}

bool hand_back_for_return(std::int64_t since, std::int64_t at) { return at - since >= away_matters_ms; }

std::string_view hand_back_name(HandBack reason) {
  for (const auto& [name, value] : hand_back_names) {
    if (value == reason) return name;
  }
  return "due";
}

std::optional<HandBack> parse_hand_back(std::string_view name) {
  for (const auto& [known, value] : hand_back_names) {
    if (known == name) return value;
  }
  return std::nullopt;
}

}  // namespace limberly
