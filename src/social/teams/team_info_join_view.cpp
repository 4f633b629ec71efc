/*
 * Loads a team's info and its member list side by side, and hides the whole panel when either
 * fails or both together take over three seconds. Show keeps the team's id, and a later press of
 * join works from that id. The press refreshes the player's own team, asks before leaving it, and
 * only then joins through the operation handler.
 */
#include "social/teams/team_info_join_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bingo/bingo_handler.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_info_view.h"
#include "social/teams/team_operation_handler.h"
#include "social/teams/team_player_list_view.h"
#include "social/teams/teams_main_view.h"
#include "social/teams/yes_no_popup.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamInfoJoinView, Component);

void TeamInfoJoinView::OnCreated() {
  join->onClick.Add(this, [this] { Detach(TeamOperationHandler::EndingAtThePress(JoinPressed())); });
  exit->onClick.Add(this, &TeamInfoJoinView::Exit);
}

Task<> TeamInfoJoinView::Show(int64_t teamId, CancellationToken token) {
  loading->SetActive(true);
  Owner()->SetActive(true);
  teamToJoin = teamId;
  try {
    // Both loads start here and share one token; the task is kept by name because it is awaited
    // again after the race.
    const Task<> both = WhenAll({teamInfoView->Show(teamId, token), teamPlayerListView->Show(teamId, token)});
    // The answer is the place of whichever ended first: 0 for the loads, 1 for the three seconds.
    if (co_await WhenAny({both, Delay(kShowTimeoutSeconds, token)}) != 0) {
      throw std::runtime_error("it took too long");
    }
    co_await both;
  } catch (const Cancelled&) {
    Log::Warning("Showing team {} was cancelled", teamId);
    Exit();
  } catch (const std::exception& failure) {
    Log::Warning("Team {} could not be shown: {}", teamId, failure.what());
    Exit();
  }
  loading->SetActive(false);
}

Task<> TeamInfoJoinView::JoinPressed() {
  if (!teamToJoin) co_return;
  // Fetched anew, since the question asked below depends on how many members the team has now.
  const auto current = co_await G::teamDataStore->Update();
  if (current && current->Team) {
    loading->SetActive(true);
    // One member listed asks the question about ending the team; five, or no list at all, asks the
    // ordinary one.
    const bool lastMember = current->Members && current->Members->size() == 1;
    if (!co_await (lastMember ? leaveCurrentTeamDelete : leaveCurrentTeam)->Show()) {
      loading->SetActive(false);
      co_return;
    }
    co_await G::teamOperationHandler->LeaveTeam();
  }
  try {
    co_await G::teamOperationHandler->JoinTeam(*teamToJoin);
    // The panel closes whether the player was taken in or has only asked; what follows differs.
    Exit();
    // Asked to join a closed team, the player goes on looking at the teams.
    if (!G::teamDataStore->IsInTeam()) {
      loading->SetActive(false);
      co_return;
    }
    if (mainView) mainView->OnClose();
    co_await G::bingoHandler->OpenBingoPopup();
  } catch (...) {
    loading->SetActive(false);
    throw;
  }
  loading->SetActive(false);
}
