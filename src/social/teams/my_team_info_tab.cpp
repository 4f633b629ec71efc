/*
 * Shows the team the player is in and lets them leave it. Selecting the tab loads the info view
 * for the stored team. The leave button starts a detached flow that refreshes the team, asks,
 * sends the leave and has the main view render again.
 */
#include "social/teams/my_team_info_tab.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_info_view.h"
#include "social/teams/team_operation_handler.h"
#include "social/teams/teams_main_view.h"
#include "social/teams/yes_no_popup.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(MyTeamInfoTab, TabElementWithCanvas);

void MyTeamInfoTab::OnCreated() {
  leaveTeam->onClick.Add(this, [this] { Detach(LeaveFlow()); });
}

void MyTeamInfoTab::OnEnabled() { leaveTeamButtonLabel->SetCopyKey("Teams_Leave"); }

Task<> MyTeamInfoTab::SetActiveInternal(bool state, CancellationToken token) {
  // MyTeam is read below, so being in a team is checked first.
  if (!state || !G::teamDataStore->IsInTeam()) co_return;
  loading->SetActive(true);
  co_await infoView->Show(G::teamDataStore->MyTeam->Team->Id, token);
  loading->SetActive(false);
}

Task<> MyTeamInfoTab::LeaveFlow() {
  // Refreshed first, as the member count picks the question.
  const auto current = co_await G::teamDataStore->Update();
  // The last member's leave ends the team, and is asked about in those words.
  const bool lastMember = current && current->Members && current->Members->size() == 1;
  if (!co_await (lastMember ? areYouSureDelete : areYouSure)->Show()) co_return;
  loading->SetActive(true);
  try {
    co_await G::teamOperationHandler->LeaveTeam();
    // Hidden here and in the catch, so neither outcome leaves it showing.
    loading->SetActive(false);
    co_await mainView->Render();
  } catch (const std::exception& failure) {
    loading->SetActive(false);
    Log::Warning("Leaving the team failed: {}", failure.what());
  }
}
