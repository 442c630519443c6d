/*
 * Runs page commands through dispatch against a fake set of host services and checks both ends:
 * the answer the page gets and the calls that reached the system. Most tests are tables of rows,
 * each run with its own FakeServices so that one row's record cannot leak into the next. Other
 * tests steer the fake to refuse, throw, fail or hold an answer back. Some build full envelopes
 * and parse them first, because character checks and size limits depend on the text as it arrived.
 * XML escaping is checked at the end.
 */
#include "commands.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bridge_protocol.hpp"
#include "xml_escape.hpp"

namespace {

using limberly::Answer;
using limberly::Call;
using nlohmann::json;

// Records each call with an outside effect as a short line of text, and answers from the fields
// below. Queries such as the permission and the data folder are not recorded, so their rows expect
// an empty list.
struct FakeServices final : limberly::HostServices {
  std::vector<std::string> calls;
  bool accept = true;
  std::string permission = "granted";
  bool permission_throws = false;
  // Empty means the address was opened; a text is the failure, which dispatch puts after the
  // command's name.
  std::optional<std::string> open_error;

  // Answers held back until the test releases them, as a slow server's would be.
  bool defer = false;
  // Completion callbacks moved here by show_notification while `defer` is set. The test calls them
  // itself, more than once if it wants to.
  std::vector<std::function<void(bool)>> pending;
  bool restart_starts = false;
  std::optional<std::pair<std::string, std::string>> data_problem;
  std::optional<std::pair<std::string, std::string>> data_folder_problem() override { return data_problem; }
  void set_window_background(limberly::Rgb colour) override {
    calls.push_back("background " + limberly::format_background(colour));
  }

  void show_notification(const limberly::NotificationRequest& request, std::function<void(bool)> done) override {
    // Optional parts appear only when set, so a row also proves that a plain notification was
    // neither persistent nor given an action.
    calls.push_back("show " + request.title + " / " + request.body + (request.persistent ? " [persistent]" : "") +
                    (request.action.empty() ? "" : " [" + request.action + "]"));
    // Returns without calling `done`, so the command stays unanswered until the test releases it.
    if (defer) return pending.push_back(std::move(done));
    done(accept);
  }
  void close_notification() override { calls.push_back("close"); }
  std::string notification_permission() override {
    if (permission_throws) throw std::runtime_error("no settings");
    return permission;
  }
  void show_fallback_notification(const std::string& title, const std::string& body) override {
    calls.push_back("fallback " + title + " / " + body);
  }
  std::optional<std::string> open_url(const std::string& url) override {
    calls.push_back("open " + url);
    return open_error;
  }
  void save_text_file(const std::string& suggested_name, const std::string& text, limberly::Reply reply) override {
    calls.push_back("save " + suggested_name + " (" + std::to_string(text.size()) + " bytes)");
    reply(Answer::value("saved"));
  }
  // An empty text means that a restart is under way; anything else is the reason it failed.
  std::string restart() override {
    calls.push_back("restart");
    return restart_starts ? "" : "exec failed";
  }
  bool set_tray_state(const limberly::TrayState& state) override {
    // The phase is recorded as its number in the enum, so reordering the phases changes the
    // expected text. A missing end time is written as -1.
    calls.push_back("tray " + std::to_string(static_cast<int>(state.phase)) + " " +
                    std::to_string(state.ends_at_ms.value_or(-1)));
    return true;
  }
  bool set_keep_running(bool on) override {
    calls.push_back(on ? "keep running" : "close ends");
    return true;
  }
  // Runs the job at once on the calling thread, so commands that use it are answered before
  // dispatch returns. A job that throws is passed on as no result, as the permission tests need.
  void run_blocking(std::function<std::string()> job, std::function<void(std::optional<std::string>)> done) override {
    std::optional<std::string> result;
    try {
      result = job();
    } catch (...) {
    }
    done(result);
  }
};

// Counts answers as well as keeping the last, because a call answered twice or not at all would
// otherwise go unnoticed.
struct Outcome {
  int answers = 0;
  Answer last;
};

// The callback refers to the local `outcome`, so this suits only services that answer before
// dispatch returns. With `defer` set, a test has to call dispatch itself and keep its own Outcome
// alive.
Outcome run(FakeServices& services, const std::string& cmd, json args = json::object()) {
  Outcome outcome;
  limberly::dispatch(Call{7, cmd, std::move(args)}, services, [&](Answer a) {
    ++outcome.answers;
    outcome.last = std::move(a);
  });
  return outcome;
}

// One row per call: what the page sends, what it gets back, and what reached the system.
struct Row {
  const char* cmd;
  // Also printed in the trace of a failing row, to tell rows of the same command apart.
  json args;
  bool ok;
  json result;         // when ok
  const char* error;   // when not ok: the exact message
  // Empty for refused arguments, which shows that the check came before the service was touched. A
  // failed restart is the exception: it reaches the service and then reports an error.
  std::vector<std::string> calls;
};

TEST(Commands, DispatchAndPermissionsTable) {
  // Command names are matched exactly, so a change of case makes a name unknown. A web or file
  // address is refused with the address in the message, while the two settings addresses pass. The
  // action label is limited in bytes: 65 letters are one too many. For the updater, a badly typed
  // `rid` and a malformed channel each get their own message, and only well-formed arguments reach
  // the search for an update.
  const std::vector<Row> rows = {
      {"show_notification", {{"title", "Time to move!"}, {"body", "Next: Neck rolls"}}, true, true, "",
       {"show Time to move! / Next: Neck rolls"}},
      {"show_notification", {{"body", "b"}}, false, nullptr, "show_notification: missing argument 'title'", {}},
      {"show_notification", {{"title", 1}}, false, nullptr, "show_notification: argument 'title' must be text", {}},
      {"show_notification", {{"title", "t"}}, false, nullptr, "show_notification: missing argument 'body'", {}},
      {"show_notification", {{"title", "t"}, {"body", json::array()}}, false, nullptr,
       "show_notification: argument 'body' must be text", {}},
      {"show_notification", {{"title", "t"}, {"body", "b"}, {"persistent", true}, {"action", "Показать"}}, true, true, "",
       {"show t / b [persistent] [Показать]"}},
      {"show_notification", {{"title", "t"}, {"body", "b"}, {"persistent", "yes"}}, false, nullptr,
       "show_notification: argument 'persistent' must be true or false", {}},
      {"show_notification", {{"title", "t"}, {"body", "b"}, {"action", ""}}, false, nullptr,
       "show_notification: argument 'action' must be a label of 1 to 64 bytes", {}},
      {"show_notification", {{"title", "t"}, {"body", "b"}, {"action", std::string(65, 'a')}}, false, nullptr,
       "show_notification: argument 'action' must be a label of 1 to 64 bytes", {}},
      {"close_notification", {{"ignored", true}}, true, nullptr, "", {"close"}},
      {"notification_permission", json::object(), true, "granted", "", {}},
      {"request_notification_permission", json::object(), true, "granted", "", {}},
      {"plugin:notification|notify", {{"options", {{"title", "T"}, {"body", "B"}}}}, true, nullptr, "",
       {"fallback T / B"}},
      {"plugin:notification|notify", {{"options", "T"}}, false, nullptr,
       "plugin:notification|notify: argument 'options' must be an object", {}},
      {"plugin:opener|open_url", {{"url", "ms-settings:notifications"}}, true, nullptr, "",
       {"open ms-settings:notifications"}},
      {"plugin:opener|open_url",
       {{"url", "x-apple.systempreferences:com.apple.Notifications-Settings.extension"}}, true, nullptr, "",
       {"open x-apple.systempreferences:com.apple.Notifications-Settings.extension"}},
      {"plugin:opener|open_url", {{"url", "https://example.org/"}}, false, nullptr,
       "command not allowed: plugin:opener|open_url for https://example.org/", {}},
      {"plugin:opener|open_url", {{"url", "file:///etc/passwd"}}, false, nullptr,
       "command not allowed: plugin:opener|open_url for file:///etc/passwd", {}},
      {"plugin:opener|open_url", json::object(), false, nullptr,
       "command not allowed: plugin:opener|open_url without a permitted 'url'", {}},
      {"plugin:process|restart", json::object(), false, nullptr, "plugin:process|restart: exec failed", {"restart"}},
      {"data_folder_status", json::object(), true, nullptr, "", {}},
      {"set_window_background", {{"color", "#12A7fe"}}, true, nullptr, "", {"background #12a7fe"}},
      {"set_window_background", {{"color", "red"}}, false, nullptr,
       "set_window_background: argument 'color' must be #rrggbb", {}},
      {"set_window_background", {{"color", "#1234567"}}, false, nullptr,
       "set_window_background: argument 'color' must be #rrggbb", {}},
      {"set_window_background", json::object(), false, nullptr, "set_window_background: missing argument 'color'", {}},
      // Services that watch nothing are never busy.
      {"busy_state", json::object(), true, {{"busy", false}}, "", {}},
      {"Show_Notification", json::object(), false, nullptr, "unknown command: Show_Notification", {}},
      // Services without an updater of their own (the build tree) offer nothing.
      {"plugin:updater|check", json::object(), true, nullptr, "", {}},
      {"plugin:updater|download_and_install", {{"rid", 3}, {"onEvent", "__CHANNEL__:4"}}, false, nullptr,
       "plugin:updater|download_and_install: no update with rid 3", {}},
      {"plugin:updater|download_and_install", {{"rid", "3"}}, false, nullptr,
       "plugin:updater|download_and_install: argument 'rid' must be a whole number", {}},
      {"plugin:updater|download_and_install", {{"rid", 3}, {"onEvent", "javascript:x"}}, false, nullptr,
       "plugin:updater|download_and_install: argument 'onEvent' must be a channel", {}},
      {"plugin:updater|download", {{"rid", 3}}, false, nullptr, "unknown command: plugin:updater|download", {}},
      {"", json::object(), false, nullptr, "unknown command: ", {}},
      {"set_tray_state", {{"phase", "working"}, {"endsAt", 1781000000000}, {"language", "en"}}, true,
       {{"available", true}}, "", {"tray 1 1781000000000"}},
      {"set_tray_state", {{"phase", "alert"}, {"endsAt", 5}}, false, nullptr,
       "set_tray_state: argument 'endsAt' must be null for an untimed phase", {}},
      {"set_keep_running", {{"enabled", true}}, true, {{"available", true}}, "", {"keep running"}},
      {"set_keep_running", {{"enabled", "yes"}}, false, nullptr,
       "set_keep_running: argument 'enabled' must be true or false", {}},
  };
  for (const Row& row : rows) {
    FakeServices services;
    const Outcome outcome = run(services, row.cmd, row.args);
    SCOPED_TRACE(std::string(row.cmd) + " " + row.args.dump());
    // Exactly one answer is required of successes and refusals alike.
    EXPECT_EQ(outcome.answers, 1);
    EXPECT_EQ(outcome.last.ok, row.ok);
    if (row.ok) EXPECT_EQ(outcome.last.result, row.result);
    else EXPECT_EQ(outcome.last.error, row.error);
    EXPECT_EQ(services.calls, row.calls);
  }
}

TEST(Commands, AKnownCommandOutsideThePermissionsNeverRuns) {
  // Static because the handler below has no captures, and such a lambda can still write to a
  // static variable.
  static bool ran = false;
  // The table knows the command but the main window's permissions do not list it, so the refusal
  // can only come from the permission check. An absent command would say \"unknown command\"
  // instead.
  const std::array<limberly::CommandSpec, 1> table{{
      {"secret", limberly::CommandThread::main,
       [](const json&, limberly::HostServices&, limberly::Reply reply) {
         ran = true;
         reply(Answer::value(true));
       }},
  }};
  FakeServices services;
  Outcome outcome;
  limberly::dispatch(Call{1, "secret", json::object()}, services,
                     [&](Answer a) { ++outcome.answers, outcome.last = a; }, table, limberly::main_window_permissions());
  EXPECT_FALSE(ran);
  // A refused command still gets its one answer, so the page is not left waiting.
  EXPECT_EQ(outcome.answers, 1);
  EXPECT_EQ(outcome.last.error, "command not allowed: secret");
}

TEST(Commands, ShowAnswersFalseWhenTheServerRefuses) {
  FakeServices services;
  services.accept = false;
  const Outcome outcome = run(services, "show_notification", {{"title", "t"}, {"body", "b"}});
  // A refusal by the notification server is a successful call with the result false, not an error.
  EXPECT_TRUE(outcome.last.ok);
  EXPECT_EQ(outcome.last.result, false);
}

TEST(Commands, ShowIsAnsweredWhenTheServerAnswersNotBefore) {
  FakeServices services;
  services.defer = true;
  Outcome outcome;
  // Calls dispatch directly, since the answer arrives after it returns and `outcome` has to live
  // until then.
  limberly::dispatch(Call{3, "show_notification", {{"title", "t"}, {"body", "b"}}}, services, [&](Answer a) {
    ++outcome.answers;
    outcome.last = std::move(a);
  });
  EXPECT_EQ(outcome.answers, 0);  // dispatch returned without waiting
  ASSERT_EQ(services.pending.size(), 1u);
  services.pending[0](false);  // a timeout
  // The guard must be inside the callback that was handed to the service, because the fake passes
  // on whatever it is told. The result stays false from the first answer.
  services.pending[0](true);   // a stray second answer is never passed on
  EXPECT_EQ(outcome.answers, 1);
  EXPECT_EQ(outcome.last.result, false);
}

TEST(Commands, ARestartUnderWayLeavesThePageUnanswered) {
  FakeServices services;
  services.restart_starts = true;
  // Zero answers is right only here: the page is about to go away with the process. A failed
  // restart does answer, as the dispatch table shows.
  EXPECT_EQ(run(services, "plugin:process|restart").answers, 0);
  EXPECT_EQ(services.calls, std::vector<std::string>{"restart"});
}

// Text that C strings or D-Bus cannot carry is refused by field, before any service sees it.
TEST(Commands, NulAndLoneSurrogatesAreRefusedByField) {
  const std::string token = "0123456789abcdef0123456789abcdef";
  struct Case {
    std::string args;  // JSON text as the page's bridge writes it
    const char* cmd;
    const char* error;
  };
  // The field in the message is a path into the arguments, as in `options.body` or `extra[1]`. The
  // last row shows that the whole tree is checked, even a key the command does not use. In the row
  // with two high surrogates, the second pairs with the low one and the first is left alone.
  const std::vector<Case> cases = {
      {R"({"title":"Time\u0000to move","body":"b"})", "show_notification",
       "show_notification: argument 'title' holds a NUL character"},
      {R"({"title":"t","body":"Next: \ud83d"})", "show_notification",
       "show_notification: argument 'body' holds a lone surrogate"},
      {R"({"title":"t","body":"\udc00 first"})", "show_notification",
       "show_notification: argument 'body' holds a lone surrogate"},
      {R"({"title":"t","body":"\ud83d\ud83d\ude00"})", "show_notification",
       "show_notification: argument 'body' holds a lone surrogate"},
      {R"({"options":{"title":"T","body":"a\u0000b"}})", "plugin:notification|notify",
       "plugin:notification|notify: argument 'options.body' holds a NUL character"},
      {R"({"url":"ms-settings:\u0000x"})", "plugin:opener|open_url",
       "plugin:opener|open_url: argument 'url' holds a NUL character"},
      {R"({"title":"t","body":"b","extra":["ok","\ud800"]})", "show_notification",
       "show_notification: argument 'extra[1]' holds a lone surrogate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Joined as text, not built with the JSON library, so the escapes reach the parser exactly as
    // they are written in the table.
    const std::string envelope =
        std::string(R"({"id":4,"cmd":")") + c.cmd + R"(","args":)" + c.args + R"(,"token":")" + token + "\"}";
    auto parsed = limberly::parse_envelope(envelope, token);
    // Parsing has to succeed here: the refusal must come from dispatch, where it can name the
    // command and the field.
    ASSERT_TRUE(std::holds_alternative<Call>(parsed));
    FakeServices services;
    Outcome outcome;
    limberly::dispatch(std::get<Call>(parsed), services, [&](Answer a) {
      ++outcome.answers;
      outcome.last = std::move(a);
    });
    EXPECT_EQ(outcome.answers, 1);
    EXPECT_FALSE(outcome.last.ok);
    EXPECT_EQ(outcome.last.error, c.error);
    EXPECT_TRUE(services.calls.empty());
  }
  // A pair written as two escapes, an emoji as it is, and an escaped backslash before a 'u' are text.
  const std::string fine = std::string(R"({"id":5,"cmd":"show_notification","args":{"title":"\ud83d\ude00 ok",)") +
                           R"("body":"C:\\ud800 )" "\xF0\x9F\x98\x80" R"("},"token":")" + token + "\"}";
  auto parsed = limberly::parse_envelope(fine, token);
  // The title's two escapes join into one emoji, and the body keeps a literal backslash followed
  // by `ud800`, which only looks like a surrogate escape.
  ASSERT_TRUE(std::holds_alternative<Call>(parsed));
  FakeServices services;
  const Outcome outcome = run(services, "show_notification", std::get<Call>(parsed).args);
  EXPECT_TRUE(outcome.last.ok);
  EXPECT_EQ(services.calls, std::vector<std::string>{"show \xF0\x9F\x98\x80 ok / C:\\ud800 \xF0\x9F\x98\x80"});
}

TEST(Commands, DataFolderStatusNamesThePathAndTheReason) {
  FakeServices services;
  services.data_problem = std::pair<std::string, std::string>{"/home/u/.local/share/limberly", "Read-only file system"};
  // A problem is reported as the result of a successful call. With no problem the same command
  // answers null, as in the dispatch table.
  EXPECT_EQ(run(services, "data_folder_status").last.result,
            (json{{"path", "/home/u/.local/share/limberly"}, {"reason", "Read-only file system"}}));
}

TEST(Commands, PermissionIsDeniedOnlyWhenTheSystemSaysSo) {
  // The third entry makes the lookup throw, and its state is not reached. Failing to find out
  // counts as granted, so only a clear \"denied\" gives denied.
  const std::array<std::pair<std::string, bool>, 3> cases{{{"denied", false}, {"granted", false}, {"", true}}};
  for (const auto& [state, throws] : cases) {
    // Asking for permission answers the same as reading it.
    for (const char* cmd : {"notification_permission", "request_notification_permission"}) {
      FakeServices services;
      services.permission = state;
      services.permission_throws = throws;
      const Outcome outcome = run(services, cmd);
      EXPECT_EQ(outcome.last.result, state == "denied" ? "denied" : "granted") << cmd << " " << state;
    }
  }
}

TEST(Commands, OpenFailureIsAnError) {
  FakeServices services;
  services.open_error = "no handler for ms-settings";
  const Outcome outcome = run(services, "plugin:opener|open_url", {{"url", "ms-settings:notifications"}});
  // Unlike a refused notification, an address that could not be opened fails the call, and the
  // system's reason is kept in the message.
  EXPECT_FALSE(outcome.last.ok);
  EXPECT_EQ(outcome.last.error, "plugin:opener|open_url: no handler for ms-settings");
}

TEST(Commands, SaveTextFileTakesAPlainFileNameAndText) {
  // One byte over the limit, against the name below, which fills it exactly: 251 letters and the
  // four of `.csv` make 255.
  const std::string long_name(limberly::max_suggested_name_bytes + 1, 'a');
  const std::string longest_name = std::string(limberly::max_suggested_name_bytes - 4, 'a') + ".csv";
  // Sizes are counted in bytes, so `a,b` with its CR and LF is 5, and the line ending arrives
  // unchanged. Empty text is allowed but an empty name is not. The name `../../.bashrc` breaks two
  // rules and gets the message about the dot, so that check comes before the one for paths.
  // Backslashes count as path separators too.
  const std::vector<Row> rows = {
      {"save_text_file", {{"suggested_name", "limberly-history-2026-05-20.csv"}, {"text", "a,b\r\n"}}, true, "saved", "",
       {"save limberly-history-2026-05-20.csv (5 bytes)"}},
      {"save_text_file", {{"suggested_name", "история.csv"}, {"text", ""}}, true, "saved", "",
       {"save история.csv (0 bytes)"}},
      {"save_text_file", {{"suggested_name", longest_name}, {"text", "x"}}, true, "saved", "",
       {"save " + longest_name + " (1 bytes)"}},
      {"save_text_file", {{"text", "x"}}, false, nullptr, "save_text_file: missing argument 'suggested_name'", {}},
      {"save_text_file", {{"suggested_name", "a.csv"}}, false, nullptr, "save_text_file: missing argument 'text'", {}},
      {"save_text_file", {{"suggested_name", "a.csv"}, {"text", 5}}, false, nullptr,
       "save_text_file: argument 'text' must be text", {}},
      {"save_text_file", {{"suggested_name", ""}, {"text", "x"}}, false, nullptr,
       "save_text_file: argument 'suggested_name' must not be empty", {}},
      {"save_text_file", {{"suggested_name", "../../.bashrc"}, {"text", "x"}}, false, nullptr,
       "save_text_file: argument 'suggested_name' must not start with a dot", {}},
      {"save_text_file", {{"suggested_name", "/home/u/.profile"}, {"text", "x"}}, false, nullptr,
       "save_text_file: argument 'suggested_name' must be a file name, not a path", {}},
      {"save_text_file", {{"suggested_name", "a/b.csv"}, {"text", "x"}}, false, nullptr,
       "save_text_file: argument 'suggested_name' must be a file name, not a path", {}},
      {"save_text_file", {{"suggested_name", "a\\b.csv"}, {"text", "x"}}, false, nullptr,
       "save_text_file: argument 'suggested_name' must be a file name, not a path", {}},
      {"save_text_file", {{"suggested_name", "a\nb.csv"}, {"text", "x"}}, false, nullptr,
       "save_text_file: argument 'suggested_name' holds a control character", {}},
      {"save_text_file", {{"suggested_name", long_name}, {"text", "x"}}, false, nullptr,
       "save_text_file: argument 'suggested_name' is longer than 255 bytes", {}},
  };
  for (const Row& row : rows) {
    FakeServices services;
    const Outcome outcome = run(services, row.cmd, row.args);
    SCOPED_TRACE(row.args.dump().substr(0, 120));
    EXPECT_EQ(outcome.answers, 1);
    EXPECT_EQ(outcome.last.ok, row.ok);
    if (row.ok) EXPECT_EQ(outcome.last.result, row.result);
    else EXPECT_EQ(outcome.last.error, row.error);
    EXPECT_EQ(services.calls, row.calls);
  }
}

// Each command's size is decided by its own entry: ten years of the log as CSV go through,
// while the small commands stay small.
TEST(Commands, EnvelopeLimitsComeFromTheCommandTable) {
  const std::string token = "t0k3n";
  // Dumps a whole envelope, so the sizes checked include the JSON around the text and the escapes
  // inside it.
  const auto envelope = [&](std::string_view cmd, const nlohmann::json& args) {
    return nlohmann::json{{"id", 9}, {"cmd", cmd}, {"args", args}, {"token", token}}.dump();
  };
  // Each line is 53 bytes, so the loop stops after 113208 lines at 6000024 bytes, about 31 entries
  // a day over ten years.
  std::string ten_years;
  while (ten_years.size() < 6'000'000) ten_years += "2026-05-19,08:00:00,squats,\"Bodyweight squats\",done\r\n";
  // The third argument looks up the limit by command name. Without it the default of 65536 bytes
  // would apply and this call would be refused.
  const auto save = limberly::parse_envelope(envelope("save_text_file", {{"suggested_name", "log.csv"}, {"text", ten_years}}),
                                             token, limberly::program_envelope_limit);
  ASSERT_TRUE(std::holds_alternative<Call>(save));
  FakeServices services;
  // Passing the parser is not enough; the same arguments also have to get through the command's
  // own checks.
  EXPECT_TRUE(run(services, "save_text_file", std::get<Call>(save).args).last.ok);

  struct Refused {
    std::string cmd;
    std::size_t text_bytes;
    std::string error;
  };
  // 64 MiB of text is over the limit for saving but still under the 65 MiB cap on any envelope, so
  // the refusal can name the command. An unknown command is held to a small limit as well, and is
  // refused for its size before anything looks it up to run it.
  const std::vector<Refused> refused = {
      {"save_text_file", 64u * 1024u * 1024u, "message too large for save_text_file"},
      {"show_notification", 70'000, "message too large for show_notification"},
      {"no_such_command", 70'000, "message too large for no_such_command"},
  };
  for (const Refused& row : refused) {
    const auto parsed = limberly::parse_envelope(envelope(row.cmd, {{"text", std::string(row.text_bytes, 'x')}}), token,
                                                 limberly::program_envelope_limit);
    ASSERT_TRUE(std::holds_alternative<limberly::EnvelopeError>(parsed)) << row.cmd;
    // Only the start is compared, because the message goes on with the byte counts.
    EXPECT_TRUE(std::get<limberly::EnvelopeError>(parsed).message.starts_with(row.error)) << row.cmd;
    // The id survives a refusal by the command's limit, unlike one by the overall cap.
    EXPECT_EQ(std::get<limberly::EnvelopeError>(parsed).id, 9) << row.cmd;
  }
  EXPECT_EQ(limberly::program_envelope_limit("busy_state"), limberly::default_envelope_bytes);
}

TEST(Commands, CommandThreadsAreDeclared) {
  for (const auto& spec : limberly::program_commands()) {
    // Lists the commands expected on a worker thread. A new command is expected on the main thread
    // unless its name is added here or it starts with the updater prefix.
    const bool worker = spec.name == "notification_permission" || spec.name == "request_notification_permission" ||
                        spec.name.starts_with("plugin:updater|");
    // Compared both ways, so a command moved to a worker by mistake fails just as one that should
    // be there and is not.
    EXPECT_EQ(spec.thread == limberly::CommandThread::worker, worker) << spec.name;
  }
}

TEST(XmlEscape, AmpersandFirstApostropheKept) {
  EXPECT_EQ(limberly::escape_xml("a<b & \"c\" > d's"), "a&lt;b &amp; &quot;c&quot; &gt; d's");
  // Text that already looks escaped is escaped again, so the reader sees the same characters the
  // caller passed. Replacing the ampersand after the other characters would spoil their results:
  // `<` would become `&lt;` and then `&amp;lt;`.
  EXPECT_EQ(limberly::escape_xml("&lt;"), "&amp;lt;");
  EXPECT_EQ(limberly::escape_xml("Next: Neck rolls"), "Next: Neck rolls");
}

}  // namespace
