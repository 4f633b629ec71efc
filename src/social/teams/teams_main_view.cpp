#include "social/teams/teams_main_view.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "social/teams/profile_create_edit_window.h"
#include "social/teams/team_banner_view.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_operation_handler.h"
#include "social/teams/yes_no_popup.h"
#include "ui/alerts/alert_service.h"
#include "ui/tabs/tab_orchestrator.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamsMainView, UIPopup);

namespace {
constexpr float kLoadFailedAlertSeconds = 3;
}  // namespace

void TeamsMainView::OnCreated() {
  UIPopup::OnCreated();
  closeButton->onClick.Add(this, &TeamsMainView::OnClose);
}

Task<> TeamsMainView::Open() { return ShowAndRefresh(std::nullopt); }

Task<> TeamsMainView::Open(Tab tab) { return ShowAndRefresh(tab); }

Task<> TeamsMainView::ShowAndRefresh(std::optional<Tab> tab) {
  Detach(Show());
  try {
    co_await Refresh(tab);
  } catch (const std::exception& failure) {
    // Without the server there is nothing to show, not even the team of an earlier opening, so the player hears why
    // and keeps the way out of the window.
    Log::Warning("The teams window could not load: {}", failure.what());
    teamBannerView->Show(false, nullptr);
    Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy("Alert_Teams_LoadFailed"), AlertType::Error,
                                          kLoadFailedAlertSeconds));
    loading->SetActive(false);
    exitButton->SetActive(true);
  }
}

Task<> TeamsMainView::Render() { return Refresh(std::nullopt); }

Task<> TeamsMainView::Refresh(std::optional<Tab> tab) {
  loading->SetActive(true);
  const auto details = co_await G::teamDataStore->Update();
  const bool inTeam = details && details->Team;
  teamBannerView->Show(inTeam, inTeam ? details->Team.get() : nullptr);
  // The bingo's buttons ask for the player's team; a player in none is shown the teams to join instead.
  const bool ownTeamTab = tab == Tab::MyTeamMembers || tab == Tab::MyTeamInfo;
  const Tab shown = tab && (inTeam || !ownTeamTab) ? *tab : inTeam ? Tab::MyTeamMembers : Tab::List;
  co_await tabOrchestrator->SetActive(static_cast<int>(shown));

  loading->SetActive(false);
  for (const auto& object : objectsWhenInTeam) object->SetActive(inTeam);
  for (const auto& object : objectsWhenNotInTeam) object->SetActive(!inTeam);
  PlayerTeamInfo& team = G::userData->Team;
  if (!inTeam) {
    haveJoinReward->SetActive(team.JoinTeamTutorialPlayed);
    dontHaveJoinReward->SetActive(!team.JoinTeamTutorialPlayed);
  }
  if (!team.TeamsTutorialPlayer) {
    team.TeamsTutorialPlayer = true;
    co_await tutorialJoin->Show();
  }
  // A closed team that took the player in while they were away owes them the first team's welcome here. The welcome
  // stands over a whole window, close button included, as it does after a create or join in the window.
  if (inTeam && !team.JoinTeamTutorialPlayed) {
    exitButton->SetActive(true);
    co_await G::teamOperationHandler->TryShowJoinTutorial();
  }
  if (!ProfileCreateEditWindow::HasProfile()) profileEdit->Show(/*canExit=*/false);
  exitButton->SetActive(true);
}

void TeamsMainView::OnClose() {
  exitButton->SetActive(false);
  Detach(Hide());
  for (const auto& object : objectsWhenInTeam) object->SetActive(false);
  for (const auto& object : objectsWhenNotInTeam) object->SetActive(false);
  loading->SetActive(false);
  Detach(tabOrchestrator->SetInactiveAll());
}

Task<> TeamsMainView::ShowFirstJoinCreateTutorial() { co_await tutorialWelcome->Show(); }

Task<> TeamsMainView::ShowJoinRequested() { co_await joinRequested->Show(); }
