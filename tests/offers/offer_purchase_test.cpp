// An offer's tier is bought free, for game currency or through the stand-in store, and counted.
#include <fstream>
#include <numeric>

#include <fmt/ranges.h>

#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "data/config/game_config.h"
#include "data/save/currencies.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/scene/scene.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/config/offer.h"
#include "offers/config/offer_config.h"
#include "offers/config/scheduled_offer_config.h"
#include "offers/config/time_limited_spa_offer.h"
#include "offers/offer_handler.h"
#include "offers/offer_price_format.h"
#include "offers/offer_purchase_service.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "platform/settings.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "platform/store/store.h"
#include "services/tracking/tracking_handler.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/stored_save.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"

namespace {

using enum CurrencyType;

// The plain offers of the first two managers: tier 0 for 300 gems, tier 1 alone from the store, tier 2 in a pack.
constexpr int64_t kManager1Offer = 901, kManager2Offer = 902, kManager3Offer = 903;
constexpr int kGemTier = 0, kStoreTier = 1;

class OfferPurchaseTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 60);
    Play("until playButton\nwait 1");
  }

  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  static int32_t Manager(int id) { return G::userData->Currencies.PremiumManager.at(id); }
  static void SetGems(int64_t gems) { G::userData->Currencies.Gems = gems; }
  static OfferHandler& Handler() { return *G::offerHandler; }
  static void Refresh(std::vector<Offer> offers) {
    G::gameConfig->offerConfig.offers = std::move(offers);
    Await(G::rawOfferDataProvider->RefreshOccasionData());
  }

  // The pass asks first in a window of its own, whose button goes to the store.
  void AskForThePass() {
    G::spaPassService->OpenSpaPassConfirmPopup(SpaPassService::OfferedSource::OfferPopup);
    if (StepUntil([] { return Sees("spaPassBuyButton"); }, 3)) Play("wait 1\ntap spaPassBuyButton");
  }

  // What the player owns once and asks of the store from its own window: a manager, whose product alone does not say
  // which manager it brings, and the spa pass, whose product does.
  struct OwnedOnce {
    std::string_view product;
    std::function<void()> ask;
    std::function<bool()> owned;
    bool saidByItsProduct;
  };
  std::vector<OwnedOnce> OwnedOnceProducts() {
    return {{"a manager", [] { Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false); },
             [] { return Manager(2) == 1; }, false},
            {"the spa pass", [this] { AskForThePass(); }, [] { return G::spaPassService->IsSpaPassPaid(); }, true}};
  }

  // A manager asked of the store where a parent approves purchases that many seconds after the request, the store's
  // sheet answered and the game's settings put back: its order is then deferred.
  void AskForAManagerWhereAParentApproves(int64_t offer, int approvalSeconds, double secondsAfter) {
    AskWhereAParentApproves([&] { ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(offer, kStoreTier, false)); },
                            approvalSeconds, secondsAfter);
  }
  // The same of whatever the ask asks of the store.
  void AskWhereAParentApproves(const std::function<void()>& ask, int approvalSeconds = 86400, double secondsAfter = 4) {
    std::ofstream(tempFolder / "ask.json")
        << fmt::format(R"({{"store": {{"askToBuy": true, "approvalSeconds": {}}}}})", approvalSeconds);
    Settings::Load(tempFolder / "ask.json");
    ask();
    Play(fmt::format("until StoreSheet\nwait 1\ntap buyButton\nwait {}", secondsAfter));
    Settings::Load({});
  }

  // The product asked for again while its order awaits a parent's approval: the player is told that it waits and the
  // store is not asked again; once the parent approves, a day later, the order comes and leaves no record of it,
  // nothing deferred and nothing pending. What it brought, and how many orders were paid for, the caller holds.
  void AskAgainWhileItsOrderAwaits(const std::function<void()>& ask) {
    ask();
    EXPECT_TRUE(StepUntil([] { return Sees(Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Postponed"))); }, 3));
    const bool askedAgain = StepUntil([] { return Store::IsAsking(); }, 3);
    EXPECT_FALSE(askedAgain) << "asked of the store again while its order awaits";
    if (askedAgain) Play("wait 1\ntap buyButton\nwait 4");
    Play("skip 86400\nwait 8\nrestart\nwait 8");
    EXPECT_TRUE(G::userData->IapData.Purchases.empty());
    EXPECT_TRUE(Store::DeferredOrders().empty());
    EXPECT_TRUE(Store::PendingOrders().empty());
  }

  // A backup of the game's files, as a player's device takes and puts back: the store of the save and its copy, each
  // with its log. The store's own records are not the game's, and stay.
  static std::vector<std::filesystem::path> BackedUp(const std::filesystem::path& folder) {
    return {folder / "preferences.db", folder / "preferences.db-wal", folder / "preferences.copy.db",
            folder / "preferences.copy.db-wal"};
  }
  void TakeBackup() {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Preferences::WaitForCopy());
    fs::create_directories(tempFolder / "backup");
    for (const fs::path& file : BackedUp(game.Options().dataFolder)) {
      if (fs::exists(file))
        fs::copy_file(file, tempFolder / "backup" / file.filename(), fs::copy_options::overwrite_existing);
    }
  }
  void PutBackTheBackup() {
    namespace fs = std::filesystem;
    const fs::path data = game.Options().dataFolder;
    game.Quit();
    for (const fs::path& file : BackedUp(data)) fs::remove(file);
    fs::remove(data / "preferences.db-shm");
    fs::remove(data / "preferences.copy.db-shm");
    for (const fs::path& file : BackedUp(tempFolder / "backup")) {
      if (fs::exists(file)) fs::copy_file(file, data / file.filename());
    }
    fs::remove_all(tempFolder / "backup");
    Boot();
  }
};

// Managers share one product, so a retry after a cancel once granted the manager of the cancelled try.
TEST_F(OfferPurchaseTest, ACancelledManagerThenAnotherBoughtGrantsTheOneBought) {
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false));
  Play(R"(tap cancelButton
          until "The purchase did not go through."
          wait 4)");
  // A run that ended in the middle of a purchase leaves its record, with the goods of that try; no paid order waits
  // for it, so the new request replaces it.
  G::userData->IapData.Purchases = {
      {"co.vornlab.spa.premium_manager_a", {{PremiumManager, 1, 1}}, IapSourceReason::PREMIUM_MANAGER_OFFER}};
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
  Play("tap buyButton\nwait 3");
  EXPECT_EQ(Manager(1), 0);
  EXPECT_EQ(Manager(2), 1);
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  // Bought for money, a manager counts as sold in each of its tiers.
  for (const char* product : {"", "premium_manager_a", "manager_pack_a"}) {
    EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(kManager2Offer, product), 1) << product;
  }
}

// A store lists its products in the player's language, and so does the stand-in's sheet.
TEST_F(OfferPurchaseTest, TheStoreSheetNamesTheProductInThePlayersLanguage) {
  const std::pair<LangSupport, std::string_view> names[] = {{LangSupport::FR, "Gérant premium"},
                                                            {LangSupport::JA, "プレミアムマネージャー"},
                                                            {LangSupport::EN, "Premium manager"}};
  for (const auto& [language, name] : names) {
    SCOPED_TRACE(EnumName(language));
    Zoq::Copy()->ChangeLanguage(language, false);
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false));
    Play(fmt::format("until StoreSheet\nexpect StoreSheet/title \"{}\"\nwait 1\nshot {}", name,
                     PicturePath(fmt::format("store_sheet_{}.png", EnumName(language)))));
    Play("tap cancelButton\nuntil-gone StoreSheet\nwait 1");
  }
}

// The goods promised at the request are in the save, so an order settled after a kill still gives this manager.
TEST_F(OfferPurchaseTest, AManagerBoughtAtAnyMomentOfAKillIsGrantedExactlyOnce) {
  for (const float secondsAfterPaying : {0.05f, 0.5f, 1.2f, 3.0f}) {
    SCOPED_TRACE(secondsAfterPaying);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
    Play(fmt::format("tap buyButton\nwait {}", secondsAfterPaying));
    KillAndBoot();
    Play("wait 5\nrestart\nwait 5");
    EXPECT_EQ(Manager(2), 1);
    EXPECT_EQ(Manager(1), 0);
  }
}

// A manager is owned at most once, so the kill above cannot tell a second grant: the starter offer's gems can.
TEST_F(OfferPurchaseTest, AStarterOfferBoughtAtAnyMomentOfAKillGivesItsGoodsExactlyOnce) {
  constexpr int64_t kNewStarterOffer = 182;
  for (const float secondsAfterPaying : {0.05f, 0.5f, 1.2f, 3.0f}) {
    SCOPED_TRACE(secondsAfterPaying);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    const int64_t gems = Count(Gems), customers = Count(MoreCustomers);
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kNewStarterOffer, 0, false));
    Play(fmt::format("tap buyButton\nwait {}", secondsAfterPaying));
    KillAndBoot();
    Play("wait 5\nrestart\nwait 5");
    EXPECT_EQ(Count(Gems), gems + 500);
    EXPECT_EQ(Count(MoreCustomers), customers + 4);
    EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(kNewStarterOffer, "starterpack.0399"), 1);
  }
}

// Where a parent approves purchases, two offers asked for one after the other come together at a later start: each is
// counted as bought from its own offer, whichever was asked for last, so that the starter offer, sold once, is
// sold no more.
TEST_F(OfferPurchaseTest, TwoOffersAwaitingApprovalAreEachCountedAsTheirOwn) {
  constexpr int64_t kNewStarterOffer = 182;
  struct Asked {
    int64_t offer;
    int tier;
    std::string_view product;
  };
  const Asked starter{kNewStarterOffer, 0, "starterpack.0399"},
      manager{kManager1Offer, kStoreTier, "premium_manager_a"};
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  for (const auto& [first, second] : {std::pair(starter, manager), std::pair(manager, starter)}) {
    SCOPED_TRACE(first.product);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    const int64_t gems = Count(Gems);
    Settings::Load(tempFolder / "ask.json");
    for (const Asked& asked : {first, second}) {
      ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(asked.offer, asked.tier, false));
      Play("until StoreSheet\ntap buyButton\nwait 4");
    }
    Settings::Load({});
    Play("restart\nwait 8\nrestart\nwait 8");
    EXPECT_EQ(Count(Gems), gems + 500);
    EXPECT_EQ(Manager(1), 1);
    for (const Asked& asked : {first, second}) {
      EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(asked.offer, std::string(asked.product)), 1)
          << asked.product;
    }
    SpecialOfferData active;
    EXPECT_FALSE(G::specialOfferService->GetActiveOfferById(kNewStarterOffer, active));
  }
}

// Managers share one product: two of them asked for where a parent approves purchases are two orders of it, each
// with its own record of the manager asked for, and each order brings its own manager once approved.
TEST_F(OfferPurchaseTest, TwoManagersAwaitingApprovalBringEachItsOwn) {
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  Settings::Load(tempFolder / "ask.json");
  for (const int64_t offer : {kManager1Offer, kManager2Offer}) {
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(offer, kStoreTier, false));
    Play("until StoreSheet\ntap buyButton\nwait 4");
  }
  // A third asked for and cancelled leaves the two records that the orders wait for.
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager3Offer, kStoreTier, false));
  Play("until StoreSheet\ntap cancelButton\nwait 4");
  Settings::Load({});
  EXPECT_EQ(G::userData->IapData.Purchases.size(), 2u);
  Play("restart\nwait 8\nrestart\nwait 8");
  EXPECT_EQ(Manager(1), 1);
  EXPECT_EQ(Manager(2), 1);
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());
}

// Two managers asked for where a parent approves purchases come with the next start: the first is delivered and the
// second waits behind it, with its record, for the start after. Meanwhile the player asks for a third manager, which
// shares their product, and cancels or buys it. Each order brings what it was asked for when it comes: a record is
// its request's own, which no other try of the product takes or drops.
TEST_F(OfferPurchaseTest, AnOrderThatWaitsBehindAnotherKeepsItsRecordThroughAnotherTryOfItsProduct) {
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  for (const bool thirdBought : {false, true}) {
    SCOPED_TRACE(thirdBought ? "the third manager bought" : "the third manager cancelled");
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    Settings::Load(tempFolder / "ask.json");
    for (const int64_t offer : {kManager1Offer, kManager2Offer}) {
      ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(offer, kStoreTier, false));
      Play("until StoreSheet\ntap buyButton\nwait 4");
    }
    Settings::Load({});
    Play("restart\nwait 8");
    ASSERT_EQ(Manager(1), 1);
    ASSERT_EQ(Manager(2), 0) << "the second order waits for the next start";
    const auto secondsRecord = [] {
      return std::ranges::any_of(G::userData->IapData.Purchases, [](const Purchase& record) {
        return std::ranges::any_of(record.Items, [](const SerializablePlayerCurrency& item) {
          return item.Type == PremiumManager && item.TargetId == 2;
        });
      });
    };
    ASSERT_TRUE(secondsRecord());
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager3Offer, kStoreTier, false));
    Play(thirdBought ? "until StoreSheet\ntap buyButton\nwait 4" : "until StoreSheet\ntap cancelButton\nwait 4");
    if (thirdBought) {
      EXPECT_EQ(Manager(3), 1) << "the manager bought, at once";
    } else {
      EXPECT_TRUE(secondsRecord()) << "the record that the waiting order was asked with";
    }
    Play("restart\nwait 8");
    EXPECT_EQ(Manager(2), 1) << "the second manager, paid for, is delivered";
    EXPECT_EQ(Manager(3), thirdBought ? 1 : 0) << "the third manager only where it was bought";
    EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  }
}

// A parent may approve an order at any later start, not only the next: its record says in the save that it awaits
// approval, so that a try of another offer of the same product after a restart, here a manager cancelled, leaves it,
// and the order, once approved, brings the manager paid for. The parent here approves a day later, and the store tells
// of the order as awaiting approval at each start until then.
TEST_F(OfferPurchaseTest, AnOrderApprovedAfterARestartBringsWhatItWasAskedFor) {
  AskForAManagerWhereAParentApproves(kManager2Offer, 86400, 4);
  ASSERT_EQ(Store::DeferredOrders().size(), 1u);
  Play("restart\nwait 8");
  ASSERT_EQ(Manager(2), 0);
  ASSERT_EQ(G::userData->IapData.Purchases.size(), 1u);
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false));
  Play("until StoreSheet\ntap cancelButton\nwait 4");
  EXPECT_EQ(G::userData->IapData.Purchases.size(), 1u) << "the record that the waiting order was asked with";
  Play("skip 86400\nwait 8\nrestart\nwait 8");
  EXPECT_EQ(Manager(2), 1) << "the manager paid for";
  EXPECT_EQ(Manager(1), 0) << "the manager whose request was cancelled";
}

// A stop of the game between the store's deferral of an order and the save that marks its record leaves the record
// unmarked, as though its request had never reached the store. The store tells of the orders still deferred as it
// comes up, so the record is marked again before any try of its product: another manager of the same product, asked
// for and cancelled, leaves it, the manager awaited is not asked of the store again, and the order, once a parent
// approves it, brings the manager paid for, once.
TEST_F(OfferPurchaseTest, AnOrderDeferredBeforeItsMarkWasSavedKeepsItsRecordThroughLaterTries) {
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true, "approvalSeconds": 3600}})";
  Settings::Load(tempFolder / "ask.json");
  const int32_t bought = G::userData->IapData.iapBoughtTotal;
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
  Play("until StoreSheet\ntap buyButton\nwait 4");
  ASSERT_EQ(Store::DeferredOrders().size(), 1u);
  ASSERT_EQ(G::userData->IapData.Purchases.size(), 1u);
  G::userData->IapData.Purchases[0].AwaitsApproval = false;
  G::Save(false);
  Play("restart\nwait 8");
  ASSERT_EQ(G::userData->IapData.Purchases.size(), 1u);
  EXPECT_TRUE(G::userData->IapData.Purchases[0].AwaitsApproval) << "marked again as the store came up";
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false));
  Play("until StoreSheet\ntap cancelButton\nwait 4");
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
  EXPECT_FALSE(StepUntil([] { return Store::IsAsking(); }, 3)) << "the manager awaited, asked of the store again";
  Play("skip 3600\nwait 8");
  Settings::Load({});
  EXPECT_EQ(Manager(2), 1) << "the manager paid for";
  EXPECT_EQ(Manager(1), 0) << "the manager whose request was cancelled";
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1);
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  EXPECT_TRUE(Store::DeferredOrders().empty());
  EXPECT_TRUE(Store::PendingOrders().empty());
}

// A product that the player owns once, the spa pass or a manager, is no longer sold once bought. Where a parent
// approves purchases it is not yet owned while its order waits, so it is on sale still: asked for again, the player is
// told that it awaits approval, and the store is not asked for a second order, which would pay for what the first
// brings.
TEST_F(OfferPurchaseTest, AProductOwnedOnceIsPaidForOnceWhileItsOrderAwaitsApproval) {
  struct Case {
    std::string_view product;
    std::function<void()> ask;
    std::function<bool()> owned;
  };
  const Case cases[] = {
      {"the spa pass", [] { G::spaPassService->OpenSpaPassConfirmPopup(SpaPassService::OfferedSource::OfferPopup); },
       [] { return G::spaPassService->IsSpaPassPaid(); }},
      {"a manager", [] { Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false); },
       [] { return Manager(1) == 1; }},
  };
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    ASSERT_TRUE(G::spaPassService->IsSpaPassActive());
    const int64_t bought = G::userData->IapData.iapBoughtTotal;
    Settings::Load(tempFolder / "ask.json");
    for (int ask = 0; ask < 2; ++ask) {
      c.ask();
      // The pass asks first in a window of its own.
      if (StepUntil([] { return Sees("spaPassBuyButton") || Store::IsAsking(); }, 3) && !Store::IsAsking()) {
        Play("wait 1\ntap spaPassBuyButton");
      }
      if (StepUntil([] { return Store::IsAsking(); }, 3)) Play("wait 1\ntap buyButton\nwait 4");
    }
    Settings::Load({});
    Play("restart\nwait 8\nrestart\nwait 8");
    EXPECT_TRUE(c.owned());
    EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1) << "orders paid for one product owned once";
  }
}

// Orders awaiting a parent's approval, as a table: two of one product, one each of two products, and twice what is
// owned once, approved together at the next start, one by one while the game runs, or a day later, past a restart.
// Each order paid is delivered once, with what it was asked for, and what is owned once is charged once.
TEST_F(OfferPurchaseTest, OrdersAwaitingApprovalAreEachDeliveredOnceHoweverTheyAreApproved) {
  constexpr int64_t kNewStarterOffer = 182;
  constexpr int64_t kPackGems = 100, kStarterGems = 500;
  const auto pack = [] { G::shopData->PurchaseProduct("co.vornlab.spa.gem03", IapSourceReason::Shop()); };
  const auto manager = [] { Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false); };
  const auto starter = [] { Handler().TryPurchaseSpecialOffer(kNewStarterOffer, 0, false); };
  // The pass's product is an offer's, as the starter offer's is.
  const auto pass = [this] { AskForThePass(); };
  struct Kind {
    std::string_view name;
    std::function<void()> first, second;
    int64_t gems;
    int managers, paid;
    bool passPaid = false;
  };
  const Kind kinds[] = {
      {"one pack twice", pack, pack, 2 * kPackGems, 0, 2},
      {"a pack and a manager", pack, manager, kPackGems, 1, 2},
      {"the starter offer, sold once, twice", starter, starter, kStarterGems, 0, 1},
      {"the starter offer, then the spa pass", starter, pass, kStarterGems, 0, 2, true},
      {"the spa pass, then the starter offer", pass, starter, kStarterGems, 0, 2, true},
  };
  struct Approval {
    std::string_view name;
    std::string settings;
    // From the second order asked for to a moment at which so many have come: one where they come one by one, none
    // before the day is out.
    std::string untilFirst;
    int comeByThen;
    // From there to the start after which every order has come.
    std::string untilApproved;
  };
  const Approval approvals[] = {
      {"together at the next start", R"({"store": {"askToBuy": true}})", "", 0, "restart\nwait 8\nrestart\nwait 8"},
      {"one by one as the game runs", R"({"store": {"askToBuy": true, "approvalSeconds": 30}})", "wait 12", 1,
       "wait 15"},
      {"a day later, past a restart", R"({"store": {"askToBuy": true, "approvalSeconds": 86400}})", "restart\nwait 8",
       0, "skip 86400\nwait 8\nrestart\nwait 8"},
  };
  for (const Approval& approval : approvals) {
    std::ofstream(tempFolder / "ask.json") << approval.settings;
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(fmt::format("{}, approved {}", kind.name, approval.name));
      StartAt(game, 60);
      Play("until playButton\nwait 1");
      G::userData->IapData.doubleGemsPurchased = true;
      const int64_t gems = Count(Gems), bought = G::userData->IapData.iapBoughtTotal;
      Settings::Load(tempFolder / "ask.json");
      for (const auto& ask : {kind.first, kind.second}) {
        ask();
        if (StepUntil([] { return Store::IsAsking(); }, 3)) Play("wait 1\ntap buyButton");
        Play("wait 10");
      }
      Settings::Load({});
      ASSERT_EQ(std::ssize(Store::DeferredOrders()), kind.paid) << "orders charged once approved";
      EXPECT_EQ(Count(Gems), gems) << "nothing before a parent approves";
      if (!approval.untilFirst.empty()) {
        Play(approval.untilFirst);
        EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, approval.comeByThen) << "deliveries so far";
      }
      Play(approval.untilApproved);
      for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Count(Gems) - gems, kind.gems);
        EXPECT_EQ(Manager(1), kind.managers);
        EXPECT_EQ(G::spaPassService->IsSpaPassPaid(), kind.passPaid);
        EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, kind.paid) << "deliveries";
        EXPECT_TRUE(G::userData->IapData.Purchases.empty());
        // The offer purchase standing waits for its own order, and goes with it.
        EXPECT_EQ(G::userData->IapData.CurrentOfferPurchase.OfferId, 0);
        EXPECT_EQ(G::userData->IapData.CurrentOfferPurchase.ProductId, "");
        EXPECT_TRUE(Store::PendingOrders().empty());
        EXPECT_TRUE(Store::DeferredOrders().empty());
        Play("restart\nwait 8");
      }
    }
  }
}

// What is owned once is charged once, also while its order waits behind another order of its product. Here a parent
// approves two managers' orders, of one product, together: the first is delivered at the next start and the second
// waits behind it for the start after, its record no longer marked as awaiting approval, and the player is told that
// it comes then. Asked for again meanwhile, the second manager is not asked of the store: the player is told the same.
// (While another program holds the copy of the save, a manager is not asked of the store at all: its record would not
// be in every save that may stand in.)
TEST_F(OfferPurchaseTest, AManagerWhoseOrderWaitsBehindAnotherIsPaidForOnce) {
  const int32_t bought = G::userData->IapData.iapBoughtTotal;
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  Settings::Load(tempFolder / "ask.json");
  for (const int64_t offer : {kManager2Offer, kManager1Offer}) {
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(offer, kStoreTier, false));
    Play("until StoreSheet\ntap buyButton\nwait 4");
  }
  Settings::Load({});
  Play("restart\nwait 8");
  ASSERT_EQ(Manager(2), 1);
  ASSERT_EQ(Manager(1), 0) << "the order waits behind the first, for the next start";
  ASSERT_TRUE(G::gameSupport->iapHandler->Awaited(true).empty()) << "no order awaits approval any more";
  Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false);
  EXPECT_TRUE(
      StepUntil([] { return Sees("\"Your purchase is paid. It will arrive the next time the game starts.\""); }, 2));
  const bool askedAgain = StepUntil([] { return Store::IsAsking(); }, 3);
  EXPECT_FALSE(askedAgain) << "the manager awaited, asked of the store again";
  if (askedAgain) Play("wait 1\ntap buyButton\nwait 4");
  // One order of the product comes at each start.
  Play("wait 3\nrestart\nwait 8\nrestart\nwait 8");
  EXPECT_EQ(Manager(1), 1);
  EXPECT_EQ(Manager(2), 1);
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 2) << "orders paid for two managers, each owned once";
  EXPECT_TRUE(Store::PendingOrders().empty());
}

// A manager is owned once, whichever way it is paid for. While its store order is yet to come, awaiting a parent's
// approval or waiting behind another order of its product, its offer's tier for gems does not sell it: the gems would
// buy the manager, and the order, once it comes, would bring nothing for the money paid.
TEST_F(OfferPurchaseTest, AManagerWhoseOrderIsYetToComeIsNotSoldForGemsMeanwhile) {
  struct Way {
    std::string_view name;
    std::string settings;
    std::vector<int64_t> asked;  // of the store, in turn: the last is the manager tried for gems
    int manager;
    std::string untilYetToCome, untilCome;
  };
  const Way ways[] = {
      {"awaiting approval",
       R"({"store": {"askToBuy": true, "approvalSeconds": 86400}})",
       {kManager2Offer},
       2,
       "",
       "skip 86400\nwait 8\nrestart\nwait 8"},
      {"waiting behind another",
       R"({"store": {"askToBuy": true}})",
       {kManager2Offer, kManager1Offer},
       1,
       "restart\nwait 8",
       "restart\nwait 8"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    const int32_t bought = G::userData->IapData.iapBoughtTotal;
    std::ofstream(tempFolder / "ask.json") << way.settings;
    Settings::Load(tempFolder / "ask.json");
    for (const int64_t offer : way.asked) {
      ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(offer, kStoreTier, false));
      Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
    }
    Settings::Load({});
    if (!way.untilYetToCome.empty()) Play(way.untilYetToCome);
    ASSERT_EQ(Manager(way.manager), 0) << "its order yet to come";
    SetGems(300);
    Handler().TryPurchaseSpecialOffer(way.asked.back(), kGemTier, false);
    Play("wait 2");
    EXPECT_EQ(Count(Gems), 300) << "gems taken for a manager whose order is yet to come";
    Play(way.untilCome);
    EXPECT_EQ(Manager(way.manager), 1);
    EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, std::ssize(way.asked)) << "orders paid, one a manager";
  }
}

// A manager whose request expired unanswered while the game ran is still held back by its mark: asked of the store
// again, it has the store tell again which orders await, and its tier for gems, tapped before the store has told them,
// waits for the same telling. The expired request frees the manager, the store's sheet asks for him, and the gems do
// not buy him meanwhile: the order, paid in the sheet, would then bring nothing for the money.
TEST_F(OfferPurchaseTest, AManagerAskedOfTheStoreIsNotSoldForGemsAsTheStoreTellsAgain) {
  StartAt(game, 60);
  Play("until playButton\nwait 1");
  const int32_t bought = G::userData->IapData.iapBoughtTotal;
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true, "approvalSeconds": 3,
                                                "parentAnswer": "expire"}})";
  Settings::Load(tempFolder / "ask.json");
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 8");
  Settings::Load({});
  ASSERT_TRUE(Store::DeferredOrders().empty()) << "the request, expired";
  ASSERT_EQ(Manager(2), 0);
  SetGems(300);
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
  Handler().TryPurchaseSpecialOffer(kManager2Offer, kGemTier, false);
  ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3)) << "the manager, freed, asked of the store";
  EXPECT_EQ(Count(Gems), 300) << "gems taken for a manager that the store's sheet asks for";
  Play("wait 1\ntap buyButton\nwait 4");
  EXPECT_EQ(Manager(2), 1);
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1);
  EXPECT_EQ(Count(Gems), 300) << "the manager, paid for with gems and in the store";
}

// A parent's approval of an earlier request may come while the store's sheet asks the player for another product. The
// order approved is delivered, and the request under way stands until its own answer: no other request starts behind
// the sheet, and the player's answer to it is heard.
TEST_F(OfferPurchaseTest, AnApprovalThatComesWhileAnotherProductIsAskedForLeavesThatRequestUnderWay) {
  G::userData->IapData.doubleGemsPurchased = true;
  AskForAManagerWhereAParentApproves(kManager1Offer, 5, 1);
  ASSERT_EQ(Store::DeferredOrders().size(), 1);
  const int64_t gems = Count(Gems);
  G::shopData->PurchaseProduct("co.vornlab.spa.gem03", IapSourceReason::Shop());
  Play("until StoreSheet\nwait 8");
  ASSERT_EQ(Manager(1), 1) << "the order approved, delivered while the sheet is open";
  ASSERT_TRUE(Store::IsAsking());
  EXPECT_TRUE(G::shopData->IsPurchaseInProgress());
  EXPECT_TRUE(G::gameSupport->iapHandler->IsProcessingIAP());
  G::shopData->PurchaseProduct("co.vornlab.spa.gem04", IapSourceReason::Shop());
  Play("tap buyButton\nwait 4");
  EXPECT_FALSE(Store::IsAsking()) << "a second request, started behind the sheet";
  EXPECT_EQ(Count(Gems), gems + 100) << "the pack asked for in the sheet";
  EXPECT_FALSE(G::shopData->IsPurchaseInProgress());
  EXPECT_FALSE(G::gameSupport->iapHandler->IsProcessingIAP());
}

// An earlier version's orders and records carry no request id. Such an order of one product, that the store tells of
// as it comes up as awaiting approval, marks a record of that product, never another product's record, which no
// order would ever answer and which would hold back what it brings for good; nor does it keep another product's record
// marked, whose own order the store no longer tells of.
TEST_F(OfferPurchaseTest, AnEarlierVersionsOrderAwaitingApprovalMarksARecordOfItsOwnProduct) {
  for (const bool markedBefore : {false, true}) {
    SCOPED_TRACE(markedBefore ? "the manager's record marked, its order lost by the store" : "no record marked");
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    G::userData->IapData.Purchases = {{"co.vornlab.spa.premium_manager_a",
                                       {{PremiumManager, 1, 1}},
                                       IapSourceReason::PREMIUM_MANAGER_OFFER,
                                       "",
                                       markedBefore},
                                      {"co.vornlab.spa.gem03", {{Gems, 100, 0}}, IapSourceReason::SHOP}};
    G::Save(false);
    ASSERT_TRUE(Preferences::WaitForCopy());
    const std::string receipt =
        R"({"Store": "Local", "TransactionID": "earlier.1", "Payload": "co.vornlab.spa.gem03"})";
    Store::SetDeferredOrders({{.productId = "co.vornlab.spa.gem03",
                               .transactionId = "earlier.1",
                               .receipt = receipt,
                               .approvesAt = WallClock::Now().UnixSeconds() + 86400}});
    Play("restart\nwait 5");
    const std::vector<Purchase>& records = G::userData->IapData.Purchases;
    ASSERT_EQ(records.size(), 2);
    EXPECT_FALSE(records[0].AwaitsApproval) << "the manager's record, marked by the pack's order";
    EXPECT_TRUE(records[1].AwaitsApproval);
    Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false);
    EXPECT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3)) << "the manager held back";
  }
}

// The build before request ids keeps only a record's product, goods and source, and writes the save so: over a request
// that awaits a parent's approval, whether that build asked for it, its order carrying no id, or merely wrote the save
// over this one's record. The product asked for again is not charged again while the order awaits, and the parent's
// approval brings it once.
TEST_F(OfferPurchaseTest, WhatARecordOfTheBuildBeforeRequestIdsAwaitsIsChargedOnce) {
  constexpr int64_t kNewStarterOffer = 182;
  struct Case {
    std::string_view name;
    std::function<void()> ask;
    bool orderOfThatBuild;  // Asked for by that build, else by this one.
    std::function<int64_t()> owned;
  };
  const Case cases[] = {
      {"the starter offer, asked for by that build",
       [] { Handler().TryPurchaseSpecialOffer(kNewStarterOffer, 0, false); }, true,
       [] { return G::offerPurchaseService->GetSpecialOfferPurchaseCount(kNewStarterOffer, "starterpack.0399"); }},
      {"the starter offer, its record written over",
       [] { Handler().TryPurchaseSpecialOffer(kNewStarterOffer, 0, false); }, false,
       [] { return G::offerPurchaseService->GetSpecialOfferPurchaseCount(kNewStarterOffer, "starterpack.0399"); }},
      {"a manager, asked for by that build",
       [] { Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false); }, true,
       [] { return int64_t{Manager(2)}; }},
      {"a manager, its record written over",
       [] { Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false); }, false,
       [] { return int64_t{Manager(2)}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    const int32_t bought = G::userData->IapData.iapBoughtTotal;
    AskWhereAParentApproves(c.ask);
    ASSERT_EQ(G::userData->IapData.Purchases.size(), 1u);
    for (Purchase& record : G::userData->IapData.Purchases) record = {record.ProductId, record.Items, record.Source};
    G::Save(false);
    ASSERT_TRUE(Preferences::WaitForCopy());
    if (c.orderOfThatBuild) {
      std::vector<Store::Order> deferred = Store::DeferredOrders();
      for (Store::Order& order : deferred) order.requestId.clear();
      Store::SetDeferredOrders(deferred);
    }
    Play("restart\nwait 5");
    AskAgainWhileItsOrderAwaits(c.ask);
    EXPECT_EQ(c.owned(), 1);
    EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1) << "orders paid for what sells once";
  }
}

// The record of a request says what its order brings where its product alone does not, as which manager a manager's
// product sells: it is in every save that may stand in before the store can charge. While another program, a backup or
// a sync of the folder, holds the copy of the save, the copy's writes fail and the record lies in the store's save
// alone: such a request is not asked of the store. One whose product alone says what it brings, as the spa pass's, is
// asked, its order delivered into the store's save and, the copy a save behind, not confirmed; should the store's file
// then lose the save and the one kept to stand in, the copy stands, without the record, and the order that the store
// reports again brings what its product sells.
TEST_F(OfferPurchaseTest, AnOrderAskedForWhileTheCopyIsHeldBringsWhatItWasAskedFor) {
  namespace fs = std::filesystem;
  for (const OwnedOnce& c : OwnedOnceProducts()) {
    SCOPED_TRACE(c.product);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    ASSERT_TRUE(Preferences::WaitForCopy());
    const fs::path store = game.Options().dataFolder / "preferences.db";
    bool paid = false;
    {
      Database other(Preferences::CopyFile(store));
      other.RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
      const std::string tryAgain = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_TryAgain"));
      c.ask();
      ASSERT_TRUE(StepUntil([&] { return Store::IsAsking() || Sees(tryAgain); }, 10));
      // Asked of the store while the copy is held only where its product alone says what it brings.
      EXPECT_EQ(Store::IsAsking(), c.saidByItsProduct) << "asked of the store, where not told to try again";
      if (Store::IsAsking()) Play("wait 1\ntap buyButton\nwait 4");
      // Paid for, and delivered into the store's save; or, as the copy is behind, not asked of the store.
      paid = Store::PendingOrders().size() == 1;
      ASSERT_EQ(c.owned(), paid);
      game.Quit();
    }
    LoseTheStoredSaves(store);
    Boot();
    Play("wait 5");
    EXPECT_TRUE(Store::PendingOrders().empty()) << "each order paid for, delivered and confirmed";
    EXPECT_EQ(c.owned(), paid) << "the order paid for, delivered again with what it was asked for";
    game.Quit();
    fs::remove_all(game.Options().dataFolder);
  }
}

// A manager, which its product alone does not name, is not asked of the store while the store's save cannot take the
// record of the request: on a full disk, or while another program, as a backup of the folder, holds the store. The
// player is told to try again, nothing is charged, and once the save can be written the manager asked for again is sold
// and brought. A try that the player cancelled at the store's sheet just before leaves the copy and the save kept to
// stand in holding the store's save as it was then, so that those two hold what the store holds, and the record would
// lie in no save at all.
TEST_F(OfferPurchaseTest, AManagerAskedForWhileTheStoresSaveFailsIsNotChargedUntilItIsWritten) {
  struct Way {
    std::string_view name;
    std::function<std::shared_ptr<void>()> hold;
    bool cancelledFirst;
  };
  const auto fullDisk = [] { return std::make_shared<FullDisk>(0); };
  const Way ways[] = {
      {"a full disk", fullDisk, false},
      {"a full disk after a cancelled try", fullDisk, true},
      {"the store held by another program after a cancelled try",
       [this] {
         auto other = std::make_shared<Database>(game.Options().dataFolder / "preferences.db");
         other->RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
         return other;
       },
       true},
  };
  const std::string tryAgain = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_TryAgain"));
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    const int32_t bought = G::userData->IapData.iapBoughtTotal;
    if (way.cancelledFirst) {
      ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
      Play(R"(until StoreSheet
              wait 1
              tap cancelButton
              until "The purchase did not go through.")");
    }
    {
      const std::shared_ptr<void> held = way.hold();
      ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
      ASSERT_TRUE(StepUntil([&] { return Store::IsAsking() || Sees(tryAgain); }, 10));
      EXPECT_FALSE(Store::IsAsking()) << "asked of the store without its record in any save";
      if (Store::IsAsking()) Play("wait 1\ntap buyButton\nwait 4");
      EXPECT_TRUE(G::userData->IapData.Purchases.empty());
    }
    Play("wait 3");
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
    Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
    EXPECT_EQ(Manager(2), 1);
    EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1);
    EXPECT_TRUE(Store::PendingOrders().empty());
  }
}

// An order whose request's record no save holds any more, as when another device's cloud save, a restored backup or
// damage put an older save in place of the one that held it, brings what its product sells, never nothing: a pack its
// gems, the pass's product the pass, a running offer's product the goods of its tier, counted as bought from it, and a
// manager's product a manager, also where the save taken is from before the managers' offers run.
TEST_F(OfferPurchaseTest, AnOrderWhoseRecordIsLostBringsWhatItsProductSells) {
  constexpr int64_t kNewStarterOffer = 182;
  constexpr int64_t kPassEnergy = Currencies::MaxSpaPassEnergy;
  const auto managers = [] {
    const auto& owned = G::userData->Currencies.PremiumManager;
    return std::accumulate(owned.begin(), owned.end(), int64_t{0});
  };
  struct Case {
    std::string_view name, product;
    int64_t gems, customers, managers;
    bool pass;
    int starterCount;
    int level = 60;
    int64_t energy = 0;  // Topped up to, the pass's energy.
  };
  const Case cases[] = {
      {"a pack", "gem03", 100, 0, 0, false, 0},
      {"the spa pass", "offer19", 0, 0, 0, true, 0},
      {"the starter offer", "starterpack.0399", 500, 4, 0, false, 1},
      {"a manager", "premium_manager_a", 0, 0, 1, false, 0},
      {"a manager, its offers not yet running", "premium_manager_a", 0, 0, 1, false, 0, 12},
      {"the spa pass, before a pass runs", "offer19", 0, 0, 0, false, 0, 12, kPassEnergy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(game, c.level);
    Play("until playButton\nwait 1");
    G::userData->IapData.doubleGemsPurchased = true;
    G::Save(false);
    const int64_t gems = Count(Gems), customers = Count(MoreCustomers), owned = managers();
    const std::string id = fmt::format("lost.{}", c.product);
    Store::SetPendingOrders(
        {{ShopData::FullId(c.product), id, fmt::format(R"({{"Store":"Local","TransactionID":"{}"}})", id),
          "a request of no record"}});
    Play("restart\nwait 5");
    EXPECT_TRUE(Store::PendingOrders().empty());
    EXPECT_EQ(Count(Gems) - gems, c.gems);
    EXPECT_EQ(Count(MoreCustomers) - customers, c.customers);
    EXPECT_EQ(managers() - owned, c.managers);
    EXPECT_EQ(G::spaPassService->IsSpaPassPaid(), c.pass);
    if (c.energy > 0) EXPECT_EQ(Count(Energy), c.energy);
    EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(kNewStarterOffer, "starterpack.0399"),
              c.starterCount);
    EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  }
}

// A mark that a request awaits a parent's approval holds its product back only while the store says so: a request
// that a parent declines, one that expires unanswered, one whose order the store loses, and one whose mark a backup of
// the game's files put back after its order came, each leave the product on sale again, as the store tells of the
// decline, or as it comes up and tells of the request no more; the manager then asked for is sold and brought.
TEST_F(OfferPurchaseTest, AMarkThatNoOrderWillAnswerHoldsItsProductBackNoLonger) {
  struct Way {
    std::string_view name;
    std::string settings;
    std::function<void()> meanwhile;
    bool toldDeclined = false;
  };
  const Way ways[] = {
      {"declined as the game runs", R"({"askToBuy": true, "approvalSeconds": 5, "parentAnswer": "decline"})", [] {},
       true},
      {"declined by the next start", R"({"askToBuy": true, "parentAnswer": "decline"})",
       [this] { Play("restart\nwait 5"); }},
      {"expired unanswered by the next start", R"({"askToBuy": true, "parentAnswer": "expire"})",
       [this] { Play("restart\nwait 5"); }},
      {"expired as the game ran", R"({"askToBuy": true, "approvalSeconds": 5, "parentAnswer": "expire"})",
       [this] { Play("wait 8\nrestart\nwait 5"); }},
      {"lost by the store", R"({"askToBuy": true, "approvalSeconds": 86400})",
       [this] {
         Store::SetDeferredOrders({});
         Play("restart\nwait 5");
       }},
      {"approved, and a backup from before put back", R"({"askToBuy": true})",
       [&] {
         TakeBackup();
         Play("restart\nwait 5");
         ASSERT_EQ(Manager(2), 1);
         PutBackTheBackup();
         Play("wait 5");
         ASSERT_EQ(Manager(2), 0) << "the backup, from before the order came";
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    std::ofstream(tempFolder / "ask.json") << R"({"store": )" << way.settings << "}";
    Settings::Load(tempFolder / "ask.json");
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
    Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    if (way.toldDeclined) {
      const std::string declined = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Declined"));
      EXPECT_TRUE(StepUntil([&] { return Sees(declined); }, 10)) << "the player told of the decline";
    }
    way.meanwhile();
    Settings::Load({});
    ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
    const bool onSale = StepUntil([] { return Store::IsAsking(); }, 3);
    EXPECT_TRUE(onSale) << "the manager on sale again";
    if (!onSale) continue;
    Play("wait 1\ntap buyButton\nwait 4");
    EXPECT_EQ(Manager(2), 1);
    EXPECT_TRUE(G::userData->IapData.Purchases.empty());
    EXPECT_TRUE(Store::DeferredOrders().empty());
    EXPECT_TRUE(Store::PendingOrders().empty());
  }
}

// A request that expires unanswered while the game runs frees what it held back in that run: asked for again, the
// product held back by its mark has the store tell whether its order still awaits, and the store, which tells of it no
// more, is asked for it, where the player was told that it awaits approval until the next start. A mark is its
// request's, not its product's: another manager's request of the managers' one product, still awaiting, keeps only
// its own manager back.
TEST_F(OfferPurchaseTest, ARequestThatExpiresAsTheGameRunsFreesItsProductInThatRun) {
  constexpr int64_t kNewStarterOffer = 182;
  const auto expireIn5Seconds = [this] {
    std::ofstream(tempFolder / "ask.json")
        << R"({"store": {"askToBuy": true, "approvalSeconds": 5, "parentAnswer": "expire"}})";
    Settings::Load(tempFolder / "ask.json");
  };
  std::vector<OwnedOnce> kinds = OwnedOnceProducts();
  kinds.push_back(
      {"the starter offer", [] { Handler().TryPurchaseSpecialOffer(kNewStarterOffer, 0, false); },
       [] { return G::offerPurchaseService->GetSpecialOfferPurchaseCount(kNewStarterOffer, "starterpack.0399") == 1; },
       false});
  for (const OwnedOnce& c : kinds) {
    SCOPED_TRACE(c.product);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    expireIn5Seconds();
    c.ask();
    Play("until StoreSheet\nwait 1\ntap buyButton\nwait 8");
    Settings::Load({});
    ASSERT_TRUE(Store::DeferredOrders().empty()) << "the request expired";
    c.ask();
    const bool onSale = StepUntil([] { return Store::IsAsking(); }, 3);
    EXPECT_TRUE(onSale) << "on sale again in the run in which its request expired";
    if (!onSale) continue;
    Play("wait 1\ntap buyButton\nwait 4");
    EXPECT_TRUE(c.owned());
    EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  }

  SCOPED_TRACE("two managers of one product, one request expired");
  StartAt(game, 60);
  Play("until playButton\nwait 1");
  const int32_t bought = G::userData->IapData.iapBoughtTotal;
  std::ofstream(tempFolder / "later.json") << R"({"store": {"askToBuy": true, "approvalSeconds": 86400}})";
  Settings::Load(tempFolder / "later.json");
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
  expireIn5Seconds();
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false));
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 8");
  Settings::Load({});
  ASSERT_EQ(Store::DeferredOrders().size(), 1u) << "the second manager's request expired, the first's awaits";
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false));
  const bool onSale = StepUntil([] { return Store::IsAsking(); }, 3);
  EXPECT_TRUE(onSale) << "the manager whose request expired, on sale again";
  if (onSale) Play("wait 1\ntap buyButton\nwait 4");
  EXPECT_EQ(Manager(1), 1);
  AskAgainWhileItsOrderAwaits([] { Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false); });
  EXPECT_EQ(Manager(2), 1);
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 2);
}

// Every way to have a product asks the store whether what holds it back still awaits approval: a manager whose store
// request expired as the game ran sells for gems in that run. Asked for in the same frame by the store's road and for
// gems, the store tells once, and each ask is answered.
TEST_F(OfferPurchaseTest, AProductWhoseRequestExpiredAsTheGameRanSellsForGemsInThatRun) {
  std::ofstream(tempFolder / "expire.json")
      << R"({"store": {"askToBuy": true, "approvalSeconds": 5, "parentAnswer": "expire"}})";
  Settings::Load(tempFolder / "expire.json");
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false));
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
  AskForThePass();
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 8");
  Settings::Load({});
  ASSERT_TRUE(Store::DeferredOrders().empty()) << "both requests expired";
  ASSERT_EQ(G::userData->IapData.Purchases.size(), 2u);

  int toldAll = 0;
  auto& told = Zoq::IAP()->onIAPAwaitingApprovalTold;
  told = [toldAll = &toldAll, then = told] { ++*toldAll, then(); };
  SetGems(300);
  const int32_t bought = G::userData->IapData.iapBoughtTotal;
  AskForThePass();
  Handler().TryPurchaseSpecialOffer(kManager2Offer, kGemTier, false);
  Handler().TryPurchaseSpecialOffer(kManager2Offer, kGemTier, false);
  const bool onSale = StepUntil([] { return Store::IsAsking(); }, 3);
  EXPECT_TRUE(onSale) << "the pass, on sale again through the store";
  if (onSale) Play("wait 1\ntap buyButton\nwait 4");
  EXPECT_EQ(toldAll, 1) << "times the store told again which orders await";
  EXPECT_EQ(Manager(2), 1) << "the manager, for gems in the run in which its request expired";
  EXPECT_EQ(Count(Gems), 0) << "paid once";
  EXPECT_TRUE(G::spaPassService->IsSpaPassPaid());
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1);
  EXPECT_FALSE(G::shopData->IsPurchaseInProgress());
}

// An order that a parent approved a moment ago, which the store has handed over, comes in this run: the product asked
// for again before its delivery is delivered first, and the player is not told that it comes with the next start.
TEST_F(OfferPurchaseTest, AnOrderApprovedAMomentAgoIsNotSaidToComeWithTheNextStart) {
  AskForAManagerWhereAParentApproves(kManager2Offer, 5, 1);
  ASSERT_EQ(Manager(2), 0);
  ASSERT_TRUE(StepUntil([] { return Store::DeferredOrders().empty(); }, 10)) << "approved";
  ASSERT_EQ(Manager(2), 0) << "handed over, not delivered yet";
  Handler().TryPurchaseSpecialOffer(kManager2Offer, kStoreTier, false);
  const std::string later = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Later"));
  EXPECT_FALSE(StepUntil([&] { return Sees(later); }, 3)) << "told that it comes with the next start";
  EXPECT_EQ(Manager(2), 1);
  EXPECT_FALSE(Store::IsAsking());
}

// A store that never finishes telling again which orders await approval holds the player a few seconds at most: the
// marks stand as they were, the player is told that the purchase awaits approval, and another product is asked of the
// store.
TEST_F(OfferPurchaseTest, AStoreThatNeverTellsAgainWhatAwaitsLeavesNoRequestUnderWay) {
  std::ofstream(tempFolder / "later.json") << R"({"store": {"askToBuy": true, "approvalSeconds": 86400}})";
  Settings::Load(tempFolder / "later.json");
  AskForThePass();
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
  Settings::Load({});
  ASSERT_EQ(Store::DeferredOrders().size(), 1u);
  Zoq::IAP()->onIAPAwaitingApprovalTold = [] {};
  AskForThePass();
  EXPECT_TRUE(StepUntil([] { return Sees(Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Postponed"))); }, 15));
  EXPECT_FALSE(G::shopData->IsPurchaseInProgress()) << "the request under way, ended";
  ASSERT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kStoreTier, false));
  EXPECT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3)) << "another product, asked of the store";
}

// A parent's decline that the store tells as the game starts, before any screen is up to tell it, is told once the
// lobby is: once for each request declined, one after the other, and not again at the next start.
TEST_F(OfferPurchaseTest, DeclinesToldAsTheGameStartsAreToldOnceEachOnceTheLobbyIsUp) {
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true, "parentAnswer": "decline"}})";
  Settings::Load(tempFolder / "ask.json");
  for (const OwnedOnce& c : OwnedOnceProducts()) {
    c.ask();
    Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
  }
  Settings::Load({});
  ASSERT_EQ(Store::DeferredOrders().size(), 2u);

  const std::string declined = Zoq::Copy()->GetCopy("FloatingText_Purchase_Declined");
  // Each notice of the decline raised, and whether it was read over the lobby, at rest with no cover over it.
  const auto noticesOverTheStart = [&] {
    std::vector<Ref<AlertView>> notices;
    std::vector<bool> read;
    StepUntil(
        [&] {
          for (const Ref<AlertView>& notice : Scene::FindAll<AlertView>()) {
            if (notice->Title() != declined) continue;
            const auto known = std::ranges::find(notices, notice);
            const bool over = G::sceneLoader->StageType == StageType::Lobby && !G::sceneLoader->IsLoading &&
                              Sees("playButton") && Sees(Quoted(declined));
            if (known == notices.end()) {
              notices.push_back(notice);
              read.push_back(over);
            } else if (over) {
              read[known - notices.begin()] = true;
            }
          }
          return false;
        },
        20);
    EXPECT_EQ(std::ranges::count(read, false), 0) << "a notice that no lobby at rest showed";
    return notices.size();
  };
  Play("restart");
  EXPECT_EQ(noticesOverTheStart(), 2u) << "each decline told";
  EXPECT_TRUE(Store::DeferredOrders().empty());
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  Play("restart");
  EXPECT_EQ(noticesOverTheStart(), 0u) << "told once";

  // A day later the lobby opens windows of its own as it comes up, the first of which would take away a notice raised
  // over the lobby before it: the decline is told once the player has closed them, and stands its time.
  Settings::Load(tempFolder / "ask.json");
  OwnedOnceProducts().front().ask();
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
  Settings::Load({});
  Play("skip 100000\nrestart");
  int closed = 0;
  std::optional<double> readSince;
  double readFor = 0;
  const auto windowOrNoticeRead = [&] {
    const bool read = !G::popupHandler->HasAnyOpenPopups() && Sees(Quoted(declined));
    if (read && !readSince) readSince = Frame::Time();
    if (!read) readSince.reset();
    if (readSince) readFor = std::max(readFor, Frame::Time() - *readSince);
    return readFor >= 2.5 || G::popupHandler->HasAnyOpenPopups();
  };
  while (StepUntil(windowOrNoticeRead, 5) && readFor < 2.5 && closed < 10) {
    Play("wait 2");
    for (const char* close : {"btnClose", "closeButton", "dailyClaimButton", "claimButton"}) {
      if (!Sees(close)) continue;
      Play(fmt::format("tap {}", close));
      ++closed;
      break;
    }
  }
  EXPECT_GT(closed, 0) << "the lobby opened no window of its own";
  EXPECT_GE(readFor, 2.5) << "the decline told over the lobby, for its time";
}

// A parent's decline that the store tells as the game runs is read for its time wherever the player is: in the lobby,
// over the shop, under the cover as a level is entered, over the level's intro, which closes by itself, and in the
// level's play; two declines told at once are read one after the other, never both at once.
TEST_F(OfferPurchaseTest, ADeclineToldAsTheGameRunsIsReadWhereverThePlayerIs) {
  struct Moment {
    std::string_view name;
    std::string before;
    std::function<bool()> at;
  };
  const auto inALevel = [] { return G::sceneLoader->StageType == StageType::Level && !G::sceneLoader->IsLoading; };
  const std::string intoALevel =
      "tap playButton\nuntil PreLevelWindowAdapter\nwait 1\ntap PreLevelWindowAdapter/playButton";
  const Moment moments[] = {
      {"in the lobby at rest", "", [] { return true; }},
      {"over the shop", "tap shopButton\nuntil ShopWindow\nwait 1", [] { return true; }},
      {"under the cover as a level is entered", intoALevel, [] { return G::sceneLoader->IsLoading; }},
      {"over the level's intro", intoALevel, [=] { return inALevel() && Sees("LevelIntro"); }},
      {"in the level's play", intoALevel, [=] { return inALevel() && !G::popupHandler->HasAnyOpenPopups(); }},
  };
  const std::string declined = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Declined"));
  for (const Moment& moment : moments) {
    for (const bool twice : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", moment.name, twice ? ", two at once" : ""));
      StartAt(game, 60);
      Play("until playButton\nwait 1");
      std::ofstream(tempFolder / "ask.json")
          << R"({"store": {"askToBuy": true, "approvalSeconds": 86400, "parentAnswer": "decline"}})";
      Settings::Load(tempFolder / "ask.json");
      const std::vector<OwnedOnce> asked = OwnedOnceProducts();
      for (int i = 0; i < (twice ? 2 : 1); ++i) {
        asked[i].ask();
        Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
      }
      Settings::Load({});
      ASSERT_EQ(Store::DeferredOrders().size(), twice ? 2u : 1u);
      if (Sees("SpaPassConfirmWindow")) Play("tap SpaPassConfirmWindow/closeButton\nuntil-gone SpaPassConfirmWindow");
      if (!moment.before.empty()) Play(moment.before);
      ASSERT_TRUE(StepUntil(moment.at, 20)) << "the moment met";
      std::vector<Store::Order> due = Store::DeferredOrders();
      for (Store::Order& order : due) order.approvesAt = 1;
      Store::SetDeferredOrders(due);
      // How long each notice of the decline raised is read, with no cover over it.
      const std::string text = Zoq::Copy()->GetCopy("FloatingText_Purchase_Declined");
      std::vector<std::pair<Ref<AlertView>, double>> notices;
      std::optional<double> last;
      // The most notices of the decline standing at once: two told together are told one after the other.
      int together = 0;
      StepUntil(
          [&] {
            const double now = Frame::Time();
            const double step = last ? now - *last : 0;
            last = now;
            int standing = 0;
            for (const Ref<AlertView>& notice : Scene::FindAll<AlertView>()) {
              if (notice->Title() != text) continue;
              ++standing;
              auto known = std::ranges::find(notices, notice, &std::pair<Ref<AlertView>, double>::first);
              if (known == notices.end()) known = notices.insert(notices.end(), {notice, 0.0});
              if (!G::sceneLoader->IsLoading && Sees(declined)) known->second += step;
            }
            together = std::max(together, standing);
            return false;
          },
          20);
      EXPECT_EQ(together, 1) << "declines told over each other";
      std::vector<double> read;
      for (const auto& [notice, seconds] : notices) read.push_back(seconds);
      EXPECT_TRUE(Store::DeferredOrders().empty());
      EXPECT_TRUE(G::userData->IapData.Purchases.empty());
      // Its time, 3 seconds, less the frame that raises it.
      const auto readForItsTime = std::ranges::count_if(read, [](double seconds) { return seconds >= 2.95; });
      EXPECT_EQ(readForItsTime, twice ? 2 : 1) << "each decline read for its time: " << fmt::format("{}", read);
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
    }
  }
}

// A backup of the game's files from before a request, put back while its order awaits a parent's approval, holds no
// record of it: what it brings, owned once, is not charged again while the store tells of the order, and the parent's
// approval brings it once.
TEST_F(OfferPurchaseTest, WhatAnOrderAwaitingApprovalBringsIsChargedOnceAfterABackupFromBeforeItsRequest) {
  for (const OwnedOnce& c : OwnedOnceProducts()) {
    SCOPED_TRACE(c.product);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    const int32_t bought = G::userData->IapData.iapBoughtTotal;
    TakeBackup();
    AskWhereAParentApproves(c.ask);
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    PutBackTheBackup();
    Play("wait 5");
    ASSERT_TRUE(G::userData->IapData.Purchases.empty()) << "the backup, from before the request";
    AskAgainWhileItsOrderAwaits(c.ask);
    EXPECT_TRUE(c.owned());
    EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1) << "orders paid for what is owned once";
  }
}

// The pot is bought once it holds its tier's minimum. A backup put back while its order awaits a parent's approval
// holds no record of the request and the pot as it stood before, maybe fresh and empty: the order pays no less than
// the pot could be bought for, nor less than the pot filled since the backup.
TEST_F(OfferPurchaseTest, APotsOrderWhoseRecordABackupLostPaysNoLessThanThePotWasBoughtFor) {
  struct Case {
    std::string_view name;
    int winsBeforeTheBackup;
    int winsAfterItIsPutBack;
  };
  const Case cases[] = {{"a fresh pot", 0, 0}, {"a pot below its minimum", 10, 0}, {"a pot filled since", 10, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    PiggyService& piggy = *G::piggyService;
    std::shared_ptr<const PiggyOfferData> offer;
    PiggyOfferTierData tier;
    ASSERT_TRUE(piggy.GetPiggyAndTier(offer, tier));
    for (int win = 0; win < c.winsBeforeTheBackup; ++win) piggy.AddVictory();
    ASSERT_LT(piggy.GetCurrentGems(), tier.MinGems);
    G::Save(false);
    TakeBackup();
    while (piggy.GetCurrentGems() < tier.MinGems) piggy.AddVictory();
    const int64_t asked = piggy.GetCurrentGems();
    AskWhereAParentApproves([&] { ASSERT_TRUE(piggy.TryPurchase()); });
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    PutBackTheBackup();
    Play("wait 5");
    ASSERT_TRUE(G::userData->IapData.Purchases.empty()) << "the backup, from before the request";
    for (int win = 0; win < c.winsAfterItIsPutBack; ++win) G::piggyService->AddVictory();
    const int64_t filled = G::piggyService->GetCurrentGems();
    const int64_t gems = Count(Gems);
    WallClock::Skip(TimeSpan::FromSeconds(86401));
    Play("wait 5");
    ASSERT_TRUE(Store::DeferredOrders().empty()) << "approved";
    EXPECT_EQ(Count(Gems) - gems, std::max(asked, filled));
  }
}

TEST_F(OfferPurchaseTest, AManagerForGemsIsPaidAndMarkedOrSendsAShortPlayerToTheShop) {
  SetGems(299);
  EXPECT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kGemTier, false));
  // Short of gems, the new starter offer comes before the shop.
  Play("until NewStarterOfferPopup\ntap NewStarterOfferPopup/btnClose\nuntil ShopWindow");
  EXPECT_EQ(Count(Gems), 299);
  EXPECT_EQ(Manager(1), 0);
  Play("tap ShopWindow/closeButton\nuntil-gone ShopWindow");

  SetGems(300);
  EXPECT_TRUE(Handler().TryPurchaseSpecialOffer(kManager1Offer, kGemTier, false));
  EXPECT_EQ(Count(Gems), 0);
  EXPECT_EQ(Manager(1), 1);
  EXPECT_TRUE(G::gameSupport->trackingHandler->trackingData->PremiumManagerBuyWithGems.at(1));
  EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(kManager1Offer, "premium_manager_a"), 1);
  SpecialOfferData next;
  EXPECT_FALSE(G::specialOfferService->GetAvailableManagerByIndex(1, false, next, -1) &&
               G::specialOfferService->GetNextManagerToOffer(false, next) && next.OfferId == kManager1Offer);
}

TEST_F(OfferPurchaseTest, AFreeTierIsGivenAndCountedButNotOffline) {
  Offer gift{.Id = 77,
             .validUntilDate = "9999-12-31T00:00:00.000Z",
             .Tiers = {{"", {{Coins, 500}}, R"({"MaxPurchases":1})"}},
             .ExtraData = R"({"Type": 1, "Theme": "pack01", "DisplayType": 2})"};
  Refresh({gift});
  // A tier with no product and no cost is free: the tier rule prices it in gems only when it has a TierCost.
  G::specialOfferService->cachedOffers[0].Tiers[0].Cost = {};
  const int64_t coins = Count(Coins);

  G::internetAvailable = false;
  EXPECT_FALSE(Handler().TryPurchaseSpecialOffer(77, 0, false));
  Play("until NoInternetWindow\ntap NoInternetWindow/closeButton\nuntil-gone NoInternetWindow");
  G::internetAvailable = true;

  EXPECT_TRUE(Handler().TryPurchaseSpecialOffer(77, 0, false));
  EXPECT_EQ(Count(Coins), coins + 500);
  EXPECT_EQ(G::offerPurchaseService->GetSpecialOfferPurchaseCount(77, ""), 1);
  EXPECT_FALSE(Handler().TryPurchaseSpecialOffer(77, 1, false)) << "no such tier";
  EXPECT_FALSE(Handler().TryPurchaseSpecialOffer(78, 0, false)) << "no such offer";
}

// A tier without rewards has no entry, and each entry still buys its own tier.
TEST_F(OfferPurchaseTest, TieredEntriesKeepTheirTiersIndexPastATierWithoutRewards) {
  SpecialOfferData tiered;
  tiered.OfferId = 5;
  tiered.Tiers = {{.Containers = {{.Items = {{Gems, 10}}}}, .ProductId = "offer01"},
                  {.Containers = {{}}, .ProductId = "offer02"},
                  {.Containers = {{.Items = {{Coins, 99}}}}, .ProductId = "offer03"}};
  TieredOfferViewData view;
  ASSERT_TRUE(Handler().GetTieredOfferViewData(tiered, view));
  ASSERT_EQ(view.Tiers.size(), 2u);
  EXPECT_EQ(view.Tiers[0].TierIndex, 0);
  EXPECT_EQ(view.Tiers[1].TierIndex, 2);
}

TEST_F(OfferPurchaseTest, TheOldPriceStandsWhereTheDiscountPutsIt) {
  struct Case {
    double price, discount;
    const char* shown;
  };
  // 4.99 / 0.8 is 6.2375, which rounds to 6; 2.25 / 0.5 is 4.5, which rounds to the even 4. 3.99 / 0.889 is 4.49,
  // which would round back to the price itself: a discount never shows an old price at or below what is paid.
  const Case cases[] = {{4.99, 50, "$9.99"},   {4.99, 20, "$5.99"},    {4.99, 0, "$4.99"},  {4.99, 100, "$4.99"},
                        {4.99, 150, "$4.99"},  {4.99, -10, "$4.99"},   {2.25, 50, "$3.99"}, {999.99, 50, "$1,999.99"},
                        {3.99, 11.1, "$4.99"}, {3.99, 66.6, "$11.99"}, {0.99, 1, "$1.99"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", each.price, each.discount));
    const double old = OfferPriceFormat::OldPrice(each.price, each.discount);
    EXPECT_EQ(OfferPriceFormat::InCurrency("USD", old), each.shown);
  }
  // A currency of no known country keeps the store's own sign.
  EXPECT_EQ(OfferPriceFormat::WithStorePrefix("R$ 4,99", OfferPriceFormat::OldPrice(4.99, 50)), "R$ 9.99");
  // Through the store's text of a product.
  EXPECT_EQ(Handler().GetOldPriceView("offer02", 60, false).OldPrice, "$11.99");
  EXPECT_EQ(Handler().GetOldPriceView("no_such_product", 60, false).OldPrice, "");
}

// The event spa's products are the game's own: the tag on each says, to the whole percent, what its price saves on the
// old price struck beside it.
TEST_F(OfferPurchaseTest, TheEventSpaOffersTagsSayWhatTheirStruckPricesSave) {
  std::vector<Offer> offers = {{.Id = TimeLimitedSpaOffer::kOfferId}};
  TimeLimitedSpaOffer::Configure(offers);
  ASSERT_EQ(offers[0].Tiers.size(), 5u);
  for (const OfferTier& tier : offers[0].Tiers) {
    SCOPED_TRACE(tier.ProductId);
    const auto extra = FromJson<OfferTierExtraData>(tier.ExtraData);
    const IAPDataItem* product = G::gameSupport->iapHandler->GetIAP(tier.ProductId);
    ASSERT_TRUE(extra && product);
    const double old = OfferPriceFormat::OldPrice(product->priceDecimal, extra->Discount);
    EXPECT_EQ(std::lround(100 * (1 - product->priceDecimal / old)), std::lround(extra->Discount))
        << product->priceDecimal << " struck at " << old;
  }
}

// Nothing that an offer or a weekly sale sells may reach the store without a price.
TEST_F(OfferPurchaseTest, EveryOfferProductHasAStoreProductAndACommerceRow) {
  std::set<std::string> products;
  for (const Offer& offer : OfferConfig::GetDefault().offers) {
    for (const OfferTier& tier : offer.Tiers) products.insert(tier.ProductId);
  }
  for (const auto& sale : ScheduledOfferConfig::GetDefault().scheduledOfferSegmentWrappers) {
    for (const auto& segment : sale.scheduledOfferSegments) {
      for (const OfferTier& tier : segment.Tiers) products.insert(tier.ProductId);
    }
  }
  products.erase("");
  for (const std::string& product : products) {
    SCOPED_TRACE(product);
    EXPECT_NE(G::gameSupport->iapHandler->GetIAP(product), nullptr);
    EXPECT_TRUE(G::commerceService->GetCommerceTarget(product).has_value());
  }
  EXPECT_GT(products.size(), 150u);
}

}  // namespace
