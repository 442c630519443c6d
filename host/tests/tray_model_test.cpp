/*
 * Checks the model behind the tray icon without a desktop or a page. JSON from the page is parsed
 * into a TrayState, and from that state and a given time come the minutes left, the next wake-up,
 * the tooltip, the label and whether the tray calls the user. The menu is built from the phase,
 * and a clicked id is checked against the phase again before it becomes an action. The last test
 * covers the filter that bounds requests for menu items by id. Time is passed in as milliseconds,
 * so results do not depend on the clock.
 */
#include "tray_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using limberly::TrayAction;
using limberly::TrayHold;
using limberly::TrayLanguage;
using limberly::TrayPhase;
using limberly::TrayState;
using nlohmann::json;

constexpr std::int64_t now = 1'781'000'000'000;  // any moment; only differences matter

TEST(TrayModel, ReadsThePagesStateAndRefusesWhatItCannotShow) {
  // The fraction of a millisecond is dropped, so now + 5000.4 is stored as now + 5000, and the
  // region in "ru-RU" does not keep it from selecting Russian.
  const auto ok = limberly::parse_tray_state(json{{"phase", "working"}, {"endsAt", now + 5000.4}, {"language", "ru-RU"}});
  ASSERT_TRUE(ok.state) << ok.error;
  EXPECT_EQ(*ok.state, (TrayState{TrayPhase::working, now + 5000, TrayLanguage::ru, {}}));
  // A language without its own texts is no error: "de" falls back to English.
  const auto idle = limberly::parse_tray_state(json{{"phase", "idle"}, {"endsAt", nullptr}, {"language", "de"}});
  ASSERT_TRUE(idle.state) << idle.error;
  EXPECT_EQ(*idle.state, (TrayState{TrayPhase::idle, std::nullopt, TrayLanguage::en, {}}));
  const auto held = limberly::parse_tray_state(json{{"phase", "alert"}, {"endsAt", nullptr}, {"language", "en"}, {"held", "dnd"}});
  ASSERT_TRUE(held.state) << held.error;
  EXPECT_EQ(held.state->held, TrayHold::dnd);
  // For the alert phase both endsAt and language may be left out, and a null held means the same
  // as none.
  const auto unheld = limberly::parse_tray_state(json{{"phase", "alert"}, {"held", nullptr}});
  ASSERT_TRUE(unheld.state) << unheld.error;
  EXPECT_EQ(unheld.state->held, std::nullopt);

  // Each row pairs the arguments with a part of the expected error. The phase decides what endsAt
  // may be: working, snoozed and exercising need a number, while alert must not have one. 1e300 is
  // a number but does not fit a 64-bit count of milliseconds.
  const std::vector<std::pair<json, std::string>> refused{
      {json::array(), "arguments must be an object"},
      {json{{"endsAt", now}}, "'phase' must be text"},
      {json{{"phase", "lunch"}}, "'phase' is not a phase"},
      {json{{"phase", "working"}}, "'endsAt' must be a number"},
      {json{{"phase", "snoozed"}, {"endsAt", "soon"}}, "'endsAt' must be a number"},
      {json{{"phase", "exercising"}, {"endsAt", 1e300}}, "'endsAt' is out of range"},
      {json{{"phase", "alert"}, {"endsAt", now}}, "'endsAt' must be null"},
      {json{{"phase", "alert"}, {"held", "lunch"}}, "'held' is not a reason: \"lunch\""},
      {json{{"phase", "alert"}, {"held", true}}, "'held' must be text"},
      // Only a due break is held: a working tray that said "held" would contradict its dial.
      {json{{"phase", "working"}, {"endsAt", now}, {"held", "call"}}, "'held' is only for the alert phase"},
  };
  for (const auto& [args, why] : refused) {
    const auto parsed = limberly::parse_tray_state(args);
    EXPECT_FALSE(parsed.state) << args;
    EXPECT_NE(parsed.error.find(why), std::string::npos) << args << " -> " << parsed.error;
    // The prefix names the command that failed, so it is required on each refusal apart from the
    // reason itself.
    EXPECT_TRUE(parsed.error.starts_with("set_tray_state: ")) << parsed.error;
  }
}

TEST(TrayModel, CountsWholeMinutesUpAndWakesOnlyWhenTheCountChanges) {
  struct Case {
    // Time from now to the end of the phase; zero or less means it has run out.
    std::int64_t left_ms;
    std::int64_t minutes;
    // Milliseconds until the shown count drops, or empty when there is nothing left to wait for.
    std::optional<std::int64_t> next_change;
  };
  // Minutes are rounded up. With 90000 ms left the count is 2, and it falls to 1 after 30000 ms,
  // when exactly 60000 ms remain. Time already past gives 0, not a negative count.
  const std::vector<Case> cases{
      {30 * 60000, 30, 60000},     // a fresh period: 30 until a whole minute has gone
      {29 * 60000 + 1, 30, 1},     // one ms before it drops to 29
      {90000, 2, 30000},
      {1, 1, 1},
      {0, 0, std::nullopt},        // ran out: nothing to wait for until the page says what follows
      {-5000, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const TrayState state{TrayPhase::working, now + c.left_ms, TrayLanguage::en, {}};
    EXPECT_EQ(limberly::remaining_minutes(state, now), c.minutes) << c.left_ms;
    EXPECT_EQ(limberly::next_change_in_ms(state, now), c.next_change) << c.left_ms;
    if (c.next_change) {
      // The wake-up lands exactly where the count is one lower.
      EXPECT_EQ(limberly::remaining_minutes(state, now + *c.next_change), c.minutes - 1) << c.left_ms;
    }
  }
  // Without an end time there is no count at all, which is different from a count of 0.
  const TrayState idle{TrayPhase::idle, std::nullopt, TrayLanguage::en, {}};
  EXPECT_EQ(limberly::remaining_minutes(idle, now), std::nullopt);
  EXPECT_EQ(limberly::next_change_in_ms(idle, now), std::nullopt);
}

TEST(TrayModel, TooltipAndLabelFollowThePhaseInBothLanguages) {
  struct Case {
    TrayPhase phase;
    TrayLanguage language;
    std::string tooltip;
    std::string label;
  };
  // Half a second short of 24 minutes, so the texts below read 24 only if the count is rounded up;
  // rounding down would give 23.
  const std::int64_t ends = now + 24 * 60000 - 500;
  const std::vector<Case> cases{
      {TrayPhase::idle, TrayLanguage::en, "Not started", ""},
      {TrayPhase::working, TrayLanguage::en, "Next break in 24 min", "24 min"},
      {TrayPhase::alert, TrayLanguage::en, "Time to move!", "Break!"},
      {TrayPhase::snoozed, TrayLanguage::en, "Break snoozed: 24 min", "24 min"},
      {TrayPhase::exercising, TrayLanguage::en, "Exercise: 24 min left", "24 min"},
      {TrayPhase::back, TrayLanguage::en, "Break over: back to work?", ""},
      {TrayPhase::idle, TrayLanguage::ru, "Не запущен", ""},
      {TrayPhase::working, TrayLanguage::ru, "До перерыва 24 мин", "24 мин"},
      {TrayPhase::alert, TrayLanguage::ru, "Пора подвигаться!", "Перерыв!"},
      {TrayPhase::snoozed, TrayLanguage::ru, "Перерыв отложен: 24 мин", "24 мин"},
      {TrayPhase::exercising, TrayLanguage::ru, "Упражнение: осталось 24 мин", "24 мин"},
      {TrayPhase::back, TrayLanguage::ru, "Перерыв окончен: пора за работу?", ""},
  };
  for (const Case& c : cases) {
    // The table has no column for the end time, so it is derived: idle and back have an empty
    // label and alert has a fixed one, which leaves the phases whose label shows minutes.
    const bool timed = !c.label.empty() && c.phase != TrayPhase::alert;
    const TrayState state{c.phase, timed ? std::optional(ends) : std::nullopt, c.language, {}};
    EXPECT_EQ(limberly::tray_tooltip(state, now), c.tooltip);
    EXPECT_EQ(limberly::tray_label(state, now), c.label);
  }
}

// A held break is due but unannounced: the tray says what the dial says and does not call.
TEST(TrayModel, AHeldBreakIsWordedAsTheDialWordsItAndDoesNotCall) {
  // An empty held stands for an announced break, the one kind of row here in which the tray calls
  // the user.
  struct Case {
    std::optional<TrayHold> held;
    TrayLanguage language;
    std::string tooltip;
    std::string label;
    bool calls;
  };
  const std::vector<Case> cases{
      {std::nullopt, TrayLanguage::en, "Time to move!", "Break!", true},
      {TrayHold::call, TrayLanguage::en, "Break held: you're in a call", "Break held", false},
      {TrayHold::fullscreen, TrayLanguage::en, "Break held: a full-screen window", "Break held", false},
      {TrayHold::dnd, TrayLanguage::en, "Break held: Do Not Disturb", "Break held", false},
      {TrayHold::away, TrayLanguage::en, "Break held: you're away", "Break held", false},
      {std::nullopt, TrayLanguage::ru, "Пора подвигаться!", "Перерыв!", true},
      {TrayHold::call, TrayLanguage::ru, "Перерыв отложен: вы на звонке", "Перерыв отложен", false},
      {TrayHold::fullscreen, TrayLanguage::ru, "Перерыв отложен: окно во весь экран", "Перерыв отложен", false},
      {TrayHold::dnd, TrayLanguage::ru, "Перерыв отложен: режим «Не беспокоить»", "Перерыв отложен", false},
      {TrayHold::away, TrayLanguage::ru, "Перерыв отложен: вы отошли", "Перерыв отложен", false},
  };
  for (const Case& c : cases) {
    // The phase is alert in each row, so differences in wording come from the hold reason and the
    // language alone. The label is the same for all reasons; the tooltip gives the reason.
    const TrayState state{TrayPhase::alert, std::nullopt, c.language, c.held};
    EXPECT_EQ(limberly::tray_tooltip(state, now), c.tooltip);
    EXPECT_EQ(limberly::tray_label(state, now), c.label);
    EXPECT_EQ(limberly::tray_calls_user(state), c.calls) << c.tooltip;
  }
  // The other phases do not call the user. The states are built directly, so working, snoozed and
  // exercising can go without the end time that the parser would demand.
  for (const TrayPhase phase : {TrayPhase::idle, TrayPhase::working, TrayPhase::snoozed, TrayPhase::exercising,
                                TrayPhase::back, TrayPhase::starting}) {
    EXPECT_FALSE(limberly::tray_calls_user(TrayState{phase, std::nullopt, TrayLanguage::en, {}})) << static_cast<int>(phase);
  }
}

TEST(TrayModel, MenuOffersWhatThePhaseAllowsAndIgnoresItemsOfAnEarlierPhase) {
  // Flattens a menu into its labels, with "-" for a separator, so that order and content are
  // compared in one step. The last argument says the window is visible, which is why the first
  // item reads "Hide window"; with false it offers to show the window.
  const auto actions = [](TrayPhase phase) {
    std::vector<std::string> names;
    for (const auto& item : limberly::tray_menu(phase, TrayLanguage::en, true)) {
      names.push_back(item.separator ? "-" : item.label);
    }
    return names;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(actions(TrayPhase::idle), (V{"Hide window", "Start work", "-", "Quit"}));
  EXPECT_EQ(actions(TrayPhase::back), (V{"Hide window", "Start work", "-", "Quit"}));
  EXPECT_EQ(actions(TrayPhase::working), (V{"Hide window", "Take a break now", "-", "Quit"}));
  EXPECT_EQ(actions(TrayPhase::snoozed), (V{"Hide window", "Take a break now", "-", "Quit"}));
  EXPECT_EQ(actions(TrayPhase::alert), (V{"Hide window", "Go", "Snooze 5 minutes", "-", "Quit"}));
  EXPECT_EQ(actions(TrayPhase::exercising), (V{"Hide window", "-", "Quit"}));
  // Before the page has told its phase, nothing of the cycle: the page would not hear the choice.
  EXPECT_EQ(actions(TrayPhase::starting), (V{"Hide window", "-", "Quit"}));
  // Index 1 is the item after the window entry, here "Start work". Its id is then tried in the
  // starting phase, whose menu lacks that item, so the click yields no action.
  const auto start = limberly::tray_menu(TrayPhase::idle, TrayLanguage::en, true)[1];
  EXPECT_EQ(limberly::tray_action_for(start.id, TrayPhase::starting), std::nullopt);
  // A default state, with nothing reported by the page, shows just the program's name.
  EXPECT_EQ(limberly::tray_tooltip(TrayState{}, 0), "Limberly");
  EXPECT_EQ(limberly::tray_menu(TrayPhase::idle, TrayLanguage::ru, false).front().label, "Показать окно");

  // Ids stay with their action across phases, so a stale click names what was chosen...
  const auto go = limberly::tray_menu(TrayPhase::alert, TrayLanguage::en, true)[1];
  EXPECT_EQ(limberly::tray_action_for(go.id, TrayPhase::alert), TrayAction::go);
  // ...and one the phase no longer offers does nothing: Go after the break was snoozed.
  EXPECT_EQ(limberly::tray_action_for(go.id, TrayPhase::snoozed), std::nullopt);
  EXPECT_EQ(limberly::tray_action_for(0, TrayPhase::alert), std::nullopt);  // the root
  EXPECT_EQ(limberly::tray_action_for(6, TrayPhase::alert), std::nullopt);  // the separator
  // An action meant for the page has a name there; quit has none, so callers must handle the empty
  // result.
  EXPECT_EQ(limberly::page_action_name(TrayAction::break_now), "breakNow");
  EXPECT_EQ(limberly::page_action_name(TrayAction::quit), std::nullopt);
}

// A call listing a million ids, most repeated or unknown, must cost what the menu costs.
TEST(TrayModel, MenuIdFilterBoundsAHostileRequestByTheMenu) {
  using Verdict = limberly::MenuIdFilter::Verdict;
  // These four ids stand for the whole menu; their number is also the limit on unknown ids that
  // get reported.
  limberly::MenuIdFilter filter({0, 1, 2, 7});
  struct Row {
    std::int32_t id;
    // Take is the first request for an id of the menu, unknown is an id to report as missing, and
    // skip asks for no work.
    Verdict verdict;
  };
  const Row rows[] = {
      {2, Verdict::take},    {2, Verdict::skip},    {99, Verdict::unknown}, {99, Verdict::skip},
      {-5, Verdict::unknown}, {0, Verdict::take},   {1000, Verdict::unknown}, {1001, Verdict::unknown},
      {1002, Verdict::skip},  // as many unknown ids reported as the menu has items, no more
      {1, Verdict::take},    {7, Verdict::take},
  };
  // Order matters, since the filter remembers earlier ids. 99, -5, 1000 and 1001 use up the four
  // reports, so 1002 is skipped though it is new. Known ids are still taken after that, and the
  // filter becomes complete only when 7, the last of the four, is taken.
  for (const Row& row : rows) {
    EXPECT_FALSE(filter.complete()) << row.id;
    EXPECT_EQ(filter.check(row.id), row.verdict) << row.id;
  }
  EXPECT_TRUE(filter.complete());
  EXPECT_EQ(filter.check(7), Verdict::skip);
  // i % 3 gives only 0, 1 and 2, which were taken above, so a million repeats must not yield one
  // more item.
  for (std::int32_t i = 0; i < 1'000'000; ++i) EXPECT_NE(filter.check(i % 3), Verdict::take);
}

}  // namespace
