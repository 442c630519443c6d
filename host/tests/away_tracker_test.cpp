/*
 * Feeds scripted away signals into a fresh AwayTracker and compares the JSON payloads it produces
 * with the ones the page should hear. Steps run in order, because the tracker keeps state between
 * them: a signal turning on may start an absence or move its start back, and a signal turning off
 * ends it when nothing else holds it. A second group replays an absence carried over from another
 * process, which has to be settled. The last tests check the idle threshold and the poll delay,
 * which are plain functions.
 */
#include "away_tracker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using limberly::AwaySignal;

// One report to the tracker. Steps that turn a signal off pass 0 for `since`, and the start in the
// expected payload is still the one remembered from the earlier steps.
struct Step {
  AwaySignal signal;
  bool on;
  std::int64_t since;
  std::int64_t now;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  // The payloads the page hears, in order.
  std::vector<std::string> heard;
};

constexpr auto sleep = AwaySignal::sleep;
constexpr auto lock = AwaySignal::session_lock;
constexpr auto saver = AwaySignal::gnome_screensaver;
constexpr auto idle = AwaySignal::idle;

TEST(AwayTracker, AwayFromTheFirstSignalBackWhenTheLastEnds) {
  // Traced for the lock after idle: idle reported at 100 starts the absence at 40, the lock at 150
  // is later and changes nothing, idle ending at 300 leaves the lock holding, and the unlock at
  // 320 gives `at` 320 with `since` 40.
  const std::vector<Case> cases = {
      {"a lock and an unlock",
       {{lock, true, 100, 100}, {lock, false, 0, 400}},
       {R"({"away":true,"since":100})", R"({"at":400,"away":false,"since":100})"}},
      {"idle since the last input, back at the next",
       {{idle, true, 40, 100}, {idle, false, 0, 130}},
       {R"({"away":true,"since":40})", R"({"at":130,"away":false,"since":40})"}},
      {"locked after going idle: the absence began with the last input, and lasts until the unlock",
       {{idle, true, 40, 100}, {lock, true, 150, 150}, {idle, false, 0, 300}, {lock, false, 0, 320}},
       {R"({"away":true,"since":40})", R"({"at":320,"away":false,"since":40})"}},
      {"an earlier start heard later moves the start back",
       {{lock, true, 150, 150}, {idle, true, 90, 160}, {lock, false, 0, 200}, {idle, false, 0, 210}},
       {R"({"away":true,"since":150})", R"({"away":true,"since":90})", R"({"at":210,"away":false,"since":90})"}},
      {"sleep with the screen locked on the way: awake is not back until unlocked",
       {{saver, true, 100, 100}, {sleep, true, 101, 101}, {sleep, false, 0, 5000}, {saver, false, 0, 5060}},
       {R"({"away":true,"since":100})", R"({"at":5060,"away":false,"since":100})"}},
      {"repeated reports of the same state say nothing new",
       {{lock, true, 100, 100}, {lock, true, 120, 120}, {lock, false, 0, 300}, {lock, false, 0, 310}},
       {R"({"away":true,"since":100})", R"({"at":300,"away":false,"since":100})"}},
      {"an end without a start is nothing",
       {{saver, false, 0, 100}},
       {}},
  };
  for (const Case& c : cases) {
    limberly::AwayTracker tracker;
    std::vector<std::string> heard;
    for (const Step& step : c.steps) {
      // An empty result means the page has nothing to hear, so `heard` can be shorter than the
      // list of steps.
      if (auto change = tracker.set(step.signal, step.on, step.since, step.now)) {
        // Comparing dumped text works because nlohmann::json writes object keys in sorted order:
        // `at`, `away`, `since`.
        heard.push_back(limberly::away_payload(*change).dump());
      }
    }
    EXPECT_EQ(heard, c.heard) << c.name;
    // Each case ends with no signal on, and the state then carries no `since` left over from the
    // finished absence.
    EXPECT_EQ(tracker.state().dump(), R"({"away":false})") << c.name;
  }
}

// The other form of the program saw the user leave: the absence goes on from then while this
// process's own signals, once they have looked, say the user is still away.
TEST(AwayTracker, AnAbsenceCarriedOverLastsWhileAnOwnSignalBacksIt) {
  constexpr auto carried = AwaySignal::carried;
  constexpr std::int64_t settle = -1;  // a step that settles the carried absence at `now`
  // In the last case the idle signal ends at 900, before the settling step. That already ends the
  // absence, so settling at 905 finds nothing to report.
  const std::vector<Case> cases = {
      {"still locked: away since the carried start until the unlock",
       {{carried, true, 100, 500}, {lock, true, 500, 500}, {carried, true, settle, 505}, {lock, false, 0, 900}},
       {R"({"away":true,"since":100})", R"({"at":900,"away":false,"since":100})"}},
      {"nothing backs it once the signals have looked: back then",
       {{carried, true, 100, 500}, {carried, true, settle, 505}},
       {R"({"away":true,"since":100})", R"({"at":505,"away":false,"since":100})"}},
      {"an own signal that began earlier moves the start back",
       {{carried, true, 100, 500}, {idle, true, 80, 501}, {idle, false, 0, 900}, {carried, true, settle, 905}},
       {R"({"away":true,"since":100})", R"({"away":true,"since":80})", R"({"at":900,"away":false,"since":80})"}},
  };
  for (const Case& c : cases) {
    limberly::AwayTracker tracker;
    std::vector<std::string> heard;
    for (const Step& step : c.steps) {
      // For a settling step only `now` counts; its signal and `on` are fillers. The marker is -1,
      // which no real start in these cases uses.
      auto change = step.since == settle ? tracker.settle_carried(step.now) : tracker.set(step.signal, step.on, step.since, step.now);
      if (change) heard.push_back(limberly::away_payload(*change).dump());
    }
    EXPECT_EQ(heard, c.heard) << c.name;
    EXPECT_EQ(tracker.state().dump(), R"({"away":false})") << c.name;
  }
}

TEST(AwayTracker, StateAnswersWhileAway) {
  limberly::AwayTracker tracker;
  // Thirteen-digit millisecond times do not fit in 32 bits, so this also holds the state to 64-bit
  // values.
  tracker.set(AwaySignal::sleep, true, 1765000000123, 1765000000123);
  EXPECT_EQ(tracker.state().dump(), R"({"away":true,"since":1765000000123})");
}

// Reading at the desk is not being away: idleness counts after the usual screen-blanking delay.
TEST(AwayTracker, IdleThresholdIsFiveMinutesAndOnlyADrivenHostTakesAnother) {
  EXPECT_EQ(limberly::away_idle_threshold_ms(false, nullptr), 300000);
  // The override is ignored unless the first argument is true, however well formed it is.
  EXPECT_EQ(limberly::away_idle_threshold_ms(false, "3000"), 300000);
  EXPECT_EQ(limberly::away_idle_threshold_ms(true, "3000"), 3000);
  // Null, empty, zero, negative, trailing letters and a number too large for 64 bits all give 0,
  // not the five-minute default.
  for (const char* bad : {static_cast<const char*>(nullptr), "", "0", "-5", "3s", "99999999999999999999"}) {
    EXPECT_EQ(limberly::away_idle_threshold_ms(true, bad), 0) << (bad ? bad : "null");
  }
}

TEST(AwayTracker, PolledIdleIsReadWhenItCouldFirstReachTheThreshold) {
  // The wait is what is left until the threshold: 60000 - 45000 gives 15000. At 59900 only 100
  // would be left, and the wait is raised to 1000.
  EXPECT_EQ(limberly::next_idle_poll_ms(0, 60000, false), 60000);
  EXPECT_EQ(limberly::next_idle_poll_ms(45000, 60000, false), 15000);
  EXPECT_EQ(limberly::next_idle_poll_ms(59900, 60000, false), 1000);
  EXPECT_EQ(limberly::next_idle_poll_ms(90000, 60000, true), 1000);
  // A threshold under one second is waited for as it is; the 1000 minimum does not stretch it.
  EXPECT_EQ(limberly::next_idle_poll_ms(0, 500, false), 500);
}

}  // namespace
