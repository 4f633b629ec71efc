#include "services/notifications/notification_handler.h"

void NotificationHandler::Init(Ref<Main> main) { NOT_BUILT(); }

void NotificationHandler::Update(float dtSec) { NOT_BUILT(); }

void NotificationHandler::ScheduleLocalNotification() { NOT_BUILT(); }

void NotificationHandler::CancelAllLocalNotification() { NOT_BUILT(); }

bool NotificationHandler::OnReceiveData(const PushNotifData& data) {
  NOT_BUILT();
  return {};
}

NotificationHandler::DeepLink NotificationHandler::ParseDeepLinkData(const std::string& url,
                                                                     bool fromPushNotification) {
  NOT_BUILT();
  return {};
}

void NotificationHandler::DEBUGShowAllNotification() { NOT_BUILT(); }

double NotificationHandler::Delay(int hours, double shortSeconds) const {
  NOT_BUILT();
  return {};
}
