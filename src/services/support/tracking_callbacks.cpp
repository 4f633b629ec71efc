/*
 * Keeps at most one registered receiver for the support desk's callbacks and, on a reset, forgets
 * it and clears the subscribers of its events.
 */
#include "services/support/tracking_callbacks.h"

#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"

namespace {

const ResetHook kReset([] {
  TrackingCallbacks::Instance = nullptr;
  for (auto* event :
       {&TrackingCallbacks::onHSSessionBegan, &TrackingCallbacks::onHSSessionEnded,
        &TrackingCallbacks::onHSAlertToRateAppAction, &TrackingCallbacks::onHSDidReceiveNotificationCount,
        &TrackingCallbacks::onHSDidReceiveInAppNotificationCount, &TrackingCallbacks::onHSDidReceiveUnreadMessagesCount,
        &TrackingCallbacks::onHSDidCheckIfConversationActive, &TrackingCallbacks::onHSNewConversationStarted,
        &TrackingCallbacks::onHSUserRepliedToConversation, &TrackingCallbacks::onHSAuthenticationFailed})
    event->Clear();
  TrackingCallbacks::onHSConversationEnded.Clear();
  TrackingCallbacks::onHSUserCompletedCustomerSatisfactionSurvey.Clear();
});

}  // namespace

void TrackingCallbacks::OnCreated() {
  // A repeated call on the registered instance passes this test, so only a different one destroys
  // its owner.
  if (Instance && Instance != this) {
    Destroy(Owner());
    return;
  }
  Instance = this;
}

void TrackingCallbacks::OnDestroyed() {
  // A rejected duplicate never became Instance, so its end must leave the pointer to the survivor
  // alone.
  if (Instance == this) Instance = nullptr;
}
