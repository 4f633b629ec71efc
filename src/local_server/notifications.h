// Notices to a player: stored until deleted, and pushed at once to those who are connected.
#pragma once

#include "local_server/context.h"

namespace local_server {

// The game knows these as NotificationCode.
enum class Notice {
  MultipleSessions = -7,
  ClubRequest = -5,
  ClubRequestAccepted = -4,
  FriendRequestAccepted = -3,
  FriendRequest = -2,
  ChatRequest = -1,
  ClubRequestRejected = 3,
  NewReferral = 10,
};

class Notifications {
 public:
  explicit Notifications(Context& context);

  void Send(const std::string& userId, Notice notice, const std::string& senderId, const std::string& content = "{}");
  // Tells the player's other devices that `newcomer` takes the account over.
  void WarnOtherDevices(const Socket& newcomer);

 private:
  api::NotificationList List(const Caller& caller, const api::ListNotifications& call);
  void Delete(const Caller& caller, const api::DeleteNotifications& call);

  api::Notification Compose(Notice notice, const std::string& senderId, const std::string& content) const;

  Context& context_;
};

}  // namespace local_server
