/*
 * Turns a failed goal into a yes or no for the caller: it opens a window, waits for the answer and
 * applies the continue if one was paid for. OpenOffer picks the window by the kind of saga. The
 * wait ends when OnNearMissResolved stores the answer, or is cancelled through offerLifetime by
 * OnLevelAbandoned.
 */
#include "ui/near_miss/near_miss_handler.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_out_of_time_popup.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_service.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/near_miss/near_miss_window.h"

Task<bool> NearMissHandler::TryHandleNearMiss(LevelInfoData levelInfo, int levelIndex, WinType winType) {
  isTryingToHandle = true;
  nearMissResolved = purchased = usedRV = false;
  // A source cancelled for an earlier level would cancel this wait too, so each attempt gets its
  // own.
  offerLifetime = {};
  const CancellationToken abandoned = offerLifetime.Token();
  // With nothing to offer there is no wait, and the flags cleared above make the answer false.
  if (co_await OpenOffer(levelInfo, levelIndex, winType)) {
    co_await Until([this] { return nearMissResolved; }, abandoned);
  }

  const bool continues = purchased || usedRV;
  if (continues) {
    ++G::userData->ClaimData.NearMissesUsed;
    G::nearMissService->HandleNearMiss(WinService::GetGoalFixData(winType).type, usedRV);
  }
  isTryingToHandle = false;
  co_return continues;
}

void NearMissHandler::OnLevelAbandoned() {
  // The answer would belong to a level that is gone, and the next one must be free to end.
  offerLifetime.Cancel();
  isTryingToHandle = false;
}

void NearMissHandler::OnNearMissResolved(bool isPurchased, bool isRV) {
  purchased = isPurchased;
  usedRV = isRV;
  nearMissResolved = true;
}

Task<bool> NearMissHandler::OpenOffer(LevelInfoData levelInfo, int levelIndex, WinType winType) {
  if (!G::levelDataStorage->isTLSSaga) {
    const auto window = G::uiRoot->NearMiss.GetWindow();
    co_await window->SetUp(levelInfo, levelIndex, winType);
    Detach(window->Show());
    co_return true;
  }

  // With a limit of 3, a player who has used 2 still gets the popup, and one who has used 3 does
  // not.
  if (G::userData->timeLimitedSpaData.playOnUsed >= G::gameConfig->timeLimitedSpaConfig.extraTimeUseLimit) {
    co_return false;
  }
  const bool isTimed = G::levelDataService->GetLevelTimeLimit(G::levelDataStorage->LevelInfo) > 0;
  const auto popup = G::uiRoot->timeLimitedSpaOutOfTimePopup.GetWindow();
  co_await popup->Setup(levelInfo, levelIndex, isTimed ? WinType::TimeSpent : winType);
  Detach(popup->Show());
  co_return true;
}
