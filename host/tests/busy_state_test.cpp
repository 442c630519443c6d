/*
 * Checks how separate desktop signals are reduced to one busy answer, and how audio capture
 * streams decide whether a call is going on. The first table passes signals through busy_reason
 * and then busy_payload, as one chain. The second asks microphone_in_use about lists of streams,
 * given the monitor sources and this program's own process ids.
 */
#include "busy_state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using limberly::BusyReason;
using limberly::BusySignals;
using limberly::CaptureStream;
using nlohmann::json;

TEST(BusyState, TheMostTellingReasonWinsAndEachSignalCounts) {
  struct Case {
    BusySignals signals;
    json payload;
  };
  // The order is call, then fullscreen, then dnd. An idle inhibitor is reported as fullscreen, so
  // it also wins over banners being off. With no signal set the payload has no `reason` key at
  // all.
  const std::vector<Case> cases = {
      {{}, {{"busy", false}}},
      {{.call = true}, {{"busy", true}, {"reason", "call"}}},
      {{.fullscreen = true}, {{"busy", true}, {"reason", "fullscreen"}}},
      {{.notifications_inhibited = true}, {{"busy", true}, {"reason", "dnd"}}},
      {{.banners_off = true}, {{"busy", true}, {"reason", "dnd"}}},
      {{.server_paused = true}, {{"busy", true}, {"reason", "dnd"}}},
      {{.idle_inhibited = true, .banners_off = true}, {{"busy", true}, {"reason", "fullscreen"}}},
      {{.xfce_do_not_disturb = true}, {{"busy", true}, {"reason", "dnd"}}},
      {{.fullscreen = true, .xfce_do_not_disturb = true}, {{"busy", true}, {"reason", "fullscreen"}}},
      {{.call = true, .fullscreen = true, .notifications_inhibited = true}, {{"busy", true}, {"reason", "call"}}},
      {{.fullscreen = true, .banners_off = true}, {{"busy", true}, {"reason", "fullscreen"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(limberly::busy_payload(limberly::busy_reason(c.signals)), c.payload) << c.payload.dump();
  }
}

TEST(BusyState, OnlyAnotherProgramRecordingAMicrophoneIsACall) {
  // Source 7 stands for a monitor, which carries what the speakers play; source 3 in the streams
  // below is a microphone.
  const std::set<std::uint32_t> monitors{7};
  const std::set<long> own{100, 101};
  // Builds a stream that is not corked. Leaving out the app and binary names gives a client that
  // is known by its process id alone.
  const auto stream = [](std::uint32_t source, std::optional<long> pid, std::string app = "", std::string binary = "") {
    return CaptureStream{source, false, pid, std::move(app), std::move(binary)};
  };
  struct Case {
    const char* what;
    std::vector<CaptureStream> streams;
    bool call;
  };
  // Without the cork this stream would count as a call, so the cork alone makes the difference.
  CaptureStream paused = stream(3, 200);
  paused.corked = true;
  // A stream with no process id cannot be matched to this program, so it counts as a call. The
  // meter is recognised by its app id or by its binary name, and it does not hide a real call
  // beside it.
  const std::vector<Case> cases = {
      {"no stream", {}, false},
      {"a call app on the microphone", {stream(3, 200, "com.example.Meet", "meet")}, true},
      {"a client that names no process", {stream(3, std::nullopt)}, true},
      {"a screen recorder on a monitor source", {stream(7, 200)}, false},
      {"a paused stream", {paused}, false},
      {"this program or its web process", {stream(3, 100), stream(3, 101)}, false},
      {"a volume control's level meter", {stream(3, 300, "org.PulseAudio.pavucontrol"), stream(3, 301, "", "pavucontrol")}, false},
      {"a meter beside a real call", {stream(3, 300, "org.PulseAudio.pavucontrol"), stream(3, 200)}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(limberly::microphone_in_use(c.streams, monitors, own), c.call) << c.what;
}

}  // namespace
