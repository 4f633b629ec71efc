/*
 * Gathers a team's name, description and badge into a request, refuses it with an alert if
 * something is lacking, and otherwise creates the team, shows the popup and renders the main view.
 * Two badge numbers are in play: the chooser's selectedBadgeId, which follows the clicks, and
 * currentBadgeId, which OnAcceptBadge sets and the icon shows. Opening the chooser sets the first
 * back to the second.
 */
#include "social/teams/team_create_tab.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "social/teams/team_choose_badge_view.h"
#include "social/teams/team_operation_handler.h"
#include "social/teams/teams_main_view.h"
#include "social/teams/yes_no_popup.h"
#include "ui/alerts/alert_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamCreateTab, TabElementWithCanvas);

namespace {
constexpr float kAlertSeconds = 3;
}  // namespace

void TeamCreateTab::OnCreated() {
  createButton->onClick.Add(this, [this] { Detach(TeamOperationHandler::EndingAtThePress(OnCreateClicked())); });
  chooseBadgeButton->onClick.Add(this, [this] { SetChooseBadgeState(true); });
  closeChooseBadgeButton->onClick.Add(this, [this] { SetChooseBadgeState(false); });
  acceptBadgeButton->onClick.Add(this, &TeamCreateTab::OnAcceptBadge);
}

Task<> TeamCreateTab::SetActiveInternal(bool state, CancellationToken token) {
  if (state) ShowAcceptedBadge();
  co_return;
}

void TeamCreateTab::ShowAcceptedBadge() {
  teamBadgeIcon->sprite = G::asset->GetSprite(fmt::format("badge_{}", currentBadgeId));
}

void TeamCreateTab::SetChooseBadgeState(bool state) {
  // Not awaited, so the chooser may appear while its badges are still loading; Setup marks the
  // accepted one when they are there.
  if (state) Detach(chooseBadgeView->Setup(currentBadgeId));
  chooseBadgeView->Owner()->SetActive(state);
}

void TeamCreateTab::OnAcceptBadge() {
  // With badge 0 accepted, a click on badge 3 leaves currentBadgeId at 0 until this line makes it
  // 3.
  currentBadgeId = chooseBadgeView->selectedBadgeId;
  SetChooseBadgeState(false);
  ShowAcceptedBadge();
}

std::string TeamCreateTab::RequestProblem(const CreateTeamRequest& request) {
  // The order decides which alert is shown: with both texts empty, the player is told of the
  // description first.
  if (request.Badge.empty()) return kNoBadge;
  if (request.Description.empty()) return kNoDescription;
  if (request.Name.empty()) return kNoName;
  return "";
}

Task<> TeamCreateTab::OnCreateClicked() {
  loaderObject->SetActive(true);
  createTeamRequest.Name = teamNameInput->GetText();
  createTeamRequest.Description = teamDescriptionInput->GetText();
  // The chooser's present choice, which is the accepted one unless the chooser was closed without accepting.
  createTeamRequest.Badge = fmt::format("badge_{}", chooseBadgeView->selectedBadgeId);
  // One refusal at a time: the newest is what the request lacks now.
  for (const char* lack : {kNoBadge, kNoDescription, kNoName}) G::alertService->WithdrawGameAlert(lack);
  if (const std::string problem = RequestProblem(createTeamRequest); !problem.empty()) {
    // Detached, so that the loader is hidden without waiting for the alert.
    Detach(G::alertService->ShowGameAlert(problem, AlertType::Error, kAlertSeconds));
    loaderObject->SetActive(false);
    co_return;
  }
  try {
    // The popup and the render are reached only if CreateTeam did not throw, and the loader stays
    // up through all three.
    co_await G::teamOperationHandler->CreateTeam(createTeamRequest);
    co_await yesNoPopup->Show();
    co_await mainView->Render();
  } catch (...) {
    // A failure must hide the loader too, or it would stay over the form; the exception then goes
    // on to the caller.
    loaderObject->SetActive(false);
    throw;
  }
  loaderObject->SetActive(false);
}
