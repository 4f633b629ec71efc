// Entering levels, and opening windows for tutorials.
#include "meta/saga/saga_map_handler.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "events/mini_game/mini_game_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/map_level_done_window.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_open_source.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_view_data.h"

namespace {

// "next", or a level and a sub-level that count from 1, such as "12-2".
std::optional<LevelInfoData> ParseLevel(std::string_view text) {
  // The level reached comes back with the sub-level it holds, while a written address names its
  // own.
  if (text == "next") return G::sagaMapService->GetMaxCompletedLevel();
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto level = ParseInteger(text.substr(0, dash));
  const auto subLevel = ParseInteger(text.substr(dash + 1));
  if (!level || !subLevel) return std::nullopt;

  // Both numbers go from counting from 1 to counting from 0: "12-2" converts index 11, then sets
  // SubLevel to 1. The conversion takes only the level, so the sub-level has to be set after it.
  LevelInfoData info = G::sagaMapService->ConvertToLevelInfoData(static_cast<int>(*level) - 1);
  info.SubLevel = static_cast<int>(*subLevel) - 1;
  return info;
}

// SubLevel counts from 0, so a value equal to the amount lies one past the last: with an amount of
// 3, sub-levels 0 to 2 are still to play and 3 means done. Without sub-levels, finishing the first
// is enough.
bool IsDone(LevelInfoData level) {
  if (G::gameConfig->abTestConfig.removeSubLevels) return level.SubLevel > 0;
  return level.SubLevel == G::sagaMapService->GetSubLevelAmount(level);
}

// The level reached, while it holds a key and is before that sub-level; otherwise the earliest that holds one.
std::optional<LevelInfoData> LevelToProgress(int subLevelLimit) {
  const SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData reached = saga.GetMaxCompletedLevel();
  // A limit of 1 keeps the reached level only at SubLevel 0; from SubLevel 1 on, the earliest
  // level with a key is taken instead.
  const bool stays = reached.SubLevel < subLevelLimit && !saga.IsLevelLocked(reached) &&
                     !saga.IsSubLevelCompleted(reached) && saga.IsLevelWithAnyUnclaimedChestKey(reached);
  return stays ? reached : saga.FindEarliestLevelWithChestKey();
}

}  // namespace

void SagaMapHandler::DoInitialize() { G::tutorialAgentRegistry->Register(this); }

bool SagaMapHandler::Open(const std::string& address) {
  UIRoot& windows = *G::uiRoot;
  // With no slash, rfind gives npos and adding 1 wraps to 0, so the whole address becomes the last
  // part.
  const std::string lastPart = address.substr(address.rfind('/') + 1);
  // Prefixes are matched so that an argument may follow, as in "ui/pre_level_ui/12-2". An address
  // counts as handled once its prefix matches, even if the level in it can't be read and nothing
  // opens.
  if (address.starts_with("ui/pre_level_ui")) {
    if (const auto level = ParseLevel(lastPart)) OnLevelClicked(*level);
  } else if (address.starts_with("ui/home_decor_unlock_ui")) {
    windows.ShowHomeDecorUnlockPopup();
  } else if (address.starts_with("ui/collection_book_popup")) {
    windows.ShowCollectionBookPopup();
  } else if (address.starts_with("ui/vip_unlocked_popup")) {
    windows.ShowVIPUnlockedPopup(lastPart);
  } else if (address.starts_with("ui/spa_rank_popup")) {
    if (const auto preLevel = windows.PreLevelAdapterUI.IfOpen()) Detach(preLevel->Hide());
    windows.ShowSpaRankPopup(SpaRankOpenSource::PreLevel);
  } else if (address.starts_with("ui/spa_rank_info_popup")) {
    windows.ShowSpaRankInfoPopup();
  } else if (address.starts_with("ui/endless_level_info_popup")) {
    windows.ShowEndlessLevelInfoPopup();
  } else {
    return false;
  }
  return true;
}

void SagaMapHandler::OnLevelClicked(LevelInfoData levelInfo, Boost booster, bool ignorePopup) {
  SagaMapService& saga = *G::sagaMapService;
  // Recorded before any check, so a tap that opens nothing still changes the last level.
  saga.SetLastLevelInfo(levelInfo);
  const PrelevelViewData viewData{levelInfo, booster};

  if (G::lobbyUI->currState == LobbyState::TimeLimitedSpa) {
    // currentLevel counts from 1 and Level from 0: a currentLevel of 5 matches Level 4. Taps on
    // other levels are dropped, and none of the saga map's rules below apply in this state.
    const bool isCurrent = levelInfo.Level == G::userData->timeLimitedSpaData.currentLevel - 1;
    if (isCurrent) Detach(G::uiRoot->OpenTLSPreLevelPopup(viewData, {}, {}));
    return;
  }

  const int index = saga.ConvertToLevelIndex(levelInfo);
  // The unlocked amount is an exclusive bound for an index from 0: with 20 unlocked, index 19
  // passes and 20 is ignored.
  if (index >= saga.GetMaxTotalUnlockedLevel()) return;
  if (G::miniGameManager->CanShowMiniGame(index, false, false)) return G::uiRoot->ShowMiniGameEntryPopup(index + 1);
  // Must come before the IsDone check, which would otherwise end the tap at the level-done window
  // and leave the box unclaimed. Passing true makes the claim flow call this method again for the
  // same level.
  if (saga.IsLevelCompleted(levelInfo) && saga.IsLevelWithUnclaimedBox(levelInfo)) {
    return Detach(TryShowLevelBoxClaim(levelInfo, true));
  }
  if (IsDone(levelInfo)) return OpenLevelDone();

  // Lack of energy doesn't stop the tap here; the flag is handed on with the request.
  const bool hasEnergy = G::energyService->HasEnergyToPlay();
  if (ignorePopup) {
    Detach(G::uiRoot->OpenPreLevelPopup(viewData, hasEnergy, false, {}, {}));
  } else {
    F::OpenPreLevel(viewData, hasEnergy, false, {}, {});
  }
}

// Finishes as soon as the tap is handled, so awaiting it does not wait for the window to close.
Task<> SagaMapHandler::OpenPreLevelPopupFlow(LevelInfoData levelInfo, Boost booster, bool forceOpen) {
  OnLevelClicked(levelInfo, booster, forceOpen);
  co_return;
}

void SagaMapHandler::OpenLevelDone() {
  const auto window = G::uiRoot->MapLevelDone.GetWindow();
  window->Setup();
  Detach(window->Show());
}

Task<> SagaMapHandler::FindLevelWithKey() { return FocusAndTap(G::sagaMapService->FindLevelWithChestKey()); }

Task<> SagaMapHandler::FindLastLevel() {
  const LevelInfoData reached = G::sagaMapService->GetMaxCompletedLevel();
  if (!G::sagaMapService->IsLevelInCurrentMap(reached)) return {};
  // A claimable chest goes first: the map only moves to the reached level, and no level window
  // opens over it.
  if (G::sagaMapService->IsCurrentChestClaimable()) return F::SagaMapFocusOnLevelAsync(reached);
  return FocusAndTap(LevelToProgress(SagaMapService::kSubLevelsPerLevel));
}

Task<> SagaMapHandler::FocusAndTap(std::optional<LevelInfoData> level) {
  if (!level) co_return;
  co_await F::SagaMapFocusOnLevelAsync(*level);
  // The lobby may have changed state while the map scrolled, so it is checked again before a
  // window opens.
  if (G::lobbyUI->StillShows(LobbyState::Normal)) OnLevelClicked(*level);
}

bool SagaMapHandler::IsLevelProgressingWinStreakLO(LevelInfoData levelInfoData) const {
  if (!G::sagaMapService->IsLevelInCurrentMap(levelInfoData)) return false;
  const auto level = LevelToProgress(1);
  return level && level->Equals(levelInfoData, false);
}
