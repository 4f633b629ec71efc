/*
 * Requests one page of 100 notifications and waits for the call.
 */
#include "server/inbox_manager.h"

#include "framework/zoq.h"
#include "server/social_manager.h"

Task<> InboxManager::GetNotifications() {
  constexpr int kPageSize = 100;
  co_await Zoq::Social()->NotificationsGet(RequestHandle::New(), kPageSize);
}
