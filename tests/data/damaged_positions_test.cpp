// A damaged save that holds a position below the first: the card's next call, the wheel's scripted spin and the endless
// level's next chest. Each feature indexes its table with it, so each once read outside its table; now each goes on
// from its first entry, as a save without the position would.
#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "events/bingo/bingo_service.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "support/game_test.h"

namespace {

constexpr int32_t kBelowTheFirst = -3;

class DamagedPositionsTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 41\nuntil playButton"); }

  // The record as the damage left it, saved and read again by a new start.
  void Restarted(const std::function<void(UserData&)>& damage) {
    damage(*G::userData);
    G::Save(false);
    Boot();
    Play("until playButton");
  }
};

TEST_F(DamagedPositionsTest, TheBingoCardCallsItsFirstNumberNext) {
  std::vector<int32_t> sequence;
  Restarted([&](UserData& user) {
    user.BingoCache.Grid = G::bingoService->GenerateGrid();
    user.BingoCache.Sequence = sequence = G::bingoService->GeneratePlayableSequence(user.BingoCache.Grid);
    user.BingoCache.SequenceIndex = kBelowTheFirst;
  });
  G::playerCurrencyService->TryDeposit(PlayerCurrency::BingoToken(1), CurrencyOperationContext::Debug());
  std::vector<BingoService::CalledNumber> called;
  ASSERT_TRUE(G::bingoService->TryCallNumber(1, called));
  ASSERT_EQ(called.size(), 1u);
  EXPECT_EQ(called[0].Number, sequence.front());
  EXPECT_EQ(G::userData->BingoCache.SequenceIndex, 1);
}

TEST_F(DamagedPositionsTest, TheWheelDecidesTheScriptsFirstSpin) {
  Restarted([](UserData& user) {
    user.LotteryWheelData.SpinIndex = kBelowTheFirst;
    user.LotteryWheelData.Entry = {.LayoutIndex = kBelowTheFirst, .VictoryIndex = kBelowTheFirst};
  });
  // Read after the start, which loads the tables again.
  const auto& script = G::dbService->db->lotteryWheelSpinDBs;
  ASSERT_FALSE(script.empty());
  ASSERT_NE(script.front().layoutId, -1) << "the content's first spin is scripted";
  const LotteryWheelEntry entry = G::lotteryWheelService->GetOrCreateLotteryWheelEntry();
  EXPECT_EQ(std::pair(entry.LayoutIndex, entry.VictoryIndex),
            std::pair(script.front().layoutId, script.front().rewardIndex));
  EXPECT_NE(G::lotteryWheelService->GetEntryReward(), nullptr);
}

TEST_F(DamagedPositionsTest, TheEndlessLevelsFirstChestIsTheNextToReach) {
  const auto Milestones = [] { return G::gameConfig->endlessLevelConfig.milestoneConfig.milestones; };
  ASSERT_GE(Milestones().size(), 2u);
  const int32_t first = Milestones()[0].requiredPoint;
  Restarted([&](UserData& user) {
    user.endlessLevelData.currentMilestoneIndex = kBelowTheFirst;
    user.endlessLevelData.currentPoint = first;
  });
  ASSERT_EQ(Milestones()[0].requiredPoint, first);
  const EndlessLevelManager& endless = *G::EndlessLevelManager;
  EXPECT_EQ(endless.GetMilestoneRequiredPoint(-1), first);
  EXPECT_TRUE(endless.IsMilestoneReached());
  EXPECT_EQ(endless.GetMilestoneReachedCount(), 1);
}

}  // namespace
