// The collection book as the player meets it: its lobby button, its tabs, and the claims and announcements on its
// pages.
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "support/game_test.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class CollectionBookWindowsTest : public GameTest {
 protected:
  // A player who has won every level before this one, in the lobby.
  void StartAt(int level) {
    if (game.IsRunning()) {
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
    }
    Play(fmt::format("start-at {}\nuntil playButton\nwait 3", level));
  }
  static CollectionBookManager& Book() { return *G::collectionBookManager; }
};

// The opening levels follow one another without the lobby, which the player first sees after winning level 5.
TEST_F(CollectionBookWindowsTest, TheBookButtonAppearsFromLevelFiveAndTheVipTabFromLevelTwentyThree) {
  StartAt(6);
  EXPECT_TRUE(Sees("bookButton"));
  auto& unlockLevel = G::gameConfig->collectionBookConfig.collectionBookUnlockLevel;
  const int configured = std::exchange(unlockLevel, 7);
  G::lobbyUI->collectionBookHud->Setup();
  EXPECT_FALSE(Sees("bookButton"));
  unlockLevel = configured;

  const struct {
    int level;
    bool vipTab;
  } cases[] = {{6, false}, {22, false}, {23, true}};
  for (const auto& [level, vipTab] : cases) {
    SCOPED_TRACE(level);
    StartAt(level);
    ASSERT_TRUE(Sees("bookButton"));
    Play("tap bookButton\nuntil CollectionBookPopup\nwait 2");
    EXPECT_EQ(Sees("buttonTabVIP"), vipTab);
    // The book opens on the VIPs once there are any, else on the customers.
    EXPECT_EQ(Sees("vipView"), vipTab);
    EXPECT_EQ(Sees("regularView"), !vipTab);
    Play("tap buttonClose\nuntil-gone CollectionBookPopup");
  }
}

// A mission whose progress is set, not added, may report more new progress than there is: the bar starts from zero.
TEST_F(CollectionBookWindowsTest, TheLobbyButtonCountsMissionProgressUpFromNoLessThanZero) {
  StartAt(25);
  const auto& vips = Book().vipCachedInfo;
  const auto trainer =
      std::ranges::find(vips, VIPUnlockType::ReachLevel, [](const auto& vip) { return vip.db->unlockType; });
  ASSERT_NE(trainer, vips.end());
  trainer->data().unlockProgress = 25;
  trainer->data().recentAddedProgress = 49;
  const Ref<CollectionBookHUD> hud = G::lobbyUI->collectionBookHud;
  ASSERT_TRUE(hud);
  Detach(hud->CheckProgress());
  Play("wait 0.1");
  EXPECT_TRUE(Sees("\"0/30\""));
  EXPECT_EQ(trainer->data().recentAddedProgress, 0);
  Play("wait 4");
  EXPECT_TRUE(Sees("\"25/30\"") || !Sees("missionProgressText"));
}

TEST_F(CollectionBookWindowsTest, AFullGroupOfCustomersShowsItsRedDotAndPaysOnceFromItsCard) {
  StartAt(6);
  for (const auto& customer : Book().GetGroupedCustomers().at(0)) customer.data().encounterExp = 1;
  const int64_t gems = G::userData->Currencies.Gems;
  const int64_t cash = G::playerCurrencyService->GetCount(CurrencyType::Coins, 0, 0);
  G::lobbyUI->collectionBookHud->Setup();
  EXPECT_TRUE(Sees("redDotNotif"));
  Play(R"(tap bookButton
          until CollectionBookPopup
          wait 2
          wait 1)");
  Play("tap claimButtonActiveBg\nwait 5");
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 3);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins, 0, 0), cash + 500);
  EXPECT_TRUE(Sees("rewardClaimedSign"));
  EXPECT_FALSE(Book().TryClaimCustomerGroupReward(0));
  EXPECT_FALSE(Sees("redDotNotifCustomer"));
}

}  // namespace
