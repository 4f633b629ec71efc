// A weekly sale is sold to the player's spending segment and bought through the stand-in store.
#include <fstream>

#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/iap_source_reason.h"
#include "data/config/entry_or_last.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/scheduled_offers/scheduled_offer_badge.h"
#include "offers/scheduled_offers/scheduled_offer_buy_one_get_two_popup.h"
#include "offers/thematic_offer_manager.h"
#include "platform/settings.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "platform/store/store.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

using enum CurrencyType;

class WeeklySaleTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 30);
    Play("until playButton");
  }
  static LiveEventManager& Sales() { return *G::liveEventManager; }
  static ScheduledLiveEventData& Saved(ScheduledOfferType type) {
    return G::userData->liveEventData.scheduledOfferDatas.at(ToInt(type));
  }
};

// Purchases from before the window once counted in the average's divisor, pulling a recent spender down a segment.
TEST_F(WeeklySaleTest, TheSpendingAverageCountsOnlyTheWindowsPurchases) {
  const int64_t now = G::time->NowUnixTimeStamp();
  constexpr int64_t kLongAgo = 1;
  G::userData->IapData.OfferPurchaseData = {{140, "offer02", 2, {kLongAgo, now - 60}}};
  G::userData->IapData.BasicOfferPurchaseData = {{0, "gem04", 3, {kLongAgo, kLongAgo, now - 30}}};
  int transactions = 0;
  EXPECT_NEAR(Sales().GetPlayerSpendingInPeriod(now - 3600, transactions), 4.99 + 9.99, 1e-9);
  EXPECT_EQ(transactions, 2);
  // The window before a sale starts now holds both recent purchases: two at 7.49 on average, not five at 2.99.
  EXPECT_NEAR(Sales().GetOfferSegmentationValue(now), (4.99 + 9.99) / 2, 1e-9);
}

TEST_F(WeeklySaleTest, ASaleIsBoughtOnceForTheSegmentAndCounted) {
  constexpr int64_t kADay = 86400;
  EXPECT_FALSE(Sales().TryPurchaseScheduledOffer(ScheduledOfferType::FlashSale, 0, "Shop")) << "not running on Monday";
  Detach(Sales().DebugStartOffer(ScheduledOfferType::FlashSale, kADay, "theme1", 4));
  Play("wait 1");
  ASSERT_TRUE(Sales().IsOfferActive(ScheduledOfferType::FlashSale));
  const auto sale = Sales().GetScheduledOfferData(ScheduledOfferType::FlashSale);
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->OfferId, 923);
  ASSERT_EQ(sale->Tiers[0].ProductId, "weeklysales.fs.05.1499");
  const int64_t gems = G::playerCurrencyService->GetCount(Gems);

  ASSERT_TRUE(Sales().TryPurchaseScheduledOffer(ScheduledOfferType::FlashSale, 0, "Shop"));
  Play("tap buyButton\nwait 3");
  EXPECT_EQ(G::playerCurrencyService->GetCount(Gems), gems + 300);
  EXPECT_EQ(G::userData->IapData.scheduledOfferPurchasesCountArray.at(ToInt(ScheduledOfferType::FlashSale)), 1);
  ASSERT_EQ(G::userData->IapData.ScheduledOfferPurchaseData.size(), 1u);
  EXPECT_FALSE(Sales().IsScheduledOfferProductAvailableToPurchase("weeklysales.fs.05.1499"));
  EXPECT_FALSE(Sales().TryPurchaseScheduledOffer(ScheduledOfferType::FlashSale, 1, "Shop")) << "no second tier";
}

// A sale's product sells once in its run. Where a parent approves purchases, it stays on sale while its order awaits
// approval; asked for again, it is not asked of the store, and the sale is paid for, and brings its goods, once.
TEST_F(WeeklySaleTest, ASaleAwaitingApprovalIsPaidForOnce) {
  Detach(Sales().DebugStartOffer(ScheduledOfferType::FlashSale, 86400, "theme1", 4));
  Play("wait 1");
  ASSERT_TRUE(Sales().IsOfferActive(ScheduledOfferType::FlashSale));
  const int64_t gems = G::playerCurrencyService->GetCount(Gems);
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true, "approvalSeconds": 20}})";
  Settings::Load(tempFolder / "ask.json");
  for (int ask = 0; ask < 2; ++ask) {
    Sales().TryPurchaseScheduledOffer(ScheduledOfferType::FlashSale, 0, "Shop");
    const bool asked = StepUntil([] { return Store::IsAsking(); }, 3);
    EXPECT_EQ(asked, ask == 0) << "the sale awaiting approval, asked of the store again";
    if (asked) Play("wait 1\ntap buyButton\nwait 2");
  }
  Settings::Load({});
  EXPECT_EQ(Store::DeferredOrders().size(), 1u) << "orders charged once approved";
  Play("wait 25");
  EXPECT_EQ(G::playerCurrencyService->GetCount(Gems), gems + 300);
  EXPECT_EQ(G::userData->IapData.scheduledOfferPurchasesCountArray.at(ToInt(ScheduledOfferType::FlashSale)), 1);
  EXPECT_TRUE(Store::DeferredOrders().empty());
}

// An order of a sale whose request's record no save holds any more, as when another device's cloud save or a backup
// put an older save in place of the one that held it, brings the sale's goods, as its order with the record does, and
// never the goods of another request standing, here a manager's.
TEST_F(WeeklySaleTest, ASalesOrderWhoseRecordIsLostBringsItsGoods) {
  constexpr auto kMonday = ScheduledOfferType::BuyOneGetTwo;
  const CurrentOfferPurchase none,
      manager{.OfferId = 902, .ProductId = "premium_manager_a", .Items = {{PremiumManager, 1, 2}}, .Tier = 1};
  for (const CurrentOfferPurchase* standing : {&none, &manager}) {
    SCOPED_TRACE(standing->ProductId.empty() ? "no other request standing" : "a manager's request standing");
    StartAt(game, 141);
    Play("until playButton\nwait 2\nrestart\nuntil playButton");
    const auto sale = Sales().GetScheduledOfferData(kMonday);
    ASSERT_TRUE(sale && Sales().IsOfferActive(kMonday));
    int64_t saleGems = 0;
    for (const PlayerCurrency& item : sale->Tiers.at(0).FirstItems()) saleGems += item.type == Gems ? item.count : 0;
    ASSERT_GT(saleGems, 0);
    G::userData->IapData.CurrentOfferPurchase = *standing;
    G::Save(false);
    const int64_t gems = G::playerCurrencyService->GetCount(Gems);
    const int32_t managers = G::userData->Currencies.PremiumManager.at(2);
    Store::SetPendingOrders({{ShopData::FullId(sale->Tiers[0].ProductId), "lost.sale",
                              R"({"Store":"Local","TransactionID":"lost.sale"})", "a request of no record"}});
    Play("restart\nwait 5");
    ASSERT_TRUE(Sales().IsOfferActive(kMonday)) << "the sale still runs";
    EXPECT_TRUE(Store::PendingOrders().empty());
    EXPECT_EQ(G::playerCurrencyService->GetCount(Gems) - gems, saleGems) << "the sale's goods, as with its record";
    EXPECT_EQ(G::userData->Currencies.PremiumManager.at(2), managers) << "another request's goods";
  }
}

// A sale's order counts for the run that its request's record names, which its product does not: one whose record is
// lost counts for the run standing when it comes, which may be a later run of the sale, whose product it would take.
// So while another program, a backup or a sync of the folder, holds the copy of the save, and the record would lie in
// the store's save alone, a sale is not asked of the store: the player is told to try again and nothing is charged;
// asked again once the copy can be written, it is sold and brings its goods once.
TEST_F(WeeklySaleTest, ASaleAskedForWhileTheCopyIsHeldIsNotChargedUntilItIsWritten) {
  constexpr auto kMonday = ScheduledOfferType::BuyOneGetTwo;
  StartAt(game, 141);
  Play("until playButton\nwait 2\nrestart\nuntil playButton\nwait 2");
  ASSERT_TRUE(Sales().IsOfferActive(kMonday));
  const auto sale = Sales().GetScheduledOfferData(kMonday);
  int64_t saleGems = 0;
  for (const PlayerCurrency& item : sale->Tiers.at(0).FirstItems()) saleGems += item.type == Gems ? item.count : 0;
  const int64_t gems = G::playerCurrencyService->GetCount(Gems);
  const int32_t bought = G::userData->IapData.iapBoughtTotal;
  ASSERT_TRUE(Preferences::WaitForCopy());
  {
    Database other(Preferences::CopyFile(game.Options().dataFolder / "preferences.db"));
    other.RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
    const std::string tryAgain = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_TryAgain"));
    ASSERT_TRUE(Sales().TryPurchaseScheduledOffer(kMonday, 0, "Popup"));
    ASSERT_TRUE(StepUntil([&] { return Store::IsAsking() || Sees(tryAgain); }, 10));
    EXPECT_FALSE(Store::IsAsking()) << "asked of the store while the record of its run lies in one save";
    if (Store::IsAsking()) Play("wait 1\ntap StoreSheet/buyButton\nwait 4");
  }
  Play("wait 3");
  ASSERT_TRUE(Sales().TryPurchaseScheduledOffer(kMonday, 0, "Popup"));
  Play("until StoreSheet\nwait 1\ntap StoreSheet/buyButton\nwait 4");
  EXPECT_EQ(G::playerCurrencyService->GetCount(Gems) - gems, saleGems);
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1);
  EXPECT_TRUE(Store::PendingOrders().empty());
}

// The local live-ops service runs one sale a day and the BlackFriday theme at the weekend.
TEST_F(WeeklySaleTest, APlayerMeetsEverySaleAndTheSalesThemeWithinAWeek) {
  StartAt(game, 70);
  Play("until playButton\nwait 5");
  std::set<ScheduledOfferType> met;
  bool themed = false;
  for (int day = 0; day < 7; ++day) {
    Play("skip 86400\nwait 10");
    for (const ScheduledOfferType type : Sales().GetActiveOffers()) {
      if (Sales().IsOfferActive(type)) met.insert(type);
    }
    themed |= G::ThematicOfferManager->IsOfferActive("BlackFriday");
  }
  EXPECT_EQ(met.size(), 7u);
  EXPECT_TRUE(themed);
}

// A badge that waited behind another sale's once came back for its slot after its own sale ended, at "0h 0m".
TEST_F(WeeklySaleTest, AfterDaysAwayOnlyTheRunningSalesShowTheirBadges) {
  StartAt(game, 80);
  Play("until playButton\nwait 3\nskip 259200\nwait 3");
  int shown = 0;
  for (const auto& badge : G::lobbyUI->scheduledOfferBadges) {
    if (!badge->Owner()->ActiveSelf()) continue;
    ++shown;
    EXPECT_TRUE(Sales().IsOfferActive(badge->type)) << EnumName(badge->type);
    EXPECT_GT(Sales().GetScheduledOfferTimeRemaining(badge->type), TimeSpan()) << EnumName(badge->type);
  }
  EXPECT_GT(shown, 0);
}

// A restart on Monday and days away: the next schedule no longer lists Monday's sale, which once stayed active in the
// save, its badge at "0h 0m" and still sold a day after its end.
TEST_F(WeeklySaleTest, ASaleThatEndedWhileAwayIsGoneAndCannotBeBought) {
  StartAt(game, 141);
  Play("until playButton\nwait 2\nrestart\nuntil playButton");
  constexpr auto kMonday = ScheduledOfferType::BuyOneGetTwo;
  ASSERT_TRUE(Sales().IsOfferActive(kMonday));
  const size_t bought = G::userData->IapData.ScheduledOfferPurchaseData.size();

  Play("skip 259200\nwait 8");
  EXPECT_FALSE(Saved(kMonday).isActive);
  EXPECT_FALSE(Sales().IsOfferAvailable(kMonday));
  EXPECT_FALSE(G::lobbyUI->scheduledOfferBadges.at(ToInt(kMonday) - 1)->Owner()->ActiveSelf());
  EXPECT_FALSE(Sales().TryPurchaseScheduledOffer(kMonday, 0, "Popup"));
  EXPECT_EQ(G::userData->IapData.ScheduledOfferPurchaseData.size(), bought);
}

// A sale's window still open at the sale's end closes, and its buy button sells nothing meanwhile.
TEST_F(WeeklySaleTest, ASalesWindowOpenAtItsEndClosesAndSellsNothing) {
  StartAt(game, 141);
  Play("until playButton\nwait 3");
  constexpr auto kSale = ScheduledOfferType::BuyOneGetTwo;
  const int64_t left = Saved(kSale).endTimeInSec - G::time->NowUnixTimeStamp();
  ASSERT_GT(left, 60);
  Play("tap BuyOneGetTwoBadge\nuntil ScheduledOfferBuyOneGetTwoPopup");
  Play(fmt::format("skip {}\nwait 3", left + 1));
  EXPECT_FALSE(G::uiRoot->scheduledOfferBuyOneGetTwoPopup.IfOpen());
  EXPECT_FALSE(Sales().TryPurchaseScheduledOffer(kSale, 0, "Popup"));
}

// A sale with no limit of its own still sells each of its products once in its run: once one has come, neither the
// sale's window, nor the shop's banner, nor its product asked alone has it again, while the sale's other products
// still sell in that run, and the same product sells again in the sale's next run.
TEST_F(WeeklySaleTest, AProductOfASaleWithNoLimitSellsOnceInEachRun) {
  constexpr auto kSale = ScheduledOfferType::PopcornSale;
  constexpr int64_t kADay = 86400;
  const auto start = [this] {
    Detach(Sales().DebugStartOffer(kSale, kADay, "theme1", 0));
    Play("wait 1");
    ASSERT_TRUE(Sales().IsOfferActive(kSale));
  };
  const auto asked = [this] {
    const bool asked = StepUntil([] { return Store::IsAsking(); }, 2);
    if (asked) Play("wait 1\ntap buyButton\nwait 3");
    return asked;
  };
  const auto holdings = [] {
    return fmt::format("gems {}, bought {}", G::playerCurrencyService->GetCount(Gems),
                       G::userData->IapData.ScheduledOfferPurchaseData.size());
  };
  start();
  ASSERT_EQ(EntryOrLast(G::gameConfig->liveEventConfig.offerPurchaseLimit, ToInt(kSale)), 0) << "no limit";
  const auto sale = Sales().GetScheduledOfferData(kSale);
  ASSERT_TRUE(sale && sale->Tiers.size() >= 2);
  const std::string product = ShopData::FullId(sale->Tiers[0].ProductId);
  Sales().TryPurchaseScheduledOffer(kSale, 0, "Popup");
  ASSERT_TRUE(asked()) << "the first purchase";
  ASSERT_FALSE(Sales().IsScheduledOfferProductAvailableToPurchase(sale->Tiers[0].ProductId)) << "it came";

  const std::pair<std::string_view, std::function<void()>> ways[] = {
      {"the sale's window", [] { Sales().TryPurchaseScheduledOffer(kSale, 0, "Popup"); }},
      {"the shop's banner", [] { Sales().TryPurchaseScheduledOffer(kSale, 0, "Shop"); }},
      {"its product alone", [&] { G::shopData->PurchaseProduct(product, IapSourceReason::Shop()); }},
  };
  for (const auto& [name, pay] : ways) {
    SCOPED_TRACE(name);
    const std::string held = holdings();
    pay();
    EXPECT_FALSE(asked()) << "asked of the store again in its run";
    EXPECT_EQ(holdings(), held);
  }
  Sales().TryPurchaseScheduledOffer(kSale, 1, "Popup");
  EXPECT_TRUE(asked()) << "the sale's next product in the same run";

  Play("skip 60\nwait 1");
  start();
  Sales().TryPurchaseScheduledOffer(kSale, 0, "Popup");
  EXPECT_TRUE(asked()) << "the same product in the sale's next run";
}

// Fewer variants than segments: the last one stands in.
TEST_F(WeeklySaleTest, ASegmentPastTheVariantsTakesTheLast) {
  Saved(ScheduledOfferType::BuyAll).segment = 40;
  const auto sale = Sales().GetScheduledOfferData(ScheduledOfferType::BuyAll);
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->OfferId, 941);
}

}  // namespace
