#include "platform/sdk/sdks.h"

#include "engine/core/not_built.h"

bool PublisherSdk::IsInitialized() {
  NOT_BUILT();
  return {};
}

std::string PublisherSdk::CountryCode() {
  NOT_BUILT();
  return {};
}

bool AdvertSdk::IsInitialized() {
  NOT_BUILT();
  return {};
}

auto CrashReporter::Default() -> CrashReporter& {
  NOT_BUILT();
  static CrashReporter none{};
  return none;
}

Task<bool> InAppReview::Request() {
  NOT_BUILT();
  return {};
}
