// A damaged save that holds a position outside its table. Below the first: the card's next call, the wheel's scripted
// spin and the endless level's next chest, each of which goes on from its first entry, as a save without the position
// would. Past the last: the wheel's slice, the win streak's milestone and the spa claimed, and a count of chests past
// any that a player could have waiting. Each feature once read its table outside it with them; now each reads it only
// within it, and the player plays on.
#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "events/bingo/bingo_service.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/location_sequence_data.h"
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
  // The same, for a player who has won every level before that one.
  void RestartedAt(int level, const std::function<void(UserData&)>& damage) {
    game.Quit();
    StartAt(game, level);
    Play("until playButton\nwait 3");
    Restarted(damage);
  }
};

constexpr int32_t kTopOfItsType = std::numeric_limits<int32_t>::max();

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

// The saved spin's layout is one of the wheel's, but its slice is none of that layout's: a spin decided by damage is
// none, and the wheel decides it anew, as the script's first spin here, rather than stand on a slice that pays nothing.
TEST_F(DamagedPositionsTest, AWheelsSliceOutsideItsLayoutIsDecidedAnew) {
  const auto& layouts = G::dbService->db->lotteryWheelLayoutDBs;
  ASSERT_FALSE(layouts.empty());
  const auto slices = static_cast<int32_t>(layouts.front().rewardIds.size());
  for (const int32_t slice : {kBelowTheFirst, slices, kTopOfItsType}) {
    SCOPED_TRACE(slice);
    Restarted([&](UserData& user) {
      user.LotteryWheelData.SpinIndex = 0;
      user.LotteryWheelData.Entry = {.LayoutIndex = 0, .VictoryIndex = slice};
    });
    const auto& script = G::dbService->db->lotteryWheelSpinDBs;
    ASSERT_FALSE(script.empty());
    ASSERT_NE(std::pair(script.front().layoutId, script.front().rewardIndex), std::pair(0, 0))
        << "the script's first spin is not the slice that the damage would be read as";
    const LotteryWheelEntry entry = G::lotteryWheelService->GetOrCreateLotteryWheelEntry();
    EXPECT_EQ(std::pair(entry.LayoutIndex, entry.VictoryIndex),
              std::pair(script.front().layoutId, script.front().rewardIndex));
    EXPECT_NE(G::lotteryWheelService->GetEntryReward(), nullptr) << "the spin pays";
  }
}

// A streak one win short of its grand prize, aiming at a milestone past the table: the level's windows show the last
// milestone's prize, and the win claims the grand prize.
TEST_F(DamagedPositionsTest, AWinStreakMilestonePastTheTableAimsAtTheGrandPrize) {
  for (const int32_t milestone : {7, 20, 1000}) {
    SCOPED_TRACE(milestone);
    RestartedAt(61, [&](UserData& user) {
      user.loWinStreakData.milestoneIndexCheck = milestone;
      user.loWinStreakData.winStreakPoint = G::loWinStreakManager->GetGrandPrizeRequiredPoint() - 1;
    });
    const LOWinStreakManager& streak = *G::loWinStreakManager;
    ASSERT_TRUE(streak.IsLiveOpsAvailable());
    EXPECT_EQ(streak.CurrentMilestoneIndex(), streak.MilestoneCount() - 1);
    EXPECT_EQ(streak.GetRequiredPoint(), streak.GetGrandPrizeRequiredPoint());
    // The level's windows, and the lobby's claim after the win, asked for a sprite that does not exist. The bot lets
    // the lobby's claims run before it plays the next level.
    Play("play-to 62");
    EXPECT_TRUE(streak.IsMilestoneReached());
    Play("play-to 63");
    EXPECT_TRUE(G::userData->loWinStreakData.rewardClaimed);
  }
}

// A spa claimed past the last one: the player is on the spa of the map unlocked that the keys won pay for, and plays
// on from the level reached, where the lobby once showed no level at all and Play only the next map's window.
TEST_F(DamagedPositionsTest, ASpaClaimedPastTheLastIsTheFurthestTheKeysPayFor) {
  RestartedAt(61, [](UserData&) {});
  const int32_t claimed = G::userData->Progress.SageLocationClaimedId;
  const int32_t lastSpa = G::locationSequenceData->GetLocationMax();
  for (const int32_t damaged : {lastSpa + 1, 1000, kTopOfItsType}) {
    SCOPED_TRACE(damaged);
    RestartedAt(61, [&](UserData& user) { user.Progress.SageLocationClaimedId = damaged; });
    EXPECT_EQ(G::userData->Progress.SageLocationClaimedId, claimed);
    Play("play-to 62");
    EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), 62);
  }
}

// A count of chests waiting at the top of its type: a player who has won a level opens the chests that a player could
// have waiting, one after another, and plays on, where a billion once held every return to the lobby.
TEST_F(DamagedPositionsTest, ChestsWaitingPastAnyCountAPlayerCouldHaveOpenAndLetThePlayerGoOn) {
  RestartedAt(61, [](UserData& user) { user.Currencies.QueuedChests = {kTopOfItsType, 0, 0, 0}; });
  EXPECT_LT(G::userData->Currencies.QueuedChests.front(), 100);
  Play("play-to 62");
  EXPECT_THAT(G::userData->Currencies.QueuedChests, testing::Each(0));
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
