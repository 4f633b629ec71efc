#include "platform/sdk/sdks.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/settings.h"

static CrashReporter crashReporter;
static const ResetHook kReset = ResetHook::For(crashReporter);

bool PublisherSdk::IsInitialized() { return Settings::Find("sdks.publisherReady").AsBool(); }

std::string PublisherSdk::CountryCode() { return IsInitialized() ? Device::CountryCode() : ""; }

bool AdvertSdk::IsInitialized() { return Settings::Find("sdks.advertsReady").AsBool(); }

CrashReporter& CrashReporter::Default() { return crashReporter; }

Task<bool> InAppReview::Request() {
  Log::Info("A phone would show the store's review sheet now");
  co_await NextFrame();
  co_return true;
}
