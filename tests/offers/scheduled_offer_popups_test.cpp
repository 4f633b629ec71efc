#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "offers/scheduled_offers/scheduled_offer_progressive_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_purchase_popup.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kDay = 86400;

class ScheduledOfferPopupsTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 80);
    Play("until playButton\nwait 3");
  }
  static Ref<ScheduledOfferProgressiveSalePopup> Progressive() {
    return G::uiRoot->scheduledOfferProgressiveSalePopup.IfLoaded();
  }
  // The claim window's gem counter, as it reads.
  static int64_t ClaimsGems() {
    const std::vector<std::string> counters = OnScreen::TextsOf(OnScreen::Find("ScheduledOfferPurchase/Counters"));
    if (counters.size() != 2) {
      ADD_FAILURE() << "the claim shows no coin and gem counters";
      return -1;
    }
    std::string digits;
    std::ranges::copy_if(counters[1], std::back_inserter(digits), [](char c) { return std::isdigit(c); });
    return digits.empty() ? -1 : std::stoll(digits);
  }
  void OpenProgressiveSale() {
    Await(G::liveEventManager->DebugStartOffer(ScheduledOfferType::ProgressiveSale, kDay, "theme1", 0));
    G::uiRoot->ShowScheduledOfferProgressiveSalePopup();
    Play("until ScheduledOfferProgressiveSalePopup/BuyButton0\nwait 1");
  }
};

// A later step only hints that the open one comes first; each step bought is claimed in a window whose gem counter
// counts up to the new balance in a second and which closes two seconds after the claim; the step unlocks the next,
// and the last one closes the sale a second after its rewards were claimed.
TEST_F(ScheduledOfferPopupsTest, TheProgressiveSaleIsBoughtStepByStep) {
  OpenProgressiveSale();
  EXPECT_EQ(Progressive()->currentActiveTier, 0);
  Play("tap LockedBuyButton1\nwait 0.5");
  EXPECT_FALSE(Sees("StoreSheet"));
  EXPECT_TRUE(Sees("\"Buy the open step first!\""));

  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    Play(
        fmt::format("wait 2\ntap BuyButton{}\nuntil StoreSheet\ntap buyButton\nuntil ScheduledOfferPurchase/btnClaim\n"
                    "wait 1",
                    step));
    const int64_t before = ClaimsGems(), after = G::userData->Currencies.Gems;
    EXPECT_GT(after, before) << "the counter opens at the balance before the purchase";
    Play("tap btnClaim\nwait 0.5");
    EXPECT_GT(ClaimsGems(), before);
    EXPECT_LT(ClaimsGems(), after);
    Play("wait 0.7");
    EXPECT_EQ(ClaimsGems(), after);
    Play("wait 0.6");
    EXPECT_TRUE(Sees("ScheduledOfferPurchase/btnClaim")) << "closed before its two seconds";
    Play("wait 0.8");
    EXPECT_FALSE(Sees("ScheduledOfferPurchase")) << "still open after its two seconds";
    Play("wait 0.5");
    if (step < 2) EXPECT_EQ(Progressive()->currentActiveTier, step + 1);
  }
  Play("wait 1.5");
  EXPECT_FALSE(G::uiRoot->scheduledOfferProgressiveSalePopup.IsOpen());
}

// A step of more goods than the claim has views, its coins and gems last: they have no view, yet they fly on claim, or
// the counters that the purchase froze would stay below the balance.
TEST_F(ScheduledOfferPopupsTest, TheClaimReleasesEveryBoughtCoinAndGemAlsoPastItsViews) {
  using enum CurrencyType;
  std::vector<CurrencyDisplayData> rewards;
  for (const CurrencyType goods :
       {BoostCoins, MoreCustomers, RestorePatienceHelper, MoreTime, BoostAssistantSpeed, BoostStationSpeed, Freeze})
    rewards.push_back({.Currency = {goods, 2}, .Count = 2});
  rewards.push_back({.Currency = PlayerCurrency::Gems(120), .Count = 120});
  rewards.push_back({.Currency = PlayerCurrency::Coins(900), .Count = 900});
  CurrencyTweens& displays = *G::currencyTweens;
  for (const CurrencyType shown : {Gems, Coins}) displays.FreezeDisplayValue(shown, true);
  G::userData->Currencies.Gems += 120;

  Detach(G::uiRoot->ShowScheduledOfferPurchasePopup(ScheduledOfferType::ProgressiveSale, rewards));
  Play("until ScheduledOfferPurchase/btnClaim\nwait 1\ntap btnClaim\nuntil-gone ScheduledOfferPurchase\nwait 2");
  for (const CurrencyType shown : {Gems, Coins})
    EXPECT_FALSE(displays.GetOrCreateDisplayValue(shown).DisplayFrozen.Value()) << EnumName(shown);
  EXPECT_EQ(displays.GetOrCreateDisplayValue(Gems).Value.Value(), G::userData->Currencies.Gems);
}

TEST_F(ScheduledOfferPopupsTest, APurchaseMergesRewardsOfOneKindAndIdOnly) {
  const auto merged = ScheduledOfferPurchasePopup::Merge({
      {.Currency = PlayerCurrency::Gems(100), .Count = 100},
      {.Currency = {CurrencyType::BoostCoins, 1, 0}, .Count = 1},
      {.Currency = PlayerCurrency::Gems(50), .Count = 50},
      {.Currency = {CurrencyType::PremiumManager, 1, 2}, .Count = 1},
      {.Currency = {CurrencyType::PremiumManager, 1, 3}, .Count = 1},
  });
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(merged[0].Currency.count, 150);
  EXPECT_EQ(merged[2].Currency.id, 2);
  EXPECT_EQ(merged[3].Currency.id, 3);
}

}  // namespace
