#include "away_tracker.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace limberly {
namespace {

// Five minutes without input is away, the usual screen-blanking delay: a user who reads without
// touching the mouse for less is at the desk, and a break due meanwhile must be announced.
constexpr std::int64_t idle_threshold_ms = 5 * 60000;
// While idle-away, the next reading; a return is heard within this.
constexpr std::int64_t away_poll_ms = 1000;

}  // namespace

std::optional<AwayChange> AwayTracker::set(AwaySignal signal, bool on, std::int64_t since, std::int64_t now) {
  std::optional<std::int64_t>& slot = active_[static_cast<std::size_t>(signal)];
  if (on) {
    slot = slot ? std::min(*slot, since) : since;
    if (since_ && *since_ <= *slot) return std::nullopt;
    since_ = since_ ? std::min(*since_, *slot) : *slot;
    return AwayChange{true, *since_, *since_};
  }
  if (!slot) return std::nullopt;
  slot.reset();
  // The last own signal ended: the user is back, and so the absence carried over ends with it.
  std::optional<std::int64_t>& carried = active_[static_cast<std::size_t>(AwaySignal::carried)];
  if (signal != AwaySignal::carried && carried && !own_signal_on()) carried.reset();
  if (!since_ || std::any_of(active_.begin(), active_.end(), [](const auto& s) { return s.has_value(); })) {
    return std::nullopt;
  }
  const std::int64_t left = *since_;
  since_.reset();
  return AwayChange{false, left, std::max(left, now)};
}

bool AwayTracker::own_signal_on() const {
  for (std::size_t i = 0; i < active_.size(); ++i) {
    if (i != static_cast<std::size_t>(AwaySignal::carried) && active_[i]) return true;
  }
  return false;
}

std::optional<AwayChange> AwayTracker::settle_carried(std::int64_t now) {
  if (own_signal_on()) return std::nullopt;
  return set(AwaySignal::carried, false, now, now);
}

nlohmann::json AwayTracker::state() const {
  if (since_) return {{"away", true}, {"since", *since_}};
  return {{"away", false}};
}

nlohmann::json away_payload(const AwayChange& change) {
  if (change.away) return {{"away", true}, {"since", change.since}};
  return {{"away", false}, {"since", change.since}, {"at", change.at}};
}

std::int64_t away_idle_threshold_ms(bool automation, const char* test_threshold) {
  if (!automation) return idle_threshold_ms;
  if (!test_threshold || !*test_threshold) return 0;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(test_threshold, &end, 10);
  if (errno != 0 || *end != '\0' || value <= 0) return 0;
  return value;
}

std::int64_t next_idle_poll_ms(std::int64_t idle_ms, std::int64_t threshold_ms, bool idle_away) {
  if (idle_away) return std::min(away_poll_ms, threshold_ms);
  return std::max<std::int64_t>(std::min(away_poll_ms, threshold_ms), threshold_ms - std::max<std::int64_t>(0, idle_ms));
}

}  // namespace limberly
