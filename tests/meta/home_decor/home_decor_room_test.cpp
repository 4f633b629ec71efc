// The room's scene and windows where they could go wrong: taps while the strip closes, a cancelled paint, a piece
// whose template or row is missing, the star count during the first lesson, and the house cards of an odd save.
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/ui/text.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/home_decor_test.h"
#include "meta/home_decor/room/home_decor_furniture.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "meta/home_decor/room/home_decor_paint_slot.h"
#include "meta/home_decor/room/home_decor_paintable.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/home_decor/ui/home_decor_room_selection_popup.h"
#include "meta/home_decor/ui/home_decor_shop_small_furniture_ui_item.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/ui_root.h"

namespace {

using RoomTest = HomeDecorTest;

HomeDecorManager& Manager() { return *G::homeDecorManager; }
Ref<HomeDecorRoomManager> Room() { return Manager().currentRoomManager; }

// A second confirm while the strip hides would buy the piece again; an item tapped then would leave a preview that
// nothing saves or puts back.
TEST_F(RoomTest, TheStripTakesNoTapOnceItsCloseHasBegun) {
  StartAt(45);
  EnterLatestRoom();
  SetStars(20);
  DecorateSlot(1, false);
  const auto panel = Manager().homeDecorRoomView->homeDecorShopSmallPanel;
  panel->OnButtonConfirmPressed();
  panel->OnButtonConfirmPressed();
  EXPECT_EQ(Stars(), 17);
  ASSERT_GE(panel->shopSmallFurnitureUIItems.size(), 2u);
  panel->shopSmallFurnitureUIItems[1]->OnButtonSelectClicked();
  Play("wait 3");
  const auto applied = Manager().GetAppliedDecorationInSlot({0, 0}, 1);
  ASSERT_TRUE(applied);
  EXPECT_EQ(Room()->SlotAt(1)->furnitureObj->GetFurnitureId(), Manager().GetFurnitureId(applied->furnitureIndex));
}

// After a cancelled paint the slot's id is its confirmed paint's, so choosing the cancelled paint again shows it.
TEST_F(RoomTest, ACancelledPaintLeavesTheConfirmedPaintsIdSoItCanBeChosenAgain) {
  StartAt(60);
  EnterLatestRoom();
  SetStars(30);
  DecorateSlot(0);
  const auto paint = Room()->SlotAt(0).As<HomeDecorPaintSlot>();
  ASSERT_TRUE(paint);
  const std::string confirmed = paint->paintable->materialId;
  DecorateSlot(0, false, 1);
  const std::string previewed = paint->paintable->materialId;
  EXPECT_NE(previewed, confirmed);
  Play("tap closeStripButton\nwait 3");
  EXPECT_EQ(paint->paintable->materialId, confirmed);
  EXPECT_EQ(paint->paintable->newMaterial, paint->paintable->paintMaterial);
  DecorateSlot(0, true, 1);
  EXPECT_EQ(paint->paintable->materialId, previewed);
  EXPECT_EQ(Manager().GetFurnitureId(Manager().GetAppliedDecorationInSlot({0, 0}, 0)->furnitureIndex), previewed);
  Picture("room_painted");
}

// A confirmed piece whose template failed to clone has no dialog to show, so the dialog flag must not stay up and
// hold the strip's close and the room's completion for ever.
TEST_F(RoomTest, APieceWithoutItsTemplateLeavesNoDialogPending) {
  StartAt(45);
  EnterLatestRoom();
  SetStars(30);
  DecorateSlot(2);  // the rug, which the table needs
  auto& rows = G::dbService->db->homeDecorFurnitureDbs;
  const auto table = std::ranges::find(rows, std::string("coffee_table_cosy"), &HomeDecorFurnitureDB::furnitureId);
  ASSERT_NE(table, rows.end());
  table->furnitureId = "coffee_table_that_is_not_there";
  const HouseInfoData room = Manager().currentOpenedRoom;
  Detach(Room()->ApplySelectedFurniture({room.houseIndex, room.roomIndex, 3, table->index}, true));
  EXPECT_FALSE(Manager().homeDecorRoomView->isShowDialog);
  table->furnitureId = "coffee_table_cosy";
}

// A saved index that the table no longer has is passed over when the room loads, and stays in the save.
TEST_F(RoomTest, ASavedPieceWithoutARowIsSkippedAndKept) {
  StartAt(45);
  auto& home = HomeDecorManager::Data();
  home.appliedDecorationData.push_back({0, 0, 1, 99999});
  EnterLatestRoom();
  EXPECT_FALSE(Room()->SlotAt(1)->IsOccupied());
  EXPECT_EQ(home.appliedDecorationData.size(), 1u);
  EXPECT_EQ(Manager().homeDecorRoomView->currAppliedSlotCount, 1);
}

// The first lesson hides its free stars from the count, which never shows less than nothing.
TEST_F(RoomTest, TheStarCountDuringTheFirstLessonIsNeverNegative) {
  StartAt(45);
  EnterLatestRoom();
  G::userData->Tutorial.ResetTutorial(TutorialType::HomeDecorDecorate);
  SetStars(1);
  Play("wait 1");
  EXPECT_EQ(Manager().homeDecorRoomView->starCurrencyHUDItem->starCountText->GetText(), "0");
}

// A saved house that has no card shows the last card, plays nothing and leaves the screen to the player.
TEST_F(RoomTest, TheHouseChoiceOfASaveBeyondItsCardsSnapsToTheLastCardAndFreesInput) {
  StartAt(45);
  EnterLatestRoom();
  auto& home = HomeDecorManager::Data();
  home.lastUnlockedHouseInfo = {9, 3};
  home.showRoomSelectionCompletedAnimation = home.showHouseSelectionCompletedAnimation = true;
  G::uiRoot->ShowHomeDecorRoomSelectionPopup();
  Play("until HomeDecorRoomSelectionPopup\nwait 3");
  EXPECT_FALSE(game.IsInputBlocked());
  Play("tap HomeDecorRoomSelectionPopup/btnClose\nuntil-gone HomeDecorRoomSelectionPopup");
}

// A slot and the piece in it point at each other, as a paint and its surface do, so a quit in the room or after it
// must take them apart: whether the pieces were just placed, came back from the save as the room opened, or the
// player went back to the lobby first.
TEST_F(RoomTest, AQuitFreesTheRoomWithItsPiecesAndPaints) {
  const int before = Object::InstanceCount();
  StartAt(60);
  EnterLatestRoom();
  SetStars(30);
  DecorateSlot(0);  // a paint
  DecorateSlot(2);  // the rug, which the table needs
  DecorateSlot(3);
  ASSERT_TRUE(Room()->SlotAt(3)->furnitureObj);
  game.Quit();
  EXPECT_EQ(Object::InstanceCount(), before) << "quit just after placing the pieces";

  const std::string enterTheRoom = "until homeDecorButton\ntap homeDecorButton\nuntil HomeDecorRoomView\nwait 4";
  for (const std::string then : {"", "tap homeDecorBackButton\nuntil playButton\nwait 2"}) {
    Boot();
    Play(enterTheRoom);
    ASSERT_TRUE(Room()->SlotAt(3)->furnitureObj);
    if (!then.empty()) Play(then);
    game.Quit();
    EXPECT_EQ(Object::InstanceCount(), before)
        << "quit after entering the room" << (then.empty() ? "" : " and leaving it");
  }
}

}  // namespace

namespace {

// Random taps and drags in a room, with stars to spend, leave no error, no stall and no balance below nothing.
TEST_F(RoomTest, FiveThousandRandomInputsInARoomLeaveItWhole) {
  StartAt(60);
  EnterLatestRoom();
  SetStars(60);
  Play("monkey 5000");
}

}  // namespace
