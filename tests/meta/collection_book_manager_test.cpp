/*
 * Checks the book's manager on small content of its own: one VIP and four customers. SetUp boots
 * the game first, then replaces the content and clears the saved progress, and only then has the
 * manager load, so that it works from these rows. The tests then drive it directly, without the
 * lobby.
 */
#include "meta/collection_book/collection_book_manager.h"

#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "support/game_test.h"

class CollectionBookManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    DBWrapper& db = *G::dbService->db;
    db.collectionBookVipDBs = {
        {.infoKey = "spender", .unlockType = VIPUnlockType::SpendCash, .unlockRequirement = 500}};
    db.collectionBookCustomerDBs.clear();
    for (const char* key : {"a", "b", "c", "d"}) {
      db.collectionBookCustomerDBs.push_back({.prefabKey = key, .expRequirementForLevel = {0, 2, 4}});
    }
    G::userData->collectionBookData = {};
    Book().OnPlayerDataLoaded();
  }
  static CollectionBookManager& Book() { return *G::collectionBookManager; }
};

TEST_F(CollectionBookManagerTest, MeetingCustomersLevelsThemUpAndPaysForTheGroupOnce) {
  for (const char* key : {"a", "b", "c", "stranger"}) Book().AddCustomerEncounterExp(key);
  EXPECT_FALSE(Book().HasClaimableCustomerGroupRewards());
  EXPECT_FALSE(Book().HasAnyCustomerToLevelUp());
  // Customer d completes the group of four, and a's second encounter reaches the threshold of 2.
  // The next is 4, so a second level up fails.
  for (const char* key : {"d", "a"}) Book().AddCustomerEncounterExp(key);
  EXPECT_TRUE(Book().TryLevelUpCustomer("a"));
  EXPECT_FALSE(Book().TryLevelUpCustomer("a"));

  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  EXPECT_TRUE(Book().CanClaimCustomerGroupRewards(0));
  EXPECT_TRUE(Book().TryClaimCustomerGroupReward(0));
  EXPECT_FALSE(Book().TryClaimCustomerGroupReward(0));
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 3);
}

TEST_F(CollectionBookManagerTest, MissionsOnlyCountOnceVIPsAreUnlocked) {
  // Fills entries 0 to 20; entry 21 is the one still missing, and the 500 cash unlocks nothing
  // until it is set.
  std::fill_n(G::userData->Progress.Levels.begin(), 21, 1);
  Book().UpdateVIPUnlockProgress(VIPUnlockType::SpendCash, 500, true);
  EXPECT_FALSE(Book().TryUnlockVIP("spender"));

  G::userData->Progress.Levels[21] = 1;
  Book().UpdateVIPUnlockProgress(VIPUnlockType::SpendCash, 500, true);
  EXPECT_TRUE(Book().TryUnlockVIP("spender"));
  EXPECT_EQ(Book().GetGuaranteedSpawnVIP().size(), 1u);
}
