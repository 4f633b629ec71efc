#include "events/mini_game/mini_game_manager.h"

#include "engine/core/not_built.h"

bool MiniGameManager::IsDownloading() const {
  NOT_BUILT();
  return {};
}
