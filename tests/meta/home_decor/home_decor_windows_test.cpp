// Every window of the home opens on a wide and on a square screen, with its parts on the screen and apart.
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_bundle_manager.h"
#include "data/db/db_service.h"
#include "data/db/home_decor_rows.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/motion/animator.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_shop_popup.h"
#include "meta/home_decor/home_decor_star_currency_hud_item.h"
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

// In the decoration shop, on every screen and in every category, the cards fill rows from the list's left edge, each
// whole within the list and clear of the details card beside it; the chosen piece's description keeps above its
// price, and a few thousand stars or gems keep their digits clear of their "+".
TEST_F(HomeWindows, TheShopsCardsFillWholeRowsBesideTheDetailsAndItsBalancesKeepClearOfTheirButtons) {
  constexpr int kBalance = 2047;
  constexpr float kPixel = 1;
  const auto near = [](float a, float b) { return std::abs(a - b) <= kPixel; };
  const auto oneAboveTheOther = [](const Rect& a, const Rect& b) { return a.max.y <= b.min.y || b.max.y <= a.min.y; };
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 562}, std::pair{1024, 768}}) {
    const std::string size = fmt::format("{}x{}", width, height);
    Screen::Resize(width, height);
    StartAt(110);
    EnterLatestRoom();
    SetStars(kBalance);
    G::userData->Currencies.Gems = kBalance;
    Play("tap homeDecorShopButton\nuntil HomeDecorShopPopup\nwait 2");
    const auto shop = G::uiRoot->homeDecorShopPopup.IfOpen();
    ASSERT_TRUE(shop);
    for (const auto& [digits, button] : {std::pair{shop->starCurrencyHUDItem->starCountText, "addStarButton"},
                                         std::pair{shop->gemsText, "addGemsButton"}}) {
      const auto drawn = CharactersOf(*digits);
      const auto plus = OnScreen::RectOf(OnScreen::Find(button));
      ASSERT_TRUE(drawn && plus) << size << " " << button;
      EXPECT_LE(drawn->max.x, plus->min.x) << size << " " << digits->GetText() << " runs under " << button;
    }
    const Rect list = ScreenSpace::RectOf(shop->rootShopDecorationUiItem->Parent());
    const Rect details = ScreenSpace::RectOf(shop->rootHighlightedDecorationAnimator->Owner());
    EXPECT_LE(list.max.x, details.min.x) << size;

    int listed = 0;
    for (size_t tab = 0; tab < shop->homeDecorShopCategoryTabItems.size(); ++tab) {
      if (!shop->homeDecorShopCategoryTabItems[tab]->Owner()->ActiveSelf()) continue;
      Play(fmt::format("tap homeDecorShopCategoryTabItems#{}\nwait 2", tab + 1));
      const std::string where = fmt::format("{} {}", size, shop->shopCategoryNameText->GetText());
      std::vector<Rect> cards;
      for (const auto& card : shop->shopDecorationUiItems)
        if (card->Owner()->ActiveInHierarchy()) cards.push_back(ScreenSpace::RectOf(card->Owner()));
      if (cards.empty()) continue;
      listed += static_cast<int>(cards.size());
      const size_t columns =
          std::ranges::count_if(cards, [&](const Rect& card) { return near(card.min.y, cards[0].min.y); });
      for (size_t k = 0; k < cards.size(); ++k) {
        const Rect& card = cards[k];
        EXPECT_TRUE(card.min.x >= list.min.x && card.max.x <= list.max.x) << where << " card " << k << " is cut";
        // Card k stands in the column and the row that its place in the list gives it.
        EXPECT_TRUE(near(card.min.x, cards[k % columns].min.x)) << where << " card " << k;
        EXPECT_TRUE(near(card.min.y, cards[k - k % columns].min.y)) << where << " card " << k;
        if (k >= columns) EXPECT_TRUE(oneAboveTheOther(card, cards[k - columns])) << where << " card " << k;
      }
      const auto description = CharactersOf(*shop->txtFurnitureDesc);
      for (const auto& price : {shop->rootStarCost, shop->rootGemCost}) {
        const auto shown = OnScreen::RectOf(price);
        if (description && shown)
          EXPECT_TRUE(oneAboveTheOther(*description, *shown)) << where << " description on price";
      }
    }
    Picture("shop_" + size);
    EXPECT_GT(listed, 0) << size;
  }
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
