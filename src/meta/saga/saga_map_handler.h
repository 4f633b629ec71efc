// Turns taps on the saga map into windows, map switches and the flows that claim chests, spas and gift boxes.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "meta/saga/item_part_data.h"
#include "meta/saga/saga_map_spa_location_claim.h"
#include "meta/saga/saga_view_data.h"
#include "meta/upgrades/opened_from.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/prelevel/boost.h"

class SagaMapSpaView;
struct SagaLevelBoxDB;

class SagaMapHandler final : public IOpenUiAgent {
 public:
  // --- Tutorials
  void DoInitialize();
  bool Open(const std::string& address) override;

  // --- Entering a level. With ignorePopup the window opens even over another popup.
  void OnLevelClicked(LevelInfoData levelInfo, Boost booster = Boost::None, bool ignorePopup = false);
  Task<> OpenPreLevelPopupFlow(LevelInfoData levelInfo, Boost booster, bool forceOpen);
  void OpenLevelDone();
  Task<> FindLevelWithKey();
  Task<> FindLastLevel();
  bool IsLevelProgressingWinStreakLO(LevelInfoData levelInfoData) const;

  // --- Chests and spas
  Task<> TryMapChestClaimFlow(int chestId);
  Task<> TrySpaLocationClaimFlow(int spaId);
  Task<> TryNewWorldSpaClaim();
  Task<> TryAfterClaimOpenLevel();
  Task<> OpenSagaChestClaim(int chestId);
  // What the chest's claim window shows: the rewards that its claim pays. None where the chest stands for the next
  // spa, which is claimed without a window.
  static std::optional<std::vector<CurrencyDisplayData>> ChestClaimViewOf(int chestId);
  void ClaimChest(int chestId);
  Task<> OpenSpaLocationClaim(int spaId);
  // What the spa's claim window shows: the spa and the gifts that its claim pays.
  static SagaMapSpaLocationClaim::ViewData SpaClaimViewOf(int spaId);
  void ClaimSpaLocation(int spaId);
  Task<> AnimateSpaUnlock(int spaId);
  Task<> AnimateLevelNodes(int claimSpaId, float showDelay);
  Task<> OpenMapChest(int chestId);
  Task<> OpenSpaLockedPopup(int spaId);
  Task<> OpenSpaLocationUpgrades(int spaId, OpenedFrom openedFrom);

  // --- Gift boxes
  Task<> TryShowLevelBoxClaim(LevelInfoData levelInfo, bool openLevel);
  void ClaimBoxReward(const SagaLevelBoxDB& boxDB, std::vector<ItemPartData>& itemParts);
  Task<> TryShowItemPartsCompleted(std::vector<ItemPartData> itemParts, std::string source);

  // --- Maps
  Task<> OpenSagaWorldMapPopup();
  Task<> TryMapUnlockFlow(int mapId);
  Task<> OpenWorldMap(int mapId);
  MapSelectionResult OnMapClicked(int mapId);
  Task<> OnNewMapClicked();
  Task<> GoBackMap();
  void SetMapProgress(int mapId);
  void OpenMapPreViewPopup(int mapId);
  void OpenNewMapUnlockPopup(int mapId);
  void OpenMapEndLevelPopup();

  bool isShowingMapChestClaimFlow = false;
  bool isShowingSpaLocationClaimFlow = false;

 private:
  // The spa whose claim the chest's flow brings, from the flow's start to its end; 0 for none.
  int spaClaimOfChestFlow = 0;

  Task<> FocusAndTap(std::optional<LevelInfoData> level);
  Task<> ChestFlow(int chestId);
  Task<> SpaFlow(int spaId);
  Task<bool> UnlockSpa(int spaId);
  Task<> CelebrateSpa(int spaId, Ref<SagaMapSpaView> pin);
  Task<> IntroduceSpa(int spaId, int chestClaimed);
  Task<> BoxFlow(LevelInfoData level, std::shared_ptr<const SagaLevelBoxDB> box);
  Task<> MapUnlockFlow(int mapId);
};
