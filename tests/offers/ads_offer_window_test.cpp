// The no-ads offer: its window, the lobby's badge and the widget that counts the time without adverts down.
#include "offers/no_ads/ads_offer_window.h"

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "framework/time_manager.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "services/ads/interstitial_ad_handler.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class AdsOfferWindowTest : public GameTest {
 protected:
  void SetUp() override {
    // Below the premium managers' level, whose badge would take the slot that the no-ads badge competes for.
    StartAt(game, 14);
    // The first interstitial has played: the offer is on sale from here on.
    G::userData->AdData.InterstitialUnlocked = true;
    G::userData->AdData.InterstitialAdsTotal = 1;
    Play("until playButton\nwait 3");
    CloseSurfaced();
  }
  // What the lobby opened by itself after the start stands in the way of these windows.
  void CloseSurfaced() {
    for (int tries = 0; tries < 8 && G::popupHandler->HasAnyOpenPopups(); ++tries) {
      G::popupHandler->ClearPopups();
      Play("wait 2");
    }
  }
  static InterstitialAdHandler& Ads() { return *G::interstitialAdHandler; }
  static AdsOfferViewData Offer(bool autoOpen) {
    const auto view = Ads().GetAdsOfferViewData(autoOpen);
    EXPECT_TRUE(view) << "the temporary no-ads offer is on sale";
    return view.value_or(AdsOfferViewData{});
  }
  void Open(AdsOfferViewData view) {
    Await(G::uiRoot->OpenAdsOfferPopup(std::move(view)));
    Play("until AdsOfferWindow/noAdsBuyButton\nwait 1");
  }
  static void BuyTemporaryNoAds(int64_t seconds) {
    G::playerCurrencyService->TryDeposit({CurrencyType::TemporaryNoAdsToken, seconds},
                                         CurrencyOperationContext::Debug());
  }
  static int ActiveNamed(const Ref<SceneObject>& root, std::string_view name) {
    int count = root->name == name && root->ActiveSelf();
    for (const auto& child : root->Children()) count += ActiveNamed(child, name);
    return count;
  }
  static const AdsOfferWindow& Window() { return *G::uiRoot->NoAdsOfferUi.IfLoaded(); }
};

// Thirty days without adverts are the headline; the gems and lives come as a bonus, and the token never shows.
TEST_F(AdsOfferWindowTest, TheOfferShowsItsTimeAsTheHeadlineAndTheRestAsBonus) {
  Open(Offer(false));
  Play(
      "expect AdsOfferWindow/textDurationAmount \"30d\"\nexpect AdsOfferWindow/textGet \"Get a break from ads for\"\n"
      "expect AdsOfferWindow/textContinue \"Continue with ads\"");
  for (const auto& reward : Window().CurrentViewData().Rewards) {
    EXPECT_NE(reward.Currency.type, CurrencyType::TemporaryNoAdsToken);
    EXPECT_NE(reward.Currency.type, CurrencyType::NoAdsToken);
  }
  const auto& rewards = Window().CurrentViewData().Rewards;
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].Currency, PlayerCurrency::Gems(400));
  EXPECT_FALSE(Sees("AdsOfferWindow/rootActive"));
  EXPECT_FALSE(Sees("AdsOfferWindow/rootTagContainer"));
  EXPECT_TRUE(G::userData->AdData.AdsOfferSeen);
}

TEST_F(AdsOfferWindowTest, WithoutATimeTheOfferIsForeverAndTagsFollowTheirCount) {
  auto view = Offer(false);
  std::erase_if(view.Rewards, [](const CurrencyDisplayData& reward) {
    return reward.Currency.type == CurrencyType::TemporaryNoAdsToken;
  });
  view.ShowDiscountTagNum = 2;
  view.Discount = 50;
  Open(view);
  Play("expect AdsOfferWindow/textDurationAmount \"Forever\"\nexpect AdsOfferWindow/rootTags \"-50%\"");
  EXPECT_TRUE(Sees("AdsOfferWindow/rootTagContainer"));
  EXPECT_EQ(ActiveNamed(G::uiRoot->NoAdsOfferUi.IfLoaded()->Owner(), "rootTags"), 2);
}

TEST_F(AdsOfferWindowTest, WhileTimeWithoutAdsRunsTheWindowOffersToAddMore) {
  BuyTemporaryNoAds(86400);
  Open(Offer(false));
  Play("expect AdsOfferWindow/textGet \"Add more time without ads\"\nexpect AdsOfferWindow/textActive \"Active now\"");
  EXPECT_TRUE(Sees("AdsOfferWindow/rootActive"));
  // "Continue with ads" has no words while no adverts play, and its button is gone with them, not left as a blank
  // band that still closes the window.
  EXPECT_FALSE(Sees("AdsOfferWindow/continueWithAdsButton"));
  const auto pill = OnScreen::RectOf(OnScreen::Find("AdsOfferWindow/rootActive"));
  const auto heading = OnScreen::RectOf(OnScreen::Find("AdsOfferWindow/textGet"));
  ASSERT_TRUE(pill && heading);
  EXPECT_NEAR(pill->min.x, heading->min.x, 4) << "the pill starts where the lines above it start";
}

// An offer the game opened asks once per cooldown before it goes; one that the player opened goes at once.
TEST_F(AdsOfferWindowTest, ClosingAnOfferTheGameOpenedAsksOncePerCooldown) {
  Open(Offer(true));
  Play("tap AdsOfferWindow/closeButton\nuntil confirmationPopup\ntap keepOfferButton\nwait 1");
  EXPECT_TRUE(G::uiRoot->NoAdsOfferUi.IsOpen()) << "declined: the offer stays";
  Play("tap AdsOfferWindow/closeButton\nwait 1");
  EXPECT_FALSE(G::uiRoot->NoAdsOfferUi.IsOpen()) << "asked already in this cooldown";

  Open(Offer(false));
  Play("tap AdsOfferWindow/closeButton\nwait 1");
  EXPECT_FALSE(G::uiRoot->NoAdsOfferUi.IsOpen());

  G::userData->AdData.AdsOfferLastConfirmation = 0;
  Open(Offer(true));
  Play("tap AdsOfferWindow/closeButton\nuntil confirmationPopup\ntap closeOfferButton\nuntil-gone AdsOfferWindow");
}

TEST_F(AdsOfferWindowTest, TheBadgeOpensTheOfferAndBuyingItEndsTheAdsAndCloses) {
  G::lobbyUI->OnSpecialOfferUpdated();
  Play(
      "tap adsOfferBadge\nuntil AdsOfferWindow/noAdsBuyButton\nwait 1\ntap noAdsBuyButton\nuntil StoreSheet\n"
      "tap buyButton\nuntil-gone AdsOfferWindow\nwait 2");
  EXPECT_TRUE(Ads().IsTemporaryNoAdsActive());
  EXPECT_NEAR(Ads().GetTemporaryNoAdsTimeLeftSec(), 30 * 86400, 120);
  // Thirty days away, the badge is no longer on sale; the widget says how long is left.
  G::lobbyUI->OnSpecialOfferUpdated();
  Play("wait 1");
  EXPECT_FALSE(Sees("adsOfferBadge"));
  Play("expect temporaryNoAdsDurationText \"30d without ads\"");
}

// Each reminder counts what is left up to the next whole day, hour or minute.
TEST_F(AdsOfferWindowTest, TheReminderCountsDaysHoursOrMinutesRoundedUp) {
  struct Case {
    int64_t secondsLeft;
    const char* shown;
  };
  const Case cases[] = {{90000, "Ads return in 2 days"}, {89999, "Ads return in 25 hours"},
                        {7200, "Ads return in 3 hours"}, {7199, "Ads return in 120 min"},
                        {59, "Ads return in 1 min"},     {172800, "Ads return in 3 days"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.secondsLeft);
    G::userData->AdData.TemporaryNoAdsExpiredTime = G::time->NowDateTime().AddSeconds(each.secondsLeft + 0.5).ticks;
    G::lobbyUI->SetupTemporaryNoAdsHUD();
    G::lobbyUI->ShowTemporaryNoAdsReminderTooltip(false);
    Play(fmt::format("expect temporaryNoAdsDurationTooltipText \"{}\"", each.shown));
  }
}

TEST_F(AdsOfferWindowTest, TheReminderLeavesAfterATapOrAboutThreeSeconds) {
  BuyTemporaryNoAds(3600);
  G::lobbyUI->SetupTemporaryNoAdsHUD();
  G::lobbyUI->ShowTemporaryNoAdsReminderTooltip(false);
  StepSeconds(3.1f);
  EXPECT_TRUE(G::lobbyUI->IsTemporaryNoAdsReminderTooltipShown());
  StepSeconds(0.4f);
  EXPECT_FALSE(G::lobbyUI->IsTemporaryNoAdsReminderTooltipShown());

  G::lobbyUI->ShowTemporaryNoAdsReminderTooltip(false);
  StepSeconds(1);
  // A tap anywhere, here on an empty corner of the map.
  Input::InjectPointerDown({4, 4});
  StepFrames(2);
  Input::InjectPointerUp({4, 4});
  StepSeconds(0.35f);
  EXPECT_FALSE(G::lobbyUI->IsTemporaryNoAdsReminderTooltipShown());
  // The widget itself opens the offer to add more.
  G::lobbyUI->OnTemporaryNoAdsDurationButtonClicked();
  Play("until AdsOfferWindow/noAdsBuyButton");
}

}  // namespace

namespace {

// The reminder of the time without adverts once sat under the top bar's cards and friends buttons.
TEST_F(AdsOfferWindowTest, TheReminderStandsClearOfTheTopBarOnEveryScreen) {
  BuyTemporaryNoAds(3 * 86400);
  G::lobbyUI->SetupTemporaryNoAdsHUD();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Screen::Resize(width, height);
    Play("until temporaryNoAdsButton\nwait 1");
    if (const char* folder = std::getenv("SPA_TEST_PICTURES")) {
      Play(fmt::format("shot {}/no_ads_reminder_{}x{}.png", folder, width, height));
    }
    EXPECT_TRUE(SeesWhole("temporaryNoAdsButton"));
    for (const char* neighbour :
         {"cardsOpenButton", "friendsButton", "teamButton", "addGemsButton", "settingsButton"}) {
      EXPECT_FALSE(Overlap("temporaryNoAdsButton", neighbour)) << neighbour;
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace

namespace {

// A tier that the store does not sell buys nothing, and leaves no purchase under way that the next store order of
// another product would be taken for.
TEST_F(AdsOfferWindowTest, ATierTheStoreDoesNotSellLeavesNoPurchaseUnderWay) {
  const AdsOfferViewData view = Offer(false);
  G::userData->IapData.CurrentOfferPurchase = {.OfferId = 7, .ProductId = "an.abandoned.one", .Tier = 2};
  Ads().TryAdsOfferPurchase(view.OfferId, 99);
  const CurrentOfferPurchase& left = G::userData->IapData.CurrentOfferPurchase;
  EXPECT_EQ(left.OfferId, 0);
  EXPECT_EQ(left.ProductId, "");
  EXPECT_TRUE(left.Items.empty());
  Play("wait 1");
  EXPECT_FALSE(Sees("StoreSheet"));
}

}  // namespace
