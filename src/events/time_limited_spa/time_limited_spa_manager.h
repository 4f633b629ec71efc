// The time-limited spa event.
#pragma once

#include "data/db/level_rows.h"
#include "engine/core/task.h"
#include "simulation/level/level_data.h"
#include "simulation/stations/station_type.h"

class AudioClip;

class SpriteAtlas;

class TimeLimitedSpaManager {
 public:
  Ref<SpriteAtlas> tlsSpriteAsset;
  Ref<AudioClip> tlsBGMLobby;
  Ref<AudioClip> tlsBGMGameplay;
  Ref<AudioClip> tlsSFXPopup;
  bool IsDownloading() const;
  // The saved attempts of the level, counted from 1; 0 beyond those saved.
  int GetLevelAttempt(int level) const {
    NOT_BUILT();
    return 0;
  }
  bool IsTimeLimitedSpaUnlocked() const {
    NOT_BUILT();
    return false;
  }
  // Whether the event spa's purchase offer is on sale now.
  bool IsTlsOfferActive() const {
    NOT_BUILT();
    return false;
  }
  TimeSpan GetTimeRemaining() const {
    NOT_BUILT();
    return {};
  }
  std::string currentEventBundleId() const;
  // The event spa's level from which its premium manager is offered; past every level while the event is off.
  int GetLevelUnlockPremiumManagerTLS() const {
    NOT_BUILT();
    return std::numeric_limits<int>::max();
  }
  int32_t GetTLSManagerIndexFrom(const std::string& bundleId) const;
  Task<> CheckTimeLimitedSpaEvent();
  void TryDownloadAdditionalBundles() { NOT_BUILT(); }
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  // Every level of the event is won.
  bool AllLevelCleared() const {
    NOT_BUILT();
    return false;
  }
  bool IsCurrentChestClaimable() const {
    NOT_BUILT();
    return false;
  }
  bool IsFTUECompleted(int level) const {
    NOT_BUILT();
    return {};
  }
  void CacheTLSLastProgress() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  // Counts a bought product of the event spa's offer, and moves on to the next tier once this one is sold out.
  void OnOfferPurchased(const std::string& productId) { NOT_BUILT(); }
  void OnTLSLevelFail() { NOT_BUILT(); }
  std::shared_ptr<const LevelDB> GetTLSLevelData(int levelIndex, Ref<LevelData>* levelData = nullptr) const {
    NOT_BUILT();
    return {};
  }
  std::optional<std::vector<Ref<LevelEvent>>> GetLevelActions(int level) const {
    NOT_BUILT();
    return {};
  }
  void MarkFTUECompleted(int level) { NOT_BUILT(); }
  void OnTLSLevelWin() { NOT_BUILT(); }
  int loadedLevel = 0;
  int GetNextMilestoneLevel(int level) const {
    NOT_BUILT();
    return {};
  }
  std::map<StationType, int> tlsStationUpgradeLevel;
  void OnPlayOnUsed() { NOT_BUILT(); }
  int cacheLastLevelProgress = 0;
};
