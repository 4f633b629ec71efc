/*
 * Builds notices, stores them as JSON with one row each and pushes them to sockets. Send does
 * both, so a player who is away still finds the notice through List until Delete removes it.
 * WarnOtherDevices pushes without storing, as its warning concerns the sockets open at that
 * moment. Compose gives both their id, code and time.
 */
#include "local_server/notifications.h"

namespace local_server {

Notifications::Notifications(Context& context) : context_(context) {
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS notifications (id TEXT PRIMARY KEY, user_id TEXT REFERENCES users ON DELETE CASCADE, json TEXT);
  )");
  context.router.Add(this, &Notifications::List);
  context.router.Add(this, &Notifications::Delete);
}

void Notifications::Send(const std::string& userId, Notice notice, const std::string& senderId,
                         const std::string& content) {
  api::Notification notification = Compose(notice, senderId, content);
  // Set before the notice is turned into JSON, so the stored copy and the pushed one agree.
  notification.persistent = true;
  context_.db.Run("INSERT INTO notifications VALUES (?, ?, ?)", {notification.id, userId, ToJson(notification)});
  context_.sockets.Push(Sockets::Of(userId), notification);
}

// The warned game wipes itself, so a second socket of the same sign-in must not count.
void Notifications::WarnOtherDevices(const Socket& newcomer) {
  context_.sockets.Push(
      [&](const Socket& other) { return other.userId == newcomer.userId && other.sessionId != newcomer.sessionId; },
      Compose(Notice::MultipleSessions, "", "{}"));
}

api::NotificationList Notifications::List(const Caller& caller, const api::ListNotifications& call) {
  api::NotificationList list;
  for (const auto& row : context_.db.Query("SELECT json FROM notifications WHERE user_id = ? ORDER BY rowid LIMIT ?",
                                           {caller.id, PageSize(call.limit)})) {
    list.notifications.push_back(wire::Parse<api::Notification>(row.Text(0)));
  }
  return list;
}

void Notifications::Delete(const Caller& caller, const api::DeleteNotifications& call) {
  for (const std::string& id : call.ids) {
    // The owner is part of the condition, so the id of somebody else's notice deletes nothing; nor
    // does an unknown id, and neither is an error.
    context_.db.Run("DELETE FROM notifications WHERE id = ? AND user_id = ?", {id, caller.id});
  }
}

api::Notification Notifications::Compose(Notice notice, const std::string& senderId, const std::string& content) const {
  return {.id = NewId(),
          .senderId = senderId,
          .content = content,
          .code = static_cast<int32_t>(notice),
          .createTime = context_.NowText()};
}

}  // namespace local_server
