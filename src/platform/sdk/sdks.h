// Desktop stand-ins for the publisher's, the advert mediator's and the crash reporter's kits, and the store's review
// sheet. None of them talks to anyone.
#pragma once

#include <string>

#include "engine/core/task.h"

// The setting "sdks.publisherReady" or "sdks.advertsReady" set to false plays a kit that never comes up.
namespace PublisherSdk {
bool IsInitialized();
// Empty while the kit does not know where the player is.
std::string CountryCode();
}  // namespace PublisherSdk

namespace AdvertSdk {
bool IsInitialized();
}  // namespace AdvertSdk

struct CrashReporter {
  static CrashReporter& Default();

  std::string userId;
  bool collectionEnabled = true;
};

namespace InAppReview {
// True once the store's review sheet has been and gone.
Task<bool> Request();
}  // namespace InAppReview
