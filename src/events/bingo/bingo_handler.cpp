#include "events/bingo/bingo_handler.h"

#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "events/bingo/bingo_window.h"
#include "social/teams/team_data_store.h"
#include "ui/hub/ui_root.h"

Task<> BingoHandler::OpenBingoPopup() {
  const auto window = G::uiRoot->Bingo.GetWindow();
  co_await window->SetUp();
  Detach(window->Show());
}

void BingoHandler::SetLeaderInfo() { G::uiRoot->Bingo.GetWindow()->SetLeaderView(GetBingoLeader()); }

namespace {

// A member is shown by the name in their row of the team, not by the server's id for them.
std::string MemberName(const GetTeamDetailsResponse& team, const std::string& playerId) {
  if (!team.Members) return playerId;
  const auto found = std::ranges::find(*team.Members, playerId, &TeamMembership::PlayerId);
  return found == team.Members->end() || found->Stats.Name.empty() ? playerId : found->Stats.Name;
}

}  // namespace

// A member beats the player on equal chips, and the later of two equal members wins.
BingoLeaderData BingoHandler::GetBingoLeader() const {
  const int64_t mine = G::userData->BingoCache.CurrentPoints;
  // A new save has no profile: its name is empty.
  BingoLeaderData leader{
      .LeaderName = G::userData->Team.Profile.Name, .LeaderProgress = mine, .MyProgress = mine, .Me = true};
  const auto& team = G::teamDataStore->MyTeam;
  if (!team || !team->BingoInfo) return leader;
  for (const MemberBingoInfo& member : team->BingoInfo->Members) {
    // The player competes with the card's own count already; their entry on the team's record only trails it by the
    // calls not yet reported, and standing in for them it would name the player leader on a tie with everyone.
    if (member.PlayerId == G::userData->Identity.PlayerId) continue;
    if (member.ChipsCalled < leader.LeaderProgress) continue;
    leader.LeaderName = MemberName(*team, member.PlayerId);
    leader.LeaderProgress = member.ChipsCalled;
    leader.Me = false;
  }
  return leader;
}

void BingoHandler::ClaimConvertedItems(int64_t& gems) {
  // The items and their gems reach the disk in one write.
  const SaveBatch batch;
  BingoCache& cache = G::userData->BingoCache;
  gems = cache.ConvertedItems * G::dbService->db->bingoGeneralDB.gemsPerItemConvert;
  cache.ConvertedItems = 0;
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(gems), CurrencyOperationContext::BingoSetItemConvert());
}
