// The shop sells through the stand-in store: each paid order is granted once, however the game is stopped.
#include <fstream>
#include <sstream>

#include <fmt/ranges.h>

#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_exchange_service.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_manager.h"
#include "commerce/store/purchase_handler.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "meta/upgrades/opened_from.h"
#include "platform/settings.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "platform/store/store.h"
#include "server/request_handle.h"
#include "server/social_manager.h"
#include "support/game_test.h"
#include "support/stored_save.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

namespace {

class ShopPurchaseTest : public GameTest {
 protected:
  void OpenShop() {
    F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar, OpenShopReason::None);
    Play("until ShopWindow");
  }
  static int64_t Gems() { return G::userData->Currencies.Gems; }
  // An order of the first pack as the store keeps it.
  static Store::Order PackOrder(std::string_view id) {
    return {"co.vornlab.spa.gem03", std::string(id), fmt::format(R"({{"Store":"Local","TransactionID":"{}"}})", id)};
  }
};

// The short shop's first pack is gem03: 100 gems, doubled on a first purchase.
TEST_F(ShopPurchaseTest, APackIsGrantedOnceDoubledTheFirstTimeAndKeptAfterARestart) {
  Boot();
  const int64_t before = Gems();
  OpenShop();
  Play("tap FirstPack\ntap buyButton");
  // The gems and their window come about a second after Buy.
  const double bought = Frame::Time();
  ASSERT_TRUE(StepUntil([] { return Sees("PurchaseSuccess/rewardContainer"); }, 3));
  EXPECT_LT(Frame::Time() - bought, 1.5);
  Play(R"(expect rewardContainer "200")");
  EXPECT_EQ(Gems(), before + 200);
  EXPECT_FALSE(Sees("ShopWindow"));
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());

  Play(R"(tap closeButton
          until-gone PurchaseSuccess)");
  OpenShop();
  Play(R"(tap FirstPack
          tap buyButton
          until PurchaseSuccess
          expect rewardContainer "100"
          restart
          wait 5)");
  EXPECT_EQ(Gems(), before + 300);
  EXPECT_TRUE(Store::PendingOrders().empty());
}

// The lobby comes back as the shop closes on a purchase, and its counter waits for the gems to fly in.
TEST_F(ShopPurchaseTest, TheLobbyKeepsItsCountUntilTheGemsFlyIn) {
  Play("start-at 23\nuntil shopButton");
  const int64_t before = Gems();
  const auto shown = [] { return G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value(); };
  Play("tap shopButton\nuntil ShopWindow\ntap FirstPack\ntap buyButton\nuntil PurchaseSuccess\nwait 1");
  EXPECT_EQ(shown(), before);
  Play("tap closeButton\nuntil-gone PurchaseSuccess\nwait 4");
  EXPECT_EQ(shown(), before + 200);
}

// The opener keeps its own copy of the rewards, and is done once the window opens, not when the player closes it.
TEST_F(ShopPurchaseTest, TheSuccessWindowOpensOnItsOwnCopyAndDoesNotHoldItsCaller) {
  Boot();
  Task<> opening = [] {
    std::vector rewards{PlayerCurrency::Gems(70)};
    return G::uiRoot->OpenPurchaseSuccessPopup(rewards, false, {});
  }();
  Play("until PurchaseSuccess");
  EXPECT_TRUE(opening.IsDone());
  Play(R"(expect rewardContainer "70")");
  Play(R"(tap closeButton
          until-gone PurchaseSuccess)");
}

// A bought pack of extra customers is shown as its offer shows it, several guests, and not as the one guest of their
// icon; other rewards keep their own icons.
TEST_F(ShopPurchaseTest, TheThanksForAPackOfCustomersShowsThePackAsItsOfferDoes) {
  Boot();
  for (const auto& [reward, pack] : std::vector<std::pair<PlayerCurrency, bool>>{
           {{CurrencyType::MoreCustomers, 5}, true}, {PlayerCurrency::Gems(70), false}}) {
    Detach(G::uiRoot->OpenPurchaseSuccessPopup({reward}, false, {}));
    Play("until PurchaseSuccess\nwait 1");
    const auto view = OnScreen::Find("rewardContainer")->GetComponentInChildren<CurrencyDisplayView>();
    ASSERT_TRUE(view && view->image->sprite);
    EXPECT_EQ(view->image->sprite->name == "more_customers_pack", pack) << view->image->sprite->name;
    Play("tap closeButton\nuntil-gone PurchaseSuccess");
  }
}

TEST_F(ShopPurchaseTest, CancellingTellsThePlayerAndLeavesNothingBehind) {
  Boot();
  const int64_t before = Gems();
  OpenShop();
  Play(R"(tap FirstPack
          tap cancelButton
          until "The purchase did not go through."
          wait 4)");
  EXPECT_EQ(Gems(), before);
  EXPECT_FALSE(game.IsInputBlocked());
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  EXPECT_TRUE(Sees("ShopWindow"));
}

// Stopped between the store's answer and the hand-over, or just after it, the next start settles the order once.
TEST_F(ShopPurchaseTest, StoppingAtAnyMomentOfAPurchaseGrantsItExactlyOnce) {
  for (const float secondsAfterPaying : {0.02f, 0.1f, 0.5f, 1.0f, 1.2f, 3.0f}) {
    SCOPED_TRACE(secondsAfterPaying);
    Boot();
    const int64_t before = Gems();
    G::userData->IapData.doubleGemsPurchased = true;
    OpenShop();
    Play(fmt::format("tap FirstPack\ntap buyButton\nwait {}", secondsAfterPaying));
    ASSERT_TRUE(Gems() == before || Gems() == before + 100);
    KillAndBoot();
    Play("wait 5");
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_TRUE(Store::PendingOrders().empty());
    Play("restart\nwait 5");
    EXPECT_EQ(Gems(), before + 100);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
}

// Two paid orders of one pack left by an earlier run are two purchases: one order of a product waits for delivery at a
// time, so the first is granted at this start and the second, which the store keeps till then, at the next; each once.
TEST_F(ShopPurchaseTest, TwoWaitingOrdersOfOnePackAreGrantedAtTwoStartsEachOnce) {
  Boot();
  G::userData->IapData.doubleGemsPurchased = true;
  G::Save(false);
  const int64_t before = Gems();
  Store::SetPendingOrders({PackOrder("first"), PackOrder("second")});
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 100);
  ASSERT_EQ(Store::PendingOrders().size(), 1u);
  EXPECT_EQ(Store::PendingOrders()[0].transactionId, "second");
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 200);
  EXPECT_TRUE(Store::PendingOrders().empty());
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 200);
}

// The game server keeps a record of each purchase, once, as soon as its goods are delivered and the store is told.
TEST_F(ShopPurchaseTest, EachPurchaseIsRecordedOnceOnTheGameServer) {
  Boot();
  const auto history = [] {
    const auto handle = RequestHandle::New();
    const std::string text =
        Await(Zoq::Social()->StorageReadObject(handle, "purchases", "history", Zoq::Social()->GetNakamaId()));
    return handle->Succeeded() ? Json::Parse(text).value_or(Json())["iapHistory"].AsItems() : Json::Items();
  };
  const auto buy = [this] {
    OpenShop();
    Play("tap FirstPack\ntap buyButton\nuntil PurchaseSuccess\ntap closeButton\nuntil-gone PurchaseSuccess");
  };
  buy();
  auto records = history();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["productId"].AsString(), "co.vornlab.spa.gem03");
  EXPECT_EQ(records[0]["validationStatus"].AsString(), "Accepted");
  EXPECT_TRUE(records[0]["rewardClaimed"].AsBool());
  EXPECT_FALSE(records[0]["transactionId"].AsString().empty());
  EXPECT_EQ(records[0]["price"].AsString(), "3.99");
  EXPECT_FALSE(records[0]["currency"].AsString().empty());

  Play("restart\nwait 5");
  EXPECT_EQ(history().size(), 1u) << "a delivered order is not recorded again at the next start";
  buy();
  records = history();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[0]["transactionId"].AsString(), records[1]["transactionId"].AsString());

  // A record that the server fails to take is let go: the purchase is the player's all the same.
  local_server::EmbeddedServer::Running()->faults.Add("add_player_iap_history", local_server::Fault::Crash);
  const int64_t before = Gems();
  buy();
  EXPECT_EQ(Gems(), before + 100);
  EXPECT_EQ(history().size(), 2u);
}

// The record's price is written as the device writes numbers, whatever language the game is played in: here a
// French phone's, under a game that shows English.
TEST_F(ShopPurchaseTest, ThePurchaseRecordWritesItsPriceAsTheDeviceDoes) {
  Boot();
  std::ofstream(tempFolder / "french.json") << R"({"device": {"locale": "fr_FR"}})";
  Settings::Load(tempFolder / "french.json");
  OpenShop();
  Play("tap FirstPack\ntap buyButton\nuntil PurchaseSuccess");
  const auto handle = RequestHandle::New();
  const std::string text =
      Await(Zoq::Social()->StorageReadObject(handle, "purchases", "history", Zoq::Social()->GetNakamaId()));
  const auto records = Json::Parse(text).value_or(Json())["iapHistory"].AsItems();
  Settings::Load({});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["price"].AsString(), "3,99");
}

// Where a parent approves purchases, the request ends at once, and the order comes with a later start, as asked for.
TEST_F(ShopPurchaseTest, APurchaseAwaitingApprovalFreesThePlayerAndArrivesOnceApproved) {
  Boot();
  G::userData->IapData.doubleGemsPurchased = true;
  const int64_t before = Gems();
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  Settings::Load(tempFolder / "ask.json");
  OpenShop();
  Play(R"(tap FirstPack
          tap buyButton
          until "Your purchase is waiting for approval. It will arrive once approved."
          wait 4)");
  EXPECT_EQ(Gems(), before);
  EXPECT_FALSE(game.IsInputBlocked());
  EXPECT_FALSE(G::shopData->IsPurchaseInProgress());
  ASSERT_EQ(G::userData->IapData.Purchases.size(), 1u);
  EXPECT_EQ(G::userData->IapData.Purchases[0].Source, IapSourceReason::SHOP);

  Settings::Load({});
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 100);
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 100);
}

// A pack bought again in the second between a parent's approval of its first order, which the store has handed over,
// and that order's delivery: the first is delivered as the player asks, and the second then comes in the same run,
// where it came behind the first and the player was told that it would arrive with the next start.
TEST_F(ShopPurchaseTest, APackBoughtAgainAsItsFirstOrderIsApprovedComesInThatRun) {
  Boot();
  G::userData->IapData.doubleGemsPurchased = true;
  const int64_t before = Gems();
  std::ofstream(tempFolder / "soon.json") << R"({"store": {"askToBuy": true, "approvalSeconds": 5}})";
  Settings::Load(tempFolder / "soon.json");
  OpenShop();
  Play("tap FirstPack\nuntil StoreSheet\nwait 1\ntap buyButton\nwait 1");
  Settings::Load({});
  ASSERT_TRUE(StepUntil([] { return Store::DeferredOrders().empty(); }, 10)) << "approved";
  ASSERT_EQ(Gems(), before) << "handed over, not delivered yet";
  Play("tap FirstPack\nuntil StoreSheet\ntap buyButton");
  const std::string later = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Later"));
  EXPECT_FALSE(StepUntil([&] { return Sees(later); }, 4)) << "told that it comes with the next start";
  EXPECT_EQ(Gems(), before + 200);
  EXPECT_TRUE(Store::PendingOrders().empty());
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 200);
}

// The store is told of an order only once every save that may stand in holds it: the store's own, the save kept to
// stand in beside it, and the copy in its file of its own. While another program, a backup or a sync of the folder,
// holds the copy's write lock, the copy stays a save behind, and the order is left unconfirmed: should the store's file
// then lose the save and the one kept to stand in, the copy stands without the goods, and the store, which still
// reports the order, has it delivered again.
TEST_F(ShopPurchaseTest, AnOrderIsConfirmedOnlyOnceTheCopyHoldsIt) {
  namespace fs = std::filesystem;
  for (const bool copyHeld : {false, true}) {
    SCOPED_TRACE(copyHeld ? "another program holding the copy" : "nothing in the way");
    Boot();
    const int64_t before = Gems();
    const fs::path store = game.Options().dataFolder / "preferences.db";
    {
      std::optional<Database> other;
      if (copyHeld) {
        other.emplace(Preferences::CopyFile(store));
        other->RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
      }
      OpenShop();
      Play("tap FirstPack\ntap buyButton\nuntil PurchaseSuccess\nwait 3");
      ASSERT_EQ(Gems(), before + 200);
      game.Quit();
    }
    LoseTheStoredSaves(store);
    Boot();
    Play("wait 5");
    EXPECT_EQ(Gems(), before + 200) << "the paid order, in the copy taken or delivered again";
    game.Quit();
    fs::remove_all(game.Options().dataFolder);
  }
}

// The orders delivered come with the save that a start takes, never from the store's own key: a start that takes the
// copy, one save behind, and cannot write it into the store, which another program holds, delivers again the order
// that the copy lacks, though the store's own key, a save ahead, holds it as delivered.
TEST_F(ShopPurchaseTest, AStartThatCannotWriteTheSaveItTookDeliversTheOrdersThatSaveLacks) {
  namespace fs = std::filesystem;
  Boot();
  G::userData->IapData.doubleGemsPurchased = true;
  G::Save(false);
  ASSERT_TRUE(Preferences::WaitForCopy());
  Play("wait 1");
  const int64_t before = Gems();
  const fs::path store = game.Options().dataFolder / "preferences.db";
  {
    // The copy held, the order is delivered into the store's save alone and the store is not told.
    Database other(Preferences::CopyFile(store));
    other.RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
    OpenShop();
    Play("tap FirstPack\ntap buyButton\nuntil PurchaseSuccess\nwait 3");
    ASSERT_EQ(Gems(), before + 100);
    game.Quit();
  }
  const auto received = Database(store).QueryOne("SELECT value FROM entries WHERE key = 'receivedTransactions'");
  ASSERT_TRUE(received);
  // The store's file loses the rows of its save and of the one kept to stand in, but for its orders delivered, and
  // another program holds it through the start.
  Database(store).Run(
      "DELETE FROM entries WHERE key LIKE 'userData%' OR key LIKE 'grantNotes%' OR key = "
      "'receivedTransactions.lastRead'");
  Database other(store);
  other.RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
  Boot();
  ASSERT_EQ(Store::PendingOrders().size(), 1u);
  ASSERT_NE(received->Text(0).find(Store::PendingOrders()[0].transactionId), std::string::npos)
      << "the store's own key holds the order as delivered";
  Play("wait 5");
  EXPECT_EQ(Gems(), before + 100) << "the copy's save, and the order that it lacks delivered again";
  other.RunScript("ROLLBACK");
  Play("wait 3");
  game.Quit();
  EXPECT_TRUE(Store::PendingOrders().empty());
  fs::remove_all(game.Options().dataFolder);
}

// An order that answers the purchase under way but comes behind another of its pack, here one delivered that the store
// cannot be told of while another program holds the copy of the save, ends the purchase at once: the player is not
// kept behind the blocker, and the order comes with the next start, once.
TEST_F(ShopPurchaseTest, AnOrderThatComesBehindAnotherOfItsPackFreesThePlayer) {
  Boot();
  G::userData->IapData.doubleGemsPurchased = true;
  const int64_t before = Gems();
  {
    Database other(Preferences::CopyFile(game.Options().dataFolder / "preferences.db"));
    other.RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
    OpenShop();
    Play("tap FirstPack\ntap buyButton\nuntil PurchaseSuccess\ntap closeButton\nuntil-gone PurchaseSuccess\nwait 2");
    ASSERT_EQ(Gems(), before + 100);
    ASSERT_EQ(Store::PendingOrders().size(), 1u) << "delivered, and not yet told to the store";
    OpenShop();
    Play(R"(tap FirstPack
            tap buyButton
            until "Your purchase is paid. It will arrive the next time the game starts.")");
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(G::shopData->IsPurchaseInProgress());
    EXPECT_EQ(Gems(), before + 100);
    other.RunScript("ROLLBACK");
    Play("wait 3");
  }
  ASSERT_EQ(Store::PendingOrders().size(), 1u) << "the first told to the store once the copy holds it";
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 200);
  EXPECT_TRUE(Store::PendingOrders().empty());
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before + 200);
}

// The store keeps its orders on its side, as a real one does: a paid order outlives the loss of the game's
// preferences and their copy, and comes to the save that the game starts anew; and the orders that an earlier version
// kept among the preferences are carried over to the store's records, and each delivered once.
TEST_F(ShopPurchaseTest, TheStoreKeepsItsOrdersApartFromTheGamesPreferences) {
  namespace fs = std::filesystem;
  Boot();
  const int64_t newPlayer = Gems();
  Store::SetPendingOrders({PackOrder("kept")});
  game.Quit();
  for (const fs::directory_entry& file : fs::directory_iterator(game.Options().dataFolder)) {
    if (file.path().filename().string().starts_with("preferences.")) fs::remove(file.path());
  }
  Boot();
  Play("wait 5");
  EXPECT_EQ(Gems(), newPlayer + 200) << "the first pack, doubled";
  EXPECT_TRUE(Store::PendingOrders().empty());

  ASSERT_TRUE(Preferences::SetString("store.pendingOrders", ToJson(std::vector{PackOrder("earlier")})));
  ASSERT_TRUE(Preferences::SetInt("store.orderCount", 7));
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), newPlayer + 300);
  EXPECT_FALSE(Preferences::HasKey("store.pendingOrders"));
  EXPECT_FALSE(Preferences::HasKey("store.orderCount"));
  EXPECT_TRUE(Store::PendingOrders().empty());
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), newPlayer + 300);
}

// A store request is one state, from the tap to what ends it: the store's side, which keeps the game from suspending
// and the level's pause menu from opening while it runs, the grant and the shop see it begin in the same frame and end
// in the same frame, whether its order is delivered, the player cancels, a parent's approval is awaited, or the pack,
// held back by a request that awaits approval, has the store tell again which orders still await. The store's side
// ended as the store reported the order, a second before its goods were delivered, and saw no request while the store
// told again.
TEST_F(ShopPurchaseTest, TheRequestUnderWayBeginsAndEndsAsOneForEveryPartOfTheGame) {
  constexpr std::string_view kAskToBuy = R"({"store": {"askToBuy": true, "approvalSeconds": 86400}})";
  constexpr std::string_view kToTheSheet = "until StoreSheet\nwait 1\n";
  const auto packs = [this] { OpenShop(); };
  // The pass is sold once: asked for again while a request of it awaits approval, the store tells again what awaits.
  const auto passAwaitingApproval = [this] {
    G::spaPassService->OpenSpaPassConfirmPopup(SpaPassService::OfferedSource::OfferPopup);
    Play("until spaPassBuyButton\nwait 1\ntap spaPassBuyButton\nuntil StoreSheet\nwait 1\ntap buyButton\nwait 4");
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    G::spaPassService->OpenSpaPassConfirmPopup(SpaPassService::OfferedSource::OfferPopup);
    Play("until spaPassBuyButton\nwait 1");
  };
  struct End {
    std::string_view name;
    std::string_view settings;
    std::function<void()> before;
    std::string ask;
  };
  const End ends[] = {
      {"delivered", "{}", packs, fmt::format("tap FirstPack\n{}tap buyButton", kToTheSheet)},
      {"cancelled", "{}", packs, fmt::format("tap FirstPack\n{}tap cancelButton", kToTheSheet)},
      {"awaiting approval", kAskToBuy, packs, fmt::format("tap FirstPack\n{}tap buyButton", kToTheSheet)},
      {"held back while the store tells again what awaits approval", kAskToBuy, passAwaitingApproval,
       "tap spaPassBuyButton"},
  };
  for (const End& end : ends) {
    SCOPED_TRACE(end.name);
    StartAt(game, 60);
    Play("until playButton\nwait 1");
    std::ofstream(tempFolder / "store.json") << end.settings;
    Settings::Load(tempFolder / "store.json");
    end.before();
    if (HasFatalFailure()) return;
    const bool heldBack = Store::DeferredOrders().size() == 1;
    int retold = 0;
    auto& told = Zoq::IAP()->onIAPAwaitingApprovalTold;
    told = [&retold, then = told] { ++retold, then(); };
    // Each frame from the ask on, whether the shop, the store's side and the grant each see the request under way.
    std::set<std::array<bool, 3>> seen;
    const auto look = [&] {
      seen.insert({G::shopData->IsPurchaseInProgress(), G::gameSupport->iapHandler->IsProcessingIAP(),
                   G::purchaseHandler->PurchaseInProcess()});
    };
    std::istringstream lines(end.ask);
    for (std::string line; std::getline(lines, line);) {
      Play(line);
      look();
    }
    for (int frame = 0; frame < 300; ++frame) {
      StepFrames();
      look();
    }
    Settings::Load({});
    EXPECT_TRUE(std::ranges::any_of(seen, [](const auto& views) { return views[0]; })) << "no request seen under way";
    EXPECT_TRUE(seen.contains({false, false, false})) << "the request never ended";
    EXPECT_EQ(
        std::ranges::count_if(seen, [](const auto& views) { return views[0] != views[1] || views[1] != views[2]; }), 0)
        << "the store's side and the shop saw two states";
    EXPECT_EQ(retold, heldBack ? 1 : 0) << "times the store told again which orders await";
    EXPECT_FALSE(G::gameSupport->HasAnyProcess());
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
}

// The stand-in store gives no order id twice, as a real store gives none: its records lost, as when store.db is
// deleted, its next order in a run on the same seed was given the id of the first order of the lost records, and the
// new pack, paid, was taken for the old one. Its records from before put back, as from a backup, it may still give an
// id again in such a run: an order of an id that the game has delivered, reported for the request under way, then ends
// that request as one that did not go through, where it brought nothing and left the player behind the blocker.
TEST_F(ShopPurchaseTest, AnOrderIdGivenAgainAfterTheStoresRecordsWereLostHoldsNothing) {
  namespace fs = std::filesystem;
  constexpr uint64_t kSeed = 7;
  struct Loss {
    std::string_view name;
    bool putBack;
    int64_t gems;  // The first pack doubled, then the second single, or nothing more.
  };
  const Loss losses[] = {{"store.db deleted", false, 300}, {"store.db from before put back", true, 200}};
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    Boot();
    const int64_t before = Gems();
    const fs::path data = game.Options().dataFolder;
    const auto storesFiles = [&](const fs::path& folder) {
      return std::vector{folder / "store.db", folder / "store.db-wal", folder / "store.db-shm"};
    };
    game.Quit();
    fs::create_directories(tempFolder / "backup");
    for (const fs::path& file : storesFiles(data)) {
      if (fs::exists(file)) fs::copy_file(file, tempFolder / "backup" / file.filename());
    }
    // Each run on the same seed, as the driver's are: the store's first order of each run draws the same.
    const auto buyAPack = [&] {
      Random::Seed(kSeed);
      Boot();
      OpenShop();
      Play("tap FirstPack\ntap buyButton\nwait 4");
      if (Sees("PurchaseSuccess")) Play("tap closeButton\nuntil-gone PurchaseSuccess\nwait 1");
    };
    buyAPack();
    ASSERT_EQ(Gems(), before + 200);
    const std::vector<std::string> delivered = Zoq::IAP()->ConfirmedTransactionIds();
    game.Quit();
    for (const fs::path& file : storesFiles(data)) fs::remove(file);
    for (const fs::path& file : storesFiles(tempFolder / "backup")) {
      if (loss.putBack && fs::exists(file)) fs::copy_file(file, data / file.filename());
    }
    buyAPack();
    const std::vector<std::string> now = Zoq::IAP()->ConfirmedTransactionIds();
    EXPECT_EQ(now.size(), loss.putBack ? 1u : 2u) << "the orders' ids: " << fmt::format("{}", now);
    EXPECT_EQ(Gems(), before + loss.gems);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(G::shopData->IsPurchaseInProgress());
    EXPECT_TRUE(Store::PendingOrders().empty());
    game.Quit();
    fs::remove_all(data);
    fs::remove_all(tempFolder / "backup");
  }
}

// An order of a product that the store no longer sells is kept for the day it is sold again, and grants nothing.
TEST_F(ShopPurchaseTest, AnOrderOfAProductNoLongerOnSaleWaitsUngranted) {
  Boot();
  const int64_t before = Gems();
  const Store::Order order{"co.vornlab.spa.gem99", "gone", R"({"Store":"Local","TransactionID":"gone"})"};
  Store::SetPendingOrders({order});
  Play("restart\nwait 5");
  EXPECT_EQ(Gems(), before);
  ASSERT_EQ(Store::PendingOrders().size(), 1u);
  EXPECT_EQ(Store::PendingOrders()[0].transactionId, "gone");
}

// A pack holds its row's contents; an id that the table lacks holds nothing and is no kind of product.
TEST_F(ShopPurchaseTest, TheContentsOfAProductComeFromItsRow) {
  Boot();
  PurchaseAdditionalData additional{.ProductType = ProductType::Coins, .SpecialOffer = true};
  std::vector<PlayerCurrency> contents{PlayerCurrency::Stars(1)};
  EXPECT_TRUE(G::purchaseHandler->GetIapProductsMultiplied("co.vornlab.spa.gem03", contents, additional));
  EXPECT_EQ(contents, (std::vector{PlayerCurrency::Stars(1), PlayerCurrency::Gems(100)}));
  EXPECT_EQ(additional.ProductType, ProductType::Gems);
  EXPECT_FALSE(additional.SpecialOffer || additional.TieredOffer || additional.ScheduledOffer);

  EXPECT_FALSE(G::purchaseHandler->GetIapProductsMultiplied("gem03", additional)) << "rows name full ids";
  EXPECT_FALSE(G::purchaseHandler->GetIapProductsMultiplied("co.vornlab.spa.gem99", contents, additional));
  EXPECT_EQ(contents.size(), 2u);
  EXPECT_EQ(additional.ProductType, ProductType::None);
  EXPECT_TRUE(PurchaseAdditionalData::Of(ProductType::TieredOffer).TieredOffer);
}

// A shortfall of 150 cash at 10 cash a gem costs 15 gems; too few gems open the shop instead and change nothing.
TEST_F(ShopPurchaseTest, TheExchangeCoversAShortPriceOrSendsThePlayerToTheShop) {
  Boot();
  G::userData->Currencies.Gems = 20;
  const int64_t cash = G::playerCurrencyService->GetCount(CurrencyType::Coins, 0, 0);
  int64_t paidGems = 0;
  F::OpenExchange(
      150, [&](PlayerCurrency gems) { paidGems = gems.count; }, TrackingShopOpenSource::others, OpenShopReason::Upgrade,
      OpenedFrom::Building, false, 1);
  Play(R"(until CurrencyExchange
          expect _currencyItemIn "15"
          tap _confirmButton
          until-gone CurrencyExchange)");
  EXPECT_EQ(paidGems, 15);
  EXPECT_EQ(G::userData->Currencies.Gems, 5);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins, 0, 0), cash + 150);

  F::OpenExchange(150, {}, TrackingShopOpenSource::others, OpenShopReason::Upgrade, OpenedFrom::Building, false, 1);
  Play(R"(tap _confirmButton
          until GemsPackSinglePopup
          tap GemsPackSinglePopup/btnClose
          until ShopWindow)");
  EXPECT_EQ(G::userData->Currencies.Gems, 5);
  EXPECT_EQ(G::shopService->GetShopOpenReason(), OpenShopReason::Upgrade);
}

TEST_F(ShopPurchaseTest, NoRateForAShortfallOpensNothing) {
  Boot();
  EXPECT_FALSE(G::currencyExchangeService->GetRate(CurrencyType::Stars, 150));
  EXPECT_FALSE(G::currencyExchangeService->GetRate(CurrencyType::Coins, -5));
}

TEST_F(ShopPurchaseTest, DailyGemsWaitADayAndTheViewFollowsTheClock) {
  Boot();
  const int64_t before = Gems();
  G::shopService->ClaimFreeDailyGems();
  EXPECT_EQ(Gems(), before) << "a new player's first day has not passed";
  OpenShop();
  // The offers' banners lead the full shop; the gems' tab brings the daily gems into sight.
  Play("tap seeMore\nwait 1\ntap TabGems\nwait 1");
  EXPECT_FALSE(Sees("_freeDailyGemsView/_claimButton"));
  Play("skip 86400\nwait 2\ntap _freeDailyGemsView/_claimButton\nwait 1");
  EXPECT_EQ(Gems(), before + 10);
  EXPECT_TRUE(Sees("_freeDailyGemsView/_timerArea"));
  G::shopService->ClaimFreeDailyGems();
  EXPECT_EQ(Gems(), before + 10);
  // The day of the claim outlives a restart, or each start would give the gems again.
  game.Quit();
  Boot();
  G::shopService->ClaimFreeDailyGems();
  EXPECT_EQ(Gems(), before + 10);
}

// The offer of one pack, as running out of gems brings it, shows its whole frame and buttons on any screen.
TEST_F(ShopPurchaseTest, TheGemPackOfferFitsTheScreen) {
  Boot();
  const auto pack = G::shopService->GetGemsPopupViewData("gem03");
  ASSERT_TRUE(pack);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Detach(G::uiRoot->ShowGemsPackSinglePopup(*pack));
    Play("until btnBuy\nwait 1");
    for (const char* part : {"GemsPackSinglePopup/Window", "btnBuy", "btnClose", "txtGemsAmount"})
      EXPECT_TRUE(SeesWhole(part)) << part << " " << width;
    Play("tap btnClose\nuntil-gone GemsPackSinglePopup");
  }
}

}  // namespace
