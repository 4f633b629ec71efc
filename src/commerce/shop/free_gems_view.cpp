/*
 * Switches the badge between its two looks with one flag, takes its sort priorities from the
 * configuration and then hands itself to the lobby, if there is one, to be sorted.
 */
#include "commerce/shop/free_gems_view.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/lobby/lobby_ui.h"

REGISTER_CLASS(FreeGemsView, HUDView);

void FreeGemsView::SetVisual(bool active) {
  // Emptied first, since a later call would otherwise append the configured priorities a second
  // time.
  priorities.clear();
  for (const auto& entry : G::gameConfig->hudPriorityConfig.leftSideHUDPriorities)
    priorities.push_back(entry.freeGemsPriority);
  freeGemsTimerRoot->SetActive(!active);
  freeGemsNotif->SetActive(false);
  freeGemsFreeSignText->SetCopyKey("HUD_FreeGem");
  freeGemsFreeSignText->Owner()->SetActive(active);
  TrySetActive(rootBgGlow, active);
  TrySetActive(rootRaylight, active);
  TrySetActive(rootStarsParticles, active);
  if (G::lobbyUI) G::lobbyUI->AddToLeftBadgesSortingList(Ref<HUDView>(this));
}
