/*
 * Fetches one page of teams and shows it through a pooled scroller, which takes the row count from
 * teamInfos and has OnFill write each row. Show readies the scroller before it fetches, then hands
 * the answer to SetTeams, which stores the teams before reloading the rows. A row's join button
 * starts JoinTeam under the token of shown_, so disabling the list cancels it.
 */
#include "social/teams/teams_team_list.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_entry_view.h"
#include "social/teams/team_info_join_view.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamsTeamList, Component);

Task<> TeamsTeamList::Show(CancellationToken token) {
  shown_ = CancellationSource();
  const auto& myTeam = G::teamDataStore->MyTeam;
  // Without a team this is -1, which OnFill compares with each row's id to decide whether its join
  // button shows.
  myTeamId = myTeam && myTeam->Team ? myTeam->Team->Id : -1;
  loading->SetActive(true);
  if (empty) empty->SetActive(false);
  teamInfos.clear();
  co_await scroll->Initialize(this);

  GetTeamListResponse answer;
  try {
    answer = co_await G::teamDataStore->GetTeamList({.PageSize = kPageSize, .Offset = 0});
  } catch (const std::exception& failure) {
    loading->SetActive(false);
    if (empty) empty->SetActive(true);
    Log::Warning("The team list did not come: {}", failure.what());
    co_return;
  }
  token.ThrowIfCancelled();
  co_await SetTeams(answer.Teams ? *answer.Teams : std::vector<TeamInfo>());
  loading->SetActive(false);
}

Task<> TeamsTeamList::SetTeams(std::vector<TeamInfo> teams) {
  teamInfos = std::move(teams);
  if (empty) empty->SetActive(teamInfos.empty());
  // An empty list also takes away the rows of the last one, which would stand over the note that none is left.
  co_await scroll->ReloadData(this);
}

Task<> TeamsTeamList::JoinTeam(int64_t teamId, CancellationToken token) {
  loading->SetActive(true);
  co_await joinView->Show(teamId, token);
  loading->SetActive(false);
}

void TeamsTeamList::OnFill(int index, const Ref<ICell>& row) {
  const auto entry = row.As<TeamEntryView>();
  if (index < 0 || index >= static_cast<int>(teamInfos.size()) || !entry) return;
  const TeamInfo& team = teamInfos[index];
  entry->index = index;
  entry->Description->SetText(team.Description);
  entry->Name->SetText(team.Name);
  entry->MemberCount->SetText(fmt::format("{}/50", team.TotalMembers));
  entry->JoinButtonGroup->SetActive(team.Id != myTeamId);
  // The scroller reuses rows, so the handler of the team shown here before must go, or one press
  // would join both.
  entry->JoinButton->onClick.Clear();
  // The handler keeps the id by value, as SetTeams may replace the vector that team refers into
  // before the press.
  const int64_t teamId = team.Id;
  entry->JoinButton->onClick.Add(this, [this, teamId] { Detach(JoinTeam(teamId, shown_.Token())); });
  entry->RenderBadge(team.Badge);
}
