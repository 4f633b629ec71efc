// Desktop stand-ins for the publisher's and the crash reporter's kits, and the store's review sheet; the advert
// mediator's is advert_kit.h. None of them talks to anyone.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/task.h"

// The setting "sdks.publisherReady" set to false plays a kit that never comes up.
namespace PublisherSdk {
bool IsInitialized();
// Empty while the kit does not know where the player is.
std::string CountryCode();
}  // namespace PublisherSdk

// Keeps what a phone's crash reporter would upload with the next report. It may be called from any thread.
struct CrashReporter {
  static CrashReporter& Default();

  struct NonFatal {
    std::string message;
    std::string log;  // What was logged to the reporter before it.
  };
  void Log(const std::string& text);
  void RecordNonFatal(const std::string& message);
  std::vector<NonFatal> NonFatals() const;
  void Reset();

  std::string userId;
  bool collectionEnabled = true;

 private:
  // A reporter keeps a short tail of its log and a few reports, as the real one does between uploads.
  static constexpr size_t kMaxLogBytes = 64 * 1024;
  static constexpr size_t kMaxNonFatals = 100;
  mutable std::mutex mutex;
  std::string log;
  std::vector<NonFatal> nonFatals;
};

namespace InAppReview {
// True once the store's review sheet has been and gone.
Task<bool> Request();
}  // namespace InAppReview
