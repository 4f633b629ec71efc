/*
 * Answers from local state what phone kits would ask elsewhere: settings and the device give the
 * publisher's answers, and one process-wide reporter keeps its log and reports in memory, changing
 * both under its mutex.
 */
#include "platform/sdk/sdks.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/settings.h"

static CrashReporter crashReporter;
static const ResetHook kReset([] { crashReporter.Reset(); });

bool PublisherSdk::IsInitialized() { return Settings::Find("sdks.publisherReady").AsBool(); }

std::string PublisherSdk::CountryCode() { return IsInitialized() ? Device::CountryCode() : ""; }

CrashReporter& CrashReporter::Default() { return crashReporter; }

void CrashReporter::Log(const std::string& text) {
  const std::lock_guard lock(mutex);
  log += text;
  log += '\n';
  // The oldest bytes go first, and the cut is made by byte count, so the kept tail may begin in
  // the middle of a line.
  if (log.size() > kMaxLogBytes) log.erase(0, log.size() - kMaxLogBytes);
}

void CrashReporter::RecordNonFatal(const std::string& message) {
  const std::lock_guard lock(mutex);
  if (nonFatals.size() >= kMaxNonFatals) nonFatals.erase(nonFatals.begin());
  // Each report takes its own copy of the log, so later lines and trimming leave it unchanged.
  nonFatals.push_back({message, log});
}

void CrashReporter::Reset() {
  const std::lock_guard lock(mutex);
  userId.clear();
  collectionEnabled = true;
  log.clear();
  nonFatals.clear();
}

std::vector<CrashReporter::NonFatal> CrashReporter::NonFatals() const {
  const std::lock_guard lock(mutex);
  return nonFatals;
}

Task<bool> InAppReview::Request() {
  Log::Info("A phone would show the store's review sheet now");
  co_await NextFrame();
  co_return true;
}
