// The framework's handle on the crash reporter.
#pragma once

#include "platform/sdk/sdks.h"

class FirebaseManager {
 public:
  void PreInit() { firebaseApp = &CrashReporter::Default(); }
  // Goes to the default reporter directly, as does the collection switch, so neither depends on
  // PreInit having set firebaseApp.
  void CrashlyticsSetUserId(const std::string& trackingId) { CrashReporter::Default().userId = trackingId; }
  void CrashlyticsSetAnalyticsCollection(bool enabled) { CrashReporter::Default().collectionEnabled = enabled; }

  CrashReporter* firebaseApp = nullptr;
};
