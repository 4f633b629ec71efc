#include "services/notifications/notification_manager.h"

Task<> NotificationManager::Initialize(ReceiveCallback onReceive, int32_t iconColor) {
  NOT_BUILT();
  return {};
}

void NotificationManager::AddLocalNotification(int32_t id, int32_t type, const std::string& title,
                                               const std::string& message, double delaySeconds) {
  NOT_BUILT();
}

void NotificationManager::ScheduleLocalNotifications() { NOT_BUILT(); }

void NotificationManager::OnForegrounding() { NOT_BUILT(); }

void NotificationManager::OnNotificationReceived(const NotificationCenter::Notification& delivered) { NOT_BUILT(); }

void NotificationManager::ProcessPushNotif(const std::map<std::string, std::string>& data) { NOT_BUILT(); }

void NotificationManager::Update() { NOT_BUILT(); }

void NotificationManager::ClaimGiftID(const std::string& giftID) { NOT_BUILT(); }

void NotificationManager::ClearProcessedPushData() { NOT_BUILT(); }

std::string NotificationManager::GetDataFromDictionary(const std::map<std::string, std::string>& data,
                                                       const std::string& key) {
  NOT_BUILT();
  return {};
}
