/*
 * Routes each request for a pre-level screen to one of two child windows, the classic one or the
 * upgrade popup, and keeps just one of them active. For a level, SetUp and FillAhead both look up
 * the design data and then read the same A/B flag, so a screen filled ahead is the one SetUp opens
 * as long as the flag holds. SetupUpgradePopup turns the upgrade popup on first and goes through
 * SetUp only when opened for a level. Both windows share one animator, which the remaining methods
 * play, time or measure.
 */
#include "ui/prelevel/pre_level_window_adapter.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_service.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/prelevel_window.h"

REGISTER_CLASS(PreLevelWindowAdapter, UIPopup);

Task<> PreLevelWindowAdapter::SetUp(PrelevelViewData viewData, bool isRetryLevel, Action onPlayCallback,
                                    Action onCloseCallback) {
  const auto level = G::sagaMapService->GetLevelData(viewData.LevelInfoData);
  // Without design data the opener shows what the window held before.
  if (!level) co_return;
  G::upgradeService->SetLevelDynamicTarget(viewData.LevelInfoData);
  if (G::lobbyUI) G::lobbyUI->TurnOffTapToPlayReminder();

  // Read afresh at each opening, so this choice overrides whichever window SetupUpgradePopup or
  // FillAhead left active.
  const bool upgradeScreen = G::gameConfig->abTestConfig.preLevelUpgradeFlag;
  preLevelWindow->SetActive(!upgradeScreen);
  preLevelUpgradePopup->SetActive(upgradeScreen);
  if (!upgradeScreen) {
    co_await preLevelWindow->SetUp(viewData, this, level->levelDifficulty, isRetryLevel, std::move(onPlayCallback),
                                   std::move(onCloseCallback));
  } else {
    co_await preLevelUpgradePopup->SetUp(viewData, this, level->levelDifficulty, isRetryLevel,
                                         viewData.LevelInfoData.Location, PreLevelUpgradeTab::Station,
                                         OpenedFrom::Level, std::move(onPlayCallback), std::move(onCloseCallback));
  }
}

bool PreLevelWindowAdapter::FillAhead(PrelevelViewData viewData) {
  const auto level = G::sagaMapService->GetLevelData(viewData.LevelInfoData);
  if (!level) return false;
  if (G::gameConfig->abTestConfig.preLevelUpgradeFlag) {
    // A refusal returns before either window is switched, so what stood active stays so.
    if (!preLevelUpgradePopup->FillAhead(viewData, this, level->levelDifficulty)) return false;
    preLevelWindow->SetActive(false);
    preLevelUpgradePopup->SetActive(true);
    return true;
  }
  preLevelWindow->SetActive(true);
  preLevelUpgradePopup->SetActive(false);
  preLevelWindow->FillAhead(viewData, this, level->levelDifficulty);
  return true;
}

// Only the upgrade popup is asked: on the classic branch FillAhead reports success as soon as its
// call returns.
bool PreLevelWindowAdapter::FillingAhead() const { return preLevelUpgradePopup->FillingAhead(); }

// The screens open grown from a little smaller to their own size, and close shrinking a little. The upgrade screen's
// race badges show as it is filled in.
BranchAhead::Opening PreLevelWindowAdapter::HowItOpens() const {
  const float scale = windowAnimation->Owner()->LocalScale().x;
  // Guards the divisions below; a scale of zero or less yields a default Opening.
  if (scale <= 0) return {};
  const auto [least, most] = windowAnimation->ScalesOf(WINDOW_OPEN);
  // Stretches are relative to the present scale: standing at 0.5 with an animation running from
  // 0.4 to 1, they are 2 at rest, 0.8 at least and 2 at most.
  BranchAhead::Opening opening{.restingStretch = 1 / scale, .leastStretch = least / scale, .mostStretch = most / scale};
  if (preLevelWindow->Owner()->ActiveSelf()) {
    opening.shownLater = preLevelWindow->PanelsThatPopIn();
    opening.figuresShownLater = preLevelWindow->FiguresThatPopIn();
  }
  return opening;
}

Task<> PreLevelWindowAdapter::SetupUpgradePopup(int location, PreLevelUpgradeTab upgradeTab, OpenedFrom opened) {
  preLevelWindow->SetActive(false);
  preLevelUpgradePopup->SetActive(true);
  if (opened == OpenedFrom::Level) {
    // Takes the level from the saga service, so location and upgradeTab go unused here, and both
    // callbacks are empty.
    co_await SetUp({G::sagaMapService->levelInfoData, Boost::None}, false, {}, {});
  } else {
    co_await preLevelUpgradePopup->SetUp(this, location, upgradeTab, opened);
  }
}

Task<> PreLevelWindowAdapter::CloseAnimation() {
  // Without a close state the task ends at once, with no delay.
  if (!windowAnimation->HasState(WINDOW_CLOSE)) co_return;
  windowAnimation->Play(WINDOW_CLOSE);
  co_await CommonAsyncTasks::Delay(windowAnimation->LengthOf(WINDOW_CLOSE));
}

void PreLevelWindowAdapter::SetDefaultAnim() { windowAnimation->Play(WINDOW_OPEN_DEFAULT); }

bool PreLevelWindowAdapter::IsWindowAnimating() const {
  // Every state but the default one counts as animating, the close state included, while a
  // disabled animator never does.
  return windowAnimation->IsActiveAndEnabled() && !windowAnimation->IsInState(WINDOW_OPEN_DEFAULT);
}
