// The fixture for the data layer: a new player, the built-in configuration and an empty design database.
#pragma once

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "platform/storage/preferences.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/location_sequence_data.h"
#include "social/social_handler.h"
#include "support/engine_test.h"

// The derived fixtures lean on the order of construction: this constructor's body has filled the G
// globals before a derived class's members are initialised, so those may bind references straight
// to G::dbService or G::gameConfig. The store member comes before the body, hence before
// Preferences::Open.
class DataTest : public EngineTest {
 protected:
  static constexpr int kLocationCount = 3;

  DataTest() {
    // Opened in the test's own temporary folder, so that what one test writes is not found by the
    // next.
    Preferences::Open(tempFolder / "preferences.db");
    G::locationSequenceData = New<LocationSequenceData>();
    G::locationSequenceData->Locations.resize(kLocationCount);
    G::userData = std::make_shared<UserData>(UserData::NewUserData());
    G::gameConfig = std::make_shared<GameConfig>();
    // Starts every test with no configuration id in place.
    G::gameConfig->configId.clear();
    G::time = std::make_shared<TimeManager>();
    G::dbService = New<DBService>();
    G::sceneLoader = New<SceneLoader>();
    G::gameSupport = std::make_shared<GameSupport>();
    G::gameSupport->trackingHandler = std::make_shared<TrackingHandler>();
    G::gameSupport->socialHandler = std::make_shared<SocialHandler>();
  }
  ~DataTest() override { Preferences::Close(); }

  SaveDataManager store;
};
