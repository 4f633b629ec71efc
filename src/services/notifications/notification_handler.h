// Calls the player back: on suspension it schedules up to three reminders, after 3, 8 and 22 hours, worded after
// the player's state at that moment, and on resume it cancels them. It also takes the push payloads that the
// notification manager offers, and knows the game's two deep links.
#pragma once

#include "engine/core/task.h"

class Main;
struct PushNotifData;

class NotificationHandler {
 public:
  static constexpr int32_t oneHour = 3600;
  static constexpr int32_t secToMs = 1000;
  static constexpr const char* openStoreLink = "zoq://openStore";
  static constexpr const char* purchaseIAPLink = "zoq://purchase:";

  void Init(Ref<Main> main);
  void Update(float dtSec);
  void ScheduleLocalNotification();
  void CancelAllLocalNotification();
  bool OnReceiveData(const PushNotifData& data);
  // What a deep link asked for; the game recognises its two links and goes no further.
  enum class DeepLink { None, OpenStore, Purchase, External };
  DeepLink ParseDeepLinkData(const std::string& url, bool fromPushNotification);
  void OnReceivedLocalNotification(const std::string& type) {}
  void DEBUGShowAllNotification();

  bool shortVersion = false;  // Shortens the delays to minutes, for trying them out.
  float updateTick = 1;
  float dtBuff = 0;

 private:
  double Delay(int hours, double shortSeconds) const;
};
