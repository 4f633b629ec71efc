/*
 * Stores how players stand to each other, and passes their online status to followers. A relation
 * has up to two rows, one for each direction, and the handlers first turn ids and names into users
 * with Others, then change the rows through Befriend, Separate and SetState. Status takes another
 * path: it lives on the socket, not in the database, and SetStatus pushes each change to the
 * sockets that follow the user.
 */
#include "local_server/friends.h"

#include "server/protocol/notifications.pb.h"

namespace local_server {
namespace {

using enum gameServer::FriendState;

constexpr size_t kMaxStatusLength = 2048;

}  // namespace

Friends::Friends(Context& context, Accounts& accounts, Notifications& notifications)
    : context_(context), accounts_(accounts), notifications_(notifications) {
  // Each side of a relation has its own row.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS friends (
      user_id TEXT REFERENCES users ON DELETE CASCADE, other_id TEXT REFERENCES users ON DELETE CASCADE, state INTEGER,
      PRIMARY KEY (user_id, other_id));
  )");
  Router& router = context.router;
  router.Add(this, &Friends::List);
  router.Add(this, &Friends::Add);
  router.Add(this, &Friends::Delete);
  router.Add(this, &Friends::Block);
  // These three handlers dereference caller.socket, so they are open only to calls that come over
  // a socket.
  router.Add(this, &Friends::UpdateStatus, Access::PlayerOnSocket);
  router.Add(this, &Friends::Follow, Access::PlayerOnSocket);
  router.Add(this, &Friends::Unfollow, Access::PlayerOnSocket);
}

// The direction matters: this asks whether userId has blocked otherId, and says nothing of a block
// the other way.
bool Friends::HasBlocked(const std::string& userId, const std::string& otherId) {
  return State(userId, otherId) == BLOCKED;
}

void Friends::SetStatus(Socket& socket, std::optional<std::string> status) {
  if (!socket.status && !status) return;
  api::StatusPresenceEvent event;
  // The old presence must be taken before the status is replaced. Going from "a" to "b" sends one
  // event with a leave for "a" and a join for "b"; going offline sends the leave alone.
  if (socket.status) event.leaves.push_back(socket.Presence());
  socket.status = std::move(status);
  if (socket.status) event.joins.push_back(socket.Presence());
  context_.sockets.Push([&](const Socket& other) { return other.followedUsers.contains(socket.userId); }, event);
}

api::FriendList Friends::List(const Caller& caller, const api::ListFriends& call) {
  api::FriendList list;
  // SetState replaces rows, which gives them a new rowid, so a relation that has just changed
  // comes last among those of its state.
  for (const auto& row :
       context_.db.Query("SELECT other_id, state FROM friends WHERE user_id = ? ORDER BY state, rowid LIMIT ?",
                         {caller.id, PageSize(call.limit)})) {
    list.friends.push_back({accounts_.Get(row.Text(0)), row.Int(1)});
  }
  return list;
}

void Friends::Add(const Caller& caller, const api::AddFriends& call) {
  const api::User player = accounts_.Get(caller.id);
  for (const api::User& other : Others(caller, {call.ids, call.usernames})) Befriend(player, other);
}

void Friends::Delete(const Caller& caller, const api::DeleteFriends& call) {
  for (const api::User& other : Others(caller, {call.ids, call.usernames})) Separate(caller.id, other.id);
}

void Friends::Block(const Caller& caller, const api::BlockFriends& call) {
  for (const api::User& other : Others(caller, {call.ids, call.usernames})) {
    // Clears a friendship or an open invitation on both sides first. If two friends part by a
    // block, the blocker's BLOCKED row is the only one left, and the other's list no longer shows
    // the blocker.
    Separate(caller.id, other.id);
    SetState(caller.id, other.id, BLOCKED);
  }
}

void Friends::UpdateStatus(const Caller& caller, const api::UpdateStatus& call) {
  RequireLength(call.status, 0, kMaxStatusLength);
  SetStatus(*caller.socket, call.status);
}

void Friends::Follow(const Caller& caller, const api::FollowUsers& call) {
  for (const api::User& other : accounts_.FindAll({call.userIds})) {
    // Players who have blocked the caller are passed over without an error, and the rest of the
    // call still takes effect.
    if (!HasBlocked(other.id, caller.id)) caller.socket->followedUsers.insert(other.id);
  }
}

void Friends::Unfollow(const Caller& caller, const api::UnfollowUsers& call) {
  for (const std::string& userId : call.userIds) caller.socket->followedUsers.erase(userId);
}

std::vector<api::User> Friends::Others(const Caller& caller, const api::GetUsers& keys) {
  std::vector<api::User> users = accounts_.FindAll(keys);
  // Players cannot befriend, delete or block themselves. A call that names nobody but the caller
  // ends as not found.
  std::erase_if(users, [&](const api::User& user) { return user.id == caller.id; });
  Require(!users.empty(), HttpStatus::kNotFound, "No other player is named");
  return users;
}

// Asks for the friendship, or accepts it when the other has asked already.
void Friends::Befriend(const api::User& player, const api::User& other) {
  Require(!HasBlocked(other.id, player.id), HttpStatus::kForbidden, "The player takes no requests");
  const gameServer::FriendState state = State(player.id, other.id);
  // Asking again changes nothing, and the other gets no second notification.
  if (state == FRIEND || state == INVITE_SENT) return;

  // When A adds B, A's row becomes INVITE_SENT and B's INVITE_RECEIVED. When B then adds A, B's
  // row says INVITE_RECEIVED, so both rows become FRIEND and A is told that the request was
  // accepted.
  const bool accepting = state == INVITE_RECEIVED;
  SetState(player.id, other.id, accepting ? FRIEND : INVITE_SENT);
  SetState(other.id, player.id, accepting ? FRIEND : INVITE_RECEIVED);
  gameServer::NotificationFriendRequest content;
  content.set_username(player.username);
  notifications_.Send(other.id, accepting ? Notice::FriendRequestAccepted : Notice::FriendRequest, player.id,
                      MessageToJson(content));
}

// Nobody can lift a block that the other has set.
void Friends::Separate(const std::string& userId, const std::string& otherId) {
  // The user's own row goes whatever its state, so deleting a blocked player lifts one's own
  // block. The other's row goes unless it is BLOCKED.
  context_.db.Run(
      "DELETE FROM friends WHERE (user_id = ?1 AND other_id = ?2) OR (user_id = ?2 AND other_id = ?1 AND state != ?3)",
      {userId, otherId, BLOCKED});
}

gameServer::FriendState Friends::State(const std::string& userId, const std::string& otherId) {
  const auto row =
      context_.db.QueryOne("SELECT state FROM friends WHERE user_id = ? AND other_id = ?", {userId, otherId});
  // NONE is never stored: the absence of a row stands for it.
  return row ? static_cast<gameServer::FriendState>(row->Int(0)) : NONE;
}

void Friends::SetState(const std::string& userId, const std::string& otherId, gameServer::FriendState state) {
  // The primary key is the pair of ids, so this overwrites the row for this direction and leaves
  // the opposite one alone. Callers that change both sides call it twice.
  context_.db.Run("REPLACE INTO friends VALUES (?, ?, ?)", {userId, otherId, state});
}

}  // namespace local_server
