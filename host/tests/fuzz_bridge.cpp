// Fuzz target: any bytes a page could post go through envelope parsing and command dispatch.
// Built with clang's libFuzzer (see the LIMBERLY_FUZZ option); the test command runs it briefly.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "bridge_protocol.hpp"
#include "commands.hpp"

namespace {

constexpr std::string_view token = "0123456789abcdef0123456789abcdef";

// Services that touch nothing: the fuzzer looks for crashes and hangs in our own code.
struct NullServices final : limberly::HostServices {
  void show_notification(const limberly::NotificationRequest&, std::function<void(bool)> done) override {
    done(true);
  }
  void close_notification() override {}
  std::string notification_permission() override { return "granted"; }
  void show_fallback_notification(const std::string&, const std::string&) override {}
  std::optional<std::string> open_url(const std::string&) override { return std::nullopt; }
  std::string restart() override { return "not in a fuzzer"; }
  void run_blocking(std::function<std::string()> job, std::function<void(std::optional<std::string>)> done) override {
    done(job());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Half the inputs carry the right token so dispatch is reached; the fuzzer keeps what grows coverage.
  auto parsed = limberly::parse_envelope(text, token);
  if (auto* call = std::get_if<limberly::Call>(&parsed)) {
    NullServices services;
    int answers = 0;
    limberly::dispatch(*call, services, [&](limberly::Answer answer) {
      ++answers;
      (void)(answer.ok ? limberly::reply_ok(call->id, answer.result) : limberly::reply_error(call->id, answer.error));
    });
    if (answers != 1) __builtin_trap();  // every call is answered exactly once
  }
  return 0;
}
