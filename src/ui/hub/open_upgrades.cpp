// Opens the upgrade windows.
#include "app/g.h"
#include "data/config/game_config.h"
#include "meta/upgrades/smart_upgrade_confirm_popup.h"
#include "meta/upgrades/upgrade_tool_description_popup.h"
#include "meta/upgrades/upgrade_window.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"

// The upgrade variant of the pre-level screen stands in for the upgrade window.
Task<> UIRoot::OpenUpgradePopup(OpenedFrom opened, int location) {
  // The flag is read at each call. Both branches open on the stations tab of the given location,
  // and both wait for SetUp but not for Show.
  if (G::gameConfig->abTestConfig.preLevelUpgradeFlag) {
    const auto adapter = PreLevelAdapterUI.GetWindow();
    co_await adapter->SetupUpgradePopup(location, PreLevelUpgradeTab::Station, opened);
    // The screen may have been destroyed while its set-up was awaited, hence the test.
    if (adapter) Detach(adapter->Show());
    co_return;
  }
  const auto window = UpgradeUi.GetWindow();
  co_await window->SetUp(location, UpgradeTab::Stations, opened);
  // As above, the window may be gone by the time SetUp ends.
  if (window) Detach(window->Show());
}

void UIRoot::ShowUpgradeToolDescriptionPopup(StationType stationType) {
  const auto popup = upgradeToolDescriptionPopup.GetWindow();
  popup->Setup(stationType);
  Detach(popup->Show());
}

// The list and the callback are taken by value and moved on, so the popup doesn't depend on the
// caller's copies.
void UIRoot::ShowSmartUpgradeConfirmPopup(std::vector<StationUpgradeAddress> upgradeList, Action onConfirm) {
  const auto popup = smartUpgradeConfirmPopup.GetWindow();
  popup->Setup(std::move(upgradeList), std::move(onConfirm));
  Detach(popup->Show());
}
