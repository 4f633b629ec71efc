// The card collections' windows as a player meets them: the last missing card filled in with a wild card pays the
// collection once and celebrates it, and a chain of chests opens lowest kind first and ends by letting the lobby go on.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/shop_window.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

class CardWindowsTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 40\nuntil playButton\nwait 1"); }

  void Shot(const std::string& name) { Play("shot " + PicturePath(name + ".png")); }
  static CardCollectionService& Cards() { return *G::cardCollectionService; }
  static std::vector<CardDB> CardsOf(int collection) {
    std::vector<CardDB> cards;
    Cards().GetCollectionCards(collection, cards);
    return cards;
  }
};

TEST_F(CardWindowsTest, AWildCardOnTheLastMissingCardPaysTheCollectionOnce) {
  const auto cards = CardsOf(0);
  ASSERT_EQ(cards.size(), 9u);
  for (size_t i = 0; i + 1 < cards.size(); ++i) Cards().ClaimCard(cards[i], false);
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  const int64_t wild = G::playerCurrencyService->GetCount(CurrencyType::WildCard);
  ASSERT_GE(wild, 1);

  Play(
      "tap cardsOpenButton\nuntil CardCollectionWindow\nwait 1\ntap \"Beach Day\"\nuntil "
      "SingleCollectionWindow\nwait 1");
  Play("tap UseWild\nuntil WildCardInfoWindow\nwait 1\ntap WildCardInfoWindow/useButton\nwait 1");
  EXPECT_TRUE(Sees(fmt::format("\"You own:{}\"", wild))) << "the use counts the wild cards in its own words";
  Shot("cards_wild_use");
  Play("tap Cutout8\nuntil CollectionCompletedWindow\nwait 1");
  Shot("cards_collection_completed");
  const int reward = 40;  // The first collection's gems.
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + reward);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::WildCard), wild - 1 + 1) << "one spent, one in the reward";
  EXPECT_THAT(G::userData->CardCollectionCache.CollectionsClaimed, testing::ElementsAre(0));
  EXPECT_TRUE(std::ranges::find(G::userData->CardCollectionCache.NewCards, cards.back().cardId) ==
              G::userData->CardCollectionCache.NewCards.end())
      << "a card taken with a wild card is not new";
  Play("tap CollectionCompletedWindow/claimButton\nuntil-gone CollectionCompletedWindow\nwait 1");
  EXPECT_FALSE(Cards().TryClaimCollection()) << "paid once";
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + reward);
}

// A card looked at closely stands in the middle of the dim backdrop that closes it. A tap on the card does nothing,
// so the player taps the backdrop around it, and so does the driver's bot, which once kept tapping the card.
TEST_F(CardWindowsTest, ACardLookedAtCloselyClosesWithATapBesideIt) {
  Play(
      "tap cardsOpenButton\nuntil CardCollectionWindow\nwait 1\ntap \"Beach Day\"\nuntil "
      "SingleCollectionWindow\nwait 1\ntap card_view/button\nuntil cardZoomView\nwait 2");
  const auto backdrop = OnScreen::Find("CloseZoom");
  const auto point = OnScreen::TouchPoint(backdrop);
  ASSERT_TRUE(point);
  EXPECT_NE(OnScreen::TapTargetAt(OnScreen::RectOf(backdrop)->Center()), backdrop) << "the card stands in its middle";
  EXPECT_EQ(OnScreen::TapTargetAt(*point), backdrop);
  Play("play-for 2");
  EXPECT_FALSE(Sees("cardZoomView"));
}

// The rewards in the middle of a collection's badge let a tap through to the badge, which opens the collection;
// its button for more cards opens the shop at the chests, which the shop's short view does not sell. Scrolling lights
// only the cash or the gems tab, and the chests lie past the gems.
TEST_F(CardWindowsTest, ATapOnTheRewardsInTheMiddleOfABadgeOpensItsCollectionAndItsChestsInTheShop) {
  Play(
      "tap cardsOpenButton\nuntil CardCollectionWindow\nwait 1\ntap CardCollectionWindow/rewardArea\nuntil "
      "SingleCollectionWindow\ntap getCards\nuntil ShopWindow/_chestsGroup\nwait 1");
  const auto shop = G::uiRoot->ShopUi.IfOpen();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->CurrentTab(), ShopTab::Gems);
  Play("tap \"350\"\nuntil CardsChestWindow");
}

// Too few gems for a chest: the alert says so under the chest's ribbon, which names the window, on the widest and the
// squarest screen alike.
TEST_F(CardWindowsTest, NotEnoughGemsForAChestSaysSoUnderItsRibbon) {
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  ASSERT_TRUE(G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::Debug(), {PlayerCurrency::Gems(gems)}));
  std::vector<ShopButtonData> chests;
  G::shopService->FillShopData(chests, ProductType::Chest);
  ASSERT_FALSE(chests.empty());
  F::OpenChestCardWindow(chests.back(), [](ShopButtonData) {});
  Play("until CardsChestWindow/buyButton\nwait 1");
  const std::string alert = "\"Not enough gems\"", title = "\"" + Zoq::Copy()->GetCopy("Cards_Chest_Title") + "\"";
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5\ntap CardsChestWindow/buyButton\nwait 0.5");
    EXPECT_TRUE(Sees(alert)) << width << "x" << height;
    EXPECT_TRUE(Sees(title)) << width << "x" << height;
    EXPECT_FALSE(Overlap(title, alert)) << width << "x" << height;
    Play("wait 3");
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  EXPECT_TRUE(Sees("CardsChestWindow")) << "the window stays open";
}

TEST_F(CardWindowsTest, TwoQueuedChestsOpenLowestKindFirstAndTheChainEndsAfterTheLast) {
  G::playerCurrencyService->TryDeposit({CurrencyType::Chest, 1, 3}, CurrencyOperationContext::Debug());
  G::playerCurrencyService->TryDeposit({CurrencyType::Chest, 1, 0}, CurrencyOperationContext::Debug());
  ASSERT_TRUE(Cards().TryClaimChest());
  EXPECT_THAT(G::userData->Currencies.QueuedChests, testing::ElementsAre(0, 0, 0, 1)) << "the common chest first";
  Play("until CardsClaimWindow\nwait 1");
  EXPECT_TRUE(Cards().ChestClaimInProgress);
  Play("tap cardsCollectButton\nwait 1\ntap cardsCollectButton\nwait 1\nuntil CardsClaimWindow\nwait 5");
  Shot("cards_legendary_chest");
  EXPECT_THAT(G::userData->Currencies.QueuedChests, testing::ElementsAre(0, 0, 0, 0));
  Play("tap cardsCollectButton");
  // The legendary chest may have completed a collection: its window comes before the chain ends.
  while (Sees("CollectionCompletedWindow")) Play("tap CollectionCompletedWindow/claimButton\nwait 1");
  Play("until-gone CardsClaimWindow\nwait 1");
  EXPECT_FALSE(Cards().ChestClaimInProgress);
}

}  // namespace
