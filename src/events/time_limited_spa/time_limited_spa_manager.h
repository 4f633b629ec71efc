// The time-limited spa: a themed second spa with its own levels, map, chests, coins and premium manager, open while
// the schedule runs an event of its kind. It holds every rule of the event; its map and windows read and drive it.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "data/db/level_rows.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "events/time_limited_spa/tls_saga_map_chest_view.h"
#include "offers/config/offer.h"
#include "simulation/level/level_data.h"
#include "simulation/stations/station_type.h"

class AudioClip;
class LocationLevelData;
class SpriteAtlas;
struct CurrencyDisplayData;
struct TimeLimitedSpaConfig;
struct TimeLimitedSpaData;
struct TimeLimitedSpaOfferData;

class TimeLimitedSpaManager {
 public:
  static constexpr const char* kDownloadGroup = "TLS";
  static constexpr const char* kOfferTheme = "tls_offer";

  // The saved records, looked up each time: a cloud restore replaces the save.
  static TimeLimitedSpaData& Data();
  static TimeLimitedSpaOfferData& OfferData();
  static const TimeLimitedSpaConfig& Config();

  // --- Start-up, schedule and end (time_limited_spa_manager.cpp)
  void OnPlayerDataLoaded();
  void DoInitialize();
  void TryDownloadAdditionalBundles();
  Task<> DownloadBundles(bool forceDownload);
  bool IsDownloading() const;
  // Finds the scheduled event, loads its content, and joins it or resets for a new one.
  Task<> CheckTimeLimitedSpaEvent();
  bool IsTimeLimitedSpaTeaserUnlocked() const;
  bool IsTimeLimitedSpaUnlocked() const;
  // The joined event's while it is active, else the scheduled one's.
  std::string currentEventBundleId() const;
  int64_t currentEventEndTime() const;
  DateTime GetExpireTime() const;
  TimeSpan GetTimeRemaining() const;
  void DoUpdate(float dtSec);
  bool ShouldShowEventEndPopup() const;
  Task<> OnEventEnded();
  Task<> ExitFromTimeLimitedSpaEvent();
  int32_t GetTLSManagerIndexFrom(const std::string& bundleId) const;
  int GetLevelUnlockPremiumManagerTLS() const;
  bool IsTLSPremiumManagerUnlocked() const;
  std::vector<StationType> GetTlsStationTypes() const;
  void DEBUGStartTLS(std::string theme, int64_t durationSec);

  // --- Levels, milestones and chests (time_limited_spa_levels.cpp). Levels count from 1 unless named an index.
  std::shared_ptr<const LevelDB> GetTLSLevelData(int levelIndex, Ref<LevelData>* levelData = nullptr) const;
  std::optional<std::vector<Ref<LevelEvent>>> GetLevelActions(int levelIndex) const;
  // Does nothing once the event is gone.
  Task<> LoadLevel(int level);
  bool AllLevelCleared() const;
  void CacheTLSLastProgress();
  void OnTLSLevelWin();
  void OnTLSLevelFail();
  void OnPlayOnUsed();
  void IncrementLevelAttempt();
  void OnRetryLevel();
  void OnResetTlsLevel();
  void ResetDataCounter();
  int GetLevelAttempt(int level) const;
  int GetRetryGemPrice() const;
  bool IsFTUECompleted(int level) const;
  void MarkFTUECompleted(int level);
  int GetNextMilestoneLevel(int level) const;
  int nextLevelMilestone() const;
  int GetCurrentMilestoneLevel(int level) const;
  int GetCurrentMilestoneLevelIndex() const;
  int ChestCount() const { return totalLevel / levelMilestoneCheckpoint; }
  bool IsChestClaimable(int chestId) const;
  bool IsChestClaimed(int chestId) const;
  bool IsCurrentChestClaimable() const;
  std::vector<PlayerCurrencyContainer> GetChestReward(int chestId, int* chestType = nullptr) const;
  TLSSagaMapChestView::ViewData GetSagaChestDisplayType(int chestId) const;
  Task<> TrySagaChestClaimFlow(int chestId);
  Task<> OpenSagaChestClaim(int chestId);
  // Pays a chest once, in order: a chest claimed already, or chest 0, pays nothing. Returns what its first container
  // paid, with the pieces of furniture that were drawn.
  std::vector<PlayerCurrency> ClaimChest(int chestId);
  std::vector<PlayerCurrency> GetGrandPrizeReward() const;
  static std::vector<CurrencyDisplayData> GetRewardDisplayData(const std::vector<PlayerCurrency>& rewards);

  // --- The offer (time_limited_spa_offer.cpp)
  void CheckTlsOffer();
  void DoUpdateTlsOffer();
  void ResurfaceTlsOffer();
  bool IsTlsOfferActive() const;
  bool CurrentOfferSoldOut() const;
  bool IsOfferSoldOut(const std::string& productId) const;
  std::vector<std::string> GetOfferType(int tier) const;
  int GetOfferTierIndexByProductId(const std::string& productId) const;
  // Counts a bought product of the event's offer, and moves on to the next tier once this one is sold out.
  void OnOfferPurchased(const std::string& productId);
  void EndTlsOffer();
  void ResetTlsOfferData();
  void DEBUG_StartDebugTimer();

  // --- The daily income (time_limited_spa_daily_income.cpp)
  bool IsDailyIncomeUnlocked() const;
  bool IsDailyIncomeClaimable() const;
  int64_t GetDailyIncomeAmount(bool includeManagerBonus) const;
  // Pays the income, and starts the cooldown only when the deposit went through.
  bool ClaimDailyIncome(bool isWatchedRV);
  TimeSpan GetCooldownTimeLeft() const;

  // --- The end's conversion of leftover coins (time_limited_spa_conversion.cpp)
  std::vector<PlayerCurrency> GetConversionRewards(int64_t amountToBeConverted, int* rewardIndex = nullptr) const;
  void ClaimConversionRewards();

  bool timeLimitedSpaExists = false;
  bool initialized = false;
  Ref<LocationLevelData> locationLevelData;
  int32_t totalLevel = 0;
  const int32_t levelMilestoneCheckpoint = 5;
  std::vector<int> tlsLevelMilestones;
  std::vector<StationType> tlsStationTypes;
  int cacheLastLevelProgress = 0;
  std::optional<Offer> tlsIapOffer;
  bool offerWaitingToResurface = false;
  std::map<StationType, int> tlsStationUpgradeLevel;
  Ref<SpriteAtlas> tlsSpriteAsset;
  Ref<AudioClip> tlsBGMLobby;
  Ref<AudioClip> tlsBGMGameplay;
  Ref<AudioClip> tlsSFXPopup;
  int loadedLevel = 0;  // The event level last loaded, from 1.

 private:
  // Loads a theme's bundles, its design data and its level layout; false when any is missing.
  Task<bool> LoadEventContent(std::string bundleId);
  bool IsSameEventAsSaved(const std::string& bundleId, int64_t scheduledStart) const;
  void ResetForNewEvent(const std::string& bundleId, int64_t start, int64_t end);
  // Pays what an ended event still owes (its pending chest and the conversion) and marks it ended, in one save.
  void SettleEndedEvent(bool contentLoaded);
  // A settlement that no window shows lets go of the counters that its payments held for their flights.
  static void ShowSettledBalances();
  void FindOfferDefinition();
  void RefreshLobbyBadge() const;

  std::string currentEventBundleIdField;
  int64_t currentEventEndTimeField = 0;
  float updateBuffer = 0;
  bool endFlowRunning = false;
};
