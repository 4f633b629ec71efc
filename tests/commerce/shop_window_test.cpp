// The shop's own buttons: cash bought with gems after a confirmation, and the free cash with its cooldown.
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_event.h"
#include "engine/motion/animator.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "services/ads/rewarded_ad_handler.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

namespace {

class ShopWindowTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
    Play("until ShopWindow\ntap seeMore\nwait 1\ntap TabCash\nwait 1");
  }
  static int64_t Cash() { return G::playerCurrencyService->GetCount(CurrencyType::Coins); }
};

// The first cash pack is 500 for 40 gems.
TEST_F(ShopWindowTest, CashIsBoughtWithGemsOnlyAfterTheConfirmationAndTooFewGemsSayWhy) {
  G::userData->Currencies.Gems = 50;
  const int64_t cash = Cash();
  Play("tap _coinsGroup/Pack0\nuntil PurchaseConfirm\nexpect _currencyAmount \"500\"\ntap _closeButton\nwait 1");
  EXPECT_EQ(Cash(), cash);
  Play("tap _coinsGroup/Pack0\nuntil PurchaseConfirm\ntap _confirmButton\nwait 1");
  EXPECT_EQ(Cash(), cash + 500);
  EXPECT_EQ(G::userData->Currencies.Gems, 10);
  EXPECT_TRUE(Sees("ShopWindow")) << "cash leaves the shop open";

  Play("tap _coinsGroup/Pack0\nuntil PurchaseConfirm\ntap _confirmButton\nuntil \"Not enough gems!\"");
  EXPECT_EQ(Cash(), cash + 500);
  EXPECT_EQ(G::userData->Currencies.Gems, 10);
}

TEST_F(ShopWindowTest, FreeCashComesBackAfterItsCooldownAndHidesTheBadgeForGood) {
  const int64_t cash = Cash();
  const auto& offers = G::gameConfig->offerConfig;
  EXPECT_TRUE(Sees("freeCashButton/rootNotif"));
  Play("tap freeCashButton/button\nwait 2");
  EXPECT_EQ(Cash(), cash + offers.freeMoneyShop);
  EXPECT_NEAR(G::userData->nextClaimFreeCashTime, G::time->NowUnixTimeStamp() + offers.freeMoneyCooldownInSeconds, 3);
  EXPECT_TRUE(G::shopHandler->hideSeeMorePopup);
  EXPECT_FALSE(Sees("freeCashButton/rootNotif"));
  EXPECT_FALSE(Sees("freeCashButton/buttonVisual"));
  // The claim gives the day's adverts back, so the card offers one while the claim cools down.
  EXPECT_TRUE(Sees("freeCashButton/rootFreebieAds"));
  EXPECT_FALSE(Sees("freeCashButton/rootCooldown"));

  Play(fmt::format("skip {}\nwait 2", offers.freeMoneyCooldownInSeconds));
  EXPECT_TRUE(Sees("freeCashButton/buttonVisual"));
  Play("tap freeCashButton/button\nwait 2");
  EXPECT_EQ(Cash(), cash + 2 * offers.freeMoneyShop);
}

// A finger on the card dips the face that shows: the claim's while it is due, the advert's while the claim cools down.
TEST_F(ShopWindowTest, APressDipsTheFaceOfTheClaimOnOffer) {
  const auto heldFaces = [] {
    const Ref<CustomButton> button = OnScreen::Find("freeCashButton/button")->GetComponent<CustomButton>();
    PointerEvent press;
    button->OnPointerDown(press);
    std::vector<std::string> held;
    for (const char* face : {"freeCashButton/buttonVisual", "freeCashButton/rootFreebieAds"}) {
      const Ref<SceneObject> shown = OnScreen::Find(face);
      if (shown && shown->GetComponent<Animator>()->GetBool(CustomButton::ButtonHoldAnim)) held.emplace_back(face);
    }
    button->OnPointerUp(press);
    return held;
  };
  EXPECT_EQ(heldFaces(), std::vector<std::string>{"freeCashButton/buttonVisual"});
  Play("tap freeCashButton/button\nwait 2");
  EXPECT_EQ(heldFaces(), std::vector<std::string>{"freeCashButton/rootFreebieAds"});
}

// After an advert the card offers the next at once, while the adverts are below their limit; at the limit it shows
// the countdown to the next free claim, without its badge.
using ShopAdvertTest = GameTest;

TEST_F(ShopAdvertTest, AfterAnAdvertTheCardOffersTheNextAtOnce) {
  Play("start-at 30\nuntil playButton\nwait 2");
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\ntap seeMore\nwait 1\ntap TabCash\nwait 1\ntap freeCashButton/button\nwait 2");
  ASSERT_TRUE(Sees("freeCashButton/rootFreebieAds"));
  const int64_t cash = G::playerCurrencyService->GetCount(CurrencyType::Coins);
  Play("tap freeCashButton/button\nuntil advertClose\nwait 8\ntap advertClose\nuntil-gone advertClose\nwait 1");
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins),
            cash + G::gameConfig->offerConfig.freeMoneyShopAds);
  EXPECT_TRUE(Sees("freeCashButton/rootFreebieAds"));
  EXPECT_FALSE(Sees("freeCashButton/rootCooldown"));
}

TEST_F(ShopAdvertTest, AtTheLimitOfAdvertsTheCardShowsTheCountdownWithoutItsBadge) {
  Play("start-at 30\nuntil playButton\nwait 2");
  G::userData->nextClaimFreeCashTime = G::time->NowUnixTimeStamp() + 3600;
  G::rewardedAdHandler->GetAdTypeData(RewardedAdType::FreeCash);  // Makes its saved record.
  for (AdTypeData& saved : G::userData->AdData.AdCache) {
    if (saved.AdType == RewardedAdType::FreeCash) saved.AdsWatched = G::gameConfig->adsConfig.rv.freeCoinLimit;
  }
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\ntap seeMore\nwait 1\ntap TabCash\nwait 1");
  EXPECT_FALSE(Sees("freeCashButton/rootFreebieAds"));
  EXPECT_FALSE(Sees("freeCashButton/button"));
  EXPECT_TRUE(Sees("freeCashButton/rootCooldown"));
  EXPECT_FALSE(Sees("freeCashButton/rootNotif"));
}

// One row of the short shop's cards was a thin strip across a square screen, with empty room above and below it: there
// the cards take two rows and grow into the room, and on a wide screen they stand in one.
using ShortShopTest = GameTest;

TEST_F(ShortShopTest, TheCardsTakeTwoRowsOnASquareScreenAndOneOnAWideOne) {
  Play("start-at 31\nuntil playButton\nwait 2");
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\nwait 2");
  // How many cards tall the block of cards stands, and how much of the screen's height it takes.
  const auto measure = [this](int width, int height) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    const Rect block = ScreenSpace::RectOf(OnScreen::Find("ShopWindow/Slots"));
    const Rect card = ScreenSpace::RectOf(OnScreen::Find("ShopWindow/seeMore"));
    EXPECT_TRUE(SeesWhole("ShopWindow/seeMore") && SeesWhole("ShopWindow/FirstPack")) << width << "x" << height;
    return std::pair{RoundToInt(block.Height() / card.Height()), block.Height() / static_cast<float>(height)};
  };
  EXPECT_EQ(measure(2436, 1125).first, 1);
  const auto [rows, share] = measure(1024, 768);
  EXPECT_EQ(rows, 2);
  EXPECT_GT(share, 0.6f) << "the cards fill the room above the floor";
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A slot of the short shop that no offer fills stays in the row, empty, where its offer would stand: at level 10 no
// manager, no-ads, piggy bank or starter offer is on sale, and the spa pack stands third.
TEST_F(ShortShopTest, ASlotThatNoOfferFillsKeepsItsPlace) {
  Play("start-at 10\nuntil playButton\nwait 2");
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\nwait 2");
  for (const char* slot : {"ShopWindow/Content1", "ShopWindow/Content2"}) {
    const Ref<SceneObject> content = OnScreen::Find(slot);
    ASSERT_TRUE(content) << slot;
    EXPECT_TRUE(content->Children().empty()) << slot;
    EXPECT_TRUE(content->Parent()->ActiveInHierarchy()) << slot;
  }
  const Ref<SceneObject> third = OnScreen::Find("ShopWindow/Content3");
  ASSERT_TRUE(third);
  EXPECT_FALSE(third->Children().empty()) << "the spa pack";
  EXPECT_LT(ScreenSpace::RectOf(OnScreen::Find("ShopWindow/Content1")).Center().x,
            ScreenSpace::RectOf(third).Center().x);
}

// The balance above the packs is written as the packs write their amounts, "12,345" beside "1,500", and so is the
// balance of the thanks for a purchase beside its "15,000".
TEST_F(ShopWindowTest, TheBalancesAreWrittenAsTheShopWritesItsAmounts) {
  G::playerCurrencyService->TryDeposit(
      {PlayerCurrency::Coins(12345 - Cash()),
       PlayerCurrency::Gems(1234 - G::playerCurrencyService->GetCount(CurrencyType::Gems))},
      CurrencyOperationContext::FTUE());
  Play("wait 2");
  Play(R"(expect ShopWindow "12,345"
          expect ShopWindow "1,234")");
  Detach(G::uiRoot->OpenPurchaseSuccessPopup({PlayerCurrency::Coins(15000)}, false, {}));
  Play(R"(until PurchaseSuccess
          expect PurchaseSuccess "12,345"
          expect PurchaseSuccess "1,234"
          expect rewardContainer "15,000")");
}

using ShopAlertTest = GameTest;

// Too few gems for an item say so in a bubble that stands whole on the screen, its tail still over the item, and
// covers no amount or price of the strip, nor the tabs above it: over the last bingo tickets of a square screen it ran
// off the side, and over the middle of a ticket it covered its count and reached the next one's price. The bubble is
// placed at the item itself and rises above it; only over an item that the strip cuts does it move to what is seen.
TEST_F(ShopAlertTest, TheBubbleThatSaysTheGemsAreTooFewStandsWholeOverItsItemAndCoversNoPrice) {
  Play("start-at 400\nuntil playButton\nwait 2\ntap shopButton\nuntil ShopWindow\ntap seeMore\nwait 3");
  G::userData->Currencies.Gems = 0;
  int cut = 0, whole = 0;
  const auto meet = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1218, 562}, std::pair{2436, 1125}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const Ref<SceneObject> tickets = OnScreen::Find("ShopWindow/bingoTokenGroup");
    ASSERT_TRUE(tickets);
    for (const auto& item : tickets->GetComponentsInChildren<CustomButton>()) {
      if (!Sees(item->Owner()->Path())) continue;
      ++(SeesWhole(item->Owner()) ? whole : cut);
      const auto point = OnScreen::TouchPoint(item->Owner());
      ASSERT_TRUE(point) << item->Owner()->Path();
      game.Tap(*point);
      Play("wait 1");
      const std::string where = fmt::format("{} at {}x{}", item->Owner()->Path(), width, height);
      EXPECT_TRUE(SeesWhole("ShopWindow/Alert/Bubble")) << where;
      const auto tail = OnScreen::RectOf(OnScreen::Find("ShopWindow/Alert/Tail"));
      const auto over = ScreenSpace::VisibleRectOf(item->Owner());
      ASSERT_TRUE(tail && over) << where;
      EXPECT_GT(tail->Center().x, over->min.x) << where;
      EXPECT_LT(tail->Center().x, over->max.x) << where;
      // Placed at the item's middle; over one that the strip cuts, at the middle of what is seen of it, clear of the
      // edge, and level with the item's middle as over a whole one, not raised to the item's top edge, from which its
      // template would lift it as high again.
      const Ref<SceneObject> alert = OnScreen::Find("ShopWindow/Alert");
      ASSERT_TRUE(alert) << where;
      const Vec2 placed = ScreenSpace::ToScreen(alert, alert->Position());
      const Vec2 middle = ScreenSpace::ToScreen(item->Owner(), item->Owner()->Position());
      EXPECT_NEAR(placed.x, SeesWhole(item->Owner()) ? middle.x : over->Center().x, 1) << where;
      EXPECT_NEAR(placed.y, middle.y, 1) << where;
      const auto bubble = OnScreen::RectOf(OnScreen::Find("ShopWindow/Alert/Bubble"));
      ASSERT_TRUE(bubble) << where;
      for (const auto& text : OnScreen::Find("ShopWindow/Strip")->GetComponentsInChildren<Text>()) {
        const auto drawn = CharactersOf(*text);
        if (drawn && meet(*bubble, *drawn)) ADD_FAILURE() << where << ": over \"" << text->GetText() << "\"";
      }
      EXPECT_FALSE(Overlap("ShopWindow/Alert/Bubble", "ShopWindow/Tabs")) << where;
      // Nor does it stand over the item's own picture, which a bubble at the item's middle hid.
      const auto picture = OnScreen::RectOf(item->Owner()->FindDescendant("Picture"));
      ASSERT_TRUE(picture) << where;
      EXPECT_FALSE(meet(*bubble, *picture)) << where << ": over the item's picture";
    }
  }
  EXPECT_GT(cut, 0) << "no item stood at the screen's side";
  EXPECT_GT(whole, 0);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
