/*
 * Loads a tab's view when the tab is switched on and does nothing when it is switched off.
 */
#include "social/teams/team_list_tabs.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_player_list_view.h"
#include "social/teams/teams_team_list.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamListTab, TabElementWithCanvas);
REGISTER_CLASS(OtherTeamsTab, TeamListTab);
REGISTER_CLASS(MyTeamMembersTab, TabElementWithCanvas);

Task<> TeamListTab::SetActiveInternal(bool state, CancellationToken token) {
  if (state) co_await teamList->Show(token);
}

Task<> MyTeamMembersTab::SetActiveInternal(bool state, CancellationToken token) {
  // Checks both the details and the team inside them, which the next line dereferences without a
  // further test.
  if (!state || !G::teamDataStore->IsInTeam()) co_return;
  co_await playerListView->Show(G::teamDataStore->MyTeam->Team->Id, token);
}
