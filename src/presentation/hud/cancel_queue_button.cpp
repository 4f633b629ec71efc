/*
 * Turns a tap into clearing the cancelable queues and resetting the player's target, if there is a
 * player with something queued. The tap is tracked either way.
 */
#include "presentation/hud/cancel_queue_button.h"

#include "app/g.h"
#include "app/game_support.h"
#include "engine/core/class_registry.h"
#include "engine/ui/button.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/staff/assistant_cancel_queue_view.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/assistant_queue_ui_manager.h"

REGISTER_CLASS(CancelQueueButton, Component);

void CancelQueueButton::OnStart() { button->onClick.Add(this, &CancelQueueButton::OnClick); }

void CancelQueueButton::OnClick() {
  const Ref<Assistant> player = G::assistantFactory->GetPlayer();
  if (player && player->ActionQueueCount() > 0) {
    // Work in progress is finished anyway, so alone it leaves nothing to cancel.
    const bool onlyFinishing = player->IsAttending && player->ActionQueueCount() < 2;
    // Clearing can change the player's action count, so whether she was only finishing is worked
    // out before this loop.
    for (const auto& assistant : G::assistantQueueUIManager->GetCancelableQueueAssistants()) {
      G::assistantQueueUIManager->ClearQueueObjectsForAssistant(assistant, true);
    }
    player->ResetTargetPosition();
    // Attending with one action counted shows nothing; attending with two, or not attending with
    // one, shows the view if she is also forced to stop.
    if (!onlyFinishing && player->IsForcedStop) G::hudPresentationFactory->assistantCancelQueueView->Show();
  }
  G::gameSupport->trackingHandler->TrackTapStopButton();
}
