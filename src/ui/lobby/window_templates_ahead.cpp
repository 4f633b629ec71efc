#include "ui/lobby/window_templates_ahead.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "engine/core/frame.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_window.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/results/level_finished_window_factory.h"

bool WindowTemplatesAhead::LobbyRests() {
  if (!G::lobbyUI || !G::lobbyUI->IsShow() || G::popupHandler->HasAnyOpenPopups() || G::sceneLoader->IsLoading)
    return false;
  const auto map = G::sagaMapWindow ? G::sagaMapWindow->mapScroller : nullptr;
  return !map || (!map->isDragging && map->velocity == Vec2(0));
}

Task<> WindowTemplatesAhead::BuildWhileIdle(CancellationToken token) {
  // Long enough that a player who has just arrived, or just closed a window, is not met by a slow frame.
  constexpr double kRestingSeconds = 1;
  const std::vector<void (*)()> builds = {
      [] { G::uiRoot->ShopUi.BuildTemplate(); },
      [] { G::uiRoot->collectionBookPopup.BuildTemplate(); },
      [] { G::uiRoot->collectionBookRegularDetailPopup.BuildTemplate(); },
      [] { G::uiRoot->PreLevelAdapterUI.BuildTemplate(); },
      [] { G::uiRoot->SagaWorldMapWindow.BuildTemplate(); },
      [] { G::levelFinishedWindowFactory->BuildTemplates(); },
      [] { G::uiRoot->OutOfHelpersUi.BuildTemplate(); },
  };
  for (const auto build : builds) {
    double restingSince = Frame::RealTime();
    while (Frame::RealTime() - restingSince < kRestingSeconds) {
      co_await NextFrame(token);
      if (!LobbyRests()) restingSince = Frame::RealTime();
    }
    build();
  }
}
