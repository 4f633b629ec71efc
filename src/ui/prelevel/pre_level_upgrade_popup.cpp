#include "ui/prelevel/pre_level_upgrade_popup.h"

#include "engine/core/class_registry.h"
#include "ui/prelevel/pre_level_window_adapter.h"

REGISTER_CLASS(PreLevelUpgradePopup, Component);

Task<> PreLevelUpgradePopup::SetUp(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter,
                                   LevelDifficulty difficulty, bool isRetryLevel, int location,
                                   PreLevelUpgradeTab upgradeTab, OpenedFrom opened, Action onPlayCallback,
                                   Action onCloseCallback) {
  NOT_BUILT();
  co_return;
}

Task<> PreLevelUpgradePopup::SetUp(Ref<PreLevelWindowAdapter> adapter, int location, PreLevelUpgradeTab upgradeTab,
                                   OpenedFrom opened) {
  NOT_BUILT();
  co_return;
}

void PreLevelUpgradePopup::OnBoosterPurchased(Boost boost) { NOT_BUILT(); }

void PreLevelUpgradePopup::RefreshCurrencyTexts() { NOT_BUILT(); }

void PreLevelUpgradePopup::SetupManagerOffer() { NOT_BUILT(); }

void PreLevelUpgradePopup::ShowCurrencyHUD(bool show) { NOT_BUILT(); }

void PreLevelUpgradePopup::TryFinalizePurchase(int location, StationType station, StationTaskType task, int groupId,
                                               std::function<void(bool)> purchaseSuccess) {
  NOT_BUILT();
}
