/*
 * Fetches a team's members and feeds them to the scroller. The scroller reads the rows back from
 * this view through GetItemCount and SetCell, so the member list must be in place before a reload
 * is asked for.
 */
#include "social/teams/team_player_list_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_player_entry.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamPlayerListView, Component);

Task<> TeamPlayerListView::Show(int64_t teamId, CancellationToken token) {
  loading->SetActive(true);
  if (empty) empty->SetActive(false);
  // Emptied before the scroller is set up with this view, so that it finds no rows of the team
  // shown before.
  members.clear();
  co_await scroll->Initialize(this);
  const GetTeamDetailsResponse details = co_await G::teamDataStore->GetTeamDetails({.TeamId = teamId});
  token.ThrowIfCancelled();
  if (!details.Members) Log::Warning("No members of team {} came", teamId);
  // An absent list is treated as an empty one, which brings up the note where the layout has it.
  co_await SetMembers(details.Members ? *details.Members : std::vector<TeamMembership>());
  loading->SetActive(false);
}

Task<> TeamPlayerListView::SetMembers(std::vector<TeamMembership> shown) {
  members = std::move(shown);
  if (empty) empty->SetActive(members.empty());
  if (!members.empty()) co_await scroll->ReloadData(this);
}

void TeamPlayerListView::OnFill(int index, const Ref<ICell>& row) {
  const auto entry = row.As<TeamPlayerEntry>();
  // A place outside the current list, or a cell of another class, is passed over without touching
  // the row.
  if (index < 0 || index >= static_cast<int>(members.size()) || !entry) return;
  entry->index = index;
  entry->Fill(members[index]);
}
