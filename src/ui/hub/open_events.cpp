/*
 * Shows the spa rush event's popup and ends when its Show does, or at once without a popup when
 * the event isn't available.
 */
#include "app/g.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/spa_rush/spa_rush_popup.h"
#include "ui/hub/ui_root.h"

Task<> UIRoot::ShowLOSpaRushPopup(bool showIntro) {
  if (!G::loSpaRushManager->IsLiveOpsAvailable()) co_return;
  const auto popup = LOSpaRushPopup.GetWindow();
  popup->Setup(showIntro);
  co_await popup->Show();
}
