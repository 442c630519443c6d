/*
 * Checks the handover file's format and the timing rules around it. The first two tests pass
 * values through format_handover and parse_handover, once intact and once damaged, and the third
 * tries the timing functions on both sides of their limits. The tests share only a fixed moment in
 * milliseconds, so no result depends on the clock or on their order.
 */
#include "handover.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using limberly::Handover;
using limberly::TrayLanguage;
using limberly::TrayPhase;
using limberly::TrayState;

constexpr std::int64_t now = 1'781'000'000'000;

TEST(Handover, FileReadsBackWhatWasWritten) {
  // The three cases carry no absence, only its start, and both its moments. The last path also has
  // a space and quotes, so it reads back equal only if the JSON escaping works in both directions.
  for (const Handover& handover : {
           Handover{TrayState{TrayPhase::working, now + 25 * 60000, TrayLanguage::ru, {}}, "/opt/limberly/bin/limberly", {}, {}},
           Handover{TrayState{TrayPhase::snoozed, now + 1, TrayLanguage::en, {}}, "/usr/bin/limberly", now - 600000, {}},
           Handover{TrayState{TrayPhase::idle, std::nullopt, TrayLanguage::en, {}}, "/home/a b/\"q\"/limberly", now - 5, now},
       }) {
    const auto parsed = limberly::parse_handover(limberly::format_handover(handover));
    // ASSERT rather than EXPECT, because the next line dereferences the result and must not run
    // when parsing failed.
    ASSERT_TRUE(parsed.handover) << parsed.error;
    EXPECT_EQ(*parsed.handover, handover);
  }
}

TEST(Handover, DamagedFileIsRefusedWithItsReason) {
  const std::string good = limberly::format_handover(
      Handover{TrayState{TrayPhase::working, now + 60000, TrayLanguage::en, {}}, "/usr/bin/limberly", {}, {}});
  // A fragment, not a whole object: the rows using it add the opening brace and version in front,
  // and the 'away' part or just the closing brace behind.
  const std::string tray = R"("tray":{"phase":"idle","endsAt":null},"program":"/usr/bin/limberly")";
  // Row order mirrors the parser's checks. The rows about version, tray and program have no 'away'
  // either, yet expect their own reason, so the parser has to report those problems before a
  // missing 'away'. Moving that check forward would break them.
  const std::vector<std::pair<std::string, std::string>> damaged{
      {"", "not a JSON object"},
      {good.substr(0, good.size() / 2), "not a JSON object"},
      {"[1]", "not a JSON object"},
      {R"({"tray":{"phase":"idle","endsAt":null},"program":"/usr/bin/limberly"})", "not version 1"},
      {R"({"version":2,"tray":{"phase":"idle","endsAt":null},"program":"/usr/bin/limberly"})", "not version 1"},
      {R"({"version":1,"program":"/usr/bin/limberly"})", "no 'tray'"},
      {R"({"version":1,"tray":{"phase":"working","endsAt":null},"program":"/usr/bin/limberly"})", "'endsAt' must be a number"},
      {R"({"version":1,"tray":{"phase":"alert","endsAt":null},"program":"/usr/bin/limberly"})", "not a phase the tray waits"},
      {R"({"version":1,"tray":{"phase":"exercising","endsAt":5},"program":"/usr/bin/limberly"})", "not a phase the tray waits"},
      {R"({"version":1,"tray":{"phase":"idle","endsAt":null}})", "'program' must be text"},
      {R"({"version":1,"tray":{"phase":"idle","endsAt":null},"program":"limberly"})", "absolute path"},
      {R"({"version":1,"tray":{"phase":"idle","endsAt":null},"program":"/usr/bin/lim\u0000berly"})", "absolute path"},
      {R"({"version":1,)" + tray + "}", "no 'away'"},
      {R"({"version":1,)" + tray + R"(,"away":{}})", "'since'"},
      {R"({"version":1,)" + tray + R"(,"away":{"since":"noon"}})", "'since'"},
      {R"({"version":1,)" + tray + R"(,"away":{"since":-5}})", "'since'"},
      {R"({"version":1,)" + tray + R"(,"away":[1]})", "'since'"},
      {R"({"version":1,)" + tray + R"(,"away":{"since":100,"at":99}})", "'at' must be a moment after"},
      {R"({"version":1,)" + tray + R"(,"away":{"since":100,"at":null}})", "'at' must be a moment after"},
  };
  for (const auto& [text, reason] : damaged) {
    const auto parsed = limberly::parse_handover(text);
    EXPECT_FALSE(parsed.handover) << text;
    // Looks for the reason anywhere in the message, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(parsed.error.find(reason), std::string::npos) << text << " -> " << parsed.error;
  }
}

TEST(Handover, HandsBackAheadOfTheBreakAndOnlyForAWaitWorthIt) {
  constexpr std::int64_t lead = limberly::hand_back_lead_ms;
  const TrayState working{TrayPhase::working, now + 10 * 60000, TrayLanguage::en, {}};
  // The wake-up lies the lead before the end of the wait: ten minutes of work gives now + 600000 -
  // lead.
  EXPECT_EQ(limberly::hand_back_at_ms(working, lead), now + 10 * 60000 - lead);
  const TrayState snoozed{TrayPhase::snoozed, now + 5 * 60000, TrayLanguage::en, {}};
  EXPECT_EQ(limberly::hand_back_at_ms(snoozed, lead), now + 5 * 60000 - lead);
  // Nothing counts down before the user starts work: no wake-up at all.
  EXPECT_EQ(limberly::hand_back_at_ms(TrayState{TrayPhase::idle, std::nullopt, TrayLanguage::en, {}}, lead), std::nullopt);
  // Having an end time isn't enough; the phase must also be one that waits for a break.
  EXPECT_EQ(limberly::hand_back_at_ms(TrayState{TrayPhase::exercising, now, TrayLanguage::en, {}}, lead), std::nullopt);
  // Only a shorter lead from a test is taken; nothing can make the program hand back later than due.
  EXPECT_EQ(limberly::hand_back_lead("3000"), 3000);
  // Missing, empty, negative, trailing letters and too large: each falls back to the built-in
  // lead. The cast is needed because a bare nullptr has another type than the strings, and the
  // list's type couldn't be deduced.
  for (const char* refused : {static_cast<const char*>(nullptr), "", "-1", "5s", "99999999"}) {
    EXPECT_EQ(limberly::hand_back_lead(refused), lead) << (refused ? refused : "null");
  }

  struct Case {
    TrayState state;
    bool hand_over;
  };
  // The limit is three leads, itself included: 3 * lead is handed over, one millisecond less is
  // not. The first row has 600000 ms left, so it holds only while the lead is at most 200000 ms.
  // The exercising row has an hour left and is still refused, so the phase counts as well as the
  // time.
  const std::vector<Case> cases{
      {working, true},
      {TrayState{TrayPhase::idle, std::nullopt, TrayLanguage::en, {}}, true},
      {TrayState{TrayPhase::working, now + 3 * lead, TrayLanguage::en, {}}, true},
      // The break is due too soon to be worth two starts; the page already there rings it.
      {TrayState{TrayPhase::working, now + 3 * lead - 1, TrayLanguage::en, {}}, false},
      {TrayState{TrayPhase::snoozed, now - 1, TrayLanguage::en, {}}, false},
      {TrayState{TrayPhase::alert, std::nullopt, TrayLanguage::en, {}}, false},
      {TrayState{TrayPhase::back, std::nullopt, TrayLanguage::en, {}}, false},
      {TrayState{TrayPhase::exercising, now + 3600000, TrayLanguage::en, {}}, false},
      {TrayState{TrayPhase::starting, std::nullopt, TrayLanguage::en, {}}, false},
  };
  for (const Case& c : cases) {
    // The phase is printed as its number to tell which row failed.
    EXPECT_EQ(limberly::should_hand_over(c.state, now, lead), c.hand_over) << static_cast<int>(c.state.phase);
  }

  // A return hands back only when the absence was long enough for the page to count it.
  EXPECT_TRUE(limberly::hand_back_for_return(now - limberly::away_matters_ms, now));
  // An absence of exactly away_matters_ms counts; one shorter by a millisecond does not.
  EXPECT_FALSE(limberly::hand_back_for_return(now - limberly::away_matters_ms + 1, now));
}

}  // namespace
