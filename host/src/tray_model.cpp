#include "tray_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace limberly {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, TrayPhase>, 6> phase_names{{
    {"idle", TrayPhase::idle},
    {"working", TrayPhase::working},
    {"alert", TrayPhase::alert},
    {"snoozed", TrayPhase::snoozed},
    {"exercising", TrayPhase::exercising},
    {"back", TrayPhase::back},
}};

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

struct Words {
  const char* show;
  const char* hide;
  const char* start;
  const char* break_now;
  const char* go;
  const char* snooze;
  const char* quit;
  const char* minutes;  // after the number; the short form has no plural
  const char* idle;
  // "{n}" stands for the minutes left, with their unit.
  const char* working;
  const char* alert;
  const char* snoozed;
  const char* exercising;
  const char* back;
  const char* alert_label;
};

constexpr Words english{
    "Show window", "Hide window", "Start work", "Take a break now", "Go", "Snooze 5 minutes", "Quit", "min",
    "Not started", "Next break in {n}", "Time to move!", "Break snoozed: {n}", "Exercise: {n} left",
    "Break over: back to work?",
    "Break!"};
constexpr Words russian{
    "Показать окно", "Скрыть окно", "Начать работу", "Перерыв сейчас", "Начать упражнения", "Отложить на 5 минут",
    "Выйти", "мин", "Не запущен", "До перерыва {n}", "Пора подвигаться!", "Перерыв отложен: {n}",
    "Упражнение: осталось {n}",
    "Перерыв окончен: пора за работу?", "Перерыв!"};

const Words& words(TrayLanguage language) { return language == TrayLanguage::ru ? russian : english; }

TrayMenuItem item(std::int32_t id, TrayAction action, const char* label) { return {id, false, action, label}; }

}  // namespace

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
  const bool has_end = ends != args.end() && !ends->is_null();
  if (timed(state.phase)) {
    if (!has_end || !ends->is_number()) return fail("argument 'endsAt' must be a number for a timed phase");
    const double value = ends->get<double>();
    // Past 2^53 a page's number is no longer a whole millisecond; nothing real ends there.
    if (!std::isfinite(value) || std::fabs(value) > 9007199254740991.0) return fail("argument 'endsAt' is out of range");
    state.ends_at_ms = static_cast<std::int64_t>(std::llround(value));
  } else if (has_end) {
    return fail("argument 'endsAt' must be null for an untimed phase");
  }

  if (const auto language = args.find("language"); language != args.end() && language->is_string()) {
    state.language = language->get_ref<const std::string&>().starts_with("ru") ? TrayLanguage::ru : TrayLanguage::en;
  }
  return {state, {}};
}

std::optional<std::int64_t> remaining_minutes(const TrayState& state, std::int64_t now_ms) {
  if (!timed(state.phase) || !state.ends_at_ms) return std::nullopt;
  const std::int64_t left = *state.ends_at_ms - now_ms;
  if (left <= 0) return 0;
  return (left + 59999) / 60000;
}

std::optional<std::int64_t> next_change_in_ms(const TrayState& state, std::int64_t now_ms) {
  if (!timed(state.phase) || !state.ends_at_ms) return std::nullopt;
  const std::int64_t left = *state.ends_at_ms - now_ms;
  if (left <= 0) return std::nullopt;
  // The count drops when what is left reaches the next whole minute below it.
  const std::int64_t into_minute = left % 60000;
  return into_minute == 0 ? 60000 : into_minute;
}

std::string tray_label(const TrayState& state, std::int64_t now_ms) {
  const Words& w = words(state.language);
  if (state.phase == TrayPhase::alert) return w.alert_label;
  const auto minutes = remaining_minutes(state, now_ms);
  if (!minutes) return {};
  return std::to_string(*minutes) + " " + w.minutes;
}

std::string tray_tooltip(const TrayState& state, std::int64_t now_ms) {
  const Words& w = words(state.language);
  const auto counted = [&](std::string text) {
    const std::string minutes = std::to_string(remaining_minutes(state, now_ms).value_or(0)) + " " + w.minutes;
    if (const auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, minutes);
    return text;
  };
  switch (state.phase) {
    case TrayPhase::idle: return w.idle;
    case TrayPhase::working: return counted(w.working);
    case TrayPhase::alert: return w.alert;
    case TrayPhase::snoozed: return counted(w.snoozed);
    case TrayPhase::exercising: return counted(w.exercising);
    case TrayPhase::back: return w.back;
  }
  return {};
}

std::vector<TrayMenuItem> tray_menu(TrayPhase phase, TrayLanguage language, bool window_shown) {
  const Words& w = words(language);
  std::vector<TrayMenuItem> menu{item(toggle_id, TrayAction::toggle_window, window_shown ? w.hide : w.show)};
  switch (phase) {
    case TrayPhase::idle:
    case TrayPhase::back: menu.push_back(item(start_id, TrayAction::start_work, w.start)); break;
    case TrayPhase::working:
    case TrayPhase::snoozed: menu.push_back(item(break_now_id, TrayAction::break_now, w.break_now)); break;
    case TrayPhase::alert:
      menu.push_back(item(go_id, TrayAction::go, w.go));
      menu.push_back(item(snooze_id, TrayAction::snooze, w.snooze));
      break;
    case TrayPhase::exercising: break;
  }
  menu.push_back(TrayMenuItem{separator_id, true, TrayAction::quit, ""});
  menu.push_back(item(quit_id, TrayAction::quit, w.quit));
  return menu;
}

std::optional<TrayAction> tray_action_for(std::int32_t id, TrayPhase phase) {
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

}  // namespace limberly
