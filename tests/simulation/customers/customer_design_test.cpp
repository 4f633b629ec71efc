// The customers' design records, the spa rating and the choice of VIPs.
#include "assets/asset_manager.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "meta/collection_book/collection_book_manager.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/customer_status_manager.h"
#include "support/game_test.h"

namespace {

// Reverting a kind that was never overridden has to be harmless, or its tip of 27 would be lost to
// values nobody saved.
TEST(CustomerInfoTest, OnlyAnOverriddenKindIsRevertedAndToItsFirstValues) {
  const std::vector<float> speeds{1, 2, 3};
  const auto kind = New<CustomerInfo>();
  kind->SetPatienceDecaySpeed(speeds);
  kind->SetTip(27);
  kind->SetCustomerInfoToDefault();
  EXPECT_EQ(kind->PatienceTip(), 27);

  // Two overrides in a row: the second must not save the first one's values as the original, so
  // the revert gives back 27 and 1, 2, 3, not 5 and 4, 5, 6.
  kind->OverrideTLSCustomerInfo({4, 5, 6}, 5);
  kind->OverrideTLSCustomerInfo({7, 8, 9}, 6);
  // Speeds are chosen by patience band, and a boundary belongs to the lower band: 2.01 reads the
  // first speed, exactly 2 the second, and 0 the last.
  EXPECT_EQ(kind->GetPatienceDecaySpeed(2.01f), 7);
  EXPECT_EQ(kind->GetPatienceDecaySpeed(2), 8);
  EXPECT_EQ(kind->GetPatienceDecaySpeed(0), 9);
  kind->SetCustomerInfoToDefault();
  EXPECT_EQ(kind->PatienceTip(), 27);
  EXPECT_EQ(kind->GetAllPatienceDecaySpeed(), speeds);
}

TEST(VipTasksTest, AVipIsAwakeAndTheDesignStaysAsItWas) {
  const std::vector<CustomerTask> design{{"WakeUp"}, {"facial", 1, {"WakeUp", "Coffee"}}};
  // WakeUp goes both as a task of its own and as an additional item of the facial, which leaves
  // one task asking for Coffee.
  const auto tasks = CustomerStatusManager::RemoveInvalidVipTasks(design);
  ASSERT_EQ(tasks.size(), 1);
  EXPECT_EQ(tasks[0].additionalItem, std::vector<std::string>{"Coffee"});
  EXPECT_EQ(design[1].additionalItem.size(), 2);
}

using SpaRatingTest = GameTest;

TEST_F(SpaRatingTest, WinsRaiseTheRankAtEachMilestone) {
  Boot();
  CustomerStatusManager& rating = *G::customerStatusManager;
  // The flag speaks of the latest call alone: 3 points land on a milestone and set it, and the
  // next single point clears it.
  rating.CalculateWinStreakPoint(3);
  EXPECT_TRUE(rating.justReachedWinStreakMilestone);
  rating.CalculateWinStreakPoint(1);
  EXPECT_FALSE(rating.justReachedWinStreakMilestone);
  EXPECT_EQ(rating.GetVipSpawnRate(), 25);
  EXPECT_EQ(rating.GetVipWinStreakRequiredPointProgressValue(), 0.5f);

  // 3, 1 and 11 make 15 points, which reach index 4, where the progress reads full.
  rating.CalculateWinStreakPoint(11);
  EXPECT_EQ(G::userData->vipWinStreakData.currentWinStreakMilestoneIndex, 4);
  EXPECT_EQ(rating.GetVipWinStreakRequiredPointProgressValue(), 1);
}

TEST_F(SpaRatingTest, NoVipIsPlannedWhenNoneOfTheUnlockedOnesSuitsTheLevel) {
  Boot();
  // Rich suits Money but is locked, and Star is unlocked but suits Likes, so a Money level has no
  // candidate.
  G::dbService->db->collectionBookVipDBs = {{.infoKey = "Rich", .winTypeEligible = {WinType::Money}},
                                            {.index = 1, .infoKey = "Star", .winTypeEligible = {WinType::Likes}}};
  G::userData->collectionBookData.vips = {{.infoKey = "Rich"},
                                          {.infoKey = "Star", .isUnlocked = true, .hasSpawnedOnce = true}};
  G::collectionBookManager->OnPlayerDataLoaded();
  G::customerStatusManager->CalculateWinStreakPoint(15);
  // Without this check a rating still locked could also explain the 0 below.
  ASSERT_TRUE(G::customerStatusManager->IsVipWinStreakUnlocked());
  EXPECT_EQ(G::customerStatusManager->GetVipSpawnDataList(WinType::Money).vipAmountToBeSpawned, 0);
  EXPECT_EQ(G::customerStatusManager->GetVipSpawnDataList(WinType::Likes).vipAmountToBeSpawned, 2);
}

TEST_F(SpaRatingTest, EveryVipHasAFigureToWalkIn) {
  Boot();
  // An empty table would let the loop pass without checking a single prefab.
  ASSERT_FALSE(G::dbService->db->collectionBookVipDBs.empty());
  for (const auto& vip : G::dbService->db->collectionBookVipDBs) {
    EXPECT_TRUE(G::asset->GetOriginalPrefab(vip.prefabKey, "prefab")) << vip.infoKey;
  }
}

}  // namespace
