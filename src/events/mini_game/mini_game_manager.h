// The mini game: a room furnished spot by spot, one stage at a time, each paying its rewards once. This build keeps it
// switched off: no level offers it, and only the developer menu enters a stage.
#pragma once

#include "commerce/currency/player_currency.h"
#include "data/config/side_mode_config.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

class MiniGameStageManager;
struct MiniGameData;

class MiniGameManager {
 public:
  static constexpr int SELECTION_COUNT = 3;  // Decoration variants offered for each spot.

  // The feature is switched off: no level offers the mini game.
  bool CanShowMiniGame(int levelIndex, bool ignoreProgression, bool ignoreDownloading) const { return false; }
  bool IsDownloading() const { return false; }
  Task<> DoInitialize() { co_return; }
  Task<> Reset();
  Task<> DownloadBundles();
  // The first stage that the level number offers, or none with index 0.
  std::optional<MiniGameStageConfig> GetCurrentStageConfig(int levelNumber, int& stageIndex) const;
  // Binds the stage that the scene loader has cloned with its window, and starts it.
  void OnMiniGameLoaded(int stageIndex, Ref<SceneObject> stage, Ref<SceneObject> roomView);
  // Pays the stage's rewards once, and ends when its reward window has closed.
  Task<> OnMiniGameCompleted();
  // The share of the mini game's content downloaded so far, as "12.34%".
  std::string DownloadProgress() const;

  int currentStageIndex = 0;
  std::vector<PlayerCurrency> currentStageRewards;  // Of the stage being played.
  // A stage's reward window closed while the win streak had a milestone: its rewards still fly in the lobby.
  bool minigameCompletedFlow = false;
  Ref<MiniGameStageManager> currentStageManager;
  std::optional<MiniGameStageConfig> currentStageConfig;

 private:
  // Looked up each time: a new configuration or a cloud restore replaces them.
  const MiniGameConfig& Config() const;
  MiniGameData& Data() const;
};
