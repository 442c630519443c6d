/*
 * Turns the page's `set_tray_state` arguments into a checked TrayState and derives from it what
 * the tray shows. parse_tray_state is the gate: it ties a phase to whether an end may come with
 * it, and the minute count, label and tooltip are then worked out from that state and a time the
 * caller passes in, so no clock is read here. The menu is built afresh from phase, language and
 * window visibility, and a click is looked up by building the menu again for the phase given. Only
 * MenuIdFilter keeps anything between calls, so one instance serves one request.
 */
#include "tray_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace limberly {
namespace {

using nlohmann::json;

// `starting` has no entry, so the page cannot report it: the name fails the lookup in
// parse_tray_state and is refused like an unknown one.
constexpr std::array<std::pair<std::string_view, TrayPhase>, 6> phase_names{{
    {"idle", TrayPhase::idle},
    {"working", TrayPhase::working},
    {"alert", TrayPhase::alert},
    {"snoozed", TrayPhase::snoozed},
    {"exercising", TrayPhase::exercising},
    {"back", TrayPhase::back},
}};

constexpr std::array<std::pair<std::string_view, TrayHold>, 4> hold_names{{
    {"call", TrayHold::call},
    {"fullscreen", TrayHold::fullscreen},
    {"dnd", TrayHold::dnd},
    {"away", TrayHold::away},
}};

// The one place that says which phases count down. The parser demands an end for exactly these,
// and remaining_minutes and next_change_in_ms return nothing for the others, so a new timed phase
// must be added here too.
bool timed(TrayPhase phase) {
  return phase == TrayPhase::working || phase == TrayPhase::snoozed || phase == TrayPhase::exercising;
}

// Ids of the menu's items, stable per action.
constexpr std::int32_t toggle_id = 1;
constexpr std::int32_t start_id = 2;
constexpr std::int32_t break_now_id = 3;
constexpr std::int32_t go_id = 4;
constexpr std::int32_t snooze_id = 5;
constexpr std::int32_t separator_id = 6;
constexpr std::int32_t quit_id = 7;

// Each text in both languages side by side, so a text is never added in one and forgotten in the
// other. "{n}" stands for the minutes left, with their unit.
struct Text {
  std::string_view en;
  std::string_view ru;

  std::string in(TrayLanguage language) const { return std::string(language == TrayLanguage::ru ? ru : en); }
};

struct Texts {
  Text show, hide, start, break_now, go, snooze, quit;
  Text minutes;  // after the number; the short form has no plural
  Text idle, working, alert, snoozed, exercising, back;
  Text alert_label;
  // A held break, worded as the dial words it.
  Text held_call, held_fullscreen, held_dnd, held_away;
  Text held_label;
};

// Designated initializers have to keep the order in which Texts declares its members. A member
// left out still compiles and gives an empty text, so a new one needs its entry here as well.
constexpr Texts texts{
    .show = {"Show window", "Показать окно"},
    .hide = {"Hide window", "Скрыть окно"},
    .start = {"Start work", "Начать работу"},
    .break_now = {"Take a break now", "Перерыв сейчас"},
    .go = {"Go", "Начать упражнения"},
    .snooze = {"Snooze 5 minutes", "Отложить на 5 минут"},
    .quit = {"Quit", "Выйти"},
    .minutes = {"min", "мин"},
    .idle = {"Not started", "Не запущен"},
    .working = {"Next break in {n}", "До перерыва {n}"},
    .alert = {"Time to move!", "Пора подвигаться!"},
    .snoozed = {"Break snoozed: {n}", "Перерыв отложен: {n}"},
    .exercising = {"Exercise: {n} left", "Упражнение: осталось {n}"},
    .back = {"Break over: back to work?", "Перерыв окончен: пора за работу?"},
    .alert_label = {"Break!", "Перерыв!"},
    .held_call = {"Break held: you're in a call", "Перерыв отложен: вы на звонке"},
    .held_fullscreen = {"Break held: a full-screen window", "Перерыв отложен: окно во весь экран"},
    .held_dnd = {"Break held: Do Not Disturb", "Перерыв отложен: режим «Не беспокоить»"},
    .held_away = {"Break held: you're away", "Перерыв отложен: вы отошли"},
    .held_label = {"Break held", "Перерыв отложен"},
};

const Text& held_text(TrayHold hold) {
  switch (hold) {
    case TrayHold::call: return texts.held_call;
    case TrayHold::fullscreen: return texts.held_fullscreen;
    case TrayHold::dnd: return texts.held_dnd;
    case TrayHold::away: return texts.held_away;
  }
  // Reached only by a value outside the enumerators; it gives the function a valid reference to
  // return on that path.
  return texts.held_call;
}

TrayMenuItem item(std::int32_t id, TrayAction action, std::string label) { return {id, false, action, std::move(label)}; }

}  // namespace

// Checks run in the order phase, end, hold, language, because the later ones depend on the phase
// already found. The first failure ends the parse with an error and no state, so a caller never
// gets a half-filled one.
TrayStateParse parse_tray_state(const json& args) {
  constexpr std::string_view command = "set_tray_state";
  const auto fail = [&](std::string_view why) { return TrayStateParse{std::nullopt, std::string(command) + ": " + std::string(why)}; };
  if (!args.is_object()) return fail("arguments must be an object");
  TrayState state;
  const auto phase = args.find("phase");
  if (phase == args.end() || !phase->is_string()) return fail("argument 'phase' must be text");
  const auto named = std::find_if(phase_names.begin(), phase_names.end(),
                                  [&](const auto& entry) { return entry.first == phase->get_ref<const std::string&>(); });
  if (named == phase_names.end()) return fail("argument 'phase' is not a phase");
  state.phase = named->second;

  const auto ends = args.find("endsAt");
  // A missing `endsAt` and a null one count the same.
  const bool has_end = ends != args.end() && !ends->is_null();
  if (timed(state.phase)) {
    if (!has_end || !ends->is_number()) return fail("argument 'endsAt' must be a number for a timed phase");
    const double value = ends->get<double>();
    // Past 2^53 a page's number is no longer a whole millisecond; nothing real ends there.
    if (!std::isfinite(value) || std::fabs(value) > 9007199254740991.0) return fail("argument 'endsAt' is out of range");
    // Rounds a fractional millisecond to the nearest whole one, 1500.5 to 1501. The range check
    // must come first, since llround has no defined result for a value that does not fit.
    state.ends_at_ms = static_cast<std::int64_t>(std::llround(value));
  } else if (has_end) {
    return fail("argument 'endsAt' must be null for an untimed phase");
  }

  if (const auto held = args.find("held"); held != args.end() && !held->is_null()) {
    if (!held->is_string()) return fail("argument 'held' must be text");
    const std::string& reason = held->get_ref<const std::string&>();
    const auto hold = std::find_if(hold_names.begin(), hold_names.end(), [&](const auto& entry) { return entry.first == reason; });
    if (hold == hold_names.end()) return fail("argument 'held' is not a reason: " + held->dump());
    // Only a due break can be held; anywhere else the tray would say something no dial says.
    if (state.phase != TrayPhase::alert) return fail("argument 'held' is only for the alert phase");
    state.held = hold->second;
  }

  if (const auto language = args.find("language"); language != args.end() && language->is_string()) {
    // A prefix test, so "ru-RU" counts as Russian too. It is case-sensitive, and a missing or
    // non-text language leaves the default, English.
    state.language = language->get_ref<const std::string&>().starts_with("ru") ? TrayLanguage::ru : TrayLanguage::en;
  }
  return {state, {}};
}

bool tray_calls_user(const TrayState& state) { return state.phase == TrayPhase::alert && !state.held; }

std::optional<std::int64_t> remaining_minutes(const TrayState& state, std::int64_t now_ms) {
  // The end is tested as well as the phase, because a TrayState filled in without the parser can
  // be timed and have no end.
  if (!timed(state.phase) || !state.ends_at_ms) return std::nullopt;
  const std::int64_t left = *state.ends_at_ms - now_ms;
  if (left <= 0) return 0;
  // Adding 59999 before the integer division rounds up: 60001 ms left gives 2, 60000 gives 1, and
  // 1 ms still gives 1. Zero appears only once the end is reached.
  return (left + 59999) / 60000;
}

std::optional<std::int64_t> next_change_in_ms(const TrayState& state, std::int64_t now_ms) {
  if (!timed(state.phase) || !state.ends_at_ms) return std::nullopt;
  const std::int64_t left = *state.ends_at_ms - now_ms;
  if (left <= 0) return std::nullopt;
  // The count drops when what is left reaches the next whole minute below it.
  const std::int64_t into_minute = left % 60000;
  // With 90000 ms left the count is 2 and drops to 1 after 30000 ms, the remainder. On a whole
  // minute the remainder is 0, but the count holds for a full minute more: from 60000 ms left it
  // stays 1 until the end. Returning 0 there would make a timer fire at once.
  return into_minute == 0 ? 60000 : into_minute;
}

std::string tray_label(const TrayState& state, std::int64_t now_ms) {
  // Alert comes first because it is untimed: it has no minutes and would otherwise fall through to
  // the empty label.
  if (state.phase == TrayPhase::alert) return (state.held ? texts.held_label : texts.alert_label).in(state.language);
  const auto minutes = remaining_minutes(state, now_ms);
  if (!minutes) return {};
  return std::to_string(*minutes) + " " + texts.minutes.in(state.language);
}

std::string tray_tooltip(const TrayState& state, std::int64_t now_ms) {
  const TrayLanguage language = state.language;
  // Puts the minutes with their unit in place of "{n}", so 24 minutes turn "Next break in {n}"
  // into "Next break in 24 min". Only the first "{n}" is replaced, and a timed phase without an
  // end reads as 0.
  const auto counted = [&](const Text& text) {
    std::string line = text.in(language);
    const std::string minutes = std::to_string(remaining_minutes(state, now_ms).value_or(0)) + " " + texts.minutes.in(language);
    if (const auto at = line.find("{n}"); at != std::string::npos) line.replace(at, 3, minutes);
    return line;
  };
  switch (state.phase) {
    case TrayPhase::starting: return "Limberly";
    case TrayPhase::idle: return texts.idle.in(language);
    case TrayPhase::working: return counted(texts.working);
    case TrayPhase::alert: return (state.held ? held_text(*state.held) : texts.alert).in(language);
    case TrayPhase::snoozed: return counted(texts.snoozed);
    case TrayPhase::exercising: return counted(texts.exercising);
    case TrayPhase::back: return texts.back.in(language);
  }
  return {};
}

// Language and window visibility change labels only; ids and actions follow from the phase alone.
// tray_action_for relies on this.
std::vector<TrayMenuItem> tray_menu(TrayPhase phase, TrayLanguage language, bool window_shown) {
  const auto say = [language](const Text& text) { return text.in(language); };
  std::vector<TrayMenuItem> menu{item(toggle_id, TrayAction::toggle_window, say(window_shown ? texts.hide : texts.show))};
  switch (phase) {
    case TrayPhase::idle:
    case TrayPhase::back: menu.push_back(item(start_id, TrayAction::start_work, say(texts.start))); break;
    case TrayPhase::working:
    case TrayPhase::snoozed: menu.push_back(item(break_now_id, TrayAction::break_now, say(texts.break_now))); break;
    case TrayPhase::alert:
      menu.push_back(item(go_id, TrayAction::go, say(texts.go)));
      menu.push_back(item(snooze_id, TrayAction::snooze, say(texts.snooze)));
      break;
    case TrayPhase::starting:
    case TrayPhase::exercising: break;
  }
  // The action is only a filler here, as the field must hold some value. Code that reads an action
  // has to test `separator` first, or the line would act as Quit.
  menu.push_back(TrayMenuItem{separator_id, true, TrayAction::quit, ""});
  menu.push_back(item(quit_id, TrayAction::quit, say(texts.quit)));
  return menu;
}

std::optional<TrayAction> tray_action_for(std::int32_t id, TrayPhase phase) {
  // English and a shown window are arbitrary choices, since only ids and actions are compared. Id
  // 5 gives snooze in the alert phase but nothing once the phase is working, while ids 1 and 7 are
  // found in every phase.
  for (const TrayMenuItem& entry : tray_menu(phase, TrayLanguage::en, true)) {
    if (entry.id == id && !entry.separator) return entry.action;
  }
  return std::nullopt;
}

std::optional<std::string_view> page_action_name(TrayAction action) {
  switch (action) {
    case TrayAction::start_work: return "start";
    case TrayAction::break_now: return "breakNow";
    case TrayAction::go: return "go";
    case TrayAction::snooze: return "snooze";
    case TrayAction::toggle_window:
    case TrayAction::quit: return std::nullopt;
  }
  return std::nullopt;
}

// taken_ reads its size from menu_ids_, not from the parameter, which has been moved from by then.
// This needs menu_ids_ to stay declared before taken_ in the class.
MenuIdFilter::MenuIdFilter(std::vector<std::int32_t> menu_ids)
    : menu_ids_(std::move(menu_ids)), taken_(menu_ids_.size(), false) {}

// For a menu with ids 1, 3, 6 and 7, the request 3, 3, 99, 99 yields take, skip, unknown, skip.
MenuIdFilter::Verdict MenuIdFilter::check(std::int32_t id) {
  for (std::size_t i = 0; i < menu_ids_.size(); ++i) {
    if (menu_ids_[i] != id) continue;
    if (taken_[i]) return Verdict::skip;
    taken_[i] = true;
    // Counted on the first take only, so that complete() can compare it with the menu's size.
    ++taken_count_;
    return Verdict::take;
  }
  // The size test caps unknown_ and with it the cost of the search that follows: with four menu
  // items, a fifth different unknown id is skipped without being stored.
  if (unknown_.size() >= menu_ids_.size() || std::find(unknown_.begin(), unknown_.end(), id) != unknown_.end()) {
    return Verdict::skip;
  }
  unknown_.push_back(id);
  return Verdict::unknown;
}

}  // namespace limberly
