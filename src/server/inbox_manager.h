// The framework's server inbox (Zoq::Inbox). This game keeps no inbox, so its hooks have nothing to do.
#pragma once

#include "engine/core/task.h"

class InboxManager {
 public:
  void Init() {}
  Task<> SyncInbox() { return {}; }
  Task<> GetNotifications();
  Task<> DeleteNotifications(const std::string& id) { return {}; }
  void OnSyncFinished(bool success, const std::vector<int32_t>& inboxIds, const std::vector<int32_t>& actions) {}
};
