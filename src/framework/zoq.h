// The front door of the framework: its managers, as in Zoq::Copy()->GetCopy(key), a log by category and start-up
// timing.
#pragma once

#include <array>
#include <map>

#include "engine/core/fields.h"
#include "engine/core/text.h"

class AdsManager;
class AssetBundleManager;
class AudioManager;
class CopyManager;
class CoroutineCache;
class DebugManager;
class DownloadManager;
class FacebookManager;
class FirebaseManager;
class GDPRManager;
class IAPManager;
class InboxManager;
class InputManager;
class NotificationManager;
class PrefabManager;
class SaveDataManager;
class SocialManager;
class TrackingManager;

ENUM(ZoqLogType, MgrAds, MgrIAP, MgrFB, MgrTracking, MgrDownload, MgrOnline, MgrNotif, MgrFirebase, MgrSocial, GameAds,
     GameFirebase, GameIAP, GameNotif, GameSocial, GameTracking, GameFB, GameDebug, GameUI, GameShare, GameOnline,
     GameCopy);

struct TimingData {
  std::string id;
  int64_t val = 0;  // Ticks: a mark's moment, or an interval's length.
  float percentage = 0;
};

struct TimingGroup {
  // Longest first.
  std::vector<TimingData> Intervals() const;
  int64_t TotalTicks() const { return timingCount > 0 ? timings[timingCount - 1].val - timings[0].val : 0; }

  int32_t timingCount = 0;
  std::array<TimingData, 128> timings;
};

class Zoq {
 public:
  static DownloadManager* Download();
  static SaveDataManager* Save();
  static AudioManager* Audio();
  static CopyManager* Copy();
  static PrefabManager* Prefab();
  static InputManager* Input();
  static AssetBundleManager* Asset();
  static InboxManager* Inbox();
  static SocialManager* Social();
  static GDPRManager* GDPR();
  static NotificationManager* Notif();
  static IAPManager* IAP();
  static FirebaseManager* Firebase();
  static TrackingManager* Tracking();
  static AdsManager* Ads();
  static FacebookManager* Facebook();
  static CoroutineCache* Coroutine();
  static DebugManager* Debug();

  template <class... Args>
  static void Log(ZoqLogType type, std::string_view format, const Args&... args) {
    if (!debugDisableLog) Write(type, Format(format, args...));
  }
  // A line without a category is dropped.
  template <class... Args>
  static void Log(std::string_view format, const Args&... args) {}
  template <class... Args>
  static void LogDictionary(ZoqLogType type, const std::map<std::string, std::string>& dict, std::string_view format,
                            const Args&... args) {
    Write(type, Format(format, args...) + DescribePairs(dict));
  }

  static void InitTimingDict();
  // Null while timing is off. Starts the group afresh if it exists.
  static TimingGroup* BeginTiming(const std::string& groupName);
  static void Timing(TimingGroup* group, std::string identifier);
  // Logs and forgets every group.
  static void PrintTiming();
  // The groups begun since the last print, by name.
  static std::vector<std::string> TimingGroupNames();

  static inline bool debugDisableLog = false;
  static inline std::string previousTimeIdentifier;
  static inline float timeNow = 0;

 private:
  static void Write(ZoqLogType type, std::string_view message);
  static std::string DescribePairs(const std::map<std::string, std::string>& dict);
};
