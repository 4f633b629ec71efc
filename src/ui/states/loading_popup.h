// Shows a spinner while the connection is checked, and gives way to the no-internet popup when there is none.
// With the value true it checks the session first; otherwise only when the server does not tell the time.
#pragma once

#include "ui/states/zoq_ui.h"

class SocialHandler;

class LoadingPopup : public ZoqUI {
 public:
  void Init() override;
  Task<> Enter(StateChangePayload payload) override;

 private:
  Task<> CheckConnection(bool sessionFirst);
  Task<bool> Connect();
  // False when the server does not answer.
  Task<bool> SyncTime();

  std::shared_ptr<SocialHandler> social;
};
