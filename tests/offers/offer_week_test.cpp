// A week of the offers as a player meets them, by taps alone and a day skipped at a time. From level 30: the new
// starter offer, the piggy bank filled by wins, the chain from level 41, the bundle of the first managers and the
// wellness gift after the first interstitial, then the luxury one through the spring sale. From level 66, where the
// week's sales open: each day's sale of the local schedule as it comes, one of each kind bought in the store's sheet,
// and the weekend's "BlackFriday". What was offered reaches the analytics file. With SPA_TEST_PICTURES naming a folder,
// each offer is pictured there as it comes.
#include <gmock/gmock.h>
#include <fstream>
#include "commerce/currency/player_currency_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/core/json.h"
#include "framework/time_manager.h"
#include "offers/chained_offer/chained_offer_badge.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/scheduled_offers/scheduled_offer_badge.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "offers/thematic_offer_manager.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/window_templates_ahead.h"
#include "ui/results/level_finished_window_factory.h"

namespace {

using enum CurrencyType;

constexpr int kSecondsPerDay = 86400;
// Each a wait of two seconds, or a window closed.
constexpr int kRoundsBeforeTheLobbyRests = 30;

class OfferWeekTest : public GameTest {
 protected:
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }

  void Picture(const std::string& name) {
    if (const char* folder = std::getenv("SPA_TEST_PICTURES"); folder && *folder)
      Play(fmt::format("shot {}/week_{}.png", folder, name));
  }

  // The name of the window on top, or nothing in the bare lobby.
  static std::string TopWindow() {
    const auto& open = G::popupHandler->OpenPopups();
    return open.empty() ? std::string() : open.back()->Owner()->name;
  }

  // Closes the window on top by the way out that it shows, as a player would, and names it and the way.
  std::string CloseTop() {
    const Ref<SceneObject> top = G::popupHandler->OpenPopups().back()->Owner();
    Ref<SceneObject> way;
    int best = 0;
    std::vector<std::string> others;
    for (const Ref<SceneObject>& touchable : OnScreen::Touchables()) {
      if (!touchable->IsChildOf(top)) continue;
      const std::string name = ToLower(touchable->name);
      // A way out before a skip of the window's animation, which is tapped only while nothing else shows.
      int rank = name.find("skip") != std::string::npos ? 1 : 0;
      for (const char* word : {"claim", "collect", "continue", "close", "confirm", "great"})
        if (name.find(word) != std::string::npos) rank = 2;
      if (rank > best) way = touchable, best = rank;
      others.push_back(touchable->name);
    }
    if (!way) {
      ADD_FAILURE() << top->name
                    << " has no way out that a player sees: " << fmt::format("{}", fmt::join(others, ", "));
      return top->name;
    }
    Play(fmt::format("tap {}/{}\nwait 1", top->name, way->name));
    return top->name + "/" + way->name;
  }

  // Closes what the lobby opens by itself, and lists what it was, until the lobby rests: its queue of claims, flights
  // and windows run out, and nothing open or on its way. A bare lobby between two of its flows is not yet at rest: a
  // star's flight or a claim's animation may take longer than any wait, and the window after it would open under the
  // test's next taps.
  void CloseWhatOpens(std::vector<std::string>* seen = nullptr) {
    std::vector<std::string> ways;
    for (int round = 0; round < kRoundsBeforeTheLobbyRests; ++round) {
      Play("wait 2");
      if (G::popupHandler->OpenPopups().empty()) {
        if (WindowTemplatesAhead::LobbyRests()) return;
        continue;
      }
      if (seen) seen->push_back(TopWindow());
      ways.push_back(CloseTop());
      if (HasFailure()) return;
    }
    FAIL() << "the lobby did not come to rest; closed: " << fmt::format("{}", fmt::join(ways, ", "));
  }

  // Buys what the window on top sells through its button and the store's sheet, and closes the thanks.
  void BuyInTheStore(const std::string& button) {
    Play(fmt::format("tap {}\nuntil StoreSheet/buyButton\nwait 0.5\ntap StoreSheet/buyButton\nwait 3", button));
    if (Sees("PurchaseSuccess/closeButton")) Play("tap PurchaseSuccess/closeButton\nuntil-gone PurchaseSuccess");
  }

  // Whether the lobby shows the badge of an offer of that theme in one of its slots.
  static bool InASlot(std::string_view theme) {
    const std::string badge = fmt::format("offer_popup_{}_badge", theme);
    return Sees(fmt::format("offerBadge_{}", theme)) &&
           std::ranges::any_of(G::lobbyUI->ActiveRightBadges(),
                               [&](const Ref<HUDView>& shown) { return shown->Owner()->name == badge; });
  }

  std::vector<Json> Analytics(const std::string& event) const {
    std::vector<Json> lines;
    std::ifstream file(game.Options().dataFolder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      std::optional<Json> parsed = Json::Parse(line);
      if (parsed && (*parsed)["event"].AsString() == event) lines.push_back(std::move(*parsed));
    }
    return lines;
  }
};

TEST_F(OfferWeekTest, APlayerMeetsAndBuysEachKindOfOfferWithinAWeek) {
  Play("start-at 30\nuntil playButton\nwait 3");
  CloseWhatOpens();

  // The new starter offer counts down two days, and gives what it lists once bought in the store.
  Play("tap offerBadge_newstarter\nuntil NewStarterOfferPopup/btnBuy\nexpect NewStarterOfferPopup \"1d 23h\"\nwait 1");
  Picture("new_starter");
  const int64_t gems = Count(Gems), coins = Count(Coins), customers = Count(MoreCustomers),
                patience = Count(RestorePatienceHelper), boost = Count(BoostCoins);
  BuyInTheStore("NewStarterOfferPopup/btnBuy");
  EXPECT_EQ(Count(Gems), gems + 500);
  EXPECT_EQ(Count(Coins), coins + 15000);
  EXPECT_EQ(Count(MoreCustomers), customers + 4);
  EXPECT_EQ(Count(RestorePatienceHelper), patience + 4);
  EXPECT_EQ(Count(BoostCoins), boost + 4);
  EXPECT_FALSE(Sees("NewStarterOfferPopup"));
  EXPECT_FALSE(Sees("offerBadge_newstarter"));

  // Each win from level 30 drops 25 gems into the piggy bank.
  PiggyService& piggy = *G::piggyService;
  const int64_t pot = piggy.GetCurrentGems();
  Play("play-to 31");
  EXPECT_EQ(piggy.GetCurrentGems(), pot + 25);
  CloseWhatOpens();

  // The twelfth win fills it to 300: its window opens by itself, an hour after it last did, and its day starts.
  Play("play-to 41");
  CloseWhatOpens();
  EXPECT_EQ(piggy.GetCurrentGems(), pot + 11 * 25);
  Play("skip 3700\nwait 3\nplay-to 42\nwait 3");
  std::vector<std::string> opened;
  if (!G::popupHandler->OpenPopups().empty()) Picture("after_level_41");
  CloseWhatOpens(&opened);
  EXPECT_EQ(piggy.GetCurrentGems(), pot + 12 * 25);
  EXPECT_THAT(opened, testing::Contains("PiggyWindow"));
  const auto full = G::piggyUiHelper->MainPiggyWindowData(false);
  ASSERT_TRUE(full);
  EXPECT_NEAR((full->EndsAt - G::time->NowDateTime()).TotalHours(), 24, 0.1);

  // Bought, the pot is the player's and the next one starts empty.
  Play("tap piggyBadgeButton\nuntil PiggyWindow/canBuyButton\nwait 1");
  Picture("piggy_bank");
  const int64_t beforePiggy = Count(Gems);
  BuyInTheStore("PiggyWindow/canBuyButton");
  CloseWhatOpens();
  EXPECT_EQ(Count(Gems), beforePiggy + pot + 12 * 25);
  EXPECT_EQ(piggy.GetCurrentGems(), 0);
  Play("expect piggyBadge \"0/500\"");

  // Level 41 won, the chain runs for seven days: two free steps, then the store's step of 2 MoreTime and 300 gems.
  EXPECT_THAT(opened, testing::Contains("ChainedOfferPopup"));
  EXPECT_THAT(OnScreen::TextsOf(G::lobbyUI->chainedOfferBadge->Owner()), testing::Contains("6d 23h"));
  Play("tap chainedOfferBadge\nuntil ChainedOfferPopup/Slot0/btnBuy\nwait 1");
  Picture("chain");
  Play("tap Slot0/btnBuy\nwait 2.5\ntap Slot0/btnBuy\nwait 2.5");
  EXPECT_EQ(G::userData->chainedOfferUserData.currTierIdx, 2);
  const int64_t beforeChain = Count(Gems), moreTime = Count(MoreTime);
  BuyInTheStore("Slot0/btnBuy");
  Play("until ChainedOfferPurchase/btnClaim\nwait 1");
  Picture("chain_claim");
  CloseWhatOpens();
  EXPECT_EQ(Count(Gems), beforeChain + 300);
  EXPECT_EQ(Count(MoreTime), moreTime + 2);

  // The bundle of the first three managers, from its lobby badge: -66 %, three portraits, 400 coins and 400 gems.
  Play("tap managerBundleBadge\nuntil SpecialOffer_ManagerComboPack/buyButton\nwait 1");
  Picture("manager_bundle");
  Play("expect SpecialOffer_ManagerComboPack \"-66%\"");
  const int64_t beforeBundle = Count(Gems), coinsBeforeBundle = Count(Coins);
  BuyInTheStore("SpecialOffer_ManagerComboPack/buyButton");
  Play("wait 2");
  Picture("manager_bundle_bought");
  CloseWhatOpens();
  EXPECT_EQ(Count(Gems), beforeBundle + 400);
  EXPECT_EQ(Count(Coins), coinsBeforeBundle + 400);
  const auto& managers = G::userData->Currencies.PremiumManager;
  for (int manager = 1; manager <= 3; ++manager)
    EXPECT_TRUE(manager < std::ssize(managers) && managers[manager] > 0) << manager;

  // After the first interstitial the wellness gift is on sale for two days: 500 gems and 15000 coins among its goods.
  ASSERT_GE(G::userData->AdData.InterstitialAdsTotal, 1);
  Play("until offerBadge_wellness\ntap offerBadge_wellness\nuntil SpecialOfferWindow/button\nwait 1");
  Picture("wellness");
  const int64_t beforeWellness = Count(Gems), coinsBeforeWellness = Count(Coins);
  BuyInTheStore("SpecialOfferWindow/button");
  CloseWhatOpens();
  EXPECT_EQ(Count(Gems), beforeWellness + 500);
  EXPECT_EQ(Count(Coins), coinsBeforeWellness + 15000);
  EXPECT_FALSE(Sees("offerBadge_wellness"));

  // What the player was offered reaches the analytics file.
  Play("wait 11");
  std::set<std::string> viewed;
  for (const Json& line : Analytics("product_viewed")) viewed.insert(line["product_id"].AsString());
  for (const char* product : {"starterpack.0399", "wellnesspack.01099", "chain_offer_1", "offer21"})
    EXPECT_TRUE(viewed.contains(product)) << product << " among " << fmt::format("{}", fmt::join(viewed, ", "));

  // The luxury gift follows the wellness one at once. From level 45 the spring sale takes the gifts' place in the
  // lobby while it runs; the luxury gift, begun just before it, has its badge in a slot again the day after, with
  // time left to buy it.
  EXPECT_TRUE(InASlot("luxury"));
  SpecialOfferData luxury;
  ASSERT_TRUE(G::specialOfferService->GetActiveOfferByOfferTypeAndTheme(OccasionType::Starter, "luxury", luxury));
  const DateTime luxuryEnds = G::specialOfferService->GetOfferExpireTime(luxury);
  Play("play-to 46");
  CloseWhatOpens();
  EXPECT_TRUE(Sees("offerBadge_springsale"));
  EXPECT_FALSE(Sees("offerBadge_luxury"));
  Picture("spring_sale");
  Play(fmt::format("skip {}\nwait 5", kSecondsPerDay));
  CloseWhatOpens();
  Play("play-to 47");
  CloseWhatOpens();
  EXPECT_LT(G::time->NowDateTime(), luxuryEnds);
  EXPECT_FALSE(Sees("offerBadge_springsale"));
  EXPECT_TRUE(InASlot("luxury")) << "the luxury gift is seen before it ends";
  Play("tap offerBadge_luxury\nuntil SpecialOfferWindow/button\nwait 1");
  Picture("luxury");
  const int64_t beforeLuxury = Count(Gems);
  BuyInTheStore("SpecialOfferWindow/button");
  CloseWhatOpens();
  EXPECT_EQ(Count(Gems), beforeLuxury + 160);
}

// A player who goes from level 30 to 44 in an hour fills the piggy bank while the new starter offer and the chain
// still run, and they outrank it in the lobby's last two slots, so its badge has no place. The full pot is still seen
// before its day ends: besides the result of each win, the lobby opens its window by itself as its last hour begins,
// even for a player who comes back then without playing a level in between.
TEST_F(OfferWeekTest, AFullPiggyBankWithoutABadgeIsStillSeenBeforeItsDayEnds) {
  Play("start-at 30\nuntil playButton\nwait 3");
  CloseWhatOpens();
  Play("play-to 44");
  CloseWhatOpens();
  const auto full = G::piggyUiHelper->MainPiggyWindowData(false);
  ASSERT_TRUE(full);
  EXPECT_GE(G::piggyService->GetCurrentGems(), 300);
  EXPECT_TRUE(InASlot("newstarter"));
  EXPECT_TRUE(Sees("chainedOfferBadge"));
  EXPECT_FALSE(Sees("piggyBadgeButton")) << "the lobby's slots rank the piggy bank after the chain and the starter";

  const double hoursLeft = (full->EndsAt - G::time->NowDateTime()).TotalHours();
  EXPECT_NEAR(hoursLeft, 24, 0.5) << "the pot's day started as it filled";
  Play(fmt::format("skip {}\nwait 5", static_cast<int>((hoursLeft - 0.5) * 3600)));
  CloseWhatOpens();
  Play("restart\nuntil playButton\nwait 3");
  std::vector<std::string> opened;
  CloseWhatOpens(&opened);
  EXPECT_LT(G::time->NowDateTime(), full->EndsAt);
  EXPECT_FALSE(Sees("piggyBadgeButton"));
  EXPECT_THAT(opened, testing::Contains("PiggyWindow")) << "the lobby opens the pot by itself in its last hour";
}

// The win that makes the pot buyable shows it beside the result with its day's countdown, and opens its window over
// the result: a player whose lobby has no slot left for the pot's badge sees it here first.
TEST_F(OfferWeekTest, TheWinThatMakesThePiggyBankBuyableShowsItsCountdownAndOpensItsWindowOverTheResult) {
  EnterLevel(41);
  PiggyService& piggy = *G::piggyService;
  for (int win = 0; win < 12; ++win) piggy.AddVictory();
  ASSERT_EQ(piggy.GetCurrentGems(), 300);
  ASSERT_EQ(piggy.cachedPreviousValue, 275);
  G::levelFinishedWindowFactory->OnLevelEnded({}, true, 1, {}, {}, G::levelProgress, 0, 0);
  Play("until Victory\nuntil openPiggyBankButton\nuntil PiggyWindow/canBuyButton\nwait 1");
  Picture("piggy_over_the_result");
  EXPECT_TRUE(Sees("Victory/canCollectContainer"));
  Play("expect Victory/piggyBadge \"23h 59m\"\nexpect Victory/piggyBadge \"300 / 400\"");
}

// The week's sales unlock at level 66: from there, a day at a time, each as it comes, one of each kind bought in the
// store's sheet, and the weekend's "BlackFriday" look on the managers' offer.
TEST_F(OfferWeekTest, FromLevelSixtySixEachDaysSaleIsBoughtWithinAWeek) {
  Play("start-at 66\nuntil playButton\nwait 3");
  CloseWhatOpens();
  std::set<ScheduledOfferType> bought;
  bool blackFriday = false;
  for (int day = 0; day < 7; ++day) {
    if (day > 0) {
      Play(fmt::format("skip {}\nwait 5", kSecondsPerDay));
      CloseWhatOpens();
      Play(fmt::format("play-to {}", 67 + day));
      CloseWhatOpens();
    }
    blackFriday = blackFriday || G::ThematicOfferManager->IsOfferActive("BlackFriday");
    for (const auto& badge : std::vector(G::lobbyUI->scheduledOfferBadges)) {
      const ScheduledOfferType type = badge->type;
      if (bought.contains(type) || !G::liveEventManager->IsOfferAvailable(type) || !badge->Owner()->ActiveInHierarchy())
        continue;
      const std::string window = fmt::format("ScheduledOffer{}Popup", EnumName(type));
      CloseWhatOpens();
      Play(fmt::format("tap {}Badge\nwait 2", EnumName(type)));
      // What the lobby still had to open comes over it; the sale waits under it.
      while (!G::popupHandler->OpenPopups().empty() && TopWindow() != window && !HasFailure()) CloseTop();
      Play(fmt::format("until {}/BuyButton0\nwait 1", window));
      const std::string sale = ToLower(EnumName(type));
      Picture("sale_" + sale);
      const size_t purchases = G::userData->IapData.ScheduledOfferPurchaseData.size();
      BuyInTheStore(window + "/BuyButton0");
      EXPECT_GT(G::userData->IapData.ScheduledOfferPurchaseData.size(), purchases) << sale;
      Play("wait 2");
      Picture("sale_" + sale + "_bought");
      CloseWhatOpens();
      bought.insert(type);
    }
  }
  EXPECT_EQ(bought.size(), 7u);
  EXPECT_TRUE(blackFriday);
  Play("wait 11");
  int salesViewed = 0;
  for (const Json& line : Analytics("product_viewed"))
    salesViewed += line.Dump().find("lobby_hud") != std::string::npos;
  EXPECT_GE(salesViewed, 7) << "each sale opened from its badge is reported";
}

}  // namespace
