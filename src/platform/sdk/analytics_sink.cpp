/*
 * Collects events as JSON lines in memory and appends them to one file in the data folder. No
 * timer runs here: the interval is checked only inside Write, so lines queued after the last Write
 * wait for an explicit Flush.
 */
#include "platform/sdk/analytics_sink.h"

#include <fstream>

#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "platform/platform.h"

namespace AnalyticsSink {
namespace {

constexpr const char* kFileName = "analytics.jsonl";

std::string pending;
double lastFlushRealTime = 0;
const ResetHook kReset = ResetHook::For(pending, lastFlushRealTime);

}  // namespace

std::filesystem::path FilePath() { return Platform::DataFolder() / kFileName; }

void Write(std::string_view kit, Json fields) {
  Json line = Json::Map({{"kit", Json(std::string(kit))}, {"time", Json(WallClock::Now().UnixSeconds())}});
  for (auto& [key, value] : fields.AsMembers()) line.Set(key, value);
  pending += line.Dump();
  pending += '\n';
  if (Frame::RealTime() - lastFlushRealTime >= kFlushIntervalSeconds) Flush();
}

void Flush() {
  // Set even when nothing waits, so the interval counts from the last Flush call: after one at 30
  // s, a Write at 39 s only queues, one at 40 s flushes.
  lastFlushRealTime = Frame::RealTime();
  if (pending.empty()) return;
  std::ofstream file(FilePath(), std::ios::app | std::ios::binary);
  file << pending;
  // A full disk loses these events, as a phone's kit would; the game goes on.
  if (!file) Log::Warning("Analytics events could not be written to {}", FilePath().string());
  pending.clear();
}

}  // namespace AnalyticsSink
