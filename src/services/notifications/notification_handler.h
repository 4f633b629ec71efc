// Schedules the reminders that call the player back.
#pragma once

#include "engine/core/task.h"

class Main;

class NotificationHandler {
 public:
  void Init(Ref<Main> main) { NOT_BUILT(); }
  void Update(float dtSec) { NOT_BUILT(); }
  void CancelAllLocalNotification() { NOT_BUILT(); }
  void ScheduleLocalNotification() { NOT_BUILT(); }
  void OnReceivedLocalNotification(const std::string& val) { NOT_BUILT(); }
};
