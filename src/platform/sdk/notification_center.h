// The desktop's stand-in for the phone's local notifications. The schedule is kept in the data folder's
// "notifications.json", so that it outlives the process; while the game runs, a notification that falls due is shown
// through the desktop's notification service where one runs, and reported as delivered on a later frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace NotificationCenter {

struct Channel {
  std::string id, name, description;
};

struct Notification {
  std::optional<int32_t> id;
  std::string title, body;
  std::string largeIcon, smallIcon;
  std::string channelId;
  DateTime deliveryTime;  // On the device's clock.
  FIELDS(id, title, body, largeIcon, smallIcon, channelId, deliveryTime)
};

void RegisterChannel(const Channel& channel);
// True once the player allowed notifications; a desktop always does, on a later frame.
Task<bool> RequestPermission();
void Send(const Notification& notification);
void CancelAll();
// The phone delivers quietly to a game in the foreground.
void SetForeground(bool foreground);
// The schedule, soonest first.
std::vector<Notification> Scheduled();
// Called with each notification as it is delivered.
Signal<const Notification&>& Delivered();

}  // namespace NotificationCenter
