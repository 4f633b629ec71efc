// Sharing and player support.
#pragma once

#include "engine/core/task.h"

class Main;

class ShareHandler {
 public:
  void Init(Ref<Main> main) { NOT_BUILT(); }
  void OnShareSuccess(const std::string& val) { NOT_BUILT(); }
  void OnShareFailed(const std::string& val) { NOT_BUILT(); }
  void SendSupportMail(const std::string& message) { NOT_BUILT(); }
  void ShowSupportFAQs() { NOT_BUILT(); }
  void ShowSupportConversations() { NOT_BUILT(); }
  bool processingShare = false;
};
