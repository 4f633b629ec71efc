// Receives the support desk's callbacks, which its native side calls by name on the object "TrackingCallbacks", and
// raises them as events. Only one lives: a second one made later removes itself.
#pragma once

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

class TrackingCallbacks : public Component {
 public:
  static inline TrackingCallbacks* Instance = nullptr;

  static inline Signal<const std::string&> onHSSessionBegan, onHSSessionEnded, onHSAlertToRateAppAction,
      onHSDidReceiveNotificationCount, onHSDidReceiveInAppNotificationCount, onHSDidReceiveUnreadMessagesCount,
      onHSDidCheckIfConversationActive, onHSNewConversationStarted, onHSUserRepliedToConversation,
      onHSAuthenticationFailed;
  static inline Signal<> onHSConversationEnded;
  static inline Signal<const Json&> onHSUserCompletedCustomerSatisfactionSurvey;

  void helpshiftSessionBegan(const std::string& message) { onHSSessionBegan(message); }
  void helpshiftSessionEnded(const std::string& message) { onHSSessionEnded(message); }
  void alertToRateAppAction(const std::string& result) { onHSAlertToRateAppAction(result); }
  void didReceiveNotificationCount(const std::string& count) { onHSDidReceiveNotificationCount(count); }
  void didReceiveInAppNotificationCount(const std::string& count) { onHSDidReceiveInAppNotificationCount(count); }
  void conversationEnded() { onHSConversationEnded(); }
  void didReceiveUnreadMessagesCount(const std::string& count) { onHSDidReceiveUnreadMessagesCount(count); }
  void didCheckIfConversationActive(const std::string& active) { onHSDidCheckIfConversationActive(active); }
  void newConversationStarted(const std::string& message) { onHSNewConversationStarted(message); }
  void userRepliedToConversation(const std::string& newMessage) { onHSUserRepliedToConversation(newMessage); }
  // The desk answers these two, but the game has nothing to do with them.
  void userCompletedCustomerSatisfactionSurvey(const std::string& json) {}
  void authenticationFailed(const std::string& serializedJSONUserData) {}

 private:
  void OnCreated() override;
  void OnDestroyed() override;
};
