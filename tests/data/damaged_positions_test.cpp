// A damaged save that holds a position outside its table. Below the first: the card's next call, the wheel's scripted
// spin and the endless level's next chest, each of which goes on from its first entry, as a save without the position
// would. Past the last: the wheel's slice, the win streak's milestone and the spa claimed, a count of chests past any
// that a player could have waiting, and, in a save that reads whole, as a cloud save may be, a customer's level in the
// book, the counts that lay the saga's levels out, the spa rating's rank, the endless level's spa, the profile's
// picture, the bingo card's numbers and calls and the home's latest room, and below what the levels won needed, the
// chests claimed. Each feature once read its table outside it with them; now each reads it only within it, and the
// player plays on.
#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/ui/image.h"
#include "events/bingo/bingo_service.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/time_manager.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/location_sequence_data.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_player_entry.h"
#include "support/game_test.h"

namespace {

constexpr int32_t kBelowTheFirst = -3;
// The highest ball of the team bingo's, which its last column holds.
constexpr int32_t kHighestBall = 75;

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
// Stands in a row's values for the nearest value past the row's own table, which its damage writes in its place, so
// that the row holds the bound itself and not only values far past it.
constexpr int32_t kJustPast = std::numeric_limits<int32_t>::min();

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

// The endless level's spa at the edge of those that the event chooses among, the spas passed before the one claimed:
// the last of them stands as saved, and the one past it, the spa claimed, is chosen again among them.
TEST_F(DamagedPositionsTest, TheEndlessLevelsSpaStandsUpToTheLastSpaPassed) {
  RestartedAt(61, [](UserData&) {});
  const int32_t lastPassed = G::userData->Progress.SageLocationClaimedId - 2;
  ASSERT_GE(lastPassed, 1);
  for (const auto& [saved, standing] : {std::pair(lastPassed, true), std::pair(lastPassed + 1, false)}) {
    SCOPED_TRACE(saved);
    RestartedAt(61, [&](UserData& user) { user.endlessLevelData.currentSpaId = saved; });
    if (standing) EXPECT_EQ(G::userData->endlessLevelData.currentSpaId, saved);
    EXPECT_LE(G::userData->endlessLevelData.currentSpaId, lastPassed);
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

// A save that reads whole, as a cloud save from the server may be, holding a number past what the design's tables
// hold: each row is the field, the values it is written at, and what the player finds after a start on it and after
// the next level. Each once stopped the level or took back the levels won.
TEST_F(DamagedPositionsTest, ANumberPastItsTableThatReadsWholeLetsThePlayerPlayOn) {
  const auto Customers = [] { return G::userData->collectionBookData.customers; };
  const auto TopLevelOf = [](const CollectionBookCustomerData& saved) {
    return std::ssize(G::collectionBookManager->GetCustomerGeneralInfo(saved.prefabKey)->db->tipsAtLevel) - 1;
  };
  // From the lobby, as a player with a profile who is in no team.
  const auto FoundATeam = [&] {
    G::teamDataStore->MyTeam = nullptr;
    Play(
        "until teamButton\ntap teamButton\nuntil TeamsWindow\ntap yesButton\ntap createTab\ntap teamNameInput\n"
        "type \"Lotus Lovers\"\ntap teamDescriptionInput\ntype \"We steam together\"\ntap createTeamButton\n"
        "until \"You're in a team!\"\ntap yesButton\nuntil \"Team created!\"\ntap yesButton\nwait 2");
  };
  // A team founded, whose bingo the player has opened, which deals a card.
  const auto dealACard = [&](UserData& user) {
    user.Team.Profile = {.Name = "Abcde"};
    FoundATeam();
    Play(
        "tap TeamsWindow/closeButton\nuntil-gone TeamsWindow\ntap teamButton\nuntil BingoWindow/bingoCallButton\n"
        "wait 1\ntap BingoWindow/closeButton\nuntil-gone BingoWindow");
    ASSERT_FALSE(user.BingoCache.Grid.empty()) << "the team's bingo dealt a card";
  };
  // The bingo opened again and left, and the team too, which the next row founds again.
  const auto playTheTeamsBingo = [&] {
    Play(
        "tap teamButton\nuntil BingoWindow/bingoCallButton\nwait 1\ntap BingoWindow/closeButton\nuntil-gone "
        "BingoWindow");
    Await(G::teamDataStore->LeaveTeam());
    G::teamDataStore->MyTeam = nullptr;
  };
  HouseInfoData soundRoom;
  const auto OpenTheHome = [&] {
    Play("tap homeDecorButton\nuntil homeDecorShopButton\nwait 2\ntap homeDecorBackButton\nuntil playButton");
  };
  const auto ExpectTheLatestRoomIs = [](const HouseInfoData& room) {
    const HomeDecorData& home = G::userData->homeDecorData;
    EXPECT_EQ(std::pair(home.lastUnlockedHouseInfo.houseIndex, home.lastUnlockedHouseInfo.roomIndex),
              std::pair(room.houseIndex, room.roomIndex));
    EXPECT_FALSE(home.waitingForNewRoom);
  };
  const auto WonLevels = [] {
    return std::ranges::count_if(G::userData->Progress.Levels, [](uint8_t done) { return done > 0; });
  };
  const struct {
    std::string_view field;
    std::vector<int32_t> values;
    std::function<void(UserData&, int32_t)> damage;
    std::function<void()> found;  // After the start, and again after the next level.
    std::function<void()> meet;   // Where the player meets the number, before the next level; none for the level.
  } rows[] = {
      // Every customer met at a level past the last that the book has: each pays that last level's tip and keeps
      // its patience, where the first customer of the level stopped it.
      {"collectionBookData.customers[].level",
       {5, 9, kTopOfItsType},
       [](UserData& user, int32_t level) {
         for (CollectionBookCustomerData& customer : user.collectionBookData.customers) customer.level = level;
       },
       [&] {
         ASSERT_FALSE(Customers().empty());
         for (const CollectionBookCustomerData& customer : Customers()) {
           EXPECT_EQ(customer.level, TopLevelOf(customer)) << customer.prefabKey;
         }
       }},
      // The first spa's count of levels past the levels saved: the levels won stay won, where all but the first
      // spa's were taken back (16 lost one level, 100 lost 85), and the next won level held the game still.
      {"Progress.LevelCounts[0]",
       {16, 100, kTopOfItsType},
       [](UserData& user, int32_t count) { user.Progress.LevelCounts.at(0) = count; },
       [&] { EXPECT_EQ(WonLevels(), G::sagaMapService->GetMaxTotalUnlockedLevel() - 1); }},
      // The chests claimed below those that the levels won needed: each of those chests is read as claimed, where
      // the next chest to claim stood on a map behind the player, which Play could not show, and no level could be
      // played.
      {"Progress.SagaChestClaimedId",
       {0, 5, kJustPast},
       [](UserData& user, int32_t claimed) {
         // One chest short of the one that the last level won needed.
         const SagaMapService& saga = *G::sagaMapService;
         const LevelInfoData lastWon = saga.ConvertToLevelInfoData(saga.GetMaxTotalUnlockedLevel() - 2);
         user.Progress.SagaChestClaimedId =
             claimed == kJustPast ? saga.GetLevelRequiredChest(lastWon.Location + 1, lastWon.Level + 1) - 1 : claimed;
       },
       [&] {
         const SagaMapService& saga = *G::sagaMapService;
         for (int index = 0; index < std::ssize(G::userData->Progress.Levels); ++index) {
           if (G::userData->Progress.Levels[index] == 0) continue;
           EXPECT_FALSE(saga.IsLevelLocked(saga.ConvertToLevelInfoData(index))) << "level " << index + 1;
         }
       }},
      // Every spa's count alike: 9 took back all but 9 levels of each spa, and at the top the start read the levels
      // far past their end and crashed.
      {"Progress.LevelCounts[]",
       {9, kTopOfItsType},
       [](UserData& user, int32_t count) { std::ranges::fill(user.Progress.LevelCounts, count); },
       [&] { EXPECT_EQ(WonLevels(), G::sagaMapService->GetMaxTotalUnlockedLevel() - 1); }},
      // The spa rating's rank past its last medal: the rating shows the rank that its points reach, where its window
      // asked for the name of a medal that no copy text has, and the medal showed none.
      {"vipWinStreakData.currentWinStreakMilestoneIndex",
       {5, 9, kTopOfItsType},
       [](UserData& user, int32_t rank) {
         CollectionBookVIPData& vip = user.collectionBookData.vips.at(0);
         vip.isUnlocked = vip.hasSpawnedOnce = true;
         user.vipWinStreakData = {.winStreakPoint = 4, .currentWinStreakMilestoneIndex = rank};
       },
       [] {
         const auto& milestones = G::gameConfig->customerStatusConfig.streakMilestoneConfig;
         const int points = G::userData->vipWinStreakData.winStreakPoint;
         EXPECT_EQ(G::customerStatusManager->CurrentRank(),
                   std::ranges::count_if(milestones, [&](const auto& milestone) {
                     return milestone.requiredPoint > 0 && milestone.requiredPoint <= points;
                   }));
       },
       [&] {
         Play("tap playButton\nuntil spaRankMedal/button\nwait 1\ntap spaRankMedal/button\nuntil SpaRankPopup\nwait 1");
         EXPECT_TRUE(Sees("SpaRankPopup/spaRankMedal/rootMedals"));
         Play("tap SpaRankPopup/btnClose\nuntil-gone SpaRankPopup");
       }},
      // The endless level's spa past the spas passed: the event's spa is chosen again among them, and the level is
      // played there.
      {"endlessLevelData.currentSpaId",
       {5, 9, kTopOfItsType},
       [](UserData& user, int32_t spa) {
         EndlessLevelData& endless = user.endlessLevelData;
         endless.isActive = true;
         endless.startTime = G::time->NowUnixTimeStamp() - 3600;
         endless.endTime = G::time->NowUnixTimeStamp() + 2 * 86400;
         endless.currentSpaId = spa;
       },
       [] {
         EXPECT_LE(G::userData->endlessLevelData.currentSpaId,
                   std::max(0, G::userData->Progress.SageLocationClaimedId - 2));
       },
       [&] {
         auto event = std::make_shared<LiveEventScheduleConfig>();
         event->liveEventType = "EndlessLevel";
         event->startTimeInSec = G::userData->endlessLevelData.startTime;
         event->endTimeInSec = G::userData->endlessLevelData.endTime;
         G::liveEventManager->activeEndlessLevel = event;
         Detach(G::EndlessLevelManager->CheckEndlessLevelEvent());
         Play(
             "until endlessLevelButton\ntap endlessLevelButton\nuntil EndlessLevelPreLevelPopup\nwait 2\n"
             "tap endlessPlayButton\nuntil PauseButton\nwait 5");
       }},
      // The profile's picture past the pictures offered: the player's row of the team they found shows the first
      // picture, as a profile made without choosing one does.
      {"Team.Profile.BadgeIndex",
       {8, 9, kTopOfItsType},
       [](UserData& user, int32_t picture) { user.Team.Profile = {.Name = "Abcde", .BadgeIndex = picture}; },
       [] { EXPECT_EQ(TeamDataStore::PlayerPicture(), 0); },
       [&] {
         FoundATeam();
         const auto row = OnScreen::Find("playerListView/Cell");
         ASSERT_TRUE(row && row->GetComponent<TeamPlayerEntry>());
         EXPECT_EQ(row->GetComponent<TeamPlayerEntry>()->profileImage->sprite,
                   G::asset->GetSprite("profile_picture_0"));
         // The next row founds a team again.
         Await(G::teamDataStore->LeaveTeam());
         G::teamDataStore->MyTeam = nullptr;
       }},
      // The bingo card's first number past its column: a new card is dealt, where the card asked for pictures of a
      // number that no card has.
      {"BingoCache.Grid[0]",
       {16, 100, kTopOfItsType},
       [&](UserData& user, int32_t number) {
         dealACard(user);
         user.BingoCache.Grid.front() = number;
       },
       [] {
         const std::vector<int32_t>& grid = G::userData->BingoCache.Grid;
         ASSERT_EQ(grid.size(), 25u);
         for (int cell = 0; cell < 25; ++cell) {
           if (cell == BingoService::FreeCell) continue;
           EXPECT_GE(grid[cell], 15 * (cell / 5) + 1) << cell;
           EXPECT_LE(grid[cell], 15 * (cell / 5) + 15) << cell;
         }
       },
       playTheTeamsBingo},
      // A call of the card's past the card's numbers, the next to come: a new card is dealt, where the call would
      // have asked for the picture of a ball that no card has.
      {"BingoCache.Sequence[]",
       {0, kJustPast, kTopOfItsType},
       [&](UserData& user, int32_t number) {
         dealACard(user);
         BingoCache& card = user.BingoCache;
         card.Sequence.at(card.SequenceIndex) = number == kJustPast ? kHighestBall + 1 : number;
       },
       [] {
         const std::vector<int32_t>& calls = G::userData->BingoCache.Sequence;
         ASSERT_FALSE(calls.empty());
         for (const int32_t call : calls) {
           EXPECT_GE(call, 1);
           EXPECT_LE(call, kHighestBall);
         }
       },
       playTheTeamsBingo},
      // The home's latest room past the houses, or past the rooms of its house: it is read as the first room left
      // to finish, which the home opens, where the home waited for a room that never comes, or opened none.
      {"homeDecorData.lastUnlockedHouseInfo.houseIndex",
       {kJustPast, 50, kTopOfItsType},
       [&](UserData& user, int32_t house) {
         user.homeDecorData.unlocked = user.homeDecorData.freeStarsGiven = true;
         soundRoom = user.homeDecorData.lastUnlockedHouseInfo;
         // The first room of the house after the last is still to come; the house past that one is none.
         const auto houses = static_cast<int32_t>(G::dbService->db->homeDecorHouseDbs.size());
         user.homeDecorData.lastUnlockedHouseInfo = {house == kJustPast ? houses + 1 : house, 0};
       },
       [&] { ExpectTheLatestRoomIs(soundRoom); },
       OpenTheHome},
      {"homeDecorData.lastUnlockedHouseInfo.roomIndex",
       {kJustPast, 50, kTopOfItsType},
       [&](UserData& user, int32_t room) {
         user.homeDecorData.unlocked = user.homeDecorData.freeStarsGiven = true;
         soundRoom = user.homeDecorData.lastUnlockedHouseInfo;
         const auto rooms = static_cast<int32_t>(G::dbService->GetHouseProgressionDBList(soundRoom.houseIndex).size());
         user.homeDecorData.lastUnlockedHouseInfo.roomIndex = room == kJustPast ? rooms : room;
       },
       [&] { ExpectTheLatestRoomIs(soundRoom); },
       OpenTheHome},
  };
  for (const auto& [field, values, damage, found, meet] : rows) {
    for (const int32_t value : values) {
      SCOPED_TRACE(fmt::format("{} written as {}", field, value == kJustPast ? "just past" : std::to_string(value)));
      RestartedAt(61, [&](UserData& user) { damage(user, value); });
      EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), 61);
      found();
      if (meet) meet();
      Play("play-to 62\nplay-to 63");
      EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), 63);
      found();
    }
  }
}

// The same numbers in a cloud save that another device of the player's uploaded, taken from the server on this one:
// the save is read by the same rule as the device's own, and the player plays on from the first device's level.
TEST_F(DamagedPositionsTest, ACloudSaveFromTheServerIsReadByTheSameRule) {
  RestartedAt(61, [](UserData&) {});
  // The account has no save yet, so this device's becomes it.
  Play("tap settingsButton\nuntil Settings\ntap connectButton\nuntil-gone \"Sign in\"\nwait 5");
  for (CollectionBookCustomerData& customer : G::userData->collectionBookData.customers) customer.level = kTopOfItsType;
  G::userData->Progress.LevelCounts.at(0) = kTopOfItsType;
  G::Save(true);
  Play("wait 5");

  MoveToAnotherDevice();
  Play("start-at 7\nuntil playButton");
  Play(
      "tap settingsButton\nuntil Settings\ntap connectButton\nuntil LoadDataPopup\ntap serverButton\n"
      "until-gone LoadDataPopup\nuntil playButton\nwait 3");
  EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), 61);
  EXPECT_EQ(std::ranges::count_if(G::userData->Progress.Levels, [](uint8_t done) { return done > 0; }), 60);
  for (const CollectionBookCustomerData& customer : G::userData->collectionBookData.customers) {
    EXPECT_LT(customer.level, 5) << customer.prefabKey;
  }
  Play("play-to 62\nplay-to 63");
  EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), 63);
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
