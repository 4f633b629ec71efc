// What an order brings by its product alone, where no save holds its request's record any more.
#include <set>

#include <fmt/ranges.h>

#include "app/game_support.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_manager.h"
#include "commerce/store/what_a_product_sells.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/shop_rows.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/offer_handler.h"
#include "offers/offer_purchase_service.h"
#include "offers/out_of_customers.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "platform/store/store.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"

namespace {

using enum CurrencyType;

constexpr int64_t kADay = 86400;

class WhatAProductSellsTest : public GameTest {
 protected:
  // Every request that the player may make now of a product not yet held: the product, who sells it, and the ask.
  struct Request {
    std::string product, seller;
    std::function<bool()> ask;
  };
  std::vector<Request> WhatIsOnSale() const {
    std::vector<Request> requests;
    const auto add = [&](std::string seller, const std::string& product, std::function<bool()> ask) {
      const std::string id = ShopData::FullId(product);
      if (product.empty() || held.contains(id) || std::ranges::count(requests, id, &Request::product) > 0) return;
      requests.push_back({id, std::move(seller), std::move(ask)});
    };
    if (G::spaPassService->IsSpaPassActive()) {
      add("the spa pass", G::spaPassService->GetSpaPassPremiumProductId(), [] {
        G::spaPassService->TryPurchaseSpaPass(G::spaPassService->GetSpaPassPremiumProductId());
        return true;
      });
    }
    std::shared_ptr<const PiggyOfferData> piggy;
    if (PiggyOfferTierData pot; G::piggyService->GetPiggyAndTier(piggy, pot))
      add("the piggy bank", pot.ProductId, [] { return G::piggyService->TryPurchase(); });
    ChainedOfferData chain;
    if (std::optional<OfferTierData> step; G::ChainedOfferManager->GetDataAndTier(chain, step) && step)
      add("the chained offer", step->ProductId, [] { return G::ChainedOfferManager->TryPurchase(); });
    for (const ScheduledOfferType type : G::liveEventManager->GetActiveOffers()) {
      const auto sale = G::liveEventManager->GetScheduledOfferData(type);
      for (int tier = 0; sale && tier < std::ssize(sale->Tiers); ++tier) {
        add(fmt::format("a weekly sale at {} {}", EnumName(type), tier), sale->Tiers[tier].ProductId,
            [type, tier] { return G::liveEventManager->TryPurchaseScheduledOffer(type, tier, "Shop"); });
      }
    }
    // Where two running offers sell one product, the first, as an order of it without a record is counted. An event
    // spa's manager is sold while its spa runs.
    std::vector<SpecialOfferData> running;
    G::specialOfferService->GetAllActiveOffers(running);
    for (const SpecialOfferData& offer : running) {
      if (!eventSpaRuns && SellsAnEventSpasManager(offer)) continue;
      for (int tier = 0; tier < std::ssize(offer.Tiers); ++tier) {
        add(fmt::format("an offer at {} {}", offer.OfferId, tier), offer.Tiers[tier].ProductId,
            [id = offer.OfferId, tier] { return G::offerHandler->TryPurchaseSpecialOffer(id, tier, false); });
      }
    }
    if (const auto customers = G::specialOfferService->outOfCustomers) {
      add("the customers offer", customers->ProductId,
          [id = customers->OfferId] { return G::offerHandler->TryPurchaseSpecialOffer(id, 0, false); });
    }
    for (const ShopProductDB& row : G::dbService->GetShopProductDBs()) {
      const std::optional<CommerceTarget> target = G::commerceService->GetIapCommerceTarget(row.productId);
      if (!target || ProductSales::BringsItsOffersGoods(target->type)) continue;
      add("the shop", row.productId, [target = *target, product = row.productId] {
        return G::commerceService->TryPurchase({target, CurrencyOperationContext::Iap(ShopData::ShortId(product))},
                                               IapSourceReason::Shop());
      });
    }
    return requests;
  }

  static bool SellsAnEventSpasManager(const SpecialOfferData& offer) {
    return std::ranges::any_of(offer.Tiers, [](const OfferTierData& tier) {
      return std::ranges::count(tier.FirstItems(), PremiumManagerTLS, &PlayerCurrency::type) > 0;
    });
  }

  // What an order may bring or move on: the player's balances, what each offer and sale counts as bought, the pass,
  // the chain's step, the piggy bank's pot and the adverts. A time that an order extends is told as the time left.
  static std::map<std::string, std::string> Brought() {
    std::map<std::string, std::string> brought;
    const int64_t now = G::time->NowUnixTimeStamp();
    const std::optional<Json> balances = Json::Parse(ToJson(G::userData->Currencies));
    for (const auto& [name, value] : balances->AsMembers()) {
      const bool timed = name.starts_with("Infinite") && value.IsNumber();
      brought[name] = timed ? fmt::to_string(std::max<int64_t>(0, value.AsInteger() - now) / 60) : value.Dump();
    }
    const IAPData& iap = G::userData->IapData;
    for (const auto* records : {&iap.OfferPurchaseData, &iap.BasicOfferPurchaseData}) {
      for (const OfferPurchaseData& record : *records)
        brought[fmt::format("bought {} {}", record.OfferId, record.ProductId)] = fmt::to_string(record.Amount);
    }
    brought["sales bought"] = fmt::format("{}", iap.scheduledOfferPurchasesCountArray);
    for (const ScheduledOfferPurchaseData& sale : iap.ScheduledOfferPurchaseData) brought["sale " + sale.id] = "bought";
    brought["the pass paid"] = fmt::to_string(G::spaPassService->IsSpaPassPaid());
    brought["the chain's step"] = fmt::to_string(G::userData->chainedOfferUserData.currTierIdx);
    brought["the pot"] =
        fmt::format("{} at tier {}", G::piggyService->GetCurrentGems(), G::piggyService->GetCurrPiggyOfferTierIndex());
    const AdData& ads = G::userData->AdData;
    brought["no ads"] = fmt::to_string(ads.NoAds);
    const int64_t noAdsLeft = DateTime{ads.TemporaryNoAdsExpiredTime}.UnixSeconds() - now;
    brought["no ads for"] = fmt::to_string(std::max<int64_t>(0, noAdsLeft) / 60);
    return brought;
  }

  // An order that the store reports of a request whose record no save holds, as one that an earlier run left; true
  // once it has been delivered and the store told.
  bool ALostOrderComes(const std::string& product, const std::string& requestId = "a request of no record") {
    const std::string id = fmt::format("lost.{}", ++lostOrders);
    Zoq::IAP()->ProcessPurchase({.productId = product,
                                 .transactionId = id,
                                 .receipt = fmt::format(R"({{"Store":"Local","TransactionID":"{}"}})", id),
                                 .requestId = requestId});
    return StepUntil([&] { return std::ranges::count(Zoq::IAP()->ConfirmedTransactionIds(), id) > 0; }, 5);
  }
  static bool Delivered() {
    return G::userData->IapData.Purchases.empty() && !G::shopData->IsPurchaseInProgress() &&
           Store::PendingOrders().empty();
  }

  // Asks for each product on sale and not yet held, and holds that its order brings the same with its record and
  // without.
  void HoldWhatIsOnSale() {
    for (const Request& request : WhatIsOnSale()) {
      SCOPED_TRACE(fmt::format("{} from {}", request.product, request.seller));
      const std::string before = ToJson(*G::userData);
      if (!request.ask()) continue;
      const std::vector<Purchase> records = G::userData->IapData.Purchases;
      ASSERT_EQ(records.size(), 1u);
      const Purchase record = records.front();
      const CurrentOfferPurchase standing = G::userData->IapData.CurrentOfferPurchase;
      ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3));
      Play("tap buyButton");
      ASSERT_TRUE(StepUntil(Delivered, 5)) << "the order, with its record";
      const auto withItsRecord = Brought();
      held.insert(request.product);
      // The record lost by a backup from before its request, alone as an earlier version kept only the request
      // standing, or with another product's request standing since.
      std::vector<std::pair<const char*, std::optional<CurrentOfferPurchase>>> losses = {
          {"a backup from before its request", std::nullopt}, {"its request standing", standing}};
      if (ShopData::FullId(anotherRequest.ProductId) != request.product)
        losses.emplace_back("another request standing", anotherRequest);
      for (const auto& [loss, standingThen] : losses) {
        SCOPED_TRACE(loss);
        *G::userData = *FromJson<UserData>(before);
        if (standingThen) G::userData->IapData.CurrentOfferPurchase = *standingThen;
        const Purchase sold = ProductSales::WhatItSells(request.product);
        EXPECT_EQ(ToJson(sold.Items), ToJson(record.Items)) << "what it brings";
        EXPECT_EQ(std::pair(sold.OfferId, sold.Tier), std::pair(record.OfferId, record.Tier)) << "counted from";
        ASSERT_TRUE(ALostOrderComes(request.product));
        EXPECT_EQ(Brought(), withItsRecord);
      }
      // The order of a request whose record holds more than its product tells comes once the game has moved on: it
      // brings the same without its record, as the store keeps the request's id with it, and nothing is lost.
      for (const MovedOn& moved : movedOn) {
        if (!moved.appliesTo(record)) continue;
        SCOPED_TRACE(moved.name);
        *G::userData = *FromJson<UserData>(before);
        moved.moveOn(record);
        const std::string movedOnSave = ToJson(*G::userData);
        Purchase kept = record;
        if (moved.keptAs) moved.keptAs(kept);
        G::userData->IapData.Purchases = {kept};
        ASSERT_TRUE(ALostOrderComes(request.product, record.RequestId)) << "with its record";
        const auto withItsRecord = Brought();
        moved.check(record);
        *G::userData = *FromJson<UserData>(movedOnSave);
        ASSERT_TRUE(ALostOrderComes(request.product, record.RequestId)) << "without its record";
        EXPECT_EQ(Brought(), withItsRecord);
        moved.check(record);
      }
      *G::userData = *FromJson<UserData>(before);
      if (!standing.ProductId.empty()) anotherRequest = standing;
      Play("wait 1");
    }
  }

  // What the game moves on to between a request and its order, for the requests that it applies to, and what the
  // player is to have once the order has come.
  struct MovedOn {
    const char* name;
    std::function<bool(const Purchase&)> appliesTo;
    std::function<void(const Purchase&)> moveOn;
    std::function<void(const Purchase&)> check;
    // The record as a save written over meanwhile keeps it, where that is not as the request wrote it.
    std::function<void(Purchase&)> keptAs;
  };
  std::vector<MovedOn> movedOn;

  int lostOrders = 0;
  std::set<std::string> held;  // The products whose orders were held.
  bool eventSpaRuns = false;
  // The offer purchase of another product's request: at first a manager's, then that of the last request of an
  // offer's product held.
  CurrentOfferPurchase anotherRequest{
      .OfferId = 902, .ProductId = "premium_manager_a", .Items = {{PremiumManager, 1, 2}}, .Tier = 1};
};

// For every product that the content sells, an order whose record is lost (a backup from before its request put
// back, the record alone lost with its request standing, as an earlier version kept it, or with another product's
// request standing) brings what the same order with its record brings: the goods of the tier of the offer or the sale
// that sells it, the chain's step on offer, the pot, the pass, a pack's contents; it is counted as bought from the same
// offer and tier, and it brings neither nothing nor the goods of another request standing.
TEST_F(WhatAProductSellsTest, AnOrderWhoseRecordIsLostBringsWhatItsRecordWould) {
  // The chain runs from level 41, each of its paid steps in turn; the piggy bank at each of its pots.
  StartAt(game, 45);
  Play("until playButton\nwait 1");
  HoldWhatIsOnSale();
  ChainedOfferData chain;
  ASSERT_TRUE(G::ChainedOfferManager->GetChainedOfferData(chain));
  for (int step = 0; step < std::ssize(chain.Tiers); ++step) {
    if (chain.Tiers[step].ProductId.empty()) continue;
    G::userData->chainedOfferUserData.currTierIdx = step;
    HoldWhatIsOnSale();
  }
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData pot;
  ASSERT_TRUE(G::piggyService->GetPiggyAndTier(piggy, pot));
  for (const PiggyOfferTierData& tier : std::vector(piggy->Tiers)) {
    G::userData->OfferCache.currPiggyTierIndex = tier.TierIdx;
    G::userData->OfferCache.GemsInPiggy = tier.MinGems;
    HoldWhatIsOnSale();
  }
  // The offers of a player who has seen an advert: the no-ads offers, either of a pass of days or of a ladder of them.
  G::userData->AdData.InterstitialAdsTotal = 1;
  for (const bool ladder : {false, true}) {
    G::gameConfig->progressiveNoAdsConfig.useProgressiveSystem = ladder;
    HoldWhatIsOnSale();
  }
  // An event spa's own offer and managers, their bundles of four among them.
  StartAt(game, 141);
  Play("until playButton\nwait 1");
  G::timeLimitedSpaManager->DEBUGStartTLS("General1", 7 * kADay);
  Play("wait 3");
  TimeLimitedSpaManager::Data().currentLevel = G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
  G::timeLimitedSpaManager->CheckTlsOffer();
  ASSERT_TRUE(G::timeLimitedSpaManager->IsTlsOfferActive());
  eventSpaRuns = true;
  // Its manager's order may come into a save from before the player joined it, as a backup put back or an account
  // made anew leaves, or once an event of another theme is joined, as after a parent's approval that took days: the
  // manager is kept for its event's theme, and works as the player joins an event of that theme, as one bought in an
  // earlier event of the theme does.
  const int theme = G::timeLimitedSpaManager->GetTLSManagerIndexFrom("General1");
  const auto holdsTheManager = [](const Purchase& record) {
    return std::ranges::count(record.Items, PremiumManagerTLS, &SerializablePlayerCurrency::Type) > 0;
  };
  const auto keptForItsTheme = [theme](const Purchase&) {
    EXPECT_EQ(G::userData->Currencies.TLSManagerPurchasedIndexList, std::vector{theme})
        << "the manager kept for its event's theme";
    EXPECT_EQ(G::userData->Currencies.PremiumManagerTLS, 0) << "had in the event joined";
  };
  const auto joined = [](std::string event) {
    return [event](const Purchase&) {
      G::userData->timeLimitedSpaData = {.bundleId = event, .isActive = !event.empty()};
      G::userData->Currencies.PremiumManagerTLS = 0;
      G::userData->Currencies.TLSManagerPurchasedIndexList.clear();
    };
  };
  // A build from before the order's event was kept, which the player went back to meanwhile, writes the record over
  // without it; the request's id, which the store keeps, still names the event.
  const auto writtenOverByTheBuildBefore = [](Purchase& record) { record.Event.clear(); };
  movedOn = {{"a save from before the event spa was joined", holdsTheManager, joined(""), keptForItsTheme},
             {"an event of another theme joined", holdsTheManager, joined("Halloween"), keptForItsTheme},
             {"an event of another theme joined, the record written over by the build before", holdsTheManager,
              joined("Halloween"), keptForItsTheme, writtenOverByTheBuildBefore}};
  HoldWhatIsOnSale();
  movedOn.clear();
  eventSpaRuns = false;
  // Every weekly sale, for each spending segment. A sale's order may come once its next run is on, as after a parent's
  // approval that took days: it counts for the run that it was asked in, and leaves the next run's product on sale.
  movedOn = {
      {"the sale's next run", [](const Purchase& record) { return !record.SaleRun.empty(); },
       [this](const Purchase& record) {
         const auto sale = G::liveEventManager->GetScheduledOfferData(ShopData::ShortId(record.ProductId)).offer;
         ASSERT_TRUE(sale);
         Play("wait 1");
         const ScheduledOfferType type = sale->ScheduledOfferType;
         const int segment = G::userData->liveEventData.scheduledOfferDatas.at(ToInt(type)).segment;
         Detach(G::liveEventManager->DebugStartOffer(type, 7 * kADay, "theme1", segment));
         Play("wait 1");
         ASSERT_NE(G::liveEventManager->GetScheduledOfferUniqueId(ShopData::ShortId(record.ProductId)), record.SaleRun);
       },
       [](const Purchase& record) {
         EXPECT_TRUE(
             G::liveEventManager->IsScheduledOfferProductAvailableToPurchase(ShopData::ShortId(record.ProductId)))
             << "the next run's product";
       }}};
  movedOn.push_back(movedOn.front());
  movedOn.back().name = "the sale's next run, the record written over by a build from before sales kept their run";
  movedOn.back().keptAs = [](Purchase& record) { record.SaleRun.clear(); };
  StartAt(game, 141);
  Play("until playButton\nwait 2\nrestart\nuntil playButton\nwait 2");
  HoldWhatIsOnSale();
  for (int type = 1; type < ToInt(ScheduledOfferType::COUNT); ++type) {
    for (int segment = 0; segment < 10; ++segment) {
      Detach(G::liveEventManager->DebugStartOffer(static_cast<ScheduledOfferType>(type), 7 * kADay, "theme1", segment));
      Play("wait 1");
      HoldWhatIsOnSale();
    }
  }
  std::vector<std::string> unheld;
  for (const ShopProductDB& row : G::dbService->GetShopProductDBs()) {
    if (!held.contains(row.productId)) unheld.push_back(ShopData::ShortId(row.productId));
  }
  EXPECT_EQ(unheld, std::vector<std::string>()) << held.size() << " held";
}

// A request's id that carries its sale's run or its event is still its own: a new request in a run on the same seed
// as the one that made it takes another id, where its twin's order would take the new request's record.
TEST_F(WhatAProductSellsTest, ANewRequestTakesNoIdThatARecordCarriesAlready) {
  Boot();
  Random::Seed(7);
  const std::string twin = Random::Guid();
  G::userData->IapData.Purchases = {{.ProductId = ShopData::FullId("manager_pack"), .RequestId = twin + "#Halloween"}};
  Random::Seed(7);
  EXPECT_NE(G::gameSupport->iapHandler->NewRequestId(), twin);
}

// A product that several offers sell, none of them running, as in a save from before their offers open, is counted as
// bought from the first of them still on sale: the product of the bundles of four managers, whose first bundle is sold
// out and its managers owned, brings the next bundle's managers, where the first bundle's would bring nothing, a
// manager being owned once.
TEST_F(WhatAProductSellsTest, AnOrderWithNoRecordIsCountedFromAnOfferStillOnSale) {
  const std::string product = ShopData::FullId("offer13");
  StartAt(game, 60);
  Play("until playButton\nwait 1");
  std::vector<SpecialOfferData> running;
  G::specialOfferService->GetAllActiveOffers(running);
  for (const SpecialOfferData& offer : running)
    ASSERT_EQ(std::ranges::count(offer.Tiers, "offer13", &OfferTierData::ProductId), 0) << offer.OfferId;
  const std::vector<Purchase> bundles = ProductSales::OffersThatSell(product);
  ASSERT_GE(bundles.size(), 2u);
  const Purchase &first = bundles[0], &next = bundles[1];
  ASSERT_NE(first.OfferId, next.OfferId);
  const auto managers = [](const Purchase& bundle) {
    std::vector<int32_t> ids;
    for (const SerializablePlayerCurrency& item : bundle.Items) {
      if (item.Type == PremiumManager) ids.push_back(item.TargetId);
    }
    return ids;
  };
  ASSERT_EQ(managers(next).size(), 4u);
  G::offerPurchaseService->IncreaseOfferPurchaseAmount(first.OfferId, "offer13");
  for (const int32_t manager : managers(first)) G::userData->Currencies.PremiumManager.at(manager) = 1;
  ASSERT_TRUE(G::specialOfferService->IsSoldOut(*G::specialOfferService->GetSpecialOfferById(first.OfferId)));
  ASSERT_TRUE(ALostOrderComes(product));
  for (const int32_t manager : managers(next))
    EXPECT_EQ(G::userData->Currencies.PremiumManager.at(manager), 1) << "the next bundle's manager " << manager;
  EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(next.OfferId, "offer13"), 1);
}

// An order of the chain's step or of a pot whose record is lost with a save that stands elsewhere on the chain or the
// piggy bank brings the step or the pot that its product sells, and leaves the save's own step and pot as they were:
// a backup from before the chain's free steps were claimed, another device's cloud save a step further on or a pot at
// another tier, an account made anew before either opens. A pot other than the save's brings the least that it is
// sold at, as its gems went with the lost save.
TEST_F(WhatAProductSellsTest, AnOrderOfAStepOrAPotElsewhereThanTheSavesBringsIt) {
  struct Row {
    const char* loss;
    int level;
    int chainStep;  // The save's step on the chain, -1 for the one that the level gives.
    bool pot;       // An order of a pot rather than of the chain's step.
  };
  const Row rows[] = {
      {"a backup from before the free steps were claimed", 45, 0, false},
      {"another device's cloud save a step further on", 45, 6, false},
      {"an account made anew before the chain opens", 12, -1, false},
      {"another device's cloud save with a pot at another tier", 45, -1, true},
      {"an account made anew before the piggy bank opens", 12, -1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.loss);
    StartAt(game, row.level);
    Play("until playButton\nwait 1");
    ChainedOfferData chain;
    ASSERT_TRUE(G::ChainedOfferManager->GetChainedOfferData(chain));
    const std::shared_ptr<const PiggyOfferData> piggy = G::piggyService->GetPiggyData();
    ASSERT_TRUE(piggy);
    if (row.chainStep >= 0) G::userData->chainedOfferUserData.currTierIdx = row.chainStep;
    // The chain's first paid step; the piggy bank's last pot, never the save's.
    std::string product;
    std::vector<PlayerCurrency> goods;
    if (row.pot) {
      const PiggyOfferTierData& pot = piggy->Tiers.back();
      ASSERT_NE(pot.TierIdx, G::piggyService->GetCurrPiggyOfferTierIndex());
      product = pot.ProductId;
      goods = {{Gems, pot.MinGems}};
    } else {
      const auto paid =
          std::ranges::find_if(chain.Tiers, [](const OfferTierData& step) { return !step.ProductId.empty(); });
      ASSERT_NE(paid, chain.Tiers.end());
      ASSERT_NE(paid - chain.Tiers.begin(), G::userData->chainedOfferUserData.currTierIdx);
      product = paid->ProductId;
      goods = paid->FirstItems();
    }
    std::map<CurrencyType, int64_t> expected;
    for (const PlayerCurrency& item : goods) expected[item.type] += item.count;
    for (auto& [type, count] : expected) count += G::playerCurrencyService->GetCount(type);
    const int step = G::userData->chainedOfferUserData.currTierIdx;
    const std::string thePot =
        fmt::format("{} at tier {}", G::piggyService->GetCurrentGems(), G::piggyService->GetCurrPiggyOfferTierIndex());
    ASSERT_TRUE(ALostOrderComes(ShopData::FullId(product)));
    for (const auto& [type, count] : expected)
      EXPECT_EQ(G::playerCurrencyService->GetCount(type), count)
          << "the goods of " << product << ": " << EnumName(type);
    if (!row.pot) {
      // The chain's window shows the step paid for, whose goods fly to their counters as it is claimed.
      Play("until ChainedOfferPurchase/btnClaim\nwait 1\ntap btnClaim\nuntil-gone ChainedOfferPurchase");
      for (const PlayerCurrency& item : goods) {
        const CurrencyDisplayValue& shown = G::currencyTweens->GetOrCreateDisplayValue(item.type);
        EXPECT_FALSE(shown.DisplayFrozen.Value()) << "the counter of " << EnumName(item.type);
      }
    }
    EXPECT_EQ(G::userData->chainedOfferUserData.currTierIdx, step) << "the save's step on the chain";
    EXPECT_EQ(
        fmt::format("{} at tier {}", G::piggyService->GetCurrentGems(), G::piggyService->GetCurrPiggyOfferTierIndex()),
        thePot)
        << "the save's pot";
  }
}

}  // namespace
