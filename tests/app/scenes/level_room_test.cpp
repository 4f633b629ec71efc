// A level's room: read from the spa of the level being loaded, and a room that its bundle lacks leads back to the map.
#include <gmock/gmock.h>

#include "assets/asset_bundle_manager.h"
#include "assets/bundle_names.h"
#include "engine/content/bundle.h"
#include "framework/zoq.h"
#include "simulation/level/level_data_storage.h"
#include "support/level_test.h"
#include "ui/hub/ui_root.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelRoomTest : public LevelTest {};

// The event's map, or a map of another spa, records the last pin tapped: a restart of the level in play still builds
// the room of its own spa, whose bundle it has just loaded.
TEST_F(LevelRoomTest, ARestartAfterAPinOfAnotherSpaWasTappedBuildsItsOwnRoom) {
  RestartAndBegin();
  G::sagaMapService->SetLastLevelInfo({1, 0, 0});
  RestartAndBegin();
  EXPECT_EQ(G::levelDataStorage->LevelInfo.Location, 0);
  EXPECT_TRUE(Sees("PauseButton"));
}

// A bundle without the room's templates is reported once, and the player is back on the map, free to tap.
TEST_F(LevelRoomTest, ARoomMissingFromItsBundleLeadsBackToTheMap) {
  const std::string room = BundleNames::Location(0);
  Zoq::Asset()->UnloadBundle(room, true);
  Zoq::Asset()->AddAssetBundle(room, Bundle::FromEntries({}));
  Restart();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Missing template 'location_0/camera_location'")));
  Play("until playButton\nwait 2");
  EXPECT_FALSE(G::sceneLoader->IsLoading);
  EXPECT_EQ(G::sceneLoader->StageType, StageType::Lobby);
  EXPECT_FALSE(game.IsInputBlocked());
  EXPECT_TRUE(Sees("sagaMapWindow/Strip"));
}

}  // namespace
