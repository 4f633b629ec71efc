// The fixture for tests of a running level: the first level, with a row and a script that the test may rewrite.
#pragma once

#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data.h"
#include "simulation/level/level_progress.h"
#include "simulation/level_events/level_event.h"
#include "support/game_test.h"

class LevelTest : public GameTest {
 protected:
  static constexpr int kGoal = 500;

  // Nobody comes, and nothing is scripted, limited or awarded.
  void SetUp() override {
    Boot();
    // The scripts that a test writes play, whatever lessons the player has had.
    G::userData->Progress.LatestLevelTutorialCompleted = -1;
    Script().clear();
    Row() = {.winCondition = {.winType = WinType::Tips, .goal = kGoal, .goalA = kGoal}};
  }

  static LevelDB& Row() { return const_cast<LevelDB&>(*G::sagaMapService->GetLevelData({})); }
  static std::vector<Ref<LevelEvent>>& Script() {
    Ref<LevelData> data;
    G::sagaMapService->GetLevelData({}, &data);
    return data->levelActions;
  }
  static TimeState& Clock() { return G::gameState->TimeState; }
  static LevelProgress& Tally() { return *G::levelProgress; }

  // As the pause menu does.
  static void Restart() {
    F::LevelAbandoned();
    Await(G::sceneLoader->LoadLevel({}));
  }
  void RestartAndBegin() {
    Restart();
    Play("tap LevelIntro");
    ASSERT_TRUE(StepUntil([] { return Tally().LevelState == LevelState::Running && Clock().IncrementLevelTimer; }));
  }
};
