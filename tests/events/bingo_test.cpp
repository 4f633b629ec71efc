// The team bingo: a card, a call sequence that always ends on the card, bets that call what the tokens allow, set
// items and the full set, the leader, converted items, and a card played through the window to its bingo.
#include "events/bingo/bingo_service.h"

#include <gmock/gmock.h>

#include <set>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bingo/bingo_handler.h"
#include "events/bingo/bingo_requests.h"
#include "events/bingo/bingo_widgets.h"
#include "events/bingo/bingo_window.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "social/teams/team_data_store.h"
#include "support/game_test.h"
#include "support/other_players.h"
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

  OtherPlayers others;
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

  // With tokens and numbers to spare, the bet is what a call spends.
  Bingo().ResetBoard();
  SetTokens(20);
  ASSERT_TRUE(Bingo().TryCallNumber(5, calls));
  EXPECT_EQ(calls.size(), 5u);
  EXPECT_EQ(Tokens(), 15);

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
  // The player's own entry on the team's record is not a rival of the player.
  team->BingoInfo =
      std::make_shared<BingoInfo>(BingoInfo{.Members = {{"A", 12}, {"B", 12}, {G::userData->Identity.PlayerId, 12}}});
  BingoLeaderData leader = G::bingoHandler->GetBingoLeader();
  EXPECT_EQ(std::tuple(leader.LeaderName, leader.LeaderProgress, leader.Me), std::tuple("B", 12, false));
  // A member in the team's rows goes by their name there.
  team->Members = std::make_shared<std::vector<TeamMembership>>(
      std::vector<TeamMembership>{{.PlayerId = "B", .Stats = {.Name = "Bea"}}});
  EXPECT_EQ(G::bingoHandler->GetBingoLeader().LeaderName, "Bea");
  team->Members = nullptr;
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

// The game's own server keeps each team's bingo: a player who joins a standing team starts its card and leads nobody;
// the residents call while the player is away, which earns the player calls at the next start; the player's own calls
// reach the team's record and its member rows.
TEST_F(BingoTest, AStandingTeamsBingoIsKeptByTheServerAndItsResidentsPlayOn) {
  G::userData->Team.Profile = {.Name = "Saana", .BadgeIndex = 2};
  G::teamDataStore->MyTeam = nullptr;
  const auto list = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
  const auto open = std::ranges::find(*list.Teams, TeamJoinType::Open, &TeamInfo::JoinType);
  ASSERT_NE(open, list.Teams->end());
  Await(G::teamDataStore->JoinTeam(open->Id));
  Play("wait 1");
  const auto& joined = *G::teamDataStore->MyTeam;
  ASSERT_TRUE(joined.BingoInfo);
  EXPECT_GT(joined.BingoInfo->Id, 0);
  EXPECT_EQ(Cache().Id, joined.BingoInfo->Id) << "joining starts the team's card";
  EXPECT_EQ(joined.BingoInfo->Members.size(), joined.Members->size());
  EXPECT_EQ(std::ranges::count(joined.BingoInfo->Members, G::userData->Identity.PlayerId, &MemberBingoInfo::PlayerId),
            1);
  EXPECT_EQ(Cache().AdditionalTokensEarned, 0) << "a join earns no calls";
  const BingoLeaderData atJoin = G::bingoHandler->GetBingoLeader();
  EXPECT_FALSE(atJoin.Me) << "nobody has called yet, and the player is not named leader";
  EXPECT_NE(atJoin.LeaderName, "Saana");
  EXPECT_TRUE(std::ranges::any_of(*joined.Members,
                                  [&](const TeamMembership& member) { return member.Stats.Name == atJoin.LeaderName; }))
      << atJoin.LeaderName << " is a member's name";

  // The player's calls go to the team's record, and its rows show them.
  SetTokens(10);
  std::vector<BingoService::CalledNumber> calls;
  Bingo().TryCallNumber(5, calls);
  Play("wait 1");
  Bingo().ResetBatchSend();
  EXPECT_EQ(Cache().TokensSpentBackup, 0) << "the record confirmed the report";
  const auto details = Await(G::teamDataStore->Update());
  const auto self = std::ranges::find(*details->Members, G::userData->Identity.PlayerId, &TeamMembership::PlayerId);
  ASSERT_NE(self, details->Members->end());
  EXPECT_EQ(self->Stats.Name, "Saana");
  EXPECT_EQ(self->Stats.TotalChipsCalled, 5);

  // Three hours away: the residents have called, and the next start offers calls for it.
  Play("skip 10800");
  KillAndBoot();
  Play("wait 2");
  ASSERT_TRUE(G::teamDataStore->MyTeam && G::teamDataStore->MyTeam->BingoInfo);
  EXPECT_GT(Cache().TeamChips, 0);
  EXPECT_EQ(Cache().AdditionalTokensEarned, std::min<int64_t>(5, Cache().TeamChips / 4));
  const auto& members = *G::teamDataStore->MyTeam->Members;
  EXPECT_TRUE(std::ranges::any_of(members, [](const TeamMembership& member) {
    return member.Stats.TotalChipsCalled > 0 && member.PlayerId != G::userData->Identity.PlayerId;
  }));
  Await(G::teamDataStore->LeaveTeam());
}

// Full sets go to the team's record with the reports, and each member's row counts theirs: the player's own, and
// those of a teammate who plays on another device.
TEST_F(BingoTest, FullSetsReachTheRowsOfEveryMemberOfTheTeam) {
  G::userData->Team.Profile = {.Name = "Saana", .BadgeIndex = 2};
  Await(G::teamDataStore->TryCreateTeam({.Name = "Lotus Lovers", .Description = "We steam", .Badge = "badge_2"}));
  Play("wait 1");
  ASSERT_TRUE(G::teamDataStore->IsInTeam() && G::teamDataStore->MyTeam->BingoInfo);
  EXPECT_EQ(Cache().Collection, "spa") << "the server names the set whose pictures the card shows";

  SocialManager& bo = *Await(others.SignIn("the-login-of-bo"));
  const auto handle = RequestHandle::New();
  const std::vector<GuildData> found = Await(bo.GuildList(handle, "%Lotus Lovers%"));
  ASSERT_EQ(found.size(), 1U);
  Await(bo.GuildJoin(handle, fmt::format(R"({{"userId": "{}", "clubId": "{}"}})", bo.GetNakamaId(), found[0].nk->id)));
  Await(bo.SocketRPC(handle, "call_bingo",
                     fmt::format(R"({{"BingoId": {}, "ChipDelta": 120, "SetsCompleted": 2}})", Cache().Id)));
  ASSERT_TRUE(handle->Succeeded());

  Cache().SetItems = {0, 1, 1, 1, 1, 1};
  ASSERT_TRUE(Bingo().ClaimFullSet());
  Play("wait 1");
  Bingo().ResetBatchSend();
  const auto setsOf = [](const std::vector<TeamMembership>& rows, const std::string& playerId) {
    const auto row = std::ranges::find(rows, playerId, &TeamMembership::PlayerId);
    return row == rows.end() ? int64_t{-1} : row->Stats.CollectionsCompleted;
  };
  const auto details = Await(G::teamDataStore->Update());
  EXPECT_EQ(setsOf(*details->Members, G::userData->Identity.PlayerId), 1);
  EXPECT_EQ(setsOf(*details->Members, bo.GetNakamaId()), 2);
  // The members' tab asks for the team by its id.
  const auto shown = Await(G::teamDataStore->GetTeamDetails({.TeamId = details->Team->Id}));
  ASSERT_TRUE(shown.Members);
  EXPECT_EQ(setsOf(*shown.Members, G::userData->Identity.PlayerId), 1);
  EXPECT_EQ(setsOf(*shown.Members, bo.GetNakamaId()), 2);
  Await(bo.GuildLeave(handle, found[0].nk->id, gameServer::MEMBER));
  Await(G::teamDataStore->Update());
  Await(G::teamDataStore->LeaveTeam());
}

// A player who tells of more full sets than their chips in the bingo could have made, as after a restart that lost the
// report of the last calls, still has every chip counted for the team, report after report, and their sets up to what
// the chips allow. A teammate on another device reads the player's row.
TEST_F(BingoTest, EveryChipCountsForTheTeamWhenThePlayersSetsPassWhatTheChipsAllow) {
  G::userData->Team.Profile = {.Name = "Saana", .BadgeIndex = 2};
  Await(G::teamDataStore->TryCreateTeam({.Name = "Cedar Steam", .Description = "We steam", .Badge = "badge_2"}));
  Play("wait 1");
  ASSERT_TRUE(G::teamDataStore->IsInTeam() && G::teamDataStore->MyTeam->BingoInfo);
  SocialManager& bo = *Await(others.SignIn("the-login-of-bo"));
  const auto handle = RequestHandle::New();
  const std::vector<GuildData> found = Await(bo.GuildList(handle, "%Cedar Steam%"));
  ASSERT_EQ(found.size(), 1U);
  Await(bo.GuildJoin(handle, fmt::format(R"({{"userId": "{}", "clubId": "{}"}})", bo.GetNakamaId(), found[0].nk->id)));
  const auto playersRow = [&] {
    const auto answer = FromJson<GetBingoResponse>(Await(bo.SocketRPC(handle, "get_bingo", "{}")));
    const auto& members = answer->BingoInfo->Members;
    return *std::ranges::find(members, Zoq::Social()->GetNakamaId(), &MemberBingoInfo::PlayerId);
  };

  // However many sets the save holds, the server's bound among them, every chip reaches the team.
  const struct {
    int32_t setsHeld, setsStanding;
  } saves[] = {{4, 1}, {1001, 1}, {1500, 1}, {std::numeric_limits<int32_t>::max(), 1}, {-1, 0}};
  int64_t chips = 0;
  for (const auto& [setsHeld, setsStanding] : saves) {
    Cache().SetsCompleted = setsHeld;
    Bingo().ResetBoard();
    SetTokens(20);
    std::vector<BingoService::CalledNumber> calls;
    ASSERT_TRUE(Bingo().TryCallNumber(5, calls));
    Play("wait 1");
    ASSERT_TRUE(Bingo().TryCallNumber(5, calls));
    Play("wait 5");
    Bingo().ResetBatchSend();
    chips += 10;
    EXPECT_EQ(playersRow().ChipsCalled, chips) << setsHeld;
    EXPECT_EQ(playersRow().SetsCompleted, setsStanding) << "no card's chips yet, and one set over: " << setsHeld;
    EXPECT_EQ(Cache().TokensSpentBackup, 0) << "the team's record took both reports: " << setsHeld;
  }
  Await(bo.GuildLeave(handle, found[0].nk->id, gameServer::MEMBER));
  Await(G::teamDataStore->Update());
  Await(G::teamDataStore->LeaveTeam());
}

TEST_F(BingoTest, TheSpritesOfEveryNumberFollowTheirColumn) {
  EXPECT_EQ(BingoService::GetGridItemSpriteName(52, false), "BingoStarLine7");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(52, true), "BingoStarFill7");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(0, false), "BingoLine0");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(1, true), "BingoDiamondFill1");
  EXPECT_EQ(BingoService::GetGridItemSpriteName(75, false), "BingoHeartLine15");
}

// A new save's first card is dealt by the completed-card panel, which offers it and wins nothing; then calls of 20
// play it to its bingo, which awards the set item that the panel pictured.
TEST_F(BingoTest, ACardPlayedThroughTheWindowCompletesAndAwardsItsSetItem) {
  G::userData->Team.Profile = {};
  Cache() = {};
  Cache().SetItemSequence = {3, 1, 2, 4, 5};
  SetTokens(200);
  Play(fmt::format("tap teamButton\nuntil BingoWindow/bingoClaimCard\nexpect bingoClaimCard \"{}\"",
                   Zoq::Copy()->GetCopy("Bingo_Deal_Card")));
  Play("tap bingoClaimCard\nuntil bingoCallButton");
  EXPECT_EQ(Cache().SetItemSequence.size(), 5u) << "dealing the card claimed an item";
  EXPECT_EQ(Bingo().GetSetItemCount(3), 0);
  EXPECT_EQ(G::uiRoot->Bingo.IfLoaded()->CurrentBet(), 20);
  const size_t length = Cache().Sequence.size();
  int calls = 0;
  while (!Bingo().IsBingoComplete() && calls < 10) {
    Play("tap bingoCallButton\nwait 8");
    ++calls;
  }
  EXPECT_TRUE(Bingo().IsBingoComplete());
  EXPECT_EQ(Tokens(), 200 - static_cast<int64_t>(length));
  Play(fmt::format("until BingoWindow/bingoClaimCard\nexpect bingoClaimCard \"{}\"\ntap bingoClaimCard\nwait 2",
                   Zoq::Copy()->GetCopy("Collection_Claim")));
  EXPECT_EQ(Bingo().GetSetItemCount(3), 1);
  EXPECT_EQ(Bingo().GetSetItemCount(1), 0) << "the next card's item";
}

// A bet chosen by its size selects its own button, and a cell takes a fill and gives it up.
TEST_F(BingoTest, ABetChosenBySizeAndACellsFillShowOnTheBoard) {
  ClaimANewCard(30);
  const auto window = G::uiRoot->Bingo.IfLoaded();
  window->OnBetClicked(5);
  EXPECT_EQ(window->CurrentBet(), 5);
  const auto bets = window->Owner()->GetComponentsInChildren<BingoBetButton>(/*includeInactive=*/true);
  ASSERT_EQ(bets.size(), BingoService::BetSizes.size());
  for (size_t i = 0; i < bets.size(); ++i)
    EXPECT_EQ(bets[i]->Owner()->FindDescendant("On")->ActiveSelf(), i == 1) << "bet button " << i;

  const auto cells = window->Owner()->GetComponentsInChildren<BingoGridItem>(/*includeInactive=*/true);
  ASSERT_EQ(cells.size(), 25U);
  const auto fill = cells[0]->Owner()->FindDescendant("Fill");
  window->UpdateGridItem(cells[0], "BingoDiamondFill3");
  EXPECT_TRUE(fill->ActiveSelf());
  EXPECT_EQ(fill->GetComponent<Image>()->sprite.Get(), G::asset->GetSprite("BingoDiamondFill3").Get());
  window->UpdateGridItem(cells[0], "");
  EXPECT_FALSE(fill->ActiveSelf());
}

// Auto-call at five balls a call goes on by itself while the tokens last, then stops, opens the shop at its bingo
// tokens and shows the none that are left.
TEST_F(BingoTest, AutoCallSpendsTheBetEachCallUntilTheTokensRunOutThenOffersMore) {
  ClaimANewCard(30);
  Play("tap \"x5\"\nwait 0.5");
  ASSERT_EQ(G::uiRoot->Bingo.IfLoaded()->CurrentBet(), 5);
  Play("tap AutoPress\nuntil ShopWindow/bingoTokenGroup");
  EXPECT_EQ(Tokens(), 0);
  EXPECT_EQ(Cache().SequenceIndex, 30) << "six calls of five";
  EXPECT_FALSE(Bingo().IsBingoComplete());
  EXPECT_FALSE(G::uiRoot->Bingo.IfLoaded()->InputLocked());
  Play("tap ShopWindow/closeButton\nuntil-gone ShopWindow\nexpect BingoWindow/callingPanel/Chip 0");
}

// What the board shows is what it pays: the tokens left after a bet, the gems of a past bingo's converted items, paid
// once as the window opens, and the full set's rewards, each amount shown on the panel and then in the balances.
TEST_F(BingoTest, TheBoardPaysWhatItShowsForABetAConversionAndAFullSet) {
  ClaimANewCard(30);
  Play("tap \"x5\"\nwait 0.5\ntap bingoCallButton\nwait 8\nexpect BingoWindow/callingPanel/Chip 25");
  EXPECT_EQ(Tokens(), 25);
  EXPECT_EQ(Cache().SequenceIndex, 5);

  const auto gems = [] { return G::playerCurrencyService->GetCount(CurrencyType::Gems); };
  Play("tap BingoWindow/closeButton\nuntil-gone BingoWindow");
  Cache().ConvertedItems = 2;
  const int64_t converted = 2 * G::dbService->db->bingoGeneralDB.gemsPerItemConvert;
  const int64_t beforeConversion = gems();
  Play(fmt::format("tap teamButton\nuntil BingoWindow/ConvertGems\nexpect BingoWindow/ConvertGems {}", converted));
  EXPECT_EQ(gems(), beforeConversion + converted);
  Play("tap ConvertOk\nuntil-gone BingoWindow/ConvertGems\ntap BingoWindow/closeButton\nuntil-gone BingoWindow");
  Play("tap teamButton\nuntil BingoWindow/bingoCallButton\nwait 1");
  EXPECT_FALSE(Sees("BingoWindow/ConvertGems")) << "converted items are paid once";
  EXPECT_EQ(gems(), beforeConversion + converted);

  Play("tap BingoWindow/closeButton\nuntil-gone BingoWindow");
  Cache().SetItems = {0, 1, 1, 1, 1, 1};
  Play("tap teamButton\nuntil bingoClaimSet\nwait 1");
  // Each amount as the panel writes it, its digits only, whatever separates the thousands.
  std::multiset<std::string> shown;
  for (const auto& text :
       G::uiRoot->Bingo.IfLoaded()->Owner()->FindDescendant("setCompletePanel")->GetComponentsInChildren<Text>()) {
    std::string digits;
    for (char c : text->GetText())
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (!digits.empty()) shown.insert(digits);
  }
  const auto& rewards = G::dbService->db->bingoGeneralDB.rewards;
  // A card chest waits in its queue until the lobby opens it.
  const auto held = [](const PlayerCurrency& reward) -> int64_t {
    if (reward.type == CurrencyType::Chest) return G::userData->Currencies.QueuedChests.at(reward.id);
    return G::playerCurrencyService->GetCount(reward.type, 0, reward.id);
  };
  std::vector<int64_t> before;
  for (const PlayerCurrency& reward : rewards) {
    EXPECT_TRUE(shown.contains(std::to_string(reward.count))) << "the set's panel shows " << reward.count;
    before.push_back(held(reward));
  }
  Play("tap bingoClaimSet\nuntil bingoCallButton");
  for (size_t i = 0; i < rewards.size(); ++i)
    EXPECT_EQ(held(rewards[i]), before[i] + rewards[i].count) << "reward " << i;
}

// Random taps and drags over a board in play, with tokens to spend, leave no balance below nothing and no error.
TEST_F(BingoTest, RandomPlayOnABoardInPlayKeepsEveryBalance) {
  ClaimANewCard(400);
  Play("tap bingoCallButton\nwait 8");
  ASSERT_GT(Cache().SequenceIndex, 0);
  Play("monkey 2000");
}

}  // namespace
