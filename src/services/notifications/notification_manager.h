// Local and push notifications (Zoq::Notif): it opens the channel and asks for permission, hands the local
// notifications that the game adds to the device when asked and cancels them all when the game comes back, and
// turns push payloads into records that it caches, without duplicates, and offers to the game once a second until
// the game takes them. Gift ids of taken gift pushes are kept, so that a gift pays once.
#pragma once

#include <functional>
#include <map>

#include "engine/core/task.h"
#include "platform/sdk/notification_center.h"
#include "services/notifications/push_notif_data.h"

class NotificationManager {
 public:
  using ReceiveCallback = std::function<bool(const PushNotifData&)>;

  NotificationManager() = default;
  NotificationManager(const NotificationManager&) = delete;
  NotificationManager& operator=(const NotificationManager&) = delete;
  ~NotificationManager() { delivered.Disconnect(); }

  Task<> Initialize(ReceiveCallback onReceive, int32_t iconColor);
  void AddLocalNotification(int32_t id, int32_t type, const std::string& title, const std::string& message,
                            double delaySeconds);
  void ScheduleLocalNotifications();
  void CancelAllLocalNotifications() { OnForegrounding(); }
  void OnForegrounding();
  void OnNotificationReceived(const NotificationCenter::Notification& delivered);
  void ProcessPushNotif(const std::map<std::string, std::string>& data);
  void Update();
  void ClaimGiftID(const std::string& giftID);
  void ClearProcessedPushData();
  static std::string GetDataFromDictionary(const std::map<std::string, std::string>& data, const std::string& key);

  static constexpr const char* localNotifIdKey = "LocalNotifKey";
  static constexpr const char* pushNotifKey = "PushNotifKey";
  static constexpr const char* giftIDKey = "giftID";
  static constexpr const char* urlKey = "url";
  static constexpr const char* giftKey = "gift";
  static constexpr const char* titleKey = "title";
  static constexpr const char* bodyKey = "body";
  static constexpr const char* subtitleKey = "subtitle";
  static constexpr const char* originKey = "origin";
  static constexpr const char* channelId = "notifications";

  bool initialized = false;
  int32_t notifIconColor = 0;
  NotificationSchedule notificationSchedule;
  NotificationGift notificationGift;
  std::vector<PushCacheData> cacheData;
  std::vector<NotificationCenter::Notification> pendingNotifications;
  bool inForeground = true;

 private:
  ReceiveCallback onReceiveData;
  std::vector<bool> scheduled;  // Beside pendingNotifications.
  // The system's deliveries outlive this manager, which a new game replaces: its listener goes with it.
  Connection delivered;
};
