/*
 * Runs chat channels over the players' sockets and keeps their history in the messages table. A
 * channel is only an id in each socket's channel map: joining adds an entry, and a message goes to
 * the sockets that hold one. Players' messages and club announcements meet in Publish, which
 * stamps, optionally stores and then pushes them. RequireAccess guards joining, writing and
 * history by the id's prefix, and needs isClubMember to be set before a club's channel is used.
 */
#include "local_server/chat.h"

namespace local_server {
namespace {

constexpr size_t kMaxRoomNameLength = 64;
constexpr size_t kMaxContentLength = 4096;
// Counted for each socket, not for the player as a whole.
constexpr size_t kMaxChannels = 256;

// A channel's id tells who may use it: "room/<name>", "club/<club id>" or "direct/<user id>/<user id>".
const std::string kRoom = "room/";
const std::string kClub = "club/";
const std::string kDirect = "direct/";

// A cursor is one of these, followed by the position of the message to go on from.
constexpr char kOlder = '<';
constexpr char kNewer = '>';

// Sorting the two ids gives both players the same channel: a with b and b with a both make
// "direct/a/b".
std::string DirectChannel(const std::string& a, const std::string& b) {
  return kDirect + std::min(a, b) + "/" + std::max(a, b);
}

// The one who is not `userId`, if `userId` is one of the two.
std::string PartnerIn(const std::string& directChannelId, const std::string& userId) {
  // In "direct/a/b" the partner of b is a, and that of a is b. Anyone else also gets b, so the
  // result means nothing until RequireAccess has rebuilt the id from it and compared.
  const size_t slash = directChannelId.rfind('/');
  const std::string second = directChannelId.substr(slash + 1);
  return second == userId ? directChannelId.substr(kDirect.size(), slash - kDirect.size()) : second;
}

// The filter holds its own copy of the id, so it may outlive the string it was made from.
Sockets::Filter In(const std::string& channelId) {
  return [channelId](const Socket& socket) { return socket.channels.contains(channelId); };
}

}  // namespace

Chat::Chat(Context& context, Accounts& accounts, Friends& friends, Notifications& notifications)
    : context_(context), accounts_(accounts), friends_(friends), notifications_(notifications) {
  // AUTOINCREMENT never gives a position twice, so a cursor still marks the same place after
  // messages are deleted.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS messages (
      position INTEGER PRIMARY KEY AUTOINCREMENT, channel_id TEXT, sender_id TEXT REFERENCES users ON DELETE CASCADE, json TEXT);
    CREATE INDEX IF NOT EXISTS messages_by_channel ON messages (channel_id, position);
  )");
  // These three handlers dereference the caller's socket, so they are open only to players on one;
  // History needs none.
  context.router.Add(this, &Chat::Join, Access::PlayerOnSocket);
  context.router.Add(this, &Chat::Leave, Access::PlayerOnSocket);
  context.router.Add(this, &Chat::Write, Access::PlayerOnSocket);
  context.router.Add(this, &Chat::History);
}

// Looks up the member's username, so it must be called while the account still exists. Club
// membership isn't checked, so a member who has left can be announced too.
void Chat::Announce(const std::string& clubId, gameServer::ChatCode event, const std::string& memberId) {
  Publish({.channelId = kClub + clubId,
           .code = event,
           .senderId = memberId,
           .username = accounts_.Get(memberId).username,
           .content = fmt::format(R"({{"message":"","code":{}}})", static_cast<int>(event))},
          /*persistent=*/true);
}

void Chat::Dismiss(const std::string& clubId, const std::string& userId) {
  for (Socket* socket : context_.sockets.Where(Sockets::Of(userId))) Remove(*socket, kClub + clubId);
}

void Chat::EraseClubHistory(const std::string& clubId) {
  context_.db.Run("DELETE FROM messages WHERE channel_id = ?", {kClub + clubId});
}

// Remove takes out the entry it is given even when it sends no event, so the map shrinks each time
// round and the loop ends.
void Chat::LeaveAll(Socket& socket) {
  while (!socket.channels.empty()) Remove(socket, socket.channels.begin()->first);
}

api::Channel Chat::Join(const Caller& caller, const api::JoinChat& call) {
  Socket& socket = *caller.socket;
  const std::string channelId = ChannelFor(caller, call);
  // Comes before the shortcut below, so a player who has lost access is refused even if the socket
  // is still in the channel.
  RequireAccess(channelId, caller.id);
  // Joining again keeps the first persistence and hidden settings and sends no second event.
  if (socket.channels.contains(channelId)) return {channelId};
  Require(socket.channels.size() < kMaxChannels, HttpStatus::kConflict, "The player is in too many channels");

  const auto isPartner = [&](const Socket& other) { return other.userId == call.target && In(channelId)(other); };
  // The partner is notified only when none of their sockets has this direct channel open.
  if (call.type == api::ChannelType::DirectMessage && context_.sockets.Where(isPartner).empty()) {
    notifications_.Send(call.target, Notice::ChatRequest, caller.id);
  }
  // Stored before the push, so the joining socket receives its own presence event as well.
  socket.channels[channelId] = {call.persistence, call.hidden};
  if (!call.hidden)
    context_.sockets.Push(In(channelId),
                          api::ChannelPresenceEvent{{.subject = channelId, .joins = {socket.Presence()}}});
  return {channelId};
}

void Chat::Leave(const Caller& caller, const api::LeaveChat& call) { Remove(*caller.socket, call.channelId); }

void Chat::Write(const Caller& caller, const api::WriteChatMessage& call) {
  const Socket& socket = *caller.socket;
  Require(socket.channels.contains(call.channelId), HttpStatus::kForbidden, "The player has not joined the channel");
  // Checked again for each message, because a block or the loss of club membership can come after
  // joining.
  RequireAccess(call.channelId, caller.id);
  RequireLength(call.content, 1, kMaxContentLength);
  // The code is fixed, so a player's message can't pose as a club event. Whether it is stored
  // follows the setting the writer's own socket joined with.
  Publish({.channelId = call.channelId,
           .code = gameServer::MESSAGE,
           .senderId = caller.id,
           .username = socket.username,
           .content = call.content},
          socket.channels.at(call.channelId).persistent);
}

api::ChannelMessageList Chat::History(const Caller& caller, const api::ListChannelMessages& call) {
  RequireAccess(call.channelId, caller.id);
  const char onward = call.forward ? kNewer : kOlder;
  const char back = call.forward ? kOlder : kNewer;
  // With a cursor, its first character decides which way to read, and call.forward only tells
  // which way counts as onward.
  const char direction = call.cursor.empty() ? onward : call.cursor.front();
  Require(direction == kOlder || direction == kNewer, HttpStatus::kBadRequest, "The cursor is damaged");
  // Without a cursor a forward listing starts before the first message and a backward one after
  // the last.
  const int64_t start = call.forward ? 0 : std::numeric_limits<int64_t>::max();

  auto rows = context_.db.Query(
      direction == kOlder
          ? "SELECT position, json FROM messages WHERE channel_id = ? AND position < ? ORDER BY position DESC LIMIT ?"
          : "SELECT position, json FROM messages WHERE channel_id = ? AND position > ? ORDER BY position LIMIT ?",
      {call.channelId, call.cursor.empty() ? start : ParseCursor(call.cursor.substr(1)), PageSize(call.limit)});
  if (rows.empty()) return {};
  // A page read back comes out in the opposite order. When listing from newest to oldest, the
  // cursor ">100" may find 101, 102, 103, which is turned into 103, 102, 101. The cursors below
  // rely on this, taking the first row for back and the last for onward.
  if (direction == back) std::ranges::reverse(rows);

  api::ChannelMessageList page{.prevCursor = CursorIfAny(call.channelId, back, rows.front().Int64(0)),
                               .nextCursor = CursorIfAny(call.channelId, onward, rows.back().Int64(0))};
  for (const auto& row : rows) page.messages.push_back(wire::Parse<api::ChannelMessage>(row.Text(1)));
  return page;
}

std::string Chat::ChannelFor(const Caller& caller, const api::JoinChat& call) {
  switch (call.type) {
    case api::ChannelType::Room: RequireLength(call.target, 1, kMaxRoomNameLength); return kRoom + call.target;
    // The club id is taken as given; Join leaves it to RequireAccess to refuse an outsider.
    case api::ChannelType::Group: return kClub + call.target;
    case api::ChannelType::DirectMessage:
      Require(call.target != caller.id, HttpStatus::kBadRequest, "A direct chat takes two players");
      return DirectChannel(caller.id, accounts_.Get(call.target).id);
  }
  throw ApiError(HttpStatus::kBadRequest, "There is no such type of channel");
}

void Chat::RequireAccess(const std::string& channelId, const std::string& userId) {
  // An id with none of the three prefixes stays refused.
  bool allowed = channelId.starts_with(kRoom);
  if (channelId.starts_with(kClub)) allowed = isClubMember(channelId.substr(kClub.size()), userId);
  if (channelId.starts_with(kDirect)) {
    const std::string partner = PartnerIn(channelId, userId);
    // Rebuilding the id refuses outsiders and misordered ids alike: for player a, "direct/b/a" is
    // rebuilt as "direct/a/b" and doesn't match. Only the partner's block on this player counts
    // here, not the reverse.
    allowed = channelId == DirectChannel(userId, partner) && !friends_.HasBlocked(partner, userId);
  }
  Require(allowed, HttpStatus::kForbidden, "The channel is closed to the player");
}

// The id is a copy because it may be the key that is erased.
void Chat::Remove(Socket& socket, std::string channelId) {
  // The entry goes before the push, so the leaving socket isn't told of its own departure. A
  // channel it wasn't in does nothing, and a hidden member leaves as silently as they joined.
  const auto membership = socket.channels.extract(channelId);
  if (!membership || membership.mapped().hidden) return;
  context_.sockets.Push(In(channelId),
                        api::ChannelPresenceEvent{{.subject = channelId, .leaves = {socket.Presence()}}});
}

void Chat::Publish(api::ChannelMessage message, bool persistent) {
  message.messageId = NewId();
  message.createTime = context_.NowText();
  if (message.channelId.starts_with(kClub)) message.groupId = message.channelId.substr(kClub.size());
  // The row stores the same message that is pushed, with its id, time and group already set. A
  // message that isn't persistent reaches only the sockets in the channel now.
  if (persistent) {
    context_.db.Run("INSERT INTO messages (channel_id, sender_id, json) VALUES (?, ?, ?)",
                    {message.channelId, message.senderId, ToJson(message)});
  }
  context_.sockets.Push(In(message.channelId), message);
}

// Looks for at least one message past the position, so a cursor is never handed out for an empty
// side. Position 120 with the older direction gives "<120", and History's strict comparison then
// leaves message 120 itself out of the next page.
std::string Chat::CursorIfAny(const std::string& channelId, char direction, int64_t position) {
  const auto beyond =
      context_.db.QueryOne(direction == kOlder ? "SELECT 1 FROM messages WHERE channel_id = ? AND position < ? LIMIT 1"
                                               : "SELECT 1 FROM messages WHERE channel_id = ? AND position > ? LIMIT 1",
                           {channelId, position});
  return beyond ? fmt::format("{}{}", direction, position) : "";
}

}  // namespace local_server
