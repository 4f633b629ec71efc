/*
 * Handles the player's friends, online status and notifications. Friends and notifications are
 * plain requests through Ask, while the status goes through AskSocket, because it lives only as
 * long as the connection. Removing a friend uses both ways. Failures are told through the handle,
 * so an empty friend list alone does not mean that the player has no friends.
 */
#include "server/social_calls.h"

Task<SocialManager::Accounts> SocialManager::FriendsList(RequestHandlePtr handle) {
  Accounts friends;
  if (const auto reply = co_await Ask(handle, api::ListFriends{.limit = listFriendLimit})) {
    for (const api::Friend& entry : reply->friends) {
      // The server's number is cast unchecked, so the values of FriendState must match the states
      // that the server sends.
      friends.push_back(
          NkBridge::NewAccountUserDataFrom(entry.user, static_cast<gameServer::FriendState>(entry.state)));
    }
  }
  co_return friends;
}

Task<> SocialManager::FriendsAdd(RequestHandlePtr handle, bool addFriend, Texts userIds, Texts usernames) {
  if (addFriend) {
    co_await Ask(handle, api::AddFriends{.ids = userIds, .usernames = usernames});
  } else {
    co_await Ask(handle, api::DeleteFriends{.ids = userIds, .usernames = usernames});
    // Following is separate from friendship: without this step the former friend's status would go
    // on arriving until the connection ends.
    co_await StatusUnfollow(handle, userIds);
  }
}

Task<> SocialManager::FriendsBlock(RequestHandlePtr handle, Texts userIds, Texts usernames) {
  co_await Ask(handle, api::BlockFriends{.ids = userIds, .usernames = usernames});
}

Task<> SocialManager::StatusUpdate(RequestHandlePtr handle, std::string status) {
  co_await AskSocket(handle, api::UpdateStatus{.status = status});
}

Task<> SocialManager::StatusFollow(RequestHandlePtr handle, Texts userIds) {
  co_await AskSocket(handle, api::FollowUsers{.userIds = userIds});
}

Task<> SocialManager::StatusUnfollow(RequestHandlePtr handle, Texts userIds) {
  co_await AskSocket(handle, api::UnfollowUsers{.userIds = userIds});
}

Task<std::optional<api::NotificationList>> SocialManager::NotificationsGet(RequestHandlePtr handle, int count) {
  return Ask(handle, api::ListNotifications{.limit = count});
}

Task<> SocialManager::NotificationsDelete(RequestHandlePtr handle, Texts msgIds) {
  co_await Ask(handle, api::DeleteNotifications{.ids = msgIds});
}
