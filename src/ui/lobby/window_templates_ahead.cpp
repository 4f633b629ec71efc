#include "ui/lobby/window_templates_ahead.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "engine/graphics/texture_atlas.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_window.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/touch_blocker_window.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/results/level_finished_window_factory.h"

bool WindowTemplatesAhead::LobbyRests() {
  if (!G::lobbyUI || !G::lobbyUI->IsShow() || G::popupHandler->HasAnyOpenPopups() || G::sceneLoader->IsLoading)
    return false;
  // A window on its way holds the input or waits for its bundle before any popup of it shows.
  if (G::uiRoot->TouchBlocker.IsOpen() || G::uiRoot->TouchBlockerPopup.IsOpen() || !G::asset->waitLoadList.empty())
    return false;
  // The lobby's own flows (coins flying in, windows opening by themselves) are at something too.
  if (!G::ui->queueEmpty || (G::lobbyQueue && G::lobbyQueue->queueActive)) return false;
  const auto map = G::sagaMapWindow ? G::sagaMapWindow->mapScroller : nullptr;
  return !map || (!map->isDragging && map->velocity == Vec2(0));
}

// Each build waits for a few frames of rest and runs at the end of a frame that still rests, after its taps and
// updates: a window asked for in that frame is already loading or showing then, and the build waits for the next rest.
// A rest between two of the player's taps is a fraction of a second, so the wait is a handful of frames, not seconds.
// A new window's pictures fill the sprite atlas's open page and then need a new one, whose making takes longer than a
// frame on a software rasteriser: one is kept in reserve first, and again after each window that took it.
Task<> WindowTemplatesAhead::BuildWhileIdle(CancellationToken token) {
  constexpr int kRestingFrames = 8;
  const std::vector<void (*)()> builds = {
      [] { G::uiRoot->ShopUi.BuildTemplate(); },
      [] { G::uiRoot->collectionBookPopup.BuildTemplate(); },
      [] { G::uiRoot->collectionBookRegularDetailPopup.BuildTemplate(); },
      [] { G::uiRoot->PreLevelAdapterUI.BuildTemplate(); },
      [] { G::uiRoot->SagaWorldMapWindow.BuildTemplate(); },
      [] { G::levelFinishedWindowFactory->BuildTemplates(); },
      [] { G::uiRoot->OutOfHelpersUi.BuildTemplate(); },
  };
  for (size_t next = 0;;) {
    for (int restingFrames = 0; restingFrames < kRestingFrames;) {
      co_await EndOfFrame(token);
      restingFrames = LobbyRests() ? restingFrames + 1 : 0;
    }
    // One piece of work a rest.
    if (!TextureAtlas::PrepareSparePage() && next < builds.size()) builds[next++]();
  }
}
