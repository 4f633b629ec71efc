// The team bingo: a card, a call sequence that always ends on the card, bets that call what the tokens allow, set
// items and the full set, the leader, converted items, and a card played through the window to its bingo.
#include "events/bingo/bingo_service.h"

#include <gmock/gmock.h>

#include <set>

#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "events/bingo/bingo_handler.h"
#include "events/bingo/bingo_window.h"
#include "social/teams/team_data_store.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

using testing::ElementsAre;

class BingoTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 40\nuntil playButton"); }

  static BingoService& Bingo() { return *G::bingoService; }
  static BingoCache& Cache() { return G::userData->BingoCache; }
  static int64_t Tokens() { return G::playerCurrencyService->GetCount(CurrencyType::BingoToken); }
  // A player with these tokens and no bingo yet goes from the lobby's team button to a card of their own.
  void ClaimANewCard(int64_t tokens) {
    G::userData->Team.Profile = {};
    Cache() = {};
    SetTokens(tokens);
    Play("tap teamButton\nuntil BingoWindow/bingoClaimCard\ntap bingoClaimCard\nuntil bingoCallButton");
  }
  static void SetTokens(int64_t count) {
    G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::Debug(), {PlayerCurrency::BingoToken(Tokens())});
    if (count > 0)
      G::playerCurrencyService->TryDeposit(PlayerCurrency::BingoToken(count), CurrencyOperationContext::Debug());
  }
};

TEST_F(BingoTest, EveryCardAndSequenceKeepsTheRulesOfTheGame) {
  for (int round = 0; round < 200; ++round) {
    const auto grid = Bingo().GenerateGrid();
    ASSERT_EQ(grid.size(), 25u);
    EXPECT_EQ(grid[BingoService::FreeCell], 0);
    std::set<int> cardNumbers;
    for (int i = 0; i < 25; ++i) {
      if (i == BingoService::FreeCell) continue;
      const int column = i / 5;
      EXPECT_GE(grid[i], 15 * column + 1);
      EXPECT_LE(grid[i], 15 * column + 15);
      cardNumbers.insert(grid[i]);
    }
    EXPECT_EQ(cardNumbers.size(), 24u);

    const auto sequence = Bingo().GeneratePlayableSequence(grid);
    EXPECT_GE(sequence.size(), 60u);
    EXPECT_LE(sequence.size(), 89u);
    EXPECT_TRUE(cardNumbers.contains(sequence.back())) << "the last call completes the card";
    for (int number : cardNumbers) EXPECT_EQ(std::ranges::count(sequence, number), 1);
    for (int number : sequence) {
      EXPECT_NE(number, 0);
      if (number >= 37 && number <= 39) EXPECT_TRUE(cardNumbers.contains(number));
    }
  }
}

TEST_F(BingoTest, ASetItemSequenceEndsOnItsOnlyFifthItem) {
  for (int round = 0; round < 200; ++round) {
    const auto sequence = BingoService::GenerateSetItemSequence();
    EXPECT_GE(sequence.size(), 7u);
    EXPECT_LE(sequence.size(), 12u);
    for (int id : sequence) EXPECT_TRUE(id >= 1 && id <= 5);
    EXPECT_EQ(std::ranges::count(sequence, sequence.back()), 1);
    EXPECT_EQ(std::set(sequence.begin(), sequence.end()).size(), 5u);
  }
}

TEST_F(BingoTest, ABetCallsWhatTheTokensAndTheNumbersLeftAllow) {
  Bingo().ResetBoard();
  Cache().SequenceIndex = static_cast<int>(Cache().Sequence.size()) - 3;
  Cache().CurrentPoints = 0;
  SetTokens(7);
  std::vector<BingoService::CalledNumber> calls;
  ASSERT_TRUE(Bingo().TryCallNumber(20, calls));
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(Tokens(), 4);
  EXPECT_EQ(Cache().CurrentPoints, 3);
  EXPECT_TRUE(Bingo().IsBingoComplete());
  EXPECT_FALSE(Bingo().TryCallNumber(5, calls)) << "nothing is left to call";

  Bingo().ResetBoard();
  SetTokens(0);
  EXPECT_FALSE(Bingo().TryCallNumber(5, calls));
  EXPECT_EQ(Cache().SequenceIndex, 0);
  Bingo().ResetBatchSend();
}

TEST_F(BingoTest, SpentTokensWaitAsideWhileTheTeamsRecordCannotConfirmThem) {
  Bingo().ResetBoard();
  SetTokens(10);
  Cache().TokensSpentBackup = 0;
  std::vector<BingoService::CalledNumber> calls;
  Bingo().TryCallNumber(5, calls);
  EXPECT_EQ(Cache().TokensSpentBackup, 5) << "the first report goes at once, and nothing confirms it";
  EXPECT_EQ(Bingo().TokensSpentBatch(), 0);
  Bingo().TryCallNumber(1, calls);
  EXPECT_EQ(Bingo().TokensSpentBatch(), 1) << "a second call within the period waits for the next report";
  Play("wait 5");
  EXPECT_EQ(Cache().TokensSpentBackup, 6);
  Bingo().ResetBatchSend();
}

TEST_F(BingoTest, SetItemsCountUpAndAFullSetTakesOneOfEachAndPaysOnce) {
  Cache().SetItems = {0, 1, 1, 1, 1};
  Bingo().ClaimSetItem(5);
  EXPECT_THAT(Cache().SetItems, ElementsAre(0, 1, 1, 1, 1, 1));
  ASSERT_TRUE(Bingo().CheckIfCompleteSet());
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  ASSERT_TRUE(Bingo().ClaimFullSet());
  EXPECT_THAT(Cache().SetItems, ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 150);
  EXPECT_FALSE(Bingo().ClaimFullSet());
}

TEST_F(BingoTest, ANewTeamBingoTurnsTheOldSetsItemsIntoGemsToCollect) {
  Cache().SetItems = {0, 2, 1, 1, 1, 1, 3};
  Bingo().FullReset({.Id = 7, .Collection = "spa", .ValidUntil = 0});
  EXPECT_EQ(Cache().ConvertedItems, 3);
  EXPECT_EQ(Cache().SetItems[6], 0);
  int64_t gems = 0;
  const int64_t before = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  G::bingoHandler->ClaimConvertedItems(gems);
  EXPECT_EQ(gems, 30);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), before + 30);
  EXPECT_EQ(Cache().ConvertedItems, 0);
}

TEST_F(BingoTest, TheLeaderIsWhoeverHasTheMostBallsAndAMemberWinsATie) {
  auto& team = G::teamDataStore->MyTeam;
  team = std::make_shared<GetTeamDetailsResponse>();
  Cache().CurrentPoints = 12;
  team->BingoInfo = std::make_shared<BingoInfo>(BingoInfo{.Members = {{"A", 12}, {"B", 12}}});
  BingoLeaderData leader = G::bingoHandler->GetBingoLeader();
  EXPECT_EQ(std::tuple(leader.LeaderName, leader.LeaderProgress, leader.Me), std::tuple("B", 12, false));
  Cache().CurrentPoints = 5;
  team->BingoInfo->Members = {{"A", 3}};
  G::userData->Team.Profile.Name = "Mira";
  leader = G::bingoHandler->GetBingoLeader();
  EXPECT_EQ(std::tuple(leader.LeaderName, leader.LeaderProgress, leader.Me), std::tuple("Mira", 5, true));
}

TEST_F(BingoTest, TeammatesBallsWhileAwayEarnUpToFiveCallsOnlyAfterALoad) {
  G::userData->Identity.PlayerId = "me";
  const std::vector<MemberBingoInfo> members{{"me", 40}, {"A", 10}, {"B", 6}};
  Cache().TeamChips = 0;
  Bingo().CheckTeamChipsCalled(&members, true);
  EXPECT_EQ(std::pair(Cache().TeamChips, Cache().AdditionalTokensEarned), (std::pair<int64_t, int64_t>(16, 4)));
  Cache().TeamChips = 0;
  Cache().AdditionalTokensEarned = 0;
  Bingo().CheckTeamChipsCalled(&members, false);
  EXPECT_EQ(std::pair(Cache().TeamChips, Cache().AdditionalTokensEarned), (std::pair<int64_t, int64_t>(16, 0)));
  Bingo().HandleWhileYouWereAway(100);
  EXPECT_EQ(Cache().AdditionalTokensEarned, 5);
}

TEST_F(BingoTest, TheSpritesOfEveryNumberFollowTheirColumn) {
  EXPECT_EQ(BingoService::GetGridItemSpriteName(52, false), "BingoStarLine7");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(52, true), "BingoStarFill7");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(0, false), "BingoLine0");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(1, true), "BingoDiamondFill1");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(75, false), "BingoHeartLine15");
}

// A new save's first card is made by the completed-card panel; then calls of 20 play it to its bingo, which awards
// the set item that the panel pictured.
TEST_F(BingoTest, ACardPlayedThroughTheWindowCompletesAndAwardsItsSetItem) {
  G::userData->Team.Profile = {};
  Cache() = {};
  Cache().SetItemSequence = {3, 1, 2, 4, 5};
  SetTokens(200);
  Play("tap teamButton\nuntil BingoWindow/bingoClaimCard\ntap bingoClaimCard\nuntil bingoCallButton");
  EXPECT_EQ(G::uiRoot->Bingo.IfLoaded()->CurrentBet(), 20);
  const size_t length = Cache().Sequence.size();
  int calls = 0;
  while (!Bingo().IsBingoComplete() && calls < 10) {
    Play("tap bingoCallButton\nwait 8");
    ++calls;
  }
  EXPECT_TRUE(Bingo().IsBingoComplete());
  EXPECT_EQ(Tokens(), 200 - static_cast<int64_t>(length));
  Play("until BingoWindow/bingoClaimCard\ntap bingoClaimCard\nwait 2");
  EXPECT_EQ(Bingo().GetSetItemCount(3), 1);
}

// Auto-call at five balls a call goes on by itself while the tokens last, then stops, offers more tokens and shows
// the none that are left.
TEST_F(BingoTest, AutoCallSpendsTheBetEachCallUntilTheTokensRunOutThenOffersMore) {
  ClaimANewCard(30);
  Play("tap \"x5\"\nwait 0.5");
  ASSERT_EQ(G::uiRoot->Bingo.IfLoaded()->CurrentBet(), 5);
  Play("tap AutoPress\nuntil ShopWindow");
  EXPECT_EQ(Tokens(), 0);
  EXPECT_EQ(Cache().SequenceIndex, 30) << "six calls of five";
  EXPECT_FALSE(Bingo().IsBingoComplete());
  EXPECT_FALSE(G::uiRoot->Bingo.IfLoaded()->InputLocked());
  Play("tap ShopWindow/closeButton\nuntil-gone ShopWindow\nexpect BingoWindow/callingPanel/Chip 0");
}

// Random taps and drags over a board in play, with tokens to spend, leave no balance below nothing and no error.
TEST_F(BingoTest, RandomPlayOnABoardInPlayKeepsEveryBalance) {
  ClaimANewCard(400);
  Play("tap bingoCallButton\nwait 8");
  ASSERT_GT(Cache().SequenceIndex, 0);
  Play("monkey 2000");
}

}  // namespace
