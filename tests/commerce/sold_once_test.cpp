// What sells once is had once and paid for once, whichever way the player pays for it.
#include "commerce/store/sold_once.h"

#include <fstream>

#include <fmt/ranges.h>

#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_manager.h"
#include "data/config/entry_or_last.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/core/date_time.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/config/offer.h"
#include "offers/offer_handler.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_service.h"
#include "platform/settings.h"
#include "platform/storage/preferences.h"
#include "platform/store/store.h"
#include "support/game_test.h"

namespace {

using enum CurrencyType;

constexpr int64_t kManager2Offer = 902, kStarterOffer = 182, kPiggyOffer = 814, kLimitedOffer = 77;
constexpr int kGemTier = 0, kStoreTier = 1, kPackTier = 2;

class SoldOnceTest : public GameTest {
 protected:
  // One way to pay for the product. The chain's free claim has the step after the one paid for once that one is
  // delivered, as it is once the first of two orders came, which is another step, and so is tried only while the
  // order awaits approval; it then finds the paid step on offer, which it does not claim, and so has nothing to tell.
  struct Way {
    std::string_view name;
    std::function<void()> pay;
    bool whileAwaitingApprovalOnly = false;
    bool toldWhileAwaitingApproval = true;
    bool inTheGame = false;  // paid in the game's currency or given, not asked of the store
  };
  // A product sold once, on sale at its level once set up, and set up again after each start where a start forgets it.
  // Its first way makes the order.
  struct Product {
    std::string_view name;
    int level;
    std::function<void()> setUp, again;
    std::vector<Way> ways;
  };
  // How its order is yet to come, or that it came.
  enum class State { AwaitingApproval, WaitingBehindAnother, Delivered };

  // Everything that a way to pay takes or gives: the player's currencies, what is counted as bought of the offers and
  // the sales, the pass, the chain's step and the pot, and the orders delivered.
  static std::string Holdings() {
    const UserData& user = *G::userData;
    std::vector<std::string> offers;
    for (const OfferPurchaseData& entry : user.IapData.OfferPurchaseData)
      offers.push_back(fmt::format("{}/{}:{}", entry.OfferId, entry.ProductId, entry.Amount));
    return fmt::format(
        "gems {}, coins {}, more customers {}, managers {} and {}, pass paid {}, chain step {}, pot {}, offers {}, "
        "sales {}, orders {}",
        user.Currencies.Gems, G::playerCurrencyService->GetCount(Coins),
        G::playerCurrencyService->GetCount(MoreCustomers), user.Currencies.PremiumManager,
        user.Currencies.PremiumManagerTLS, G::spaPassService->IsSpaPassPaid(), user.chainedOfferUserData.currTierIdx,
        G::piggyService->GetCurrentGems(), offers, user.IapData.scheduledOfferPurchasesCountArray,
        user.IapData.iapBoughtTotal);
  }

  // A second order of the product, asked for with a request of its own, as the store tells of it: it comes behind the
  // first, which awaits approval.
  static void OrderTwice() {
    std::vector<Store::Order> orders = Store::DeferredOrders();
    ASSERT_EQ(orders.size(), 1u);
    Store::Order again = orders.front();
    const std::string firstId = again.transactionId;
    again.transactionId += ".again";
    again.receipt.replace(again.receipt.find(firstId), firstId.size(), again.transactionId);
    again.requestId += ".again";
    orders.push_back(again);
    Store::SetDeferredOrders(orders);
    auto& records = G::userData->IapData.Purchases;
    ASSERT_EQ(records.size(), 1u);
    Purchase record = records.front();
    record.RequestId = again.requestId;
    records.push_back(record);
    G::Save(false);
    ASSERT_TRUE(Preferences::WaitForCopy());
  }

  // Its order: the product set up at its level, with 1000 gems, and its first way asked of the store under those
  // settings, up to the Buy of the store's sheet, with the orders delivered before it. The settings stay for the caller
  // to put back.
  void Order(const Product& product, std::string_view settings, int32_t& bought) {
    StartAt(game, product.level);
    Play("until playButton\nwait 1");
    if (product.setUp) product.setUp();
    G::userData->Currencies.Gems = 1000;
    bought = G::userData->IapData.iapBoughtTotal;
    std::ofstream(tempFolder / "ask.json") << settings;
    Settings::Load(tempFolder / "ask.json");
    product.ways.front().pay();
    ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3)) << "the product asked of the store";
    paidProduct = G::userData->IapData.Purchases.back().ProductId;
    Play("wait 1\ntap buyButton");
  }

  void Restart(const Product& product, std::string_view script) {
    Play(std::string(script));
    if (product.again) product.again();
  }

  std::string paidProduct;    // The full id of the order's product.
  ScheduledOfferType sale{};  // The one that runs.

  std::vector<Product> Products() {
    const auto paidStepOnOffer = [] {
      std::vector<PlayerCurrency> rewards;
      while (G::ChainedOfferManager->TryClaimFreeTier(rewards)) {
      }
      G::userData->chainedOfferUserData.lastPurchasedTierIdx = G::userData->chainedOfferUserData.currTierIdx;
    };
    const auto fullPot = [] {
      G::userData->OfferCache = {};
      G::userData->Stats.LastChancePoppedPiggyId = 0;
      std::shared_ptr<Offer> piggy;
      for (const Offer& offer : G::gameConfig->offerConfig.offers)
        if (offer.Id == kPiggyOffer) piggy = std::make_shared<Offer>(offer);
      G::piggyService->OnOccasionDataRefreshed({}, piggy, nullptr);
      for (int win = 0; win < 12; ++win) G::piggyService->AddVictory();
    };
    // Sold once, from the store, for gems or free.
    const auto limitedOffer = [] {
      std::vector<Offer>& offers = G::gameConfig->offerConfig.offers;
      if (std::ranges::count(offers, kLimitedOffer, &Offer::Id) == 0)
        offers.push_back({.Id = kLimitedOffer,
                          .validUntilDate = "9999-12-31T00:00:00.000Z",
                          .Tiers = {{"offer01", {{Coins, 500}}, R"({"MaxPurchases":1})"},
                                    {"", {{Coins, 500}}, R"({"TierCost":300})"},
                                    {"", {{Coins, 500}}, "{}"}},
                          .ExtraData = R"({"Type": 1, "Theme": "pack01", "DisplayType": 2})"});
      Await(G::rawOfferDataProvider->RefreshOccasionData());
      for (SpecialOfferData& offer : G::specialOfferService->cachedOffers)
        if (offer.OfferId == kLimitedOffer) offer.Tiers.at(2).Cost = {};
    };
    // The owners that know their products by themselves: the shop's road asked for the product of the order, from
    // no window of the owner's.
    const Way byItsProductAlone{"the store, asked for its product alone",
                                [this] { G::shopData->PurchaseProduct(paidProduct, IapSourceReason::Shop()); }};
    const auto offer = [](std::string_view name, int64_t id, int tier, bool fromCollectionBook = false) {
      return Way{name, [=] { G::offerHandler->TryPurchaseSpecialOffer(id, tier, fromCollectionBook); }};
    };
    const auto inTheGame = [](std::string_view name, int64_t id, int tier) {
      return Way{
          .name = name, .pay = [=] { G::offerHandler->TryPurchaseSpecialOffer(id, tier, false); }, .inTheGame = true};
    };
    return {
        {"the spa pass",
         60,
         {},
         {},
         {{"the store, from the pass's window",
           [] { G::spaPassService->TryPurchaseSpaPass(G::spaPassService->GetSpaPassPremiumProductId()); }},
          byItsProductAlone}},
        {"a manager",
         60,
         {},
         {},
         {offer("the store, alone", kManager2Offer, kStoreTier), inTheGame("gems", kManager2Offer, kGemTier),
          offer("the store, in a pack", kManager2Offer, kPackTier),
          offer("the store, from the collection book", kManager2Offer, kStoreTier, true)}},
        {"the starter offer", 60, {}, {}, {offer("the store", kStarterOffer, 0)}},
        {"the chain's step",
         45,
         paidStepOnOffer,
         {},
         {{"the store", [] { G::ChainedOfferManager->TryPurchase(); }},
          {"a free claim",
           [] {
             std::vector<PlayerCurrency> rewards;
             G::ChainedOfferManager->TryClaimFreeTier(rewards);
           },
           true, false, true},
          byItsProductAlone}},
        {"the piggy bank's pot",
         31,
         fullPot,
         {},
         {{"the store", [] { G::piggyService->TryPurchase(); }}, byItsProductAlone}},
        {"a weekly sale",
         141,
         [this] {
           Play("wait 2\nrestart\nuntil playButton");
           // The local live-ops service runs one sale a day.
           const std::vector<ScheduledOfferType> running = G::liveEventManager->GetActiveOffers();
           const auto active = std::ranges::find_if(
               running, [](ScheduledOfferType type) { return G::liveEventManager->IsOfferActive(type); });
           ASSERT_NE(active, running.end()) << "a sale runs";
           sale = *active;
         },
         {},
         {{"the store, from the sale's window",
           [this] { G::liveEventManager->TryPurchaseScheduledOffer(sale, 0, "Popup"); }},
          {"the store, from the shop's banner",
           [this] { G::liveEventManager->TryPurchaseScheduledOffer(sale, 0, "Shop"); }},
          byItsProductAlone}},
        {"an offer at its limit",
         60,
         limitedOffer,
         limitedOffer,
         {offer("the store", kLimitedOffer, 0), inTheGame("gems", kLimitedOffer, 1),
          inTheGame("a free tier", kLimitedOffer, 2)}},
    };
  }
};

// Every product sold once, by every way to pay for it, while its order awaits a parent's approval, while it waits
// behind another order of its product, and once it is delivered: no way takes or gives anything, nor reaches the
// store, nor tells that it awaits approval where it came, and each order charged is delivered once.
TEST_F(SoldOnceTest, NoWayToPayHasWhatIsSoldOnceTwiceOrPaysForItTwice) {
  struct Case {
    State state;
    std::string_view name, settings, untilYetToCome, untilCome;
    int orders;
  };
  const Case cases[] = {
      {State::AwaitingApproval, "awaiting approval", R"({"store": {"askToBuy": true, "approvalSeconds": 86400}})", "",
       "skip 86400\nwait 8\nrestart\nwait 8", 1},
      {State::WaitingBehindAnother, "waiting behind another", R"({"store": {"askToBuy": true}})", "restart\nwait 8",
       "restart\nwait 8", 2},
      {State::Delivered, "delivered", "{}", "", "", 1},
  };
  for (const Product& product : Products()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", product.name, c.name));
      int32_t bought = 0;
      Order(product, c.settings, bought);
      if (HasFatalFailure()) return;
      const std::string awaits = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Postponed"));
      Play("wait 4");
      Settings::Load({});
      if (c.state == State::WaitingBehindAnother) OrderTwice();
      if (!c.untilYetToCome.empty()) Restart(product, c.untilYetToCome);
      if (c.state == State::Delivered) {
        ASSERT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1) << "delivered";
      } else {
        ASSERT_FALSE(G::gameSupport->iapHandler->Awaited().empty()) << "its order yet to come";
      }

      for (const Way& way : product.ways) {
        if (way.whileAwaitingApprovalOnly && c.state != State::AwaitingApproval) continue;
        SCOPED_TRACE(way.name);
        const std::string held = Holdings();
        way.pay();
        // The player is told why nothing happens: while its order awaits approval, that it does, and where it came,
        // not that it awaits.
        const bool toldItAwaits = StepUntil([&] { return Sees(awaits); }, 1);
        EXPECT_FALSE(toldItAwaits && c.state == State::Delivered) << "told that it awaits approval";
        EXPECT_TRUE(toldItAwaits || c.state != State::AwaitingApproval || !way.toldWhileAwaitingApproval)
            << "not told that it awaits approval";
        const bool asked = StepUntil([] { return Store::IsAsking(); }, 2);
        EXPECT_FALSE(asked) << "asked of the store";
        if (asked) Play("wait 1\ntap buyButton\nwait 4");
        Play("wait 1");
        EXPECT_EQ(Holdings(), held) << "had or paid for";
      }

      if (!c.untilCome.empty()) Restart(product, c.untilCome);
      EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, c.orders) << "orders charged, each delivered once";
      EXPECT_TRUE(G::userData->IapData.Purchases.empty());
      EXPECT_TRUE(Store::DeferredOrders().empty());
      EXPECT_TRUE(Store::PendingOrders().empty());
    }
  }
}

// What its owner does not sell now is not asked of the store, whichever way asks for it: a weekly sale once it has
// ended, another product of a sale sold once in its run while the order of its first awaits approval, the piggy bank's
// pot before it holds its minimum, and the chain's step once the chain has ended.
TEST_F(SoldOnceTest, WhatItsOwnerDoesNotSellNowIsNotAskedOfTheStore) {
  const auto runningSale = [] {
    for (const ScheduledOfferType type : G::liveEventManager->GetActiveOffers())
      if (G::liveEventManager->IsOfferActive(type)) return type;
    return ScheduledOfferType{};
  };
  const auto fullId = [](const std::string& productId) { return ShopData::FullId(productId); };
  struct Case {
    std::string_view name;
    int level;
    std::function<void()> setUp, pay;
  };
  const Case cases[] = {
      {"a weekly sale that ended, its product asked alone", 141,
       [&] {
         Play("wait 2\nrestart\nuntil playButton");
         sale = runningSale();
         ASSERT_NE(sale, ScheduledOfferType{}) << "a sale runs";
         paidProduct = fullId(G::liveEventManager->GetScheduledOfferData(sale)->Tiers.at(0).ProductId);
         const int64_t left = G::liveEventManager->GetScheduledOfferTimeRemaining(sale).TotalSeconds();
         Play(fmt::format("skip {}\nwait 3", left + 1));
         ASSERT_FALSE(G::liveEventManager->IsOfferActive(sale)) << "the sale ended";
       },
       [&] { G::shopData->PurchaseProduct(paidProduct, IapSourceReason::Shop()); }},
      {"a sale of one product a run, another product while the first awaits approval", 60,
       [&] {
         sale = ScheduledOfferType::BuyAll;
         Detach(G::liveEventManager->DebugStartOffer(sale, 86400, "theme1", 0));
         Play("wait 1");
         ASSERT_EQ(EntryOrLast(G::gameConfig->liveEventConfig.offerPurchaseLimit, ToInt(sale)), 1);
         std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true, "approvalSeconds": 86400}})";
         Settings::Load(tempFolder / "ask.json");
         G::liveEventManager->TryPurchaseScheduledOffer(sale, 0, "Popup");
         ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3));
         Play("wait 1\ntap buyButton\nwait 4");
         Settings::Load({});
         ASSERT_EQ(Store::DeferredOrders().size(), 1u);
       },
       [&] { G::liveEventManager->TryPurchaseScheduledOffer(sale, 1, "Popup"); }},
      {"the piggy bank's pot below its minimum, its product asked alone", 31,
       [&] {
         G::userData->OfferCache = {};
         std::shared_ptr<Offer> piggy;
         for (const Offer& offer : G::gameConfig->offerConfig.offers)
           if (offer.Id == kPiggyOffer) piggy = std::make_shared<Offer>(offer);
         G::piggyService->OnOccasionDataRefreshed({}, piggy, nullptr);
         const auto pot = G::piggyService->GetPiggyData();
         ASSERT_TRUE(pot);
         const auto& tier = pot->Tiers.at(G::piggyService->GetCurrPiggyOfferTierIndex());
         ASSERT_LT(G::piggyService->GetCurrentGems(), tier.MinGems) << "below its minimum";
         paidProduct = fullId(tier.ProductId);
       },
       [&] { G::shopData->PurchaseProduct(paidProduct, IapSourceReason::Shop()); }},
      {"the chain's step once the chain ended, its product asked alone", 45,
       [&] {
         std::vector<PlayerCurrency> rewards;
         while (G::ChainedOfferManager->TryClaimFreeTier(rewards)) {
         }
         ChainedOfferData chain;
         ASSERT_TRUE(G::ChainedOfferManager->GetChainedOfferData(chain));
         paidProduct = fullId(chain.Tiers.at(G::userData->chainedOfferUserData.currTierIdx).ProductId);
         ASSERT_NE(paidProduct, fullId("")) << "the paid step on offer";
         G::ChainedOfferManager->EndOffer();
         ASSERT_FALSE(G::ChainedOfferManager->IsChainedOfferActive());
       },
       [&] { G::shopData->PurchaseProduct(paidProduct, IapSourceReason::Shop()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(game, c.level);
    Play("until playButton\nwait 1");
    c.setUp();
    if (HasFatalFailure()) continue;
    G::userData->Currencies.Gems = 1000;
    const std::string held = Holdings();
    c.pay();
    const bool asked = StepUntil([] { return Store::IsAsking(); }, 2);
    EXPECT_FALSE(asked) << "asked of the store";
    if (asked) Play("wait 1\ntap buyButton\nwait 4");
    Play("wait 1");
    EXPECT_EQ(Holdings(), held) << "had or paid for";
  }
}

// Every way to pay, asked again for a product whose first order a parent has just answered: approved a moment ago, the
// store having handed the order over a second before its delivery; declined; let expire; or approved as the store tells
// again which orders await, which the product's mark has it do. An approved order is delivered as the player asks,
// once, and what sells once is then not had again, where the player was told that it comes with the next start; a
// declined or expired one charged nothing, and the product is on sale again in that run. The player is never told that
// it awaits approval or comes with the next start.
TEST_F(SoldOnceTest, AProductAskedForAgainAsItsOrderIsAnsweredIsHadOnceInThatRun) {
  enum class Answer { ApprovedAMomentAgo, Declined, Expired, ApprovedAsTheStoreTellsAgain };
  struct Case {
    Answer answer;
    std::string_view name, settings;
  };
  // Past the answer of the last case, with the look that the store takes each second at what parents answered not yet
  // taken: the store's telling is what hands the order over.
  constexpr int64_t kPastTheLateAnswer = 601;
  const Case cases[] = {
      {Answer::ApprovedAMomentAgo, "approved a moment ago", R"({"store": {"askToBuy": true, "approvalSeconds": 5}})"},
      {Answer::Declined, "declined",
       R"({"store": {"askToBuy": true, "approvalSeconds": 5, "parentAnswer": "decline"}})"},
      {Answer::Expired, "expired", R"({"store": {"askToBuy": true, "approvalSeconds": 5, "parentAnswer": "expire"}})"},
      {Answer::ApprovedAsTheStoreTellsAgain, "approved as the store tells again",
       R"({"store": {"askToBuy": true, "approvalSeconds": 600}})"},
  };
  std::vector<Product> products = Products();
  // A pack sells again and again, and holds nothing back while its order awaits: it has the store tell nothing.
  // The shop stays open once a request of the pack is made: the tap that asks again comes within the second that the
  // order handed over waits for its delivery.
  const auto askForAPack = [this] {
    if (!Sees("ShopWindow")) {
      F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar, OpenShopReason::None);
      Play("until ShopWindow\nwait 1");
    }
    Play("tap FirstPack");
  };
  products.push_back({"a pack", 23, {}, {}, {{"the store, from the shop", askForAPack}}});

  // Up to the answer: the product's first order asked of the store, deferred, and answered.
  const auto answered = [&](const Product& product, const Case& c) {
    int32_t bought = 0;
    Order(product, c.settings, bought);
    if (HasFatalFailure()) return;
    Play("wait 1");
    Settings::Load({});
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    if (c.answer == Answer::ApprovedAsTheStoreTellsAgain) {
      Play("wait 4");  // the notice that the purchase awaits approval, gone
      return WallClock::Skip(TimeSpan::FromSeconds(kPastTheLateAnswer));
    }
    ASSERT_TRUE(StepUntil([] { return Store::DeferredOrders().empty(); }, 10)) << "answered";
    ASSERT_EQ(G::userData->IapData.iapBoughtTotal, bought) << "handed over, not delivered yet";
  };

  for (const Product& product : products) {
    const bool soldOnce = product.name != "a pack";
    for (const Case& c : cases) {
      if (!soldOnce && c.answer == Answer::ApprovedAsTheStoreTellsAgain) continue;
      const bool approved = c.answer == Answer::ApprovedAMomentAgo || c.answer == Answer::ApprovedAsTheStoreTellsAgain;
      // What the player holds once the approved order has come, asked for nothing more.
      std::string delivered;
      if (approved) {
        SCOPED_TRACE(fmt::format("{}, {}, asked for nothing more", product.name, c.name));
        answered(product, c);
        if (HasFatalFailure()) return;
        Play("wait 4");
        delivered = Holdings();
      }
      for (const Way& way : product.ways) {
        if (way.whileAwaitingApprovalOnly) continue;
        SCOPED_TRACE(fmt::format("{}, {}, asked again {}", product.name, c.name, way.name));
        answered(product, c);
        if (HasFatalFailure()) return;
        const std::string later = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Later"));
        const std::string awaits = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Postponed"));
        const int32_t bought = G::userData->IapData.iapBoughtTotal;
        const std::string before = Holdings();
        // Where the store tells again, the order comes in its telling and is not delivered by its end.
        int retold = 0;
        bool handedOverInTheTelling = false;
        auto& told = Zoq::IAP()->onIAPAwaitingApprovalTold;
        told = [&, then = told] {
          ++retold;
          handedOverInTheTelling = Store::DeferredOrders().empty() && G::userData->IapData.iapBoughtTotal == bought;
          then();
        };
        way.pay();
        bool toldLater = false, toldAwaits = false, asked = false;
        StepUntil(
            [&] {
              toldLater |= Sees(later);
              toldAwaits |= Sees(awaits);
              asked |= Store::IsAsking();
              return false;
            },
            4);
        if (asked) Play("tap cancelButton\nwait 2");
        EXPECT_FALSE(toldLater) << "told that it comes with the next start";
        EXPECT_FALSE(toldAwaits) << "told that it awaits approval";
        EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, approved ? 1 : 0) << "orders delivered";
        EXPECT_EQ(asked, !way.inTheGame && (!approved || !soldOnce)) << "asked of the store";
        if (c.answer == Answer::ApprovedAsTheStoreTellsAgain) {
          EXPECT_EQ(retold, 1) << "times the store told again which orders await";
          EXPECT_TRUE(handedOverInTheTelling) << "the order, handed over as the store told again";
        }
        if (approved) {
          EXPECT_EQ(Holdings(), delivered) << "had or paid for again";
        } else if (way.inTheGame) {
          EXPECT_NE(Holdings(), before) << "not had in the game";
        } else {
          EXPECT_EQ(Holdings(), before) << "the store's sheet cancelled, yet something taken or given";
        }
        // A record unmarked as its order expired is dropped at the next try of its product through the store. A pack's
        // mark holds nothing back, so nothing has the store tell again before the next start.
        if (soldOnce) EXPECT_TRUE(std::ranges::none_of(G::userData->IapData.Purchases, &Purchase::AwaitsApproval));
        EXPECT_FALSE(G::shopData->IsPurchaseInProgress());
      }
    }
  }
}

}  // namespace
