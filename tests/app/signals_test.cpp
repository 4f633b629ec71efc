// Signals of the map and of the way into a level.
#include "app/signals/f.h"
#include "drive/start_at.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/boost.h"

namespace {

class SignalsTest : public GameTest {};

TEST_F(SignalsTest, TheMapStepsBackBehindTheBookAndReturnsToItsDepth) {
  Boot();
  const Ref<SceneObject> map = G::sagaMapWindow->Owner();
  map->SetLocalPosition({12, 34, 77});
  F::MoveSagaMapToSaferLocation(true);
  EXPECT_EQ(map->LocalPosition(), Vec3(12, 34, 2000));
  F::MoveSagaMapToSaferLocation(false);
  EXPECT_EQ(map->LocalPosition(), Vec3(12, 34, 500));
}

TEST_F(SignalsTest, AWindowThatLeadsBackToTheLevelOpensItsPreLevelWindow) {
  StartAt(game, 12);
  Play("until playButton\nwait 3");
  F::OpenPreLevelPopupFlow(G::sagaMapService->ConvertToLevelInfoData(11), Boost::None);
  EXPECT_TRUE(StepUntil([] { return G::uiRoot->PreLevelAdapterUI.IsOpen(); }, 5));
}

}  // namespace
