// The home as a player first meets it: stars from wins, the lobby's door, the unlock, the first room and its slots.
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_test.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "ui/hub/ui_root.h"

namespace {

using MainRoad = HomeDecorTest;

TEST_F(MainRoad, TheUnlockSpendsItsStarsAndEntersTheFirstRoomWhichPaysItsFreeStarsOnce) {
  StartAt(45);
  EnterLatestRoom();
  Picture("room_empty");
  EXPECT_EQ(G::sceneLoader->StageType, StageType::HomeDecor);
  EXPECT_TRUE(HomeDecorManager::Data().unlocked);
  EXPECT_EQ(Stars(), 3);
  EXPECT_TRUE(G::homeDecorManager->IsRoomLoaded());
}

TEST_F(MainRoad, APreviewThenCancelRestoresTheSlotAndAConfirmChargesOnce) {
  StartAt(45);
  EnterLatestRoom();
  const auto room = G::homeDecorManager->currentRoomManager;
  ASSERT_TRUE(room);
  DecorateSlot(1, false);
  Picture("panel_over_slot");
  EXPECT_TRUE(room->SlotAt(1)->IsOccupied());
  Play("tap closeStripButton\nwait 3");
  EXPECT_FALSE(room->SlotAt(1)->IsOccupied());
  EXPECT_EQ(Stars(), 3);
  DecorateSlot(1);
  EXPECT_TRUE(room->SlotAt(1)->IsOccupied());
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(G::homeDecorManager->GetAppliedRoomSlotCount({0, 0}, true), 1);
  Picture("room_one_piece");
}

}  // namespace
