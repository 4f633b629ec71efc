// Friendships, blocks, and the online status that players follow.
#pragma once

#include "local_server/accounts.h"
#include "local_server/notifications.h"
#include "server/protocol/enums.pb.h"

namespace local_server {

// Handles the players' calls about friends, blocks and status. The constructor gives the router
// this object's address with each handler, so the object must stay in place for as long as the
// router passes calls on.
class Friends {
 public:
  Friends(Context& context, Accounts& accounts, Notifications& notifications);

  // True when userId has blocked otherId; swap the arguments to ask about the other direction.
  bool HasBlocked(const std::string& userId, const std::string& otherId);
  // Tells the followers; no status means offline.
  void SetStatus(Socket& socket, std::optional<std::string> status);

 private:
  api::FriendList List(const Caller& caller, const api::ListFriends& call);
  void Add(const Caller& caller, const api::AddFriends& call);
  void Delete(const Caller& caller, const api::DeleteFriends& call);
  void Block(const Caller& caller, const api::BlockFriends& call);
  void UpdateStatus(const Caller& caller, const api::UpdateStatus& call);
  void Follow(const Caller& caller, const api::FollowUsers& call);
  void Unfollow(const Caller& caller, const api::UnfollowUsers& call);

  // The players that the keys name, without the caller. Fails rather than return an empty list.
  std::vector<api::User> Others(const Caller& caller, const api::GetUsers& keys);
  void Befriend(const api::User& player, const api::User& other);
  void Separate(const std::string& userId, const std::string& otherId);
  gameServer::FriendState State(const std::string& userId, const std::string& otherId);
  // Writes one direction only.
  void SetState(const std::string& userId, const std::string& otherId, gameServer::FriendState state);

  Context& context_;
  Accounts& accounts_;
  Notifications& notifications_;
};

}  // namespace local_server
