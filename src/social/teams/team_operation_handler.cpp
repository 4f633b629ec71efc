#include "social/teams/team_operation_handler.h"

#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_join_rewards_view.h"
#include "social/teams/teams_main_view.h"
#include "ui/alerts/alert_service.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr float kFailureAlertSeconds = 3;
constexpr float kAnswerAlertSeconds = 4;

// The player hears of the failure, in the same English words in every language, without waiting for the alert to go.
void AlertFailure(std::string words) {
  Detach(G::alertService->ShowGameAlert(std::move(words), AlertType::Error, kFailureAlertSeconds));
}

}  // namespace

Task<> TeamOperationHandler::CreateTeam(CreateTeamRequest createTeamRequest) {
  try {
    co_await G::teamDataStore->TryCreateTeam(std::move(createTeamRequest));
    co_await TryShowJoinTutorial();
  } catch (const std::exception& failure) {
    Log::Warning("Creating a team failed: {}", failure.what());
    AlertFailure(kCreateFailed);
    throw;
  }
}

Task<> TeamOperationHandler::JoinTeam(int64_t teamId) {
  try {
    co_await G::teamDataStore->JoinTeam(teamId);
    // A closed team has only been asked: the player is in no team yet, and the first team's reward waits for one.
    if (!G::teamDataStore->IsInTeam()) {
      co_await G::uiRoot->Teams.GetWindow()->ShowJoinRequested();
      co_return;
    }
    co_await TryShowJoinTutorial();
  } catch (const std::exception& failure) {
    AlertFailure(kJoinFailed);
    Log::Warning("Joining team {} failed: {}", teamId, failure.what());
    throw;
  }
}

Task<> TeamOperationHandler::JoinRequestAnswered(std::string teamName, bool accepted) {
  if (accepted) co_await G::teamDataStore->TakeAcceptedRequest();
  // A player who waits in the teams window sees their new team there, under its banner, with a first team's welcome;
  // anywhere else they are told in a line.
  if (const auto window = G::uiRoot->Teams.IfOpen(); accepted && window) co_return co_await window->Render();
  const std::string copy =
      Zoq::Copy()->GetCopy(accepted ? "Alert_Teams_RequestAccepted" : "Alert_Teams_RequestRefused");
  Detach(G::alertService->ShowGameAlert(CopyUtil::Format(copy, "0", teamName), AlertType::Normal, kAnswerAlertSeconds));
}

Task<> TeamOperationHandler::LeaveTeam() { return G::teamDataStore->LeaveTeam(); }

Task<> TeamOperationHandler::EndingAtThePress(Task<> press) {
  try {
    co_await press;
  } catch (const std::exception& failure) {
    Log::Warning("A team press ended early: {}", failure.what());
  }
}

Task<> TeamOperationHandler::TryShowJoinTutorial() {
  // The window's refresh may ask while a join is still showing the welcome.
  if (G::userData->Team.JoinTeamTutorialPlayed || std::exchange(welcoming, true)) co_return;
  try {
    co_await G::uiRoot->Teams.GetWindow()->ShowFirstJoinCreateTutorial();
  } catch (...) {
    welcoming = false;
    throw;
  }
  welcoming = false;
  // The reward and its mark reach the disk in one write, which is uploaded at once.
  const SaveBatch batch;
  // Set before the deposit, so that nothing later in the flow can pay the reward twice.
  G::userData->Team.JoinTeamTutorialPlayed = true;
  G::playerCurrencyService->TryDeposit(TeamJoinRewardsView::Rewards(), CurrencyOperationContext::TeamsReward());
  G::Save(/*uploadToServer=*/true);
}
