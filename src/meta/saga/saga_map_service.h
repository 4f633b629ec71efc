// The player's place in the saga: its levels, the keys won on them, and the chests, spas and maps that the keys open.
// Nothing is cached, so every answer follows the save. Locations, levels and level indices count from 0 unless said
// otherwise; spa, chest, box and map ids count from 1.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "data/db/level_rows.h"
#include "engine/core/task.h"
#include "meta/saga/saga_view_data.h"

class LevelData;
class SagaMapSpaView;

struct FocusData {
  bool AutoOpen = false;        // The lobby opens the pre-level window of SequenceLevel by itself.
  LevelInfoData SequenceLevel;  // The level that the player is expected to play next.
  LevelInfoData FocusLevel;     // Where the map opens.
  bool ignoreLimit = false;     // AutoOpen holds past the configured level limit.
};

class SagaMapService {
 public:
  static constexpr int kSubLevelsPerLevel = 3;
  static constexpr int kUpgradesUnlockLevel = 8;

  // --- Loading
  void OnPlayerDataLoaded(bool shouldUpdate);
  // Lays the saved per-level arrays out for today's locations, which an update may have changed.
  void InitializeLevelProgress();
  void TryModifiedSubLevelsCompletion();

  // --- Positions. A position that is answered carries the sub-level to play next.
  int ConvertToLevelIndex(LevelInfoData levelInfo) const;
  LevelInfoData ConvertToLevelInfoData(int index) const;
  // The gate that features unlock by: the number, from 1, of the first level that was never won.
  int GetMaxTotalUnlockedLevel() const;
  int GetMaxTotalUnlockedLevelWithSublevel() const;
  bool IsUpgradesUnlocked() const { return GetMaxTotalUnlockedLevel() >= kUpgradesUnlockLevel; }
  // The level to play in the last claimed spa. It may still be locked.
  LevelInfoData GetMaxCompletedLevel() const;
  LevelInfoData GetNextLevelInfoData() const { return GetNextLevelInfoData(LastLevelCompleted); }
  LevelInfoData GetNextLevelInfoData(LevelInfoData currentInfoData) const;
  bool HasReachedMaxLevel() const;
  // The row of the level in the mode being played, and its script if asked for; null when there is no such level.
  std::shared_ptr<const LevelDB> GetLevelData(LevelInfoData levelInfo, Ref<LevelData>* levelData = nullptr) const;

  // --- Completion and locks. One won sub-level completes a level.
  bool IsLevelCompleted(LevelInfoData levelInfo) const { return GetLevelCurrentSubLevel(levelInfo) != 0; }
  bool IsSubLevelCompleted(LevelInfoData levelInfo) const;
  int GetLevelCurrentSubLevel(LevelInfoData levelInfo) const;
  int GetSubLevelAmount(LevelInfoData levelInfo) const;
  bool IsLevelLocked(LevelInfoData levelInfo) const;
  int GetLevelRequiredChest(int location, int level) const;  // Both from 1.
  bool IsChestClaimed(int chestId) const;
  bool IsSpaLocationClaimed(int spaId) const;
  void CompleteLevel(LevelInfoData levelInfo);
  void OnLevelStart() { ShouldClaimKey = false; }
  void OnLevelCompleted(bool victory, LevelInfoData levelInfo);
  void OnLevelEnded(LevelInfoData level, bool levelPassed);

  // --- What is saved for each level
  int GetLevelAttemptAmount(LevelInfoData levelInfo) const;
  void IncreaseLevelAttempts(LevelInfoData levelInfo);
  void ResetLevelAttemptAmount(LevelInfoData levelInfo);
  int GetLevelDynamicTarget(LevelInfoData levelInfo) const;
  bool HasDynamicTargetCached(LevelInfoData levelInfo) const { return GetLevelDynamicTarget(levelInfo) != 0; }
  void SetLevelDynamicTarget(LevelInfoData levelInfo, int amount);
  void ResetDynamicTargetAmount(LevelInfoData levelInfo) { SetLevelDynamicTarget(levelInfo, 0); }
  int GetLevelFailedBooster(LevelInfoData levelInfo) const;
  void IncreaseLevelFailedBooster(LevelInfoData levelInfo);
  void ResetLevelFailedBoosters(LevelInfoData levelInfo);
  bool IsLevelFtueCompleted(LevelInfoData levelInfo) const;
  // True the first time that the player gets this far.
  bool RecordLevelFtueCompleted(LevelInfoData levelInfo);

  // --- The level opened last, and its location's upgrade index
  void SetLastLevelInfo(LevelInfoData levelInfo);
  LevelInfoData GetLastLevelInfoOpened() const { return levelInfoData; }
  void UpdateLastLocationUpgradeIndex(int locationId);
  void UpdateLastLocationUpgradeIndex_TLS();
  int GetLastLocationUpgradeIndex() const { return lastLocationOpenUpgradeIndex; }
  int GetLastLocationUpgradeIndex_TLS() const { return lastTLSUpgradeIndex; }

  // --- Focus
  void CalculateFocusLevel();
  // The level whose pre-level window the lobby should open by itself.
  std::optional<LevelInfoData> ShouldOpenPreLevelPopup() const;
  void ForceLevelFocusOpen(bool state) { focusData.AutoOpen = focusData.ignoreLimit = state; }
  void ResetFocusOpen() { ForceLevelFocusOpen(false); }
  LevelInfoData GetMapFocusLevel() const { return focusData.FocusLevel; }
  LevelInfoData GetFocusLevel() const { return focusData.FocusLevel; }
  FocusData GetFocusData() const { return focusData; }

  // --- Maps
  int GetCurrentMapId() const { return sagaMapId; }
  void SetSagaMapId(int mapId) { sagaMapId = mapId; }
  bool IsMapAvailable(int mapId) const;
  bool IsSpaInCurrentMap(int spaId) const;
  bool IsLevelInCurrentMap(LevelInfoData levelInfo) const { return IsSpaInCurrentMap(levelInfo.Location + 1); }
  bool IsCurrentMapsFirstSpaId(int spaId) const;
  bool IsCurrentMapsLastSpaId(int spaId) const;
  bool IsMapsFirstSpaClaimed(int mapId) const;
  bool IsCurrentMapFirstSpaClaimed() const { return IsMapsFirstSpaClaimed(sagaMapId); }
  LevelInfoData GetSagaMapLastLevel(int mapId) const;
  bool IsCurrentMapLastLevel(LevelInfoData levelInfo) const;
  int GetLevelIndexInMap(LevelInfoData levelInfo) const;
  int GetMapId(int spaId) const;
  int GetSpaLocationMapId(int location) const;
  // The position in the map table of the map that holds the spa, or -1.
  int GetLocationIndexFromSpaId(int spaId) const;
  int GetMaxSpaId() const;
  int GetMapTotalLevels(int mapId) const;
  int GetMapTotalSubLevels(int mapId) const;
  int GetMapTotalCompletedLevels(int mapId) const;
  int GetMapTotalCompletedSubLevels(int mapId) const;

  // --- Each map has its own coins
  int64_t GetMapCash(int mapId) const;
  void SetMapCash(int mapId, int64_t amount);
  int64_t GetCurrentMapCash() const { return GetMapCash(sagaMapId); }
  void SetCurrentMapCash(int64_t amount) { SetMapCash(sagaMapId, amount); }
  void ResetPreviousMapCash() { SetMapCash(sagaMapId - 1, 0); }

  // --- Keys
  bool IsLevelWithChestKey(LevelInfoData levelInfo) const;
  bool IsLevelWithAnyUnclaimedChestKey(LevelInfoData levelInfo) const;
  int GetTotalChestKeysEarned() const;
  // All the keys that there are, up to and including the location or map.
  int GetLocationCumulativeKeys(int location) const;
  int GetMapCumulativeKeys(int mapId) const;
  int GetSpaKeyTarget(int spaId) const { return GetLocationCumulativeKeys(spaId - 2); }
  // An open level that still holds a key: the first or the last of the last claimed spa, or the first of all.
  std::optional<LevelInfoData> FindLevelWithChestKey() const;
  std::optional<LevelInfoData> FindClosestLevelWithChestKey() const;
  std::optional<LevelInfoData> FindEarliestLevelWithChestKey() const;
  void MigrateKeyRewards();
  static int OldLevelToNewLevel(int level);

  // --- Chests, spas, boxes and sub-level rewards
  int GetSagaMapChestTarget(int chestId) const;
  int GetCurrentChestKeyAmount() const;     // Those not yet spent on chests.
  bool HasKeysForChest(int chestId) const;  // False for a chest that does not exist.
  bool IsCurrentChestClaimable() const;
  std::vector<PlayerCurrencyContainer> GetSagaMapChestRewards(int chestId) const;
  std::vector<PlayerCurrencyContainer> GetMapSpaLocationRewards(int spaId) const;
  bool IsSpaLocationCurrent(int spaId) const;
  bool IsBoxClaimed(int id) const;
  bool IsLevelWithUnclaimedBox(LevelInfoData levelInfo) const;
  // The level won last, if its box is waiting.
  std::optional<LevelInfoData> IsLastCompletedLevelWithBox() const;
  std::optional<PlayerCurrency> GetSubLevelRewards(LevelInfoData levelInfo) const;

  // --- What the views show
  SagaMapChestViewData GetSagaMapChestVisuals(int chestId, int requiredSpaId) const;
  SagaMapSpaViewData GetSagaSpaVisuals(int spaId) const;
  SagaMapLevelViewData GetSagaMapLevelVisuals(int location, int level) const;  // Both from 1.
  SagaMapLevelViewData GetTLSSagaMapLevelVisuals(int level) const;             // From 1.
  PreLevelStarPanelViewData GetPreLevelStarPanelView(LevelInfoData levelInfo) const;
  // Ends with the coming-soon card. The world map always opens on the first.
  std::vector<SagaMapWorldEntryViewData> GetMapsViewDataEntries() const;
  std::optional<SagaMapLocationVisual> GetCurrentMapLocationVisual() const;
  // The spa's pin, if its page of the map is loaded.
  Ref<SagaMapSpaView> GetSpaButton(int spaId) const;

  // --- Where features first appear; 0 for nowhere
  int GetUnlockLevelPremiumManager(bool checkPurchasable) const;
  int GetUnlockLevelForWinTypeGoal(WinType winType) const;

  bool ShouldClaimKey = false;  // The key just won has still to fly to its chest.
  FocusData focusData;
  LevelInfoData levelInfoData;  // The level opened last.
  int lastLocationOpenUpgradeIndex = -1;
  int lastTLSUpgradeIndex = -1;
  int sagaMapId = 1;  // The map shown in the lobby.
  LevelInfoData LastLevelCompleted;

 private:
  LevelInfoData AtCurrentSubLevel(int location, int level) const;
  std::vector<LevelInfoData> OpenKeyLevels(int location) const;
  void RecountClaimedChests();
  void WinLevelsUpToTheLastWon();
  void RaiseClaimedChestsToLevelsWon();
  void LowerUnearnedSpa();
  void LowerUnearnedMap();
  void RaiseUnlockedMapToSpaClaimed();
};
