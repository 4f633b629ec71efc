// The window hub's openers of the friends windows.
#include "app/g.h"
#include "social/invite_friends_window.h"
#include "ui/hub/ui_root.h"

Task<> UIRoot::OpenInviteFriendsPopup() {
  const auto window = InviteFriendsUi.GetWindow();
  if (!window) co_return;
  co_await window->SetUp();
  co_await window->Show();
}
