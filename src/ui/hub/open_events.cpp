#include "app/g.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "ui/hub/ui_root.h"

Task<> UIRoot::ShowLOSpaRushPopup(bool showIntro) {
  if (!G::loSpaRushManager->IsLiveOpsAvailable()) co_return;
  NOT_BUILT();  // The spa rush window comes with its event.
}
