// Every window of the home opens on a wide and on a square screen, with its parts on the screen and apart.
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_bundle_manager.h"
#include "data/db/db_service.h"
#include "data/db/home_decor_rows.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_test.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "ui/hub/ui_root.h"

namespace {

using HomeWindows = HomeDecorTest;

TEST_F(HomeWindows, TheShopTheHouseChoiceAndTheInfographicOpenOverARoomOnEveryScreen) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    const std::string size = fmt::format("{}x{}", width, height);
    SCOPED_TRACE(size);
    Screen::Resize(width, height);
    StartAt(60);
    EnterLatestRoom();
    SetStars(20);
    Picture("room_empty_" + size);
    for (const char* part : {"homeDecorShopButton", "changeRoomButton", "hideUiButton", "homeDecorBackButton"}) {
      EXPECT_TRUE(SeesWhole(part)) << part;
    }
    EXPECT_FALSE(Overlap("roomProgressText", "starCountText"));

    Play("tap homeDecorShopButton\nuntil HomeDecorShopPopup\nwait 2");
    Picture("shop_" + size);
    EXPECT_TRUE(SeesWhole("buyButton"));
    EXPECT_FALSE(Overlap("buyButton", "shopDecorationUiItems"));
    Play("tap HomeDecorShopPopup/closeButton\nuntil-gone HomeDecorShopPopup\nwait 1");

    Play("tap changeRoomButton\nuntil HomeDecorRoomSelectionPopup\nwait 2");
    Picture("house_selection_" + size);
    EXPECT_TRUE(Sees("House0/Room0"));
    Play("tap HomeDecorRoomSelectionPopup/btnClose\nuntil-gone HomeDecorRoomSelectionPopup\nwait 1");

    DecorateSlot(1, false);
    Picture("panel_over_slot_" + size);
    EXPECT_TRUE(SeesWhole("confirmButton"));
    EXPECT_FALSE(Overlap("confirmButton", "Item0"));
    // The chosen piece's name stands within the strip, which cuts off whatever stands above it.
    EXPECT_TRUE(SeesWhole("rootFurnitureName"));
    Play("tap closeStripButton\nwait 3");

    Play("tap infoButton\nuntil HomeDecorInfoPopup\nwait 1");
    Picture("infographic_" + size);
    Play("tap HomeDecorInfoPopup/btnClose\nuntil-gone HomeDecorInfoPopup");
  }
}

// On "My Houses" a room card's green Decorate enters its room, as a tap anywhere else on the card does.
TEST_F(HomeWindows, ARoomCardsDecorateEntersItsRoom) {
  StartAt(45);
  EnterLatestRoom();
  SetStars(50);
  for (const int slot : {0, 1, 2, 3}) DecorateSlot(slot);
  Play("wait 1\ntap Dialog\nwait 5\ntap roomFinishedCutInTapAnywhereText\nuntil HomeDecorRoomCompletedPopup\nwait 1");
  Play("tap claimRoomRewardButton\nuntil-gone HomeDecorRoomCompletedPopup\nuntil Dialog\nwait 1\ntap Dialog\nwait 3");
  Play("tap changeRoomButton\nuntil HomeDecorRoomSelectionPopup\nwait 3");
  Picture("house_selection_second_room");
  Play("tap \"Decorate\"\nuntil-gone HomeDecorRoomSelectionPopup\nuntil HomeDecorRoomView\nwait 4");
  ASSERT_TRUE(G::homeDecorManager->currentRoomManager);
  EXPECT_EQ(G::homeDecorManager->currentRoomManager->houseInfoData.roomIndex, 1);
}

TEST_F(HomeWindows, TheUnlockPopupShowsTheStarsThatAreLeftOrItsPrice) {
  StartAt(45);
  const struct {
    int stars;
    const char* progress;
    bool canBuy;
  } cases[] = {{30, "\"0/10\"", false}, {35, "\"5/10\"", false}, {40, "", true}};
  for (const auto& [stars, progress, canBuy] : cases) {
    SCOPED_TRACE(stars);
    SetStars(stars);
    G::uiRoot->ShowHomeDecorUnlockPopup();
    Play("until HomeDecorUnlockPopup\nwait 1");
    Picture(fmt::format("unlock_{}", stars));
    EXPECT_EQ(Sees("progressBar"), !canBuy);
    if (!canBuy) EXPECT_TRUE(Sees(progress));
    EXPECT_EQ(Sees("handObject"), canBuy);
    EXPECT_EQ(Sees("btnClose"), !canBuy);
    if (!canBuy) Play("tap btnClose\nuntil-gone HomeDecorUnlockPopup");
  }
}

}  // namespace

namespace {

// Each house's first room, empty, half done and finished, loads with every saved piece in its slot.
TEST_F(HomeWindows, EveryHousesRoomShowsItsSavedPiecesEmptyHalfDoneAndFinished) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    const std::string size = fmt::format("{}x{}", width, height);
    Screen::Resize(width, height);
    StartAt(100);
    EnterLatestRoom();
    for (int house = 0; house < 3; ++house) {
      for (const int room : {0, 2}) {
        const HouseInfoData place{house, room};
        const auto& slots = G::dbService->GetRoomProgressionDBList(house, room);
        auto& home = HomeDecorManager::Data();
        home.appliedDecorationData.clear();
        for (const int filled : {0, static_cast<int>(slots.size()) / 2 - 1, static_cast<int>(slots.size())}) {
          SCOPED_TRACE(fmt::format("{} house {} room {} with {}", size, house, room, filled));
          home.appliedDecorationData.clear();
          for (int slot = 0; slot < filled; ++slot) {
            const auto pieces = G::dbService->GetFurnitureDBsForSlotCategory(slots[slot].slotCategory);
            ASSERT_FALSE(pieces.empty());
            home.appliedDecorationData.push_back({house, room, slot, pieces[(house + slot) % pieces.size()]->index});
          }
          // The room is seen as a visitor sees it, without finishing it on the way in.
          home.HouseProgressDatas = {{place, filled == static_cast<int>(slots.size())}};
          Detach(G::sceneLoader->LoadHomeDecor(place));
          Play("wait 4");
          const auto scene = G::homeDecorManager->currentRoomManager;
          ASSERT_TRUE(scene);
          for (int slot = 0; slot < filled; ++slot) EXPECT_TRUE(scene->SlotAt(slot)->IsOccupied()) << slot;
          Picture(fmt::format("house{}_room{}_{}_{}", house, room, filled, size));
        }
      }
    }
  }
}

}  // namespace

namespace {

// A piece bought in the shop is paid once, lands among the owned pieces and is shown in the decoration popup.
TEST_F(HomeWindows, APieceBoughtInTheShopIsPaidOnceAndShown) {
  StartAt(45);
  EnterLatestRoom();
  SetStars(10);
  Play(
      "tap homeDecorShopButton\nuntil HomeDecorShopPopup\nwait 2\ntap buyButton\nuntil "
      "HomeDecorGetDecorationPopup\nwait 1");
  Picture("get_decoration");
  EXPECT_EQ(Stars(), 7);
  EXPECT_EQ(HomeDecorManager::Data().furnitureInventoryArray[0], 1);
  Play("tap claimDecorationButton\nuntil-gone HomeDecorGetDecorationPopup");
  EXPECT_EQ(Stars(), 7);
}

}  // namespace

namespace {

// A piece won from an event shows its shop icon in a room even when the shop never opened its category.
TEST_F(HomeWindows, APieceWonInARoomShowsTheIconOfACategoryTheShopHasNotOpened) {
  StartAt(45);
  EnterLatestRoom();
  const auto& rows = G::dbService->GetFurnitureDB();
  const auto picture = std::ranges::find(rows, std::string("picture_cosy"), &HomeDecorFurnitureDB::furnitureId);
  ASSERT_NE(picture, rows.end());
  ASSERT_FALSE(Zoq::Asset()->IsAssetLoaded("hd_furniture_icon_" + picture->shopCategory));
  // A missing icon is a logged error, which fails the test.
  Detach(
      G::uiRoot->ShowHomeDecorGetDecorationPopup({PlayerCurrency(CurrencyType::Furniture, 1, picture->index)}, true));
  Play("until HomeDecorGetDecorationPopup\nwait 1");
  Picture("get_decoration_won_in_room");
  Play("tap claimDecorationButton\nuntil-gone HomeDecorGetDecorationPopup");
}

}  // namespace
