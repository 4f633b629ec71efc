#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/chapter_unlock_window.h"
#include "meta/saga/item_part_service.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

class SagaTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
  }
  static SagaMapService& Saga() { return *G::sagaMapService; }
  static Progress& Saved() { return G::userData->Progress; }
  static void WinFirst(int levels) { std::fill_n(Saved().Levels.begin(), levels, 1); }
  static int64_t Gems() { return G::playerCurrencyService->GetCount(CurrencyType::Gems); }
};

TEST_F(SagaTest, KeysFillAChestThatPaysOnceAndOpensTheNextLevels) {
  const int target = Saga().GetSagaMapChestTarget(1);
  WinFirst(target - 1);
  EXPECT_FALSE(Saga().IsCurrentChestClaimable());
  Saga().CompleteLevel(Saga().GetMaxCompletedLevel());
  EXPECT_TRUE(Saga().IsCurrentChestClaimable());
  EXPECT_TRUE(Saga().IsLevelLocked({0, target}));

  const int64_t before = Gems();
  G::sagaMapHandler->ClaimChest(1);
  const int64_t paid = Gems();
  EXPECT_GT(paid, before);
  G::sagaMapHandler->ClaimChest(1);
  G::Load();  // Only what the claim itself saved.
  EXPECT_EQ(Gems(), paid);
  EXPECT_EQ(Saga().GetCurrentChestKeyAmount(), 0);
  EXPECT_EQ(Saga().GetFocusData().SequenceLevel, (LevelInfoData{0, target, 0}));
}

TEST_F(SagaTest, NothingIsClaimedPastTheLastChest) {
  WinFirst(std::ssize(Saved().Levels));
  Saved().Levels.push_back(1);  // The saga has since lost a level, which has the chests recounted.
  ++Saved().LevelCounts.back();
  G::dbService->db->sagaChestRewardDBs.resize(3);
  Saga().InitializeLevelProgress();
  EXPECT_EQ(Saved().SagaChestClaimedId, 3);
  EXPECT_FALSE(Saga().IsCurrentChestClaimable());
}

// Chests claimed below what the levels won needed, which only damage writes, are read as those chests, each already
// paid; a level won in a spa not yet claimed, which the player never played, raises them no further.
TEST_F(SagaTest, ChestsClaimedAreAtLeastThoseThatTheLevelsWonInTheSpasClaimedNeeded) {
  const int firstSpa = Saved().LevelCounts.at(0);
  const int firstOfThirdSpa = firstSpa + Saved().LevelCounts.at(1);
  const int32_t needed = Saga().GetLevelRequiredChest(1, firstSpa);
  ASSERT_GT(needed, 0);
  ASSERT_GT(Saga().GetLevelRequiredChest(3, 5), needed) << "the third spa's levels need a later chest";
  for (const bool strayWin : {false, true}) {
    SCOPED_TRACE(strayWin ? "with a level of the third spa won" : "the first spa won");
    std::fill(Saved().Levels.begin(), Saved().Levels.end(), 0);
    WinFirst(firstSpa);
    if (strayWin) Saved().Levels.at(firstOfThirdSpa + 4) = 1;
    Saved().SageLocationClaimedId = 1;
    Saved().SagaChestClaimedId = 0;
    Saga().OnPlayerDataLoaded(false);
    EXPECT_EQ(Saved().SagaChestClaimedId, needed);
  }
}

// Claim ids that only damage writes, at the top of what they hold, load at once: the unlocked map is counted down from
// the last map rather than one id at a time from the top, and only the chests of the table count as paid for.
TEST_F(SagaTest, ClaimIdsAtTheTopOfTheirRangeLoadAtOnce) {
  const auto maps = static_cast<int32_t>(G::dbService->db->sagaMapDBs.size());
  int chestTargets = 0;
  for (const SagaChestRewardDB& chest : G::dbService->GetSagaChestRewardDBs()) chestTargets += chest.target;
  const struct {
    const char* name;
    int won;
    int32_t map;
  } cases[] = {{"no level won", 0, 1}, {"every level won", static_cast<int>(Saved().Levels.size()), maps}};
  for (const auto& [name, won, map] : cases) {
    SCOPED_TRACE(name);
    std::fill(Saved().Levels.begin(), Saved().Levels.end(), 0);
    WinFirst(won);
    Saved().SageUnlockedMapId = std::numeric_limits<int32_t>::max();
    Saved().SagaChestClaimedId = std::numeric_limits<int32_t>::max();
    Saga().OnPlayerDataLoaded(false);
    EXPECT_EQ(Saved().SageUnlockedMapId, map);
    EXPECT_EQ(Saga().sagaMapId, map);
    EXPECT_EQ(Saga().GetCurrentChestKeyAmount(), Saga().GetTotalChestKeysEarned() - chestTargets);
  }
}

TEST_F(SagaTest, ProgressStaysWithItsLevelWhenLocationsChange) {
  const std::vector<int32_t> today = Saved().LevelCounts;
  // Since the save, the first spa gained two levels, the second lost one, the third gained one and the last is gone.
  std::vector<int32_t> old = today;
  old[0] -= 2;
  old[1] += 1;
  old[2] -= 1;
  old.push_back(5);
  Saved().LevelCounts = old;
  Saved().Levels.assign(std::reduce(old.begin(), old.end()), 0);
  Saved().Attempts.assign(Saved().Levels.size(), 0);
  std::fill_n(Saved().Levels.begin(), old[0] + old[1], 3);
  Saved().Levels[old[0] + old[1]] = 2;
  Saved().Attempts[old[0] + old[1] + 1] = 7;
  Saved().SageLocationClaimedId = 3;

  Saga().InitializeLevelProgress();
  EXPECT_EQ(Saved().LevelCounts, today);
  const std::pair<LevelInfoData, int> expected[] = {{{0, old[0] - 1}, 3}, {{0, old[0]}, 1}, {{1, today[1] - 1}, 3},
                                                    {{2, 0}, 2},          {{2, 1}, 0},      {{2, today[2] - 1}, 0}};
  for (const auto& [level, done] : expected) EXPECT_EQ(Saga().GetLevelCurrentSubLevel(level), done) << level.ToString();
  EXPECT_EQ(Saga().GetLevelAttemptAmount({2, 1}), 7);
}

TEST_F(SagaTest, AMissedBoxIsPaidBeforeALaterOne) {
  const int level = G::dbService->GetSagaLevelBoxDBs().at(1).level;
  WinFirst(level);
  const Task<> flow = G::sagaMapHandler->TryShowLevelBoxClaim(Saga().ConvertToLevelInfoData(level - 1), false);
  for (const int box : {1, 2}) {
    Play("until ChapterRewardWindow/claimButton\nwait 2");
    EXPECT_EQ(Saved().SagaBoxClaimedId, box);
    Play("tap ChapterRewardWindow/claimButton\nwait 0.1");
  }
  Play("wait 3");
  EXPECT_TRUE(flow.IsDone());
  EXPECT_FALSE(G::uiRoot->TouchBlocker.IsOpen());
}

TEST_F(SagaTest, WholeSetsOfPartsBecomeItems) {
  constexpr CurrencyType kItem = CurrencyType::BoostCoins;
  PlayerCurrencyService& wallet = *G::playerCurrencyService;
  const int64_t before = wallet.GetCount(kItem);
  wallet.TryDeposit(PlayerCurrency::ItemPart(7, kItem), CurrencyOperationContext::ChapterReward());
  G::itemPartService->TryCompleteItems("test");
  EXPECT_EQ(wallet.GetCount(kItem), before + 2);
  EXPECT_EQ(wallet.GetCount(CurrencyType::ItemPart, ToInt(kItem)), 1);
}

TEST_F(SagaTest, NoticesOpenAndClose) {
  // The notice after the last level, with its picture of the next spa's building site, in each language and size.
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    G::sagaMapHandler->OpenMapEndLevelPopup();
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play(fmt::format("wait 1\nshot {}",
                       PicturePath(fmt::format("end_level_{}_{}x{}.png", EnumName(language), width, height))));
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Play("wait 1\ntap buttonConfirm\nuntil-gone EndLevelPopup");
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  const auto window = G::uiRoot->ChapterUnlockUi.GetWindow();
  Detach(window->SetUp(1));
  Detach(window->Show());
  Play("wait 1\ntap unlockButton\nuntil-gone ChapterUnlockWindow");
}
