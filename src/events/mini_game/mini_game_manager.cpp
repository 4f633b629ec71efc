/*
 * Connects a mini game stage with the rest of the game: the content download, the lookup of a
 * stage by level, the binding of a loaded stage to its window, and the payment. OnMiniGameLoaded
 * has to run before OnMiniGameCompleted, since it stores the stage index and the converted rewards
 * that the payment reads. Progress is one saved number, currentStage, and a stage with a lower
 * index counts as done.
 */
#include "events/mini_game/mini_game_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "events/mini_game/mini_game_stage_manager.h"
#include "events/mini_game/mini_game_ui_view.h"
#include "framework/zoq.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

const MiniGameConfig& MiniGameManager::Config() const { return G::gameConfig->miniGameConfig; }

MiniGameData& MiniGameManager::Data() const { return G::userData->miniGameData; }

Task<> MiniGameManager::Reset() {
  co_await DoInitialize();
  F::SagaMapUpdated(0, 0);
}

// The shared bundle download does the work: it skips what its CRC list holds, leaves what is not needed at once to the
// pending downloads, and offers a retry when something fails.
Task<> MiniGameManager::DownloadBundles() {
  const auto header = Zoq::Download()->headerDataForMiniGame;
  if (!header) co_return;
  co_await Until([] { return G::gameReady; });
  if (!co_await G::bundleDownloadManager->DownloadBundles(header, "DownloadBundles")) co_return;
  G::asset->LoadBundle("mg_ui");
  // The download may end while another stage type is on screen, so the map refresh waits for the
  // lobby.
  co_await Until([] { return G::sceneLoader->StageType == StageType::Lobby; });
  F::SagaMapUpdated(0, 0);
}

std::string MiniGameManager::DownloadProgress() const {
  const auto header = Zoq::Download()->headerDataForMiniGame;
  const auto progress = header ? G::bundleDownloadManager->GetBundleDownloadProgress(header) : nullptr;
  return progress ? progress->downloadProgressStr : "0%";
}

std::optional<MiniGameStageConfig> MiniGameManager::GetCurrentStageConfig(int levelNumber, int& stageIndex) const {
  const auto& stages = Config().stageConfigs;
  for (int i = 0; i < std::ssize(stages); ++i) {
    if (stages[i].startAtLevel != levelNumber) continue;
    stageIndex = i;
    return stages[i];
  }
  // Index 0 is also a valid stage, so a caller must test the optional and not the index.
  stageIndex = 0;
  return std::nullopt;
}

void MiniGameManager::OnMiniGameLoaded(int stageIndex, Ref<SceneObject> stage, Ref<SceneObject> roomView) {
  currentStageManager = stage ? stage->GetComponentInChildren<MiniGameStageManager>(true) : nullptr;
  currentStageIndex = stageIndex;
  const auto& stages = Config().stageConfigs;
  currentStageConfig =
      stageIndex >= 0 && stageIndex < std::ssize(stages) ? std::optional(stages[stageIndex]) : std::nullopt;
  // Cleared first, so that an index outside the list leaves no rewards of an earlier stage behind
  // to be paid.
  currentStageRewards.clear();
  if (currentStageConfig) currentStageRewards = PlayerCurrency::BatchConvert(currentStageConfig->rewards);
  G::gameSupport->trackingHandler->TrackMiniGameStarted();

  const auto view = roomView ? roomView->GetComponentInChildren<MiniGameUIView>(true) : nullptr;
  if (!currentStageManager || !view) {
    Log::Warning("The mini game's stage {} has no stage or window to play", stageIndex);
    return;
  }
  // The stage goes first: its Setup fixes the spot count and hides the pieces before the window's
  // own setup runs.
  currentStageManager->Setup(view);
  view->Setup();
}

// A stage pays once: replaying one that was paid, or skipped, shows nothing.
Task<> MiniGameManager::OnMiniGameCompleted() {
  // With currentStage at 2, finishing stage 2 passes and stores 3, while replaying stage 1 fails
  // the test and leaves the saved number alone.
  if (currentStageManager && currentStageIndex >= Data().currentStage) {
    std::vector<PlayerCurrencyContainer> shown;
    for (const PlayerCurrency& reward : currentStageRewards) {
      shown.push_back({PlayerCurrencyContainer::ContainerType::None, 0, {reward}});
    }
    // Frozen before the deposit, so the counters do not jump to the new balance ahead of the
    // reward window. Here only a refused deposit releases them again.
    G::currencyTweens->FreezeAllDisplayValue(true);
    if (G::playerCurrencyService->TryDeposit(currentStageRewards, CurrencyOperationContext::MiniGameReward())) {
      G::uiRoot->ShowMiniGameRewardPopup(shown);
    } else {
      G::currencyTweens->FreezeAllDisplayValue(false);
    }
    G::gameSupport->trackingHandler->TrackMiniGameCompleted();
    Data().currentStage = currentStageIndex + 1;
  }
  co_await G::uiRoot->miniGameRewardPopup.WaitForWindowClose();
}
