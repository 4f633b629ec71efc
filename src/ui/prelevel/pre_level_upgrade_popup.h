// The pre-level screen of the upgrade variant: the level's goals and boosters beside the location's upgrade list, so
// that the player can upgrade right before playing. Opened for upgrades only, it stands in for the upgrade window.
#pragma once

#include "engine/scene/component.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "ui/prelevel/prelevel_view_data.h"

class PreLevelWindowAdapter;
enum class OpenedFrom : int32_t;

ENUM(PreLevelUpgradeTab, Station, Item);

class PreLevelUpgradePopup : public Component {
 public:
  using Action = std::function<void()>;

  Task<> SetUp(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty, bool isRetryLevel,
               int location, PreLevelUpgradeTab upgradeTab, OpenedFrom opened, Action onPlayCallback,
               Action onCloseCallback);
  Task<> SetUp(Ref<PreLevelWindowAdapter> adapter, int location, PreLevelUpgradeTab upgradeTab, OpenedFrom opened);
  bool IsOpen() const { return Owner()->ActiveInHierarchy(); }
  void OnBoosterPurchased(Boost boost);
  void RefreshCurrencyTexts();
  void SetupManagerOffer();
  void ShowCurrencyHUD(bool show);
  void TryFinalizePurchase(int location, StationType station, StationTaskType task, int groupId,
                           std::function<void(bool)> purchaseSuccess);
};
