// The server inbox (Zoq::Inbox).
#pragma once

class InboxManager {
 public:
  void Init() {}
};
