/*
 * Pins the order in which upgrade entries are listed, and how a bulk purchase's entries are folded
 * into one per group. Entries are built by hand and go straight to the comparer or to the popup's
 * merge, with no window opened. The comparer's two orders are chosen by a flag in the global
 * config, which the fixture replaces for each test.
 */
#include "meta/upgrades/upgrade_view_data_comparer.h"
#include "app/g.h"
#include "data/config/game_config.h"
#include "meta/upgrades/smart_upgrade_confirm_popup.h"
#include "support/engine_test.h"

namespace {

class UpgradeOrderTest : public EngineTest {
 protected:
  // A new config for each test keeps the flag that one test sets from reaching the next.
  void SetUp() override { G::gameConfig = std::make_shared<GameConfig>(); }
  void TearDown() override { G::gameConfig.reset(); }

  // By default an entry is at level 0 of 3, so it counts as maxed only when a test passes a level
  // that reaches maxLevel.
  static std::shared_ptr<UpgradeEntryViewData> Entry(int group, bool locked, int sortId, int unlockLevel = 0,
                                                     int level = 0, int maxLevel = 3) {
    auto entry = std::make_shared<UpgradeEntryViewData>();
    entry->Address.GroupId = group;
    entry->Address.Level = level;
    entry->Locked = locked;
    entry->SortId = sortId;
    entry->UnlockLevel = unlockLevel;
    entry->MaxLevel = maxLevel;
    return entry;
  }
  static int Compare(const std::shared_ptr<UpgradeEntryViewData>& x, const std::shared_ptr<UpgradeEntryViewData>& y) {
    // The raw pointers stay valid because temporaries passed as arguments live until the caller's
    // full expression ends.
    return UpgradeViewDataComparer::Instance().Compare(x.get(), y.get());
  }
};

TEST_F(UpgradeOrderTest, TheClassicOrderLetsALockedEarlierStationTieWithALaterOne) {
  // Unlocked with sort id 5 against locked with 3: the first key ties, so the unlock level decides.
  EXPECT_EQ(Compare(Entry(0, false, 5, 20), Entry(0, true, 3, 10)), 1);
  EXPECT_EQ(Compare(Entry(0, false, 3), Entry(0, true, 5)), -1);
  // With lock, sort id and unlock level equal, the higher group goes later.
  EXPECT_EQ(Compare(Entry(1, false, 3), Entry(0, false, 3)), 1);
  // A null entry sorts after a real one, and two nulls tie.
  EXPECT_EQ(Compare(nullptr, Entry(0, false, 3)), 1);
  EXPECT_EQ(Compare(Entry(0, false, 3), nullptr), -1);
  EXPECT_EQ(Compare(nullptr, nullptr), 0);
}

TEST_F(UpgradeOrderTest, TheImprovedOrderPutsMaxedEntriesLast) {
  G::gameConfig->abTestConfig.showUpgradePopupImprovement = true;
  EXPECT_EQ(Compare(Entry(0, false, 0, 0, 3, 3), Entry(0, true, 9)), 1);
  // Here the group outranks the sort id: group 2 with sort id 0 still follows group 1 with 9.
  EXPECT_EQ(Compare(Entry(2, false, 0), Entry(1, false, 9)), 1);

  UpgradeEntries entries{Entry(0, false, 0, 0, 3, 3), Entry(2, false, 0), Entry(1, true, 0), Entry(1, false, 0)};
  UpgradeViewDataComparer::Instance().Sort(entries);
  std::vector<std::pair<int, bool>> order;
  for (const auto& entry : entries) order.emplace_back(entry->Address.GroupId, entry->Locked);
  EXPECT_EQ(order, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {1, true}, {0, false}}));
}

TEST_F(UpgradeOrderTest, TheBulkPreviewKeepsEachGroupOnceWithItsBestFigures) {
  const auto stat = [](StatsType type, float next) {
    return StatsViewData{.StatsType = type, .NextStatsProgress = next};
  };
  auto first = Entry(0, false, 0, 0, 3);
  first->StatsViewData = {stat(StatsType::Duration, 0.4f), stat(StatsType::Money, 0.4f)};
  auto later = Entry(0, false, 0, 0, 5);
  later->StatsViewData = {stat(StatsType::Duration, 0.3f), stat(StatsType::Money, 0.3f)};
  later->IncreaseAmount = true;
  const auto other = Entry(1, false, 0, 0, 1);

  // The two entries of group 0 are not adjacent, yet they merge in the place of the first.
  const UpgradeEntries merged = SmartUpgradeConfirmPopup::Merge({first, other, later});
  ASSERT_EQ(merged.size(), 2);
  EXPECT_EQ(merged[0]->Address.Level, 5);
  EXPECT_TRUE(merged[0]->IncreaseAmount);
  ASSERT_EQ(merged[0]->StatsViewData.size(), 2);
  // Money comes first although both inputs list Duration first.
  EXPECT_EQ(merged[0]->StatsViewData[0].StatsType, StatsType::Money);
  EXPECT_FLOAT_EQ(merged[0]->StatsViewData[0].NextStatsProgress, 0.4f);  // More money is better.
  EXPECT_FLOAT_EQ(merged[0]->StatsViewData[1].NextStatsProgress, 0.3f);  // A shorter treatment is better.
  EXPECT_EQ(merged[1], other);
}

}  // namespace
