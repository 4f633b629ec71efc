/*
 * Writes the categorised log lines and measures named groups of time marks. InitTimingDict
 * switches timing on, BeginTiming opens a group, Timing adds marks to it, and PrintTiming logs the
 * groups and empties the store. Until the first step the other timing calls do nothing.
 */
#include "framework/zoq.h"

#include <chrono>

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace {

// Not the engine's clock, which stands still within a frame. Nothing but the log depends on this one.
using Timer = std::chrono::steady_clock;

// No value means that timing is off; an empty map means it is on with no groups. A map also keeps
// its elements in place, so the pointers from BeginTiming survive the adding of other groups.
std::optional<std::map<std::string, TimingGroup>> timingDict;
const ResetHook kReset = ResetHook::For(timingDict, Zoq::debugDisableLog, Zoq::previousTimeIdentifier, Zoq::timeNow);

}  // namespace

// Each interval carries the name of the mark that ends it. Marks at 0, 30 and 100 give 30 ticks
// (30%) and 70 ticks (70%), and the 70 comes first.
std::vector<TimingData> TimingGroup::Intervals() const {
  std::vector<TimingData> intervals;
  for (int i = 1; i < timingCount; ++i) {
    const int64_t ticks = timings[i].val - timings[i - 1].val;
    intervals.push_back({timings[i].id, ticks, static_cast<float>(ticks) / static_cast<float>(TotalTicks()) * 100});
  }
  std::ranges::stable_sort(intervals, std::greater(), &TimingData::val);
  return intervals;
}

void Zoq::Write(ZoqLogType type, std::string_view message) { ::Log::Info("GAMELOG {}: {}", type, message); }

std::string Zoq::DescribePairs(const std::map<std::string, std::string>& dict) {
  std::string text = " \n";
  for (const auto& [key, value] : dict) text += fmt::format("Key {} val {} \n", key, value);
  return text;
}

void Zoq::InitTimingDict() { timingDict.emplace(); }

TimingGroup* Zoq::BeginTiming(const std::string& groupName) {
  return timingDict ? &((*timingDict)[groupName] = TimingGroup()) : nullptr;
}

std::vector<std::string> Zoq::TimingGroupNames() {
  std::vector<std::string> names;
  if (!timingDict) return names;
  for (const auto& [name, group] : *timingDict) names.push_back(name);
  return names;
}

void Zoq::Timing(TimingGroup* group, std::string identifier) {
  if (!timingDict || !group) return;
  // The array holds 128 marks; at throws std::out_of_range for one more, before the count is
  // raised.
  group->timings.at(group->timingCount) = {std::move(identifier), Timer::now().time_since_epoch().count()};
  ++group->timingCount;
}

void Zoq::PrintTiming() {
  if (!timingDict) return;
  for (const auto& [name, group] : *timingDict) {
    if (group.timingCount == 0) continue;
    for (const TimingData& interval : group.Intervals()) {
      ::Log::Info("GAMELOG TIMING {} - {} : {} ({:.2f}%)", name, interval.id, interval.val, interval.percentage);
    }
    // The marks store this clock's own ticks, so its duration type converts them to milliseconds
    // correctly.
    const std::chrono::duration<double, std::milli> total = Timer::duration(group.TotalTicks());
    ::Log::Info("GAMELOG TIMING {} TotalTicks: {} TotalMs:{}", name, group.TotalTicks(), total.count());
  }
  // Timing stays on, but the groups are gone, so pointers from BeginTiming must not be used after
  // this.
  timingDict->clear();
}
