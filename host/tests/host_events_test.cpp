#include "host_events.hpp"

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

#include "bridge_script.hpp"

namespace {

constexpr const char* token = "0123456789abcdef0123456789abcdef";

std::string script(const std::string& name, const nlohmann::json& payload, const std::string& signer = token) {
  return limberly::event_script(signer, name, payload).value_or("throw new Error('no script')");
}

// A JavaScriptCore context that looks to the injected script like the top frame of the web view.
class PageContext {
 public:
  PageContext() : context_(jsc_context_new()) {
    run("globalThis.window = globalThis; globalThis.top = globalThis; globalThis.seen = [];"
        "globalThis.console = { error(message) { seen.push('error: ' + message); } };"
        "globalThis.posted = [];"
        "globalThis.webkit = { messageHandlers: { limberly: { postMessage(m) { posted.push(m); return Promise.resolve('{}'); } } } };");
    run(limberly::bridge_script(token));
  }
  ~PageContext() { g_object_unref(context_); }
  PageContext(const PageContext&) = delete;
  PageContext& operator=(const PageContext&) = delete;

  // Runs `code` and gives its value as JSON text (or the exception's message).
  std::string run(const std::string& code) {
    JSCValue* value = jsc_context_evaluate(context_, code.c_str(), static_cast<gssize>(code.size()));
    std::string text;
    if (JSCException* exception = jsc_context_get_exception(context_)) {
      text = std::string("exception: ") + jsc_exception_get_message(exception);
      jsc_context_clear_exception(context_);
    } else if (char* json = jsc_value_to_json(value, 0)) {
      text = json;
      g_free(json);
    }
    g_object_unref(value);
    return text;
  }

 private:
  JSCContext* context_;
};

TEST(HostEvents, PayloadsReachTheListenersOfTheirNameAsData) {
  PageContext page;
  page.run("__LIMBERLY_BRIDGE__.listen('away', (p) => seen.push(['away 1', p]));"
           "__LIMBERLY_BRIDGE__.listen('away', (p) => seen.push(['away 2', p]));"
           "__LIMBERLY_BRIDGE__.listen('busy', (p) => seen.push(['busy', p]));");
  // Text that would end a string, a script or a line of the generated code if pasted in.
  const nlohmann::json payload = {{"reason", "\"); alert(1); (\" </script>\u2028\u2029 \\ ' ` ${x} Привет 🎧"},
                                  {"since", 1765000000123}};
  page.run(script("away", payload));
  const nlohmann::json seen = nlohmann::json::parse(page.run("seen"));
  ASSERT_EQ(seen.size(), 2u) << seen.dump();
  EXPECT_EQ(seen[0][0], "away 1");
  EXPECT_EQ(seen[1][0], "away 2");
  EXPECT_EQ(seen[0][1], payload);
  EXPECT_EQ(seen[1][1], payload);
  // The generated script is ASCII: nothing in a payload can change how it is read.
  const std::string generated = script("away", payload);
  for (const unsigned char c : generated) EXPECT_LT(c, 0x80);
}

TEST(HostEvents, OnlyTheHostsSignedCallsForKnownNamesAreDelivered) {
  EXPECT_FALSE(limberly::event_script(token, "navigate", nlohmann::json::object()));
  EXPECT_FALSE(limberly::event_script(token, "", nlohmann::json::object()));
  for (const std::string_view name : limberly::host_event_names()) EXPECT_TRUE(limberly::is_host_event(name));

  PageContext page;
  page.run("__LIMBERLY_BRIDGE__.listen('tray', (p) => seen.push(p));");
  page.run(script("tray", {{"action", "quit"}}, "ffffffffffffffffffffffffffffffff"));
  page.run("__LIMBERLY_BRIDGE__.deliver(undefined, 'tray', {action: 'quit'});");
  EXPECT_EQ(page.run("seen"), "[]");
  // The bridge cannot be replaced or extended by page script.
  page.run("try { window.__LIMBERLY_BRIDGE__ = {}; } catch (e) {} try { __LIMBERLY_BRIDGE__.deliver = () => {}; } catch (e) {}");
  page.run(script("tray", {{"action", "quit"}}));
  EXPECT_EQ(page.run("seen"), R"([{"action":"quit"}])");
}

TEST(HostEvents, AFailingListenerSparesTheOthersAndUnlistenStopsDelivery) {
  PageContext page;
  page.run("globalThis.stop = __LIMBERLY_BRIDGE__.listen('busy', () => { throw new Error('boom'); });"
           "__LIMBERLY_BRIDGE__.listen('busy', (p) => seen.push(p.n));");
  page.run(script("busy", {{"n", 1}}));
  page.run("stop();");
  page.run(script("busy", {{"n", 2}}));
  EXPECT_EQ(page.run("seen"), R"(["error: listener of host event busy failed",1,2])");
  EXPECT_EQ(page.run("__LIMBERLY_BRIDGE__.listen('busy', 'not a function')"),
            "exception: listen(name, function)");
}

// A page script that puts a toJSON (or a setter) on Object.prototype must not be handed the
// envelope, which carries the secret every call is signed with.
TEST(HostEvents, APageScriptNeverSeesTheCallsToken) {
  PageContext page;
  page.run("globalThis.leaked = [];"
           "Object.defineProperty(Object.prototype, 'toJSON', { configurable: true, value(key) {"
           "  if (this && this.token) leaked.push(this.token); return this; } });"
           "Object.defineProperty(Object.prototype, 'token', { configurable: true, set(v) { leaked.push(v); } });"
           "__LIMBERLY_BRIDGE__.invoke('busy_state', { deep: { x: 1 } });");
  EXPECT_EQ(page.run("leaked"), "[]");
  const nlohmann::json sent = nlohmann::json::parse(nlohmann::json::parse(page.run("posted")).at(0).get<std::string>());
  EXPECT_EQ(sent, (nlohmann::json{{"id", 1}, {"cmd", "busy_state"}, {"args", {{"deep", {{"x", 1}}}}}, {"token", token}}));
}

}  // namespace
